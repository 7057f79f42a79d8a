// The rank button: a better place plays the attention animation with the tournament's clip,
// a worse, equal or first place only shows the number; a press during the attention stays;
// the spinner while a rank is fetched; the no-connection mark animated once for failures in
// a row while logged in; the login label while not logged in, where a later failure is
// ignored; the tutorial's lift and repeated attention; the tall screen's layout.

#include "LeagueTesting.h"

#include "engine/Audio.h"
#include "engine/AudioBackend.h"
#include "engine/Layers.h"
#include "foundation/LayerHelper.h"
#include "foundation/Loading.h"
#include "text/Text.h"
#include "tournament/RankButtonIndicator.h"
#include "ui/LoadingProcess.h"
#include "ui/TouchItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using namespace tournament_testing;

class RankButtonIndicatorTest : public LeagueFixture {
protected:
    // Builds the button at y 8.5, a height the tall screen test counts from. The recorder is
    // cleared after the first frame, so Clips starts from zero in each test.
    void SetUp() override {
        LeagueFixture::SetUp();
        button = RankButtonIndicator::Build(nullptr, {3.95f, 8.5f, 0});
        Step();
        engine::Audio::recorder()->Clear();
    }
    // Counts the plays of one clip since the recorder was last cleared.
    int Clips(const std::string& name) {
        auto effects = engine::Audio::recorder()->Effects();
        return static_cast<int>(std::count_if(effects.begin(), effects.end(),
                                              [&name](const auto& effect) { return effect.clip == name; }));
    }
    // Reads track 0 of the skeleton. With nothing playing the result is an empty string, which
    // equals none of the names the tests compare with.
    std::string Animation() {
        auto entry = button->_skeletonAnimation->GetCurrent(0);
        return entry ? entry->animation : std::string();
    }
    // Asks the renderer and not the string, because the label can hold a text while the spinner or
    // the no-connection mark stands in its place.
    bool TextShown() { return button->text->MeshRender()->enabled(); }
    RankButtonIndicator* button = nullptr;
};

TEST_F(RankButtonIndicatorTest, ABetterPlacePlaysTheAttentionAndAWorseOrEqualOneOnlyTheNumber) {
    struct Case {
        uint32_t from, to;
        bool action;
    };
    // A smaller number is a better place. Moving from 7 to 5 calls for attention; 5 to 7 and 5 to
    // 5 do not, and neither does 9 coming after 0.
    const Case cases[] = {{7, 5, true}, {5, 7, false}, {5, 5, false}, {0, 9, false}};
    for (const Case& c : cases) {
        // All cases share one button, so setting the starting place may itself play the attention.
        // The 1.2 seconds let that end, and clearing the recorder drops its clip, so the checks
        // see only the second change.
        button->SetValue(c.from);
        Advance(1.2f);
        engine::Audio::recorder()->Clear();
        button->SetValue(c.to);
        const std::string label = std::to_string(c.from) + " -> " + std::to_string(c.to);
        // Comparing with the expected flag checks both directions in one line: the attention must
        // come in the first case and must stay away in the others.
        EXPECT_EQ(button->State() == RankIndicatorState::Action, c.action) << label;
        EXPECT_EQ(Animation() == "Action", c.action) << label;
        EXPECT_EQ(Clips("icone_tournament"), c.action ? 1 : 0) << label;
        EXPECT_EQ(button->text->TextValue(), RankButtonIndicator::Place(c.to)) << label;
        EXPECT_TRUE(TextShown()) << label;
        Advance(1.2f);
        EXPECT_EQ(button->State(), RankIndicatorState::Idle) << label << ": idle after the attention";
    }
}

TEST_F(RankButtonIndicatorTest, APressDuringTheAttentionStaysInIt) {
    // From 7 to 5 is a better place, so the attention is playing when the press comes.
    button->SetValue(7);
    button->SetValue(5);
    button->item->OnDown.SafeInvoke();
    EXPECT_EQ(button->State(), RankIndicatorState::Action);
    // Once the attention has ended, the same press is taken. Release is a state of its own and
    // turns to idle only after a short time, hence the last step of 0.3 seconds.
    Advance(1.2f);
    button->item->OnDown.SafeInvoke();
    EXPECT_EQ(button->State(), RankIndicatorState::Press);
    EXPECT_EQ(Animation(), "Press");
    EXPECT_FLOAT_EQ(button->_skeletonAnimation->timeScale, 2);
    button->item->OnUp.SafeInvoke();
    EXPECT_EQ(button->State(), RankIndicatorState::Release);
    Advance(0.3f);
    EXPECT_EQ(button->State(), RankIndicatorState::Idle);
}

TEST_F(RankButtonIndicatorTest, AFetchShowsTheSpinnerUntilItsRankComes) {
    // A player id stands for being logged in; with an empty one the button would show its login
    // label on a failure. The events are raised by hand, so no rank is really fetched.
    Tournament::SetPlayerId("0");
    Tournament::RankUpdatedStarted().SafeInvoke();
    EXPECT_FALSE(TextShown());
    EXPECT_TRUE(button->Spinner->IsVisible());
    Tournament::RankUpdatedSuccess().SafeInvoke(3);
    EXPECT_TRUE(TextShown());
    EXPECT_FALSE(button->Spinner->IsVisible());
    EXPECT_EQ(button->text->TextValue(), "#3");
}

TEST_F(RankButtonIndicatorTest, FailuresInARowAnimateTheNoConnectionMarkOnceUntilARankComes) {
    Tournament::SetPlayerId("0");
    Tournament::RankUpdatedFailure().SafeInvoke();
    EXPECT_TRUE(button->NoConnectIndicatorShowed());
    EXPECT_TRUE(button->_spriteExclamation->enabled());
    EXPECT_FALSE(TextShown());
    Advance(0.5f);
    EXPECT_FLOAT_EQ(button->_spriteExclamation->color.a, 1) << "the mark has faded in";
    // No frame runs between this failure and the next checks. If the mark were popped again, its
    // fade would start over and the alpha would no longer be 1.
    Tournament::RankUpdatedFailure().SafeInvoke();
    EXPECT_FLOAT_EQ(button->_spriteExclamation->color.a, 1) << "a second failure does not pop it again";
    EXPECT_EQ(button->_spriteNetworkIcon->transform()->localScale().x, 1);
    // A rank that arrives ends the row of failures: the mark goes, its flag is cleared and the
    // place is shown again.
    Tournament::RankUpdatedSuccess().SafeInvoke(4);
    EXPECT_FALSE(button->NoConnectIndicatorShowed());
    EXPECT_FALSE(button->_spriteExclamation->enabled());
    EXPECT_EQ(button->text->TextValue(), "#4");
}

TEST_F(RankButtonIndicatorTest, WithoutARowTheButtonAsksToLogInAndIgnoresALaterFailure) {
    // With an empty player id a failure is taken as not being logged in, so the label asks for
    // that and the no-connection mark is not used.
    Tournament::SetPlayerId("");
    Tournament::RankUpdatedFailure().SafeInvoke();
    EXPECT_EQ(button->text->TextValue(), "Log in");
    EXPECT_EQ(button->State(), RankIndicatorState::Release);
    EXPECT_TRUE(TextShown());
    // The id is now set, so what blocks the second failure is the label still showing and not the
    // missing player.
    Tournament::SetPlayerId("0");
    Tournament::RankUpdatedFailure().SafeInvoke();
    EXPECT_FALSE(button->NoConnectIndicatorShowed()) << "ignored while the login label shows";
    EXPECT_EQ(button->text->TextValue(), "Log in");
}

TEST_F(RankButtonIndicatorTest, TheTutorialLiftsTheButtonAndRepeatsTheAttentionUntilStopped) {
    // Remembered before the lift: the button must come forward by 2 and later return to exactly
    // this depth.
    const float z = button->transform()->localPosition().z;
    button->PlayShownAnimation();
    EXPECT_EQ(button->gameObject()->layer(), Marvolt::LayerHelper::Popup());
    EXPECT_FLOAT_EQ(button->transform()->localPosition().z, z - 2);
    Advance(2.5f);
    EXPECT_EQ(button->State(), RankIndicatorState::Action) << "repeated";
    // Three plays within 2.5 seconds, the first at the start, mean that one round takes at most
    // 1.25 seconds.
    EXPECT_GE(Clips("icone_tournament"), 3);
    // Stopping the repeats and lowering the button are separate calls. After the first the button
    // comes to rest; layer and depth are checked after the second.
    button->StopAnimation();
    Advance(1.1f);
    EXPECT_EQ(button->State(), RankIndicatorState::Idle);
    button->SetDefaultLayer();
    EXPECT_EQ(button->gameObject()->layer(), Marvolt::LayerHelper::Default());
    EXPECT_FLOAT_EQ(button->transform()->localPosition().z, z);
}

TEST_F(RankButtonIndicatorTest, ATallScreenEnlargesTheButtonAndLiftsItsPlaceOnce) {
    button->Hide();
    Marvolt::Brickmoor::Loading::Loading::OnSabreAspectRatio();
    // The second call must change nothing: the place goes from 8.5 to 9.0 once, not on to 9.5.
    Marvolt::Brickmoor::Loading::Loading::OnSabreAspectRatio();
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, RankButtonIndicator::TallScale);
    EXPECT_FLOAT_EQ(button->DefaultPosition().y, 9.0f) << "lifted once";
    // The hidden button is parked at x 1000. The new layout changes its size and its stored place
    // but must not bring it back on screen; Show then uses the lifted place.
    EXPECT_FLOAT_EQ(button->transform()->localPosition().x, 1000) << "a parked button stays parked";
    button->Show();
    EXPECT_FLOAT_EQ(button->transform()->localPosition().y, 9.0f);

    auto* shown = RankButtonIndicator::Build(nullptr, {3.95f, 8.5f, 0});
    EXPECT_FLOAT_EQ(shown->transform()->localPosition().y, 8.5f) << "the check came before it was made";
    // A button built after the event did not hear it, so it goes by this flag when it is made: 8.5
    // while the flag is off, 9.0 once it is on.
    Marvolt::Brickmoor::Tutorials::Tutorial::Instance().IsSabre = true;
    auto* later = RankButtonIndicator::Build(nullptr, {3.95f, 8.5f, 0});
    EXPECT_FLOAT_EQ(later->transform()->localPosition().y, 9.0f);
}

TEST_F(RankButtonIndicatorTest, AClickPlaysTheClickAndRaisesClick) {
    int clicks = 0;
    // The handler refers to a local counter, so the button must not be clicked after this test's
    // body has ended.
    button->Click.Add([&] { ++clicks; });
    button->item->OnClick.SafeInvoke();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Clips("click"), 1);
}

} // namespace
