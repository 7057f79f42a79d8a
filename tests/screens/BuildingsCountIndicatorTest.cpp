// The buildings button's badge counts the new buildings and the waiting collect-all reward,
// and keeps the button bouncing while that count stays above 0 and does not fall.

#include "screens/BuildingsCountIndicator.h"

#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "heroes/BuildingsController.h"
#include "missions/Missions.h"
#include "screens/UIGameplay.h"
#include "services/StatisticsController.h"
#include "support/EngineFixture.h"
#include "text/Text.h"
#include "ui/ButtonBounceAnimation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// A button with its bounce animation and, as its child, the badge with its label. Tests change the
// controllers' data and read both results through Seen.
class BuildingsCountIndicatorTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        StatisticsController::Instance().Preload();
        BuildingsController::Instance().Preload();
        auto* button = engine::GameObject::Create("BuildingsButton");
        bounce = button->AddComponent<ButtonBounceAnimation>();
        // The badge stays switched off while its label and bounce are wired up, so it is first
        // active with both fields set.
        auto* go = engine::GameObject::Create("Badge", button->transform(), false);
        go->AddComponent<engine::MeshRenderer>();
        label = go->AddComponent<Marvolt::Text>();
        badge = go->AddComponent<BuildingsCountIndicator>();
        badge->_text = label;
        badge->BuildingsButtonBounceAnimation = bounce;
        go->SetActive(true);
        Step();
    }
    // Puts the badge and the bounce into one string for the case table. The label is read only
    // while the badge is active, so an old number on a hidden badge does not matter.
    std::string Seen() const {
        std::string seen = badge->gameObject()->activeSelf() ? "badge " + label->TextValue() : "no badge";
        return seen + (bounce->IsActive() ? ", bouncing" : ", still");
    }
    ButtonBounceAnimation* bounce = nullptr;
    Marvolt::Text* label = nullptr;
    BuildingsCountIndicator* badge = nullptr;
};

TEST_F(BuildingsCountIndicatorTest, TheBounceStopsWhenTheCountFallsAndStartsAgainWhenItRises) {
    EXPECT_FALSE(badge->gameObject()->activeSelf()) << "hidden while nothing is new";
    BuildingsController& buildings = BuildingsController::Instance();
    auto reach = [](std::initializer_list<int> levels) {
        StatisticsController::Instance().Data().SetOpenLevels(levels);
    };
    // The cases run in order on the same state, each starting from the count the one before left.
    // Going from 2 to 1 stops the bounce, while 1 followed by 1 starts it again, since an equal
    // count is no fall.
    struct Case {
        const char* name;
        std::function<void()> change;
        std::string seen;
    } cases[] = {
        {"10 and 11 reached",
         [&] {
             reach({10, 11});
         },
         "badge 2, bouncing"},
        {"11 seen at a close", [&] { buildings.BuildingNewSeen(11); }, "badge 1, still"},
        {"nothing changed", [] {}, "badge 1, bouncing"},
        {"12 reached", [&] { reach({12}); }, "badge 2, bouncing"},
        {"all seen",
         [&] {
             // Both are seen before the badge is told once, so it goes straight from 2 to hidden.
             buildings.BuildingNewSeen(10);
             buildings.BuildingNewSeen(12);
         },
         "no badge, still"},
        {"every level reached: 13 to 24 new and the reward",
         [&] {
             // Twelve new buildings and one waiting reward make 13; claiming the reward leaves 12,
             // a fall, so the bounce stops.
             reach({13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24});
         },
         "badge 13, bouncing"},
        {"the reward claimed",
         [] { Missions::Missions::MissionsPack().SetMissionCollectAllBuildingsClaimed(true); },
         "badge 12, still"},
    };
    for (const auto& c : cases) {
        c.change();
        // The menu count carries heroes and buildings together; the badge counts the buildings.
        UIGameplay::ChangeMenuNotificationCount().SafeInvoke(99);
        // No case expects 99, so a badge that showed the event's argument instead of its own count
        // would fail here.
        EXPECT_EQ(Seen(), c.seen) << c.name;
        EXPECT_EQ(badge->LastShown(), UIGameplay::CheckNewBuildingsCount()) << c.name;
    }
}

} // namespace
