/*
 * Supplies chest cards in two stages. Register gives the object pool one build function per
 * template, and each builds a root with its card component and child parts. Later Get walks a
 * chest's content and, through Take, fetches a card of the matching class for each amount, so the
 * templates must be registered before cards are asked for. The plain kinds share one builder and
 * differ by class and face picture, while the hero card starts from the same base and adds its own
 * parts.
 */
#include "chests/ChestContentFactory.h"

#include "chests/ChestContentAnimationView.h"
#include "chests/ChestRewardPanelView.h"
#include "engine/AnimationSkeleton.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "foundation/PoolObjects.h"
#include "text/Text.h"
#include "ui/ScreenFrames.h"
#include "ui/TemplateParts.h"

#include <string>

namespace {

using namespace Marvolt::UI::TemplateParts;

// T picks both the pool's template and the card class returned. A null result is passed on, so
// callers must check it: GetHero then skips the hero id, and Get leaves the card out of its queue.
template <class T> T* Take(int count) {
    T* card = Marvolt::PoolObjects::Get<T>();
    if (!card) {
        engine::Log::Warning(std::string("The chest card ") + T::TemplateName + " is missing");
        return nullptr;
    }
    card->MarkInUse();
    card->SetCount(count);
    return card;
}

const char* const Layer = "Popup";

// The card's figure with its cover and its face: the kind's picture and its count in the
// lower band.
template <class T> T* BuildCard(engine::GameObject* root, ChestCardKind kind) {
    // The card component sits on the root while the pictures hang under Figure, the object with
    // the skeleton. The parts are stored in the card's fields, which is how BuildHero reaches and
    // alters them afterwards.
    auto* card = root->AddComponent<T>();
    auto* figure = Child(root, "Figure");
    auto* skeleton = figure->AddComponent<engine::SkeletonAnimation>();
    skeleton->skeletonDataAsset = "Card";
    card->animation = skeleton;
    auto* cover = Child(figure, "Cover");
    Picture(cover, "Chests/card_cover", 40, Layer);
    card->cover = cover->transform();
    auto* front = Child(figure, "Front");
    card->front = front->transform();
    card->face = Picture(Child(front, "Face"), ChestContentFactory::FaceOf(kind), 40, Layer);
    // The count lies a little in front of the face (z -0.05) and has order 42 against the face's
    // 40, so the picture does not cover it.
    card->countText =
        Label(Child(front, "Count", {0, -0.9f, -0.05f}), 0.62f, {255, 255, 255, 255}, 42, 0, {}, Layer);
    // Only the front is switched off, so a freshly built card shows its cover. Whatever is added
    // under Front later, as BuildHero does, stays hidden with it.
    front->SetActive(false);
    return card;
}

// The class and the kind must be passed as a matching pair: T gives the template name and
// component, kind only the face picture. The root is switched on last, when its parts are in
// place.
template <class T> engine::GameObject* BuildPlain(engine::Transform* parent, ChestCardKind kind) {
    auto* root = engine::GameObject::Create(T::TemplateName, parent, false);
    BuildCard<T>(root, kind);
    Marvolt::UI::ScreenFrames::PutOnPopupLayer(root);
    root->SetActive(true);
    return root;
}

// Adds one picture as a child of its own, so it can be shown, hidden or moved alone. The orders
// given by BuildHero run from 41 for the tile to 46 for the badge and coin, all above the face at
// 40.
engine::SpriteRenderer* Mark(engine::GameObject* parent, const char* name, const char* sprite,
                             engine::Vector3 at, int order) {
    return Picture(Child(parent, name, at), sprite, order, Layer);
}

// A hero's card: its rarity's body and tile, the hero's picture and name, the bar of its
// cards, the count dealt, the lock, unlock, level-up and new marks, and the coins of a
// converted card.
engine::GameObject* BuildHero(engine::Transform* parent) {
    auto* root = engine::GameObject::Create(ChestHeroCardAnimationView::TemplateName, parent, false);
    auto* card = BuildCard<ChestHeroCardAnimationView>(root, ChestCardKind::Hero);
    auto* front = card->front.get()->gameObject();
    // The face made by BuildCard doubles as the card's background: both fields refer to the same
    // renderer, so a new sprite set through one shows through the other too.
    card->_backgroundSprite = card->face;
    card->face.get()->sprite = "Chests/card_back_common";
    card->_frontSprite = Mark(front, "Tile", "Chests/card_front_common", {0, 0.27f, -0.01f}, 41);
    auto* picture = Child(front, "Hero", {0, 0.27f, -0.02f});
    // The scale is put on the picture's own object, so the tile, edge and name beside it keep
    // their size.
    picture->transform()->SetLocalScale({0.52f, 0.52f, 1});
    card->_heroSprite = Picture(picture, "1.10", 42, Layer);
    card->_edgeSprite = Mark(front, "Edge", "Chests/card_edge_common", {0, 0, -0.03f}, 43);
    card->_heroNameText =
        Label(Child(front, "Name", {0, 1.18f, -0.05f}), 0.26f, {255, 255, 255, 255}, 44, 2.2f, {}, Layer);
    auto* bar = Child(front, "Progressbar", {0, -0.68f, -0.04f});
    // The bar is a small view of its own under the front. Its groove, fill and label take orders
    // 42, 43 and 44, so the fill covers the groove and the number stays readable on both.
    auto* barView = bar->AddComponent<ChestHeroCardProgressbarView>();
    engine::SpriteRenderer* groove = Mark(bar, "Back", "Chests/card_progbar_back", {}, 42);
    engine::SpriteRenderer* fill = Mark(bar, "Fill", "Chests/card_progbar_front_common", {0, 0, -0.01f}, 43);
    barView->progressSprite = fill;
    barView->progressText =
        Label(Child(bar, "Label", {0, 0, -0.02f}), 0.26f, {255, 255, 255, 255}, 44, 0, {}, Layer);
    // The label is a text, not a renderer, so its mesh renderer is looked up on its object. The
    // label must be built before this list, which gathers the three renderers that make up the
    // bar.
    barView->renderers = {
        engine::Ref<engine::Renderer>(groove), engine::Ref<engine::Renderer>(fill),
        engine::Ref<engine::Renderer>(
            barView->progressText.get()->gameObject()->GetComponent<engine::MeshRenderer>())};
    card->_progressbar = barView;
    // The fill is held twice, by the bar as its progress sprite and by the card as its bar front.
    // Replacing the renderer would mean updating both fields.
    card->_progressBarFront = fill;
    // BuildCard put the count at y -0.9, close to the bar at -0.68. On a hero card it moves down
    // to -1.08 and shrinks to 0.7 to leave the bar room.
    card->countText.get()->transform()->SetLocalPosition({0, -1.08f, -0.05f});
    card->countText.get()->transform()->SetLocalScale({0.7f, 0.7f, 1});
    // Lock and unlock share one spot, so only one of them should be seen at a time. The template
    // starts with the lock on and the unlock mark off.
    card->_lockSprite = Mark(front, "Lock", "Chests/lock", {-0.75f, 0.75f, -0.05f}, 45);
    card->_unlockSprite = Mark(front, "Unlock", "Chests/unlock", {-0.75f, 0.75f, -0.05f}, 45);
    card->_levelUpArrowSprite = Mark(front, "LevelUp", "Chests/level_up_arrow", {0.78f, 0.75f, -0.05f}, 45);
    card->_newSprite = Mark(front, "New", "Chests/new_badge", {0.7f, 1.1f, -0.06f}, 46);
    // The coin and its number lie at the bar's height, y -0.68. Their orders, 46 and 47, put them
    // over the bar, whose parts end at 44.
    card->_coinSprite = Mark(front, "Coin", "Chests/coin_small", {-0.45f, -0.68f, -0.06f}, 46);
    card->_coinsCountText =
        Label(Child(front, "Coins", {0.3f, -0.68f, -0.07f}), 0.4f, {255, 255, 255, 255}, 47, 0, {}, Layer);
    // The casts give sprites and text one common type, so a single loop can switch their objects
    // off. The lock and the level-up arrow are not in the list and stay on in the template.
    for (engine::Component* hidden : {static_cast<engine::Component*>(card->_unlockSprite.get()),
                                      static_cast<engine::Component*>(card->_newSprite.get()),
                                      static_cast<engine::Component*>(card->_coinSprite.get()),
                                      static_cast<engine::Component*>(card->_coinsCountText.get())})
        hidden->gameObject()->SetActive(false);
    Marvolt::UI::ScreenFrames::PutOnPopupLayer(root);
    root->SetActive(true);
    return root;
}

} // namespace

// There is no default case, so a compiler can warn when a new kind is not handled. A value outside
// the listed kinds falls through to the hero frame instead of a null name.
const char* ChestContentFactory::FaceOf(ChestCardKind kind) {
    switch (kind) {
    case ChestCardKind::Coin:
        return "Chests/card_coin";
    case ChestCardKind::Crystal:
        return "Chests/card_crystal";
    case ChestCardKind::Shuffle:
        return "Chests/card_shuffle";
    case ChestCardKind::Change:
        return "Chests/card_change";
    case ChestCardKind::Destroy:
        return "Chests/card_destroy";
    case ChestCardKind::Hero:
        return "Chests/card_back_common";
    }
    return "Chests/card_back_common";
}

ChestCardAnimationView* ChestContentFactory::GetCoin(int count) {
    return Take<ChestCoinCardAnimationView>(count);
}

ChestCardAnimationView* ChestContentFactory::GetCrystal(int count) {
    return Take<ChestCrystalCardAnimationView>(count);
}

ChestCardAnimationView* ChestContentFactory::GetShuffle(int count) {
    return Take<ChestShuffleCardAnimationView>(count);
}

ChestCardAnimationView* ChestContentFactory::GetChange(int count) {
    return Take<ChestChangeCardAnimationView>(count);
}

ChestCardAnimationView* ChestContentFactory::GetDestroy(int count) {
    return Take<ChestDestroyCardAnimationView>(count);
}

// Take has already set the count when the hero id is given, so SetHeroId runs on a card that knows
// its count.
ChestHeroCardAnimationView* ChestContentFactory::GetHero(HeroId id, int count) {
    auto* card = Take<ChestHeroCardAnimationView>(count);
    if (card)
        card->SetHeroId(id);
    return card;
}

// The order of the queue is the order of dealing, since ChestDealing::Take pops from the front.
// For example coin 50, crystal 0, change 2 and heroes with counts 3 and 0 give three cards: coins,
// Change and the first hero. A hero listed twice gets two cards.
std::deque<ChestCardAnimationView*> ChestContentFactory::Get(const ChestContent& content) {
    std::deque<ChestCardAnimationView*> cards;
    // Every card enters the queue through this check, so the queue never holds a null pointer and
    // the dealing needs no test of its own.
    auto add = [&cards](ChestCardAnimationView* card) {
        if (card)
            cards.push_back(card);
    };
    if (content.coin > 0)
        add(GetCoin(content.coin));
    if (content.crystal > 0)
        add(GetCrystal(content.crystal));
    if (content.shuffle > 0)
        add(GetShuffle(content.shuffle));
    if (content.change > 0)
        add(GetChange(content.change));
    if (content.destroy > 0)
        add(GetDestroy(content.destroy));
    // In an entry item1 is the hero's id and item2 the number of cards; entries with a count of
    // zero or less are skipped.
    for (const HeroCardsEntry& entry : content.heroes)
        if (entry.item2 > 0)
            add(GetHero(entry.item1, entry.item2));
    return cards;
}

// Each template is keyed by its class's TemplateName. The small functions fix the card class and
// kind for BuildPlain, which the pool's call with just a parent could not supply.
void ChestContentFactory::Register() {
    using Marvolt::PoolObjects;
    PoolObjects::RegisterTemplate(ChestCoinCardAnimationView::TemplateName, [](engine::Transform* parent) {
        return BuildPlain<ChestCoinCardAnimationView>(parent, ChestCardKind::Coin);
    });
    PoolObjects::RegisterTemplate(ChestCrystalCardAnimationView::TemplateName, [](engine::Transform* parent) {
        return BuildPlain<ChestCrystalCardAnimationView>(parent, ChestCardKind::Crystal);
    });
    PoolObjects::RegisterTemplate(ChestShuffleCardAnimationView::TemplateName, [](engine::Transform* parent) {
        return BuildPlain<ChestShuffleCardAnimationView>(parent, ChestCardKind::Shuffle);
    });
    PoolObjects::RegisterTemplate(ChestChangeCardAnimationView::TemplateName, [](engine::Transform* parent) {
        return BuildPlain<ChestChangeCardAnimationView>(parent, ChestCardKind::Change);
    });
    PoolObjects::RegisterTemplate(ChestDestroyCardAnimationView::TemplateName, [](engine::Transform* parent) {
        return BuildPlain<ChestDestroyCardAnimationView>(parent, ChestCardKind::Destroy);
    });
    // BuildHero takes only the parent, so it can be handed over directly.
    PoolObjects::RegisterTemplate(ChestHeroCardAnimationView::TemplateName, &BuildHero);
    PoolObjects::RegisterTemplate(ChestContentAnimationView::TemplateName,
                                  &ChestContentAnimationView::BuildTemplate);
    // The content view above and the reward panel here are registered along with the cards, so one
    // call covers the templates of the whole presentation.
    ChestRewardPanelView::Register();
}
