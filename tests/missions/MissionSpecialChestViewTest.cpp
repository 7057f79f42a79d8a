// A slot of the free-chest track: each state shows its parts (fading over half a second), a
// state asked for again changes nothing, and the claim opens the chest popup before it claims.

#include "missions/MissionSpecialChestView.h"

#include "chests/ChestEffects.h"
#include "gameui/FadedButton.h"

#include "text/Text.h"
#include "ui/PopupManager.h"

#include "engine/AnimationSkeleton.h"
#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "engine/Tweens.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Missions;
using ViewType = MissionSpecialReward::ViewType;

namespace {

// Every test gets a newly built slot and one Envelope reward. A test puts the slot into a state
// through the view's own calls, lets frames pass and then reads the parts directly, so the checks
// see what the state call and the fades left behind.
class MissionSpecialChestViewTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        view = MissionSpecialChestView::Build(nullptr, "Slot", 0);
        Step();
    }
    // The half-second fades run to their end.
    void Fades() {
        // The repeat test below takes 32 steps (5 + 27) as enough for a whole fade, so 40 leaves a
        // few to spare.
        for (int i = 0; i < 40; ++i)
            Step();
    }
    MissionSpecialChestView* view = nullptr;
    MissionSpecialReward reward{ChestType::Envelope};
};

} // namespace

TEST_F(MissionSpecialChestViewTest, EachStateShowsItsParts) {
    struct Case {
        const char* name;
        // The states take different arguments: a reward, only a chest type, or nothing. Wrapping
        // them in one signature lets a single loop run them all.
        std::function<void(MissionSpecialChestView&, const MissionSpecialReward&)> show;
        bool gift, chest, light, ribbon, timer, completed, button;
        const char* giftPicture;
    };
    // The rows share one view and run in this order, so each row also checks that the parts of the
    // row before have gone: Available, for example, must hide the timer that Active showed.
    const Case cases[] = {
        {"Active", [](auto& v, auto& r) { v.Active(r); }, true, false, false, false, true, false, false,
         "Missions/free_chest_1"},
        {"Available", [](auto& v, auto& r) { v.Available(r); }, false, true, true, false, false, false, true,
         ""},
        {"Completed", [](auto& v, auto& r) { v.Completed(r.ChestType); }, false, true, false, true, false,
         true, false, ""},
        {"NonActive", [](auto& v, auto&) { v.NonActive(); }, true, false, false, false, false, false, false,
         "Missions/free_chest_2"},
    };
    for (const Case& c : cases) {
        c.show(*view, reward);
        Fades();
        EXPECT_EQ(view->freeGiftSprite->enabled(), c.gift) << c.name;
        // Rows that hide the gift leave its picture unchecked.
        if (c.gift) {
            EXPECT_EQ(view->freeGiftSprite->sprite, c.giftPicture) << c.name;
        }
        EXPECT_EQ(view->chestSprite->enabled(), c.chest) << c.name;
        // The light is judged by its animation flag, not by whether it is enabled as the other
        // parts are.
        EXPECT_EQ(view->roundLight->MakeAnim, c.light) << c.name;
        EXPECT_EQ(view->ribbon->enabled(), c.ribbon) << c.name;
        EXPECT_EQ(view->timerText->enabled(), c.timer) << c.name;
        EXPECT_EQ(view->completedText->enabled(), c.completed) << c.name;
        EXPECT_EQ(view->claimButton->gameObject()->activeSelf(), c.button) << c.name;
    }
}

TEST_F(MissionSpecialChestViewTest, TheClaimableChestJumpsAndTheClaimedOneStandsStill) {
    view->Available(reward);
    // Read without a step in between: the animation has to be in place as soon as Available
    // returns.
    auto jump = view->chestAnimation->GetCurrent(0);
    ASSERT_TRUE(jump);
    EXPECT_EQ(jump->animation, "Jump");
    EXPECT_TRUE(jump->loop);
    EXPECT_EQ(view->chestAnimation->skin(), "Mail");
    // The slot held an Envelope until now. Passing Gold shows that the picture follows the
    // argument and not the reward given earlier.
    view->Completed(ChestType::Gold);
    Step();
    auto idle = view->chestAnimation->GetCurrent(0);
    ASSERT_TRUE(idle);
    EXPECT_EQ(idle->animation, "Idle");
    EXPECT_FALSE(idle->loop);
    EXPECT_EQ(view->chestSprite->sprite, "Chests/chest_rare") << "a Gold chest in its skin";
}

TEST_F(MissionSpecialChestViewTest, AStateAskedForAgainChangesNothing) {
    view->Active(reward);
    Step(5); // the fades under way
    view->Active(reward);
    // 5 + 27 = 32 steps have passed since the first call but only 27 since the second. A fade
    // restarted by the second call would still be running at the check below.
    Step(27); // half a second from the first Active, not from the second
    EXPECT_FALSE(engine::Tweens::IsTweening(view->timerText.get())) << "the fade was not started again";
    EXPECT_EQ(view->timerText->GetColor32().a, 255);
    // The guard is against the same state only; a different one must still get through.
    view->Available(reward);
    Step();
    EXPECT_TRUE(view->chestSprite->enabled()) << "Available after Active shows the chest";
}

TEST_F(MissionSpecialChestViewTest, TheTickWritesHoursMinutesAndSeconds) {
    view->Active(reward);
    // 4 * 3600 - 1 = 14399 seconds, one short of four hours: 3 hours, 59 minutes and 59 seconds,
    // with each part padded to two digits.
    view->Tick(4 * 3600 - 1);
    EXPECT_EQ(view->timerText->TextValue(), "03:59:59");
}

TEST_F(MissionSpecialChestViewTest, TheClaimOpensTheChestPopupBeforeItClaims) {
    view->Available(reward);
    Fades();
    std::vector<std::string> order;
    // The popup may be announced by either event or by both, so both are heard and a repeat
    // directly after "popup" is dropped. An announcement after the claim would still be added and
    // fail the comparison.
    for (auto* event : {&PopupManager::Opening(), &PopupManager::OnOpen()})
        event->Add([&](PopupID id) {
            if (id == PopupID::ChestPopup && (order.empty() || order.back() != "popup"))
                order.push_back("popup");
        });
    view->Claim.Add([&] { order.push_back("claim"); });
    view->claimButton->OnClick.SafeInvoke();
    EXPECT_EQ(order, (std::vector<std::string>{"popup", "claim"}));
}
