#include "chests/ChestContentFactory.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "foundation/PoolObjects.h"
#include "text/Text.h"
#include "ui/ScreenFrames.h"
#include "ui/TemplateParts.h"

#include <string>

namespace {

using namespace Marvolt::UI::TemplateParts;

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

// The card's face and its count in the lower band.
template <class T> T* BuildCard(engine::GameObject* root, ChestCardKind kind) {
    auto* card = root->AddComponent<T>();
    card->face = Picture(Child(root, "Face"), ChestContentFactory::FaceOf(kind), 40, "Popup");
    card->countText =
        Label(Child(root, "Count", {0, -0.9f, -0.05f}), 0.62f, {255, 255, 255, 255}, 42, 0, {}, "Popup");
    return card;
}

template <class T> engine::GameObject* BuildPlain(engine::Transform* parent, ChestCardKind kind) {
    auto* root = engine::GameObject::Create(T::TemplateName, parent, false);
    BuildCard<T>(root, kind);
    Marvolt::UI::ScreenFrames::PutOnPopupLayer(root);
    root->SetActive(true);
    return root;
}

engine::GameObject* BuildHero(engine::Transform* parent) {
    auto* root = engine::GameObject::Create(ChestHeroCardAnimationView::TemplateName, parent, false);
    auto* card = BuildCard<ChestHeroCardAnimationView>(root, ChestCardKind::Hero);
    auto* picture = Child(root, "Hero", {0, 0.27f, -0.05f});
    picture->transform()->SetLocalScale({0.52f, 0.52f, 1});
    card->_heroSprite = Picture(picture, "1.10", 41, "Popup");
    card->_heroNameText =
        Label(Child(root, "Name", {0, 1.3f, -0.05f}), 0.24f, {58, 42, 34, 255}, 42, 3.0f, {}, "Popup");
    card->progressText =
        Label(Child(root, "Progress", {0, -0.72f, -0.05f}), 0.34f, {58, 42, 34, 255}, 42, 0, {}, "Popup");
    card->countText.get()->transform()->SetLocalPosition({0, -1.12f, -0.05f});
    card->countText.get()->color = {122, 74, 42, 255};
    Marvolt::UI::ScreenFrames::PutOnPopupLayer(root);
    root->SetActive(true);
    return root;
}

} // namespace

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
        return "Chests/card_hero";
    }
    return "Chests/card_hero";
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

ChestHeroCardAnimationView* ChestContentFactory::GetHero(HeroId id, int count) {
    auto* card = Take<ChestHeroCardAnimationView>(count);
    if (card)
        card->SetHeroId(id);
    return card;
}

std::deque<ChestCardAnimationView*> ChestContentFactory::Get(const ChestContent& content) {
    std::deque<ChestCardAnimationView*> cards;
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
    for (const HeroCardsEntry& entry : content.heroes)
        if (entry.item2 > 0)
            add(GetHero(entry.item1, entry.item2));
    return cards;
}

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
    PoolObjects::RegisterTemplate(ChestHeroCardAnimationView::TemplateName, &BuildHero);
}
