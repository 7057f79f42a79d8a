// Shows a seeded Gold chest in a window: after the first wave the three cards lie at their
// table places (the coin card gold, the crystal card blue, the first booster's card in its
// booster's colour) above the chest, with the tap button below; after the last tap on the
// second wave a picture (FILE-heroes.png) shows its hero cards, each with its hero's picture,
// name and cards toward the target; after the last tap on the cards FILE-summary.png shows
// the summary: the chest gone and the
// content's items in a row, the first one the coin card's gold.
//
//   chest_screenshot FILE.png      (needs a display; run under xvfb-run -a)

#include "chests/ChestPopupScene.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resettable.h"
#include "foundation/MainThreadHelper.h"
#include "heroes/HeroesController.h"
#include "support/BlurredCameras.h"
#include "support/WindowTest.h"
#include "text/Text.h"
#include "ui/PopupManager.h"
#include "ui/ScreenFrames.h"
#include "ui/TouchCamera.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"

#include <cstdio>
#include <functional>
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

// The colour of a card's face by its kind.
Rgb FaceColour(ChestCardKind kind) {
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
    return {242, 220, 174};
}

const char* KindName(ChestCardKind kind) {
    static const char* const names[] = {"coin", "crystal", "shuffle", "change", "destroy", "hero"};
    return names[static_cast<int>(kind)];
}

// The share of a box's pixels near a colour.
double Share(const Image& shot, const Image::Box& box, const Rgb& colour) {
    const double all = static_cast<double>(box[2] - box[0]) * (box[3] - box[1]);
    return all > 0 ? shot.Count(box, [&](const Rgb& c) { return Near(c, colour, 60); }) / all : 0;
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

} // namespace

int main(int argc, char** argv) {
    if (int rc = testing_support::StartWindowTest(argc, argv, "chest_screenshot", 42))
        return rc;
    const std::string path = argv[1];
    const std::string summaryPath = testing_support::Beside(path, "-summary");
    const std::string heroesPath = testing_support::Beside(path, "-heroes");
    engine::Camera* popups = testing_support::CamerasUnderABlur().popups;
    popups->gameObject()->AddComponent<TouchCamera>();

    Marvolt::MainThreadHelper::Instance()->Init();
    HeroesController::Instance().Preload();
    HeroesController::Instance().Initialize();
    chests_testing::InstallChestPopup();
    Marvolt::UI::ScreenFrames::BuildPopupFrame(nullptr);
    testing_support::PlayFrames(3);

    engine::Random::InitState(42);
    auto param = std::make_shared<Marvolt::UI::ViewParam>("chestType", ChestType::Gold);
    param->Add("place", "BuyChest");
    PopupManager::Open(PopupID::ChestPopup, param);

    Checker check;
    ChestPopup* popup = nullptr;
    check.Expect(PlayUntil([&popup] {
                     popup = chests_testing::ThePopup();
                     return popup && popup->TapShown();
                 }),
                 "the Gold chest comes in with its tap button");
    if (!popup)
        return 1;
    auto tap = [&] {
        testing_support::ClickAt(*popups, popup->_tapButton->transform()->position());
    };
    const int cards = popup->StartCardsCount();
    check.Expect(cards >= 3, "the chest holds at least three cards: " + std::to_string(cards));
    tap();
    check.Expect(PlayUntil([popup] { return popup->TableCards().size() == 3 && popup->TapShown(); }),
                 "the first wave lies on the table and the tap button is back");
    Image wave, summary;
    if (!testing_support::DrawAndReadFrame(path.c_str(), wave, check))
        return 1;
    const auto& table = popup->TableCards();
    for (size_t i = 0; i < table.size() && i < 3; ++i) {
        const ChestCardKind kind = table[i]->Kind();
        const engine::Vector3 at = table[i]->transform()->position();
        const double share = Share(wave, wave.BoxOf(*popups, at, 0.9f, 1.0f), FaceColour(kind));
        check.Expect(share > 0.35, std::string("table place ") + std::to_string(i + 1) + " shows the " +
                                       KindName(kind) + " card's colour: " + Percent(share));
        std::printf("card %zu: %s x%d at (%.2f, %.2f)\n", i + 1, KindName(kind), table[i]->Count(), at.x,
                    at.y);
    }
    check.Expect(table.size() == 3 && table[0]->Kind() == ChestCardKind::Coin &&
                     table[1]->Kind() == ChestCardKind::Crystal,
                 "coins first, crystals second");
    if (popup->_chestSprite) {
        const engine::Vector3 chest = popup->_chestSprite->transform()->position();
        check.Expect(Share(wave, wave.BoxOf(*popups, chest, 1.2f, 0.8f), Gold) > 0.3,
                     "the gold chest under the cards");
    }
    const engine::Vector3 button = popup->_tapButton->transform()->position();
    const double green = Share(wave, wave.BoxOf(*popups, button, 2.6f, 0.4f), {92, 200, 90});
    check.Expect(green > 0.3, "the green tap button: " + Percent(green));

    // The second wave holds hero cards: each shows its hero's picture on its rarity's colour,
    // the hero's name and its cards toward the next target.
    tap();
    check.Expect(PlayUntil([popup] { return popup->TableCards().size() == 3 && popup->TapShown(); }),
                 "the second wave lies on the table");
    Image heroes;
    if (!testing_support::DrawAndReadFrame(heroesPath.c_str(), heroes, check))
        return 1;
    int heroCards = 0;
    for (ChestCardAnimationView* card : popup->TableCards()) {
        auto* hero = dynamic_cast<ChestHeroCardAnimationView*>(card);
        if (!hero || !hero->_heroSprite)
            continue;
        ++heroCards;
        const auto owner = HeroesController::Instance().GetHero(hero->Hero());
        const Rgb tile = owner && owner->RarityType() == HeroRarity::Rare   ? Blue
                         : owner && owner->RarityType() == HeroRarity::Epic ? Purple
                                                                            : Rgb{92, 200, 90};
        const double share = Share(
            heroes, heroes.BoxOf(*popups, hero->_heroSprite->transform()->position(), 0.6f, 0.6f), tile);
        check.Expect(share > 0.15,
                     ToString(hero->Hero()) + "'s picture on its rarity's tile: " + Percent(share));
        const std::string progress = hero->progressText ? hero->progressText->TextValue() : "";
        check.Expect(owner && progress == std::to_string(owner->AvailableCardsCount()) + "/" +
                                              std::to_string(owner->TargetCardsCount()),
                     ToString(hero->Hero()) + " shows its cards toward the target: " + progress);
        check.Expect(owner && hero->_heroNameText && hero->_heroNameText->TextValue() == owner->Name(),
                     ToString(hero->Hero()) + " shows its name");
    }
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
    if (!testing_support::DrawAndReadFrame(summaryPath.c_str(), summary, check))
        return 1;
    if (popup->_rewardPanel && popup->_rewardPanel->childCount() > 0) {
        engine::Transform* first = popup->_rewardPanel->GetChild(0);
        const double share = Share(summary, summary.BoxOf(*popups, first->position(), 0.4f, 0.45f), Gold);
        check.Expect(share > 0.3, "the first summary item is the coin card: " + Percent(share));
    } else {
        check.Expect(false, "the summary has its items");
    }
    if (popup->_chestSprite) {
        const engine::Vector3 chest = popup->_chestSprite->transform()->position();
        check.Expect(Share(summary, summary.BoxOf(*popups, chest, 1.2f, 0.8f), Gold) < 0.05,
                     "the chest has gone");
    }
    tap();
    PlayUntil([] { return PopupManager::IsQueueEmpty(); });
    check.Expect(PopupManager::IsQueueEmpty(), "the last tap collects the chest");
    engine::Engine::Stop();
    engine::Resettable::ResetAll();
    std::printf("%s\n", check.failures ? "The chest popup is drawn wrong."
                                       : "The Gold chest deals its cards at their places, then its summary.");
    return check.failures ? 1 : 0;
}
