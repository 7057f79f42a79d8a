// The promotion plate and the completion marker: the bar fills to the promotion score with
// the arrow only above it, the count sound plays once per new value, a league without a
// promotion score hides the plate; the marker's chests and its repeated animation.

#include "LeagueTesting.h"

#include "chests/ChestHeroCardProgressbarView.h"
#include "engine/Audio.h"
#include "engine/AudioBackend.h"
#include "text/Text.h"
#include "tournament/PromouteLeagueDescription.h"
#include "tournament/TournamentCompleteIndicator.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace tournament_testing;

class PromouteLeagueDescriptionTest : public LeagueFixture {
protected:
    // Counts the plays recorded since the recorder was last cleared, which Plate does just before
    // it returns.
    int CountSounds() {
        auto effects = engine::Audio::recorder()->Effects();
        return static_cast<int>(std::count_if(effects.begin(), effects.end(), [](const auto& effect) {
            return effect.clip == "progress_count";
        }));
    }
    // The player's league is set before the plate is built, because the plate takes its end value
    // from it. One frame then runs and the recorder is cleared, so sounds made while building are
    // not counted by the test.
    PromouteLeagueDescription* Plate(LeagueType league) {
        UsePlayer(league);
        auto* plate = PromouteLeagueDescription::Build(nullptr, {});
        Step();
        engine::Audio::recorder()->Clear();
        return plate;
    }
};

// The limit itself is not enough: at 4000000 of 4000000 the bar is full but the arrow stays clear,
// and one point more brings it.
TEST_F(PromouteLeagueDescriptionTest, TheArrowAndItsTextComeOnlyAboveThePromotionScore) {
    PromouteLeagueDescription* plate = Plate(LeagueType::Quella);
    plate->InitDescription(4000000);
    plate->SetProgress(4000000);
    Advance(0.5f);
    EXPECT_FLOAT_EQ(plate->ProgressBar->Fill(), 1);
    EXPECT_FLOAT_EQ(plate->LevelUpArrow->color.a, 0);
    EXPECT_EQ(plate->Description->TextValue(), "Score enough points to move up to the next league.");
    plate->SetProgress(4000001);
    Advance(0.2f);
    EXPECT_EQ(plate->Description->TextValue(), "Score enough points to move up to the next league.")
        << "the text changes once the arrow has come";
    // Half a second in all since the new score: at 0.2 the old text still stood, and now the arrow
    // is opaque and the text has changed.
    Advance(0.3f);
    EXPECT_FLOAT_EQ(plate->LevelUpArrow->color.a, 1);
    EXPECT_EQ(plate->Description->TextValue(),
              "Promotion score reached! You will move up to the next league.");
    // The same promotion score is given again, so the reset of bar and arrow comes from the call
    // itself and not from a changed limit.
    plate->InitDescription(4000000);
    Advance(0.1f);
    EXPECT_FLOAT_EQ(plate->LevelUpArrow->color.a, 0) << "a new league starts from 0";
    EXPECT_FLOAT_EQ(plate->ProgressBar->Fill(), 0);
}

// Two bursts would give 16 sounds; the second call with 1000 must add none to the 8 of the first.
TEST_F(PromouteLeagueDescriptionTest, TheSameValueTwicePlaysOneBurstOfEightCounts) {
    PromouteLeagueDescription* plate = Plate(LeagueType::Quella);
    plate->SetProgress(1000);
    plate->SetProgress(1000);
    Advance(0.5f);
    EXPECT_EQ(CountSounds(), 8);
}

TEST_F(PromouteLeagueDescriptionTest, ALeagueWithoutPromotionHidesThePlate) {
    PromouteLeagueDescription* plate = Plate(LeagueType::Ultimate);
    EXPECT_EQ(plate->EndValue(), PromouteLeagueDescription::NoPromotion);
    EXPECT_FALSE(plate->CanShow);
    EXPECT_FALSE(plate->gameObject()->activeSelf());
    plate->SetProgress(5);
    EXPECT_EQ(CountSounds(), 0) << "a hidden plate is silent";
    // Building this plate also moves the player to Quella, so the league's promotion score read
    // below is Quella's and no longer that of the first plate's league.
    PromouteLeagueDescription* quella = Plate(LeagueType::Quella);
    EXPECT_TRUE(quella->CanShow);
    EXPECT_EQ(quella->EndValue(), League().GetPromouteScoreForLeague());
}

TEST_F(PromouteLeagueDescriptionTest, TheMarkerShowsItsChestAndRepeatsUntilHidden) {
    using Marvolt::Brickmoor::Tutorials::Tutorial;
    // The flag is set both ways here because the first place's chest depends on it: Legendary
    // until the tutorial's gift is given, Gold afterwards.
    Tutorial::SetIsGiftGiven(false);
    EXPECT_EQ(TournamentCompleteIndicator::GetChestType(1), ChestType::Legendary);
    Tutorial::SetIsGiftGiven(true);
    EXPECT_EQ(TournamentCompleteIndicator::GetChestType(1), ChestType::Gold);
    EXPECT_EQ(TournamentCompleteIndicator::GetChestSkin(2), 4);
    auto* marker = TournamentCompleteIndicator::Build(nullptr);
    Step();
    // A marker that has been built but not shown draws nothing; Show turns its renderer on.
    EXPECT_FALSE(marker->_skeletonAnimation->rendererEnabled);
    marker->Show(3);
    EXPECT_FLOAT_EQ(marker->transform()->localPosition().x, -1.39f);
    Advance(2.5f);
    EXPECT_TRUE(marker->_skeletonAnimation->rendererEnabled) << "repeated while shown";
    marker->Hide();
    // Leaves time for a run already under way to finish. After that the renderer must be off, and
    // the marker stands parked at x 1000, away from the place Show gave it.
    Advance(1.1f);
    EXPECT_FALSE(marker->_skeletonAnimation->rendererEnabled);
    EXPECT_FLOAT_EQ(marker->transform()->localPosition().x, 1000);
}

} // namespace
