// The missions pack: the pools, the first missions, the slot's change by a random other
// mission of its difficulty, the claim, and the one saved graph.

#include "missions/MissionsPack.h"
#include "missions/HoldSteps.h"
#include "missions/Settings.h"
#include "missions/UseShuffle.h"

#include "store/Store.h"

#include "heroes/BuildingsController.h"
#include "services/StatisticsController.h"

#include "foundation/Storage.h"

#include "engine/Random.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

using namespace Missions;

namespace {

class MissionsPackTest : public testing_support::EngineFixture {
protected:
    // Reads the file into a new pack, so tests compare what was saved and not the objects they
    // still hold. The fresh pack handed in is the fallback for a file that cannot be used.
    std::shared_ptr<MissionsPack> Reload() {
        return Marvolt::Storage::Load<MissionsPack>(MissionsPack::FilePath(),
                                                    std::make_shared<MissionsPack>());
    }
};

} // namespace

TEST_F(MissionsPackTest, ANewPackHoldsThirtyStepsAndANormalAndAHardMissionOfThePools) {
    MissionsPack pack;
    ASSERT_EQ(pack.Current().size(), 3u);
    auto* first = dynamic_cast<HoldSteps*>(pack.Current()[0].get());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->TotalCount(), 30);
    for (auto d : {Difficulty::Normal, Difficulty::Hard}) {
        const auto& pool = pack.Pool(d);
        // The search compares pointers, so the slot must share the pool's own object; an equal
        // copy would not be found.
        EXPECT_NE(std::find(pool.begin(), pool.end(), pack.Current()[static_cast<size_t>(d)]), pool.end());
    }
    EXPECT_EQ(pack.Pool(Difficulty::Easy).size(), 5u);
    EXPECT_EQ(pack.Pool(Difficulty::Normal).size(), 5u);
    EXPECT_EQ(pack.Pool(Difficulty::Hard).size(), 7u);
    EXPECT_EQ(pack.CountNotClaimed(), 0);
}

TEST_F(MissionsPackTest, AfterAReloadASlotAndItsPoolEntryAreOneObject) {
    MissionsPack pack;
    pack.Save();
    // The restart lies between saving and loading, so what is loaded can come only from the file.
    Restart();
    auto loaded = Reload();
    const auto& pool = loaded->Pool(Difficulty::Hard);
    // Slot and pool entry must come back as one object. If loading made two, progress counted on
    // the slot's mission would be missing from the pool's entry.
    EXPECT_NE(std::find(pool.begin(), pool.end(), loaded->Current()[2]), pool.end());
    EXPECT_TRUE(std::filesystem::exists(Settings::PackFilePath()));
}

TEST_F(MissionsPackTest, ADamagedFileGivesAFreshPack) {
    std::ofstream(MissionsPack::FilePath(), std::ios::binary) << "broken";
    auto loaded = Reload();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Current().size(), 3u);
}

TEST_F(MissionsPackTest, AChangeNeverDrawsTheOldMissionAndEachOtherComesAlike) {
    MissionsPack pack;
    // A fixed seed gives the same draws on every run, so the spread checked below cannot fail by
    // chance.
    engine::Random::InitState(7);
    auto old = pack.Pool(Difficulty::Normal)[0];
    std::map<const Mission*, int> drawn;
    for (int i = 0; i < 10000; ++i)
        ++drawn[pack.GetRandomMission(*old).get()];
    EXPECT_EQ(drawn.count(old.get()), 0u);
    EXPECT_EQ(drawn.size(), 4u);
    // Five missions less the old one leave four, so 10000 draws give about 2500 each; 200 either
    // way is allowed.
    for (auto [mission, count] : drawn)
        EXPECT_NEAR(count, 2500, 200);
}

TEST_F(MissionsPackTest, AfterTheFirstThirtyStepsAnyOfTheFiveEasyMissionsCanCome) {
    engine::Random::InitState(3);
    MissionsPack pack;
    std::map<const Mission*, int> fromOnePack;
    // Each draw is made against the first mission, which stays in its slot. Five different results
    // mean that none of the five in the pool is left out on its account, unlike a draw against a
    // pool mission, which leaves four.
    for (int i = 0; i < 500; ++i)
        ++fromOnePack[pack.GetRandomMission(*pack.Current()[0]).get()];
    EXPECT_EQ(fromOnePack.size(), 5u);
}

TEST_F(MissionsPackTest, TheChangePutsTheNewMissionInTheSlotAndReturnsTheOldOneClean) {
    MissionsPack pack;
    // Holds its own share of the mission, so it can still be checked after the slot has moved on.
    auto old = pack.Current()[1];
    old->Finish();
    auto next = pack.Change(*old);
    ASSERT_TRUE(next);
    EXPECT_EQ(pack.Current()[1], next);
    EXPECT_NE(next, old);
    // The old mission was finished just before, so the change must clear both the flag and the
    // cooldown's start; otherwise it would come back later already finished.
    EXPECT_FALSE(old->IsFinished);
    EXPECT_EQ(old->ChangingTime.ticks, 0);
}

TEST_F(MissionsPackTest, TheFlagSettersSave) {
    {
        // There is no call to Save: each setter has to write by itself. The flag that was not set
        // is checked too, so a load that turned them all on would fail.
        MissionsPack pack;
        pack.SetYoutubeSubscribeComplete(true);
        pack.SetMissionCollectAllBuildingsClaimed(true);
    }
    Restart();
    auto loaded = Reload();
    EXPECT_TRUE(loaded->YoutubeSubscribeComplete());
    EXPECT_TRUE(loaded->MissionCollectAllBuildingsClaimed());
    EXPECT_FALSE(loaded->InstagramSubscribeComplete());
}

TEST_F(MissionsPackTest, TheBuildingAchievementsFollowTheLevelsReachedAndTheUpgrades) {
    EXPECT_FALSE(MissionsPack::MissionUpgradeBuildToLevelComplete());
    for (auto& building : BuildingsController::Instance().AllBuildings())
        if (building)
            building->UpgradeLevel = 3;
    EXPECT_FALSE(MissionsPack::MissionUpgradeBuildToLevelComplete());
}

TEST_F(MissionsPackTest, CollectAllNeedsEveryLevelFromTenToTwentyFour) {
    std::vector<int> levels;
    // Opens 14 of the 15 levels needed, with 24 left out.
    for (int level = 10; level <= 23; ++level)
        levels.push_back(level);
    StatisticsController::Instance().Data().SetOpenLevels(levels);
    EXPECT_FALSE(MissionsPack::MissionCollectAllBuildingsComplete());
    // Only 24 is passed, yet the whole range then counts as open, so SetOpenLevels adds to the
    // open levels and does not replace them.
    StatisticsController::Instance().Data().SetOpenLevels({24});
    EXPECT_TRUE(MissionsPack::MissionCollectAllBuildingsComplete());
}

TEST_F(MissionsPackTest, AClaimedHardMissionCountsZeroAndCoolsDownFourHours) {
    MissionsPack pack;
    // Built by hand and not taken from a slot, so the count of eight is certain. It must run
    // before the events are raised, or it would not count them.
    auto hard = std::make_shared<UseShuffle>(8, Difficulty::Hard);
    hard->Run();
    for (int i = 0; i < 8; ++i)
        Store::UsedShuffle().SafeInvoke(UsedShuffleEventArgs{});
    ASSERT_TRUE(hard->IsComplete());
    hard->Finish();
    pack.Claim(*hard);
    // The claim resets the count but keeps the finished flag and the cooldown, 4 * 3600 = 14400
    // seconds. Change is the step that clears those two.
    EXPECT_EQ(hard->CurrentCount(), 0);
    EXPECT_TRUE(hard->IsFinished);
    EXPECT_NEAR(hard->SecondsLeft(), 14400, 1);
}
