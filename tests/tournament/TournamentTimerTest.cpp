/*
 * Runs the tournament's countdown on the fixture's clock and records what it announces: the
 * seconds left at a tick, and the end. The set-up subscribes to both events before a test starts
 * the timer, so an end announced inside StartTimer is counted too.
 */
#include "tournament/Tournament.h"

#include "foundation/GlobalTimer.h"
#include "foundation/MainThreadHelper.h"
#include "foundation/TimeManager.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

class TournamentTimerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Marvolt::MainThreadHelper::Instance()->Init();
        Marvolt::GlobalTimer::Start();
        Tournament::TimerTick().Add([this](float s) { ticks.push_back(s); });
        Tournament::Ended().Add([this] { ++ended; });
    }
    std::vector<float> ticks;
    int ended = 0;
};

TEST_F(TournamentTimerTest, TheCountdownTicksTheTimeLeftAndEndsTheTournament) {
    Tournament& tournament = Tournament::Instance();
    // Three seconds before the end of a tournament of 24 hours.
    tournament.SetStartTournamentTime(Marvolt::TimeManager::GetCurrentDateTime() - std::chrono::hours(24) +
                                      std::chrono::seconds(3));
    tournament.StartTimer();
    // The ticks report 2, 1 and 0 seconds left. The fourth second must bring neither another tick
    // nor a second end.
    for (int i = 0; i < 4; ++i)
        Advance(1.0f);
    ASSERT_EQ(ticks.size(), 3u);
    EXPECT_NEAR(ticks[0], 2, 0.01);
    EXPECT_NEAR(ticks[2], 0, 0.01);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(tournament.IsTournamentEnded());
}

TEST_F(TournamentTimerTest, ATournamentAlreadyOverEndsAtOnce) {
    Tournament& tournament = Tournament::Instance();
    tournament.SetStartTournamentTime(Marvolt::TimeManager::GetCurrentDateTime() - std::chrono::hours(30));
    // Thirty hours exceed the length of 24, so the end comes within this call, without a frame
    // being run.
    tournament.StartTimer();
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(ticks.empty());
    tournament.SetIsTournamentEnded(false);
    EXPECT_EQ(ended, 1) << "only a true end is announced";
}

} // namespace
