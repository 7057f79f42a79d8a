// Shows a seeded Legendary chest in a window. Before the first tap (FILE-closed.png) the
// purple chest stands under the screen's middle with the tap button below; at its first wave
// (FILE.png) three cards lie at a quarter, a half and three quarters of the width at 64 % of
// the height, each turned to its face (the coin card gold, the crystal card blue, the first
// booster's card in its booster's colour); the second wave (FILE-heroes.png) shows hero
// cards, each with its hero's picture on its rarity's colour, its name and its cards toward
// the target; after the last tap on the cards the chest has gone and the summary panel
// (FILE-summary.png) shows its items in rows of three, each in its thing's colour. Last, a
// picture of every chest type closed (FILE-<type>.png): the envelope cream, the box wood
// brown, the gold and subscription chests gold, the gift red, the legendary and tutorial
// chests purple.
//
//   chest_screenshot FILE.png      (needs a display; run under xvfb-run -a)

#include "chests/ChestContentAnimationView.h"
#include "chests/ChestPopupScene.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resettable.h"
#include "engine/Screen.h"
#include "foundation/MainThreadHelper.h"
#include "heroes/HeroesController.h"
#include "support/screenshots/BlurredCameras.h"
#include "support/window/WindowTest.h"
#include "text/Text.h"
#include "ui/PopupManager.h"
#include "ui/ScreenFrames.h"
#include "ui/TouchCamera.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>

using testing_support::Checker;
using testing_support::Image;
using testing_support::Rgb;

namespace {

bool Near(const Rgb& c, const Rgb& want, double by) { return testing_support::Distance(c, want) < by; }

const Rgb Gold{255, 201, 60};
const Rgb Blue{58, 143, 232};
const Rgb Purple{154, 90, 224};
const Rgb Orange{255, 159, 28};
const Rgb Red{233, 79, 79};
const Rgb Green{92, 200, 90};
const Rgb Cream{242, 220, 174};
const Rgb Wood{160, 104, 58};

// The colour of a card's face or a summary item by its kind.
Rgb KindColour(ChestCardKind kind) {
    switch (kind) {
    case ChestCardKind::Coin:
        return Gold;
    case ChestCardKind::Crystal:
        return Blue;
    case ChestCardKind::Shuffle:
        return Purple;
    case ChestCardKind::Change:
        return Orange;
    case ChestCardKind::Destroy:
        return Red;
    case ChestCardKind::Hero:
        break;
    }
    return Green;
}

const char* KindName(ChestCardKind kind) {
    static const char* const names[] = {"coin", "crystal", "shuffle", "change", "destroy", "hero"};
    return names[static_cast<int>(kind)];
}

Rgb RarityColour(HeroId id) {
    const auto hero = HeroesController::Instance().GetHero(id);
    if (hero && hero->RarityType() == HeroRarity::Rare)
        return Blue;
    if (hero && hero->RarityType() == HeroRarity::Epic)
        return Purple;
    return Green;
}

// The share of a box's pixels near a colour.
double Share(const Image& shot, const Image::Box& box, const Rgb& colour, double by = 60) {
    const double all = static_cast<double>(box[2] - box[0]) * (box[3] - box[1]);
    return all > 0 ? shot.Count(box, [&](const Rgb& c) { return Near(c, colour, by); }) / all : 0;
}

std::string Percent(double share) { return std::to_string(static_cast<int>(share * 100 + 0.5)) + "%"; }

// Plays frames until the condition holds or the seconds are up.
bool PlayUntil(const std::function<bool()>& done, float seconds = 6) {
    for (float t = 0; t < seconds; t += 1.0f / 60.0f) {
        if (done())
            return true;
        testing_support::PlayFrames(1);
    }
    return done();
}

bool WaveTurned(ChestPopup* popup, size_t size) {
    const auto table = popup->TableCards();
    if (table.size() != size || !popup->TapShown())
        return false;
    for (ChestCardAnimationView* card : table)
        if (!card->IsRevealed() || !card->FaceShown())
            return false;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (int rc = testing_support::StartWindowTest(argc, argv, "chest_screenshot", 42))
        return rc;
    const std::string path = argv[1];
    engine::Camera* popups = testing_support::CamerasUnderABlur().popups;
    popups->gameObject()->AddComponent<TouchCamera>();

    Marvolt::MainThreadHelper::Instance()->Init();
    HeroesController::Instance().Preload();
    HeroesController::Instance().Initialize();
    chests_testing::InstallChestPopup();
    Marvolt::UI::ScreenFrames::BuildPopupFrame(nullptr);
    testing_support::PlayFrames(3);

    engine::Random::InitState(42);
    auto param = std::make_shared<Marvolt::UI::ViewParam>("chestType", ChestType::Legendary);
    param->Add("place", "BuyChest");
    param->Add("withoutHeroCheck", true);
    PopupManager::Open(PopupID::ChestPopup, param);

    Checker check;
    ChestPopup* popup = nullptr;
    check.Expect(PlayUntil([&popup] {
                     popup = chests_testing::ThePopup();
                     return popup && popup->TapShown();
                 }),
                 "the Legendary chest comes in with its tap button");
    if (!popup)
        return 1;
    auto tap = [&] {
        testing_support::ClickAt(*popups, popup->_tapButton->transform()->position());
    };
    ChestAnimationView* chest = popup->_chestAnimation.get();
    const int cards = popup->StartCardsCount();
    check.Expect(cards >= 6, "the chest holds at least two waves: " + std::to_string(cards));
    check.Expect(chest && chest->Figure() && chest->Figure()->skin() == "Epic", "the Legendary chest's skin");

    // Closed: the purple chest under the screen's middle, the green tap button at the bottom.
    Image closed;
    if (!testing_support::DrawAndReadFrame(testing_support::Beside(path, "-closed").c_str(), closed, check))
        return 1;
    const engine::Vector3 chestAt = chest->Figure()->transform()->position();
    const double purple = Share(closed, closed.BoxOf(*popups, chestAt, 1.0f, 0.6f), Purple);
    check.Expect(purple > 0.3, "the purple chest: " + Percent(purple));
    check.Expect(chestAt.y < 0, "the chest stands under the middle");
    const engine::Vector3 button = popup->_tapButton->transform()->position();
    const double green = Share(closed, closed.BoxOf(*popups, button, 2.6f, 0.4f), Green);
    check.Expect(green > 0.3, "the green tap button: " + Percent(green));

    // The first wave, each card turned to its face at its place.
    tap();
    check.Expect(PlayUntil([popup] { return WaveTurned(popup, 3); }),
                 "the first wave lies turned on the table");
    Image wave;
    if (!testing_support::DrawAndReadFrame(path.c_str(), wave, check))
        return 1;
    const auto table = popup->TableCards();
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    for (size_t i = 0; i < table.size() && i < 3; ++i) {
        const ChestCardKind kind = table[i]->Kind();
        const engine::Vector3 at = table[i]->transform()->position();
        const engine::Vector3 screen = popups->WorldToScreenPoint(at);
        const float wantX = static_cast<float>(i + 1) / 4 * width;
        check.Expect(std::abs(screen.x - wantX) < width * 0.01f &&
                         std::abs(screen.y - 0.64f * height) < height * 0.01f,
                     "card " + std::to_string(i + 1) + " at " + std::to_string(i + 1) +
                         "/4 of the width and 64 % " + "of the height: (" + std::to_string(screen.x / width) +
                         ", " + std::to_string(screen.y / height) + ")");
        const double share = Share(wave, wave.BoxOf(*popups, at, 0.9f, 1.0f), KindColour(kind));
        check.Expect(share > 0.35, std::string("table place ") + std::to_string(i + 1) + " shows the " +
                                       KindName(kind) + " card's face: " + Percent(share));
        std::printf("card %zu: %s x%d at (%.2f, %.2f)\n", i + 1, KindName(kind), table[i]->Count(), at.x,
                    at.y);
    }
    check.Expect(table.size() == 3 && table[0]->Kind() == ChestCardKind::Coin &&
                     table[1]->Kind() == ChestCardKind::Crystal,
                 "coins first, crystals second");
    // The opened chest's background drifts: a second later its pattern stands elsewhere.
    {
        Image later;
        testing_support::PlayFrames(60);
        if (!testing_support::DrawAndReadFrame(testing_support::Beside(path, "-drift").c_str(), later, check))
            return 1;
        int moved = 0, all = 0;
        for (int y = 0; y < wave.height / 5; y += 2)
            for (int x = 0; x < wave.width; x += 2) {
                ++all;
                moved += testing_support::Distance(wave.Mean(x, y, x + 1, y + 1),
                                                   later.Mean(x, y, x + 1, y + 1)) > 8;
            }
        check.Expect(moved > all / 20, "the background's pattern drifts: " + std::to_string(moved) + " of " +
                                           std::to_string(all) + " pixels changed at the top");
    }
    const double opened =
        Share(wave, wave.BoxOf(*popups, chestAt + engine::Vector3{0, -0.5f, 0}, 1.0f, 0.3f), Purple);
    check.Expect(opened > 0.2, "the open purple chest under the cards: " + Percent(opened));

    // The second wave: boosters and hero cards; each hero card shows its hero's picture on its
    // rarity's colour, the hero's name and its cards toward the next target.
    tap();
    check.Expect(PlayUntil([popup] { return WaveTurned(popup, 3); }),
                 "the second wave lies turned on the table");
    testing_support::PlayFrames(40); // the bars' tick
    Image heroes;
    if (!testing_support::DrawAndReadFrame(testing_support::Beside(path, "-heroes").c_str(), heroes, check))
        return 1;
    int heroCards = 0, bars = 0;
    for (ChestCardAnimationView* card : popup->TableCards()) {
        auto* hero = dynamic_cast<ChestHeroCardAnimationView*>(card);
        if (!hero || !hero->_heroSprite)
            continue;
        ++heroCards;
        const auto owner = HeroesController::Instance().GetHero(hero->Hero());
        const Rgb tile = RarityColour(hero->Hero());
        const double share = Share(
            heroes, heroes.BoxOf(*popups, hero->_heroSprite->transform()->position(), 0.5f, 0.5f), tile, 70);
        check.Expect(share > 0.15,
                     ToString(hero->Hero()) + "'s picture on its rarity's tile: " + Percent(share));
        const auto* bar = hero->_progressbar.get();
        const std::string progress = bar && bar->progressText ? bar->progressText->TextValue() : "";
        check.Expect(owner && progress == std::to_string(owner->AvailableCardsCount()) + "/" +
                                              std::to_string(owner->TargetCardsCount()),
                     ToString(hero->Hero()) + " shows its cards toward the target: " + progress);
        check.Expect(owner && hero->_heroNameText && hero->_heroNameText->TextValue() == owner->Name(),
                     ToString(hero->Hero()) + " shows its name");
        // The bar's fill is drawn over its share of the bar only.
        engine::SpriteRenderer* fill = hero->_progressBarFront.get();
        const float fillShare = bar ? bar->Fill() : 0;
        if (fill && fillShare > 0.15f && fillShare < 0.85f) {
            const engine::Rect r = fill->Bounds();
            const float y = r.y + r.height / 2;
            const double filled =
                Share(heroes, heroes.BoxOf(*popups, {r.x + r.width * fillShare * 0.5f, y, 0}, 0.04f, 0.03f),
                      RarityColour(hero->Hero()), 70);
            const double empty = Share(
                heroes, heroes.BoxOf(*popups, {r.x + r.width * (fillShare + 1) * 0.5f, y, 0}, 0.04f, 0.03f),
                RarityColour(hero->Hero()), 70);
            check.Expect(filled > 0.6 && empty < 0.1, ToString(hero->Hero()) + "'s bar filled to " +
                                                          Percent(fillShare) + ": " + Percent(filled) +
                                                          " before, " + Percent(empty) + " after");
            ++bars;
        }
    }
    check.Expect(bars > 0, "a hero card's bar partly filled: " + std::to_string(bars));
    check.Expect(heroCards > 0, "hero cards in the second wave: " + std::to_string(heroCards));

    // Through the waves to the summary.
    for (int i = 0; i < 12 && !(popup->Status() == ChestPopupStatus::Closed && popup->TapShown()); ++i) {
        PlayUntil([popup] { return popup->TapShown(); });
        if (popup->Status() == ChestPopupStatus::Closed)
            break;
        tap();
    }
    check.Expect(popup->Status() == ChestPopupStatus::Closed && popup->SummaryShown() == cards,
                 "the summary shows every item: " + std::to_string(popup->SummaryShown()));
    Image summary;
    if (!testing_support::DrawAndReadFrame(testing_support::Beside(path, "-summary").c_str(), summary, check))
        return 1;
    // Each item in its thing's colour, three to a row, the rows one under the other.
    std::map<int, int> rows; // world height (in hundredths) -> items
    const auto& items = ChestRewardPanelView::Items();
    for (size_t i = 0; i < items.size(); ++i) {
        ChestRewardPanelItemView* item = items[i].get();
        if (!item)
            continue;
        const engine::Vector3 at = item->transform()->position();
        ++rows[static_cast<int>(std::lround(at.y * 100))];
        Rgb want = Green;
        std::string what = "hero";
        if (dynamic_cast<ChestRewardPanelHeroItemView*>(item)) {
            // The hero's picture carries its rarity's colour.
            const auto& content = popup->Content();
            const size_t heroIndex = i - (items.size() - content.heroes.size());
            if (heroIndex < content.heroes.size())
                want = RarityColour(content.heroes[heroIndex].item1);
        } else {
            const ChestCardKind kinds[] = {ChestCardKind::Coin, ChestCardKind::Crystal,
                                           ChestCardKind::Shuffle, ChestCardKind::Change,
                                           ChestCardKind::Destroy};
            const ChestCardKind kind = kinds[std::min<size_t>(i, 4)];
            want = KindColour(kind);
            what = KindName(kind);
        }
        const double share = Share(summary, summary.BoxOf(*popups, at, 0.4f, 0.4f), want, 70);
        check.Expect(share > 0.2, "summary item " + std::to_string(i + 1) + " (" + what +
                                      ") in its colour: " + Percent(share));
    }
    const int step = static_cast<int>(
        std::lround(ChestRewardPanelView::RowStep * 100 * popup->_rewardPanel->transform()->lossyScale().y));
    int previous = 1 << 30, counted = 0;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        check.Expect(it->second <= 3, "at most three items to a row: " + std::to_string(it->second));
        check.Expect(previous == (1 << 30) || std::abs(previous - it->first - step) <= 2,
                     "the rows stand 3 units apart");
        previous = it->first;
        counted += it->second;
    }
    check.Expect(counted == cards && static_cast<int>(rows.size()) == (cards + 2) / 3,
                 "the items fill " + std::to_string((cards + 2) / 3) +
                     " rows: " + std::to_string(rows.size()));
    check.Expect(Share(summary, summary.BoxOf(*popups, chestAt, 1.0f, 0.6f), Purple) < 0.05,
                 "the chest has gone");
    tap();
    PlayUntil([] { return PopupManager::IsQueueEmpty(); });
    check.Expect(PopupManager::IsQueueEmpty(), "the last tap collects the chest");

    // Every chest type closed, in the chest view of the popup's own template.
    auto* root = ChestPopup::BuildTemplate(nullptr);
    root->transform()->SetPosition({0, -8, -3});
    auto* view = root->GetComponent<ChestPopup>()->_chestAnimation.get();
    root->GetComponent<ChestPopup>()->_tapButton->gameObject()->SetActive(false);
    const struct {
        ChestType type;
        const char* name;
        Rgb colour;
    } types[] = {{ChestType::Envelope, "envelope", Cream},
                 {ChestType::Box, "box", Wood},
                 {ChestType::Gold, "gold", Gold},
                 {ChestType::Gift, "gift", Red},
                 {ChestType::Legendary, "legendary", Purple},
                 {ChestType::Subscription, "subscription", Gold},
                 {ChestType::Tutorial, "tutorial", Purple}};
    for (const auto& kind : types) {
        view->Init(kind.type);
        view->PlayAppearAnimation(3);
        testing_support::PlayFrames(45);
        Image shot;
        if (!testing_support::DrawAndReadFrame(
                testing_support::Beside(path, (std::string("-") + kind.name).c_str()).c_str(), shot, check))
            return 1;
        engine::SkeletonAnimation* figure = view->Figure();
        const double share =
            figure
                ? Share(shot, shot.BoxOf(*popups, figure->transform()->position(), 0.9f, 0.5f), kind.colour)
                : 0;
        check.Expect(share > 0.3,
                     std::string("the closed ") + kind.name + " chest in its colour: " + Percent(share));
    }
    engine::Engine::Stop();
    engine::Resettable::ResetAll();
    std::printf("%s\n", check.failures
                            ? "The chest popup is drawn wrong."
                            : "The Legendary chest deals its cards at their places, then its summary.");
    return check.failures ? 1 : 0;
}
