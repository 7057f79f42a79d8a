// The free-chest track: one slot active at a time, claimable some hours after it became
// active on the device clock, the claim moves to the next slot; saved across launches.

#include "missions/MissionSpecial.h"
#include "missions/Settings.h"

#include "foundation/GlobalTimer.h"
#include "foundation/Storage.h"

#include "engine/Clock.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace Missions;

namespace {

using std::chrono::hours;

// The clock stands still at a known noon and moves only when a test advances it, so waits can be
// checked to the second. Tests that care about events attach a track with Follow and compare the
// whole list, which catches extra or misplaced events as well as absent ones.
class MissionSpecialTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // With no offset, local time equals the frozen time and the hours named in the tests hold
        // in any time zone.
        engine::Clock::SetLocalOffset(std::chrono::seconds(0));
        engine::Clock::Freeze(std::chrono::sys_days{std::chrono::year{2026} / 3 / 1} + hours(12));
    }
    // "Active 0", "Available 0", "Claimed 0", in order.
    void Follow(MissionSpecial& track) {
        // The handlers write into this fixture, so a followed track must not raise events after
        // the fixture is gone.
        track.RewardActive.Add(
            [this](int i, MissionSpecialReward&) { heard.push_back("Active " + std::to_string(i)); });
        track.RewardAvailable.Add(
            [this](int i, MissionSpecialReward&) { heard.push_back("Available " + std::to_string(i)); });
        track.RewardClaimed.Add(
            [this](int i, MissionSpecialReward&) { heard.push_back("Claimed " + std::to_string(i)); });
    }
    std::vector<std::string> heard;
};

} // namespace

TEST_F(MissionSpecialTest, ANewTrackHasThreeEnvelopesAndTheFirstSlotActive) {
    // Run is not called here: the first slot is already active on construction.
    MissionSpecial track;
    EXPECT_EQ(track.GetChests(), (std::vector<ChestType>(3, ChestType::Envelope)));
    EXPECT_EQ(track.ActiveRewardIndex(), 0);
    EXPECT_FALSE(track.HasAvailableReward());
}

TEST_F(MissionSpecialTest, ASlotIsClaimableAfterTheWaitAndTheClaimStartsTheNextSlotsWait) {
    MissionSpecial track;
    // Follow has to come before Run, which raises "Active 0" before it returns.
    Follow(track);
    track.Run();
    EXPECT_EQ(heard, (std::vector<std::string>{"Active 0"}));
    // 12:00 plus 3:59 is 15:59, still too early. The next minute makes it exactly four hours,
    // which already counts as available.
    engine::Clock::Advance(hours(4) - std::chrono::minutes(1));
    EXPECT_FALSE(track.HasAvailableReward());
    engine::Clock::Advance(std::chrono::minutes(1)); // 16:00
    EXPECT_TRUE(track.HasAvailableReward());
    engine::Clock::Advance(hours(1)); // 17:00
    // The claim comes an hour late, and the next wait starts from the claim: 17:00 plus four hours
    // is 21:00, not 20:00.
    track.Claim();
    EXPECT_EQ(heard, (std::vector<std::string>{"Active 0", "Claimed 0", "Active 1"}));
    EXPECT_EQ(track.ActiveRewardIndex(), 1);
    EXPECT_FALSE(track.Rewards()[0]->IsActive);
    // A claimed slot gives up its start time, so no old wait is left for its next turn.
    EXPECT_EQ(track.Rewards()[0]->StartTimerTime.ticks, 0);
    EXPECT_NEAR(track.ActiveReward()->SecondsLeftUntilAvailable(), 4 * 3600, 1) << "until 21:00";
}

TEST_F(MissionSpecialTest, AfterTheThirdSlotTheFirstIsActiveAgain) {
    MissionSpecial track;
    track.Run();
    // The active index goes 0, 1, 2 and back to 0, each claim coming exactly when its wait ends.
    for (int i = 0; i < 3; ++i) {
        engine::Clock::Advance(hours(4));
        track.Claim();
    }
    EXPECT_EQ(track.ActiveRewardIndex(), 0);
    EXPECT_TRUE(track.Rewards()[0]->IsActive);
    EXPECT_FALSE(track.Rewards()[1]->IsActive);
    EXPECT_FALSE(track.Rewards()[2]->IsActive);
}

TEST_F(MissionSpecialTest, TheCountdownTicksOnceASecondAfterThreeCycles) {
    MissionSpecial track;
    int ticks = 0;
    track.DurationTick.Add([&](int, float) { ++ticks; });
    track.Run();
    track.Run(); // a second start relays nothing twice
    for (int i = 0; i < 3; ++i) {
        engine::Clock::Advance(hours(4));
        track.Claim();
    }
    // Each of the three claims changed the active slot. If a change or the second Run left an
    // extra subscription behind, this single timer tick would be counted more than once.
    Marvolt::GlobalTimer::Tick().SafeInvoke();
    EXPECT_EQ(ticks, 1);
}

TEST_F(MissionSpecialTest, TheWaitGoesOnAcrossALaunchAndEndsWhileTheGameIsClosed) {
    {
        // This track lives only inside the block, so the one loaded later can know of slot 1 only
        // from the file.
        MissionSpecial track;
        track.Run();
        engine::Clock::Advance(hours(4));
        track.Claim(); // slot 1 from 16:00
    }
    Restart();
    // The wait began at 16:00 and ended at 20:00; it is now 21:00.
    engine::Clock::Advance(hours(5));
    // The second argument is the track to fall back on. It would report slot 0, so an index of 1
    // proves that the file was read.
    auto loaded = Marvolt::Storage::Load<MissionSpecial>(MissionSpecial::FilePath(),
                                                         std::make_shared<MissionSpecial>());
    Follow(*loaded);
    loaded->Run();
    EXPECT_EQ(loaded->ActiveRewardIndex(), 1);
    // Run reports a wait that ended in the meantime as available at once, with no "Active 1"
    // first.
    EXPECT_EQ(heard, (std::vector<std::string>{"Available 1"}));
}

TEST_F(MissionSpecialTest, TheFileLivesInTheMissionsFolderUnderItsHashedName) {
    // Progress already saved is found by these exact names; with a different folder or file name
    // it would no longer be loaded.
    EXPECT_EQ(std::filesystem::path(Settings::SpecialFilePath()).parent_path().filename(),
              "15d173c7ce9dbc4e3f3b181124d1f31d");
    EXPECT_EQ(std::filesystem::path(Settings::SpecialFilePath()).filename(),
              "c98eab3bd9302f27f416a00e3be8acdb");
    EXPECT_EQ(std::filesystem::path(Settings::PackFilePath()).filename(), "c5f185d0fd6994dfdfee6bbdb5514d91");
    EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(Settings::PackFilePath()).parent_path()));
}

TEST_F(MissionSpecialTest, ADamagedFileGivesANewTrack) {
    // The unnamed stream closes at the end of this statement, so the text is on disk before Load
    // reads it.
    std::ofstream(MissionSpecial::FilePath(), std::ios::binary) << "not a track";
    auto loaded = Marvolt::Storage::Load<MissionSpecial>(MissionSpecial::FilePath(),
                                                         std::make_shared<MissionSpecial>());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Rewards().size(), 3u);
    EXPECT_EQ(loaded->ActiveRewardIndex(), 0);
}
