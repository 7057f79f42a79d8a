// Every saved record class has a golden file, tests/data/records/<ClassName>.nrbf, which
// must load and save again byte for byte: renaming a class, its namespace or a field, or
// changing a field's type, fails here instead of silently wiping players' saves.
// Every subsystem's record classes add their line to this one table (samples come from the
// subsystem's test folder, as board/BoardRecordSamples.h); BRICKMOOR_UPDATE_GOLDEN=1 writes
// the golden files of the table from their sample records.

#include "NrbfSamples.h"
#include "board/BoardRecordSamples.h"
#include "heroes/HeroRecordSamples.h"
#include "store/StoreRecordSamples.h"
#include "tournament/TournamentRecordSamples.h"
#include "tutorials/TutorialRecordSamples.h"

#include "foundation/Nrbf.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

using namespace Marvolt::Brickmoor::Checks;
namespace Nrbf = Marvolt::Nrbf;

namespace {

// One row of the table with its record class hidden behind two functions, so that one loop can run
// over unrelated classes.
struct GoldenRecord {
    // The stem of the golden file's name, not the class name stored inside the file.
    // "Brickmoor.Reward" stands for the file Brickmoor.Reward.nrbf.
    const char* className;
    std::function<std::vector<uint8_t>()> sample;                            // the image of a sample record
    std::function<std::vector<uint8_t>(const std::vector<uint8_t>&)> reSave; // load, then save again
};

// T has to be given at the call. With T fixed, a plain function such as MakeSample or a lambda
// converts to the std::function parameter, which could not be deduced from it.
template <class T> GoldenRecord Golden(const char* name, std::function<std::shared_ptr<T>()> make) {
    // make is kept by copy and runs anew on each call, so one use of a sample cannot change what
    // the next one encodes.
    return {name, [make] { return Nrbf::Encode(*make()); },
            [](const std::vector<uint8_t>& bytes) {
                // This goes through the typed record and not just the bytes, so a value that T
                // fails to keep is missing from the new image.
                return Nrbf::Encode(*Nrbf::Decode<T>(bytes));
            }};
}

// The table is built on the first call and then shared by both tests. The order of its lines does
// not matter: the first test opens files by name and the second collects the names in a set.
const std::vector<GoldenRecord>& Table() {
    static const std::vector<GoldenRecord> table = {
        Golden<Sample>("Sample", MakeSample),
        Golden<Empty>("Empty", [] { return std::make_shared<Empty>(); }),
        Golden<Drawing>("Drawing", MakeDrawing),
        Golden<Index>("Index", board_testing::MakeSampleIndex),
        Golden<ContentData>("ContentData", board_testing::MakeSampleContentData),
        Golden<CellData>("CellData", board_testing::MakeSampleCellData),
        Golden<BoardData>("BoardData", board_testing::MakeSampleBoardData),
        Golden<MatchingData>("MatchingData", board_testing::MakeSampleMatchingData),
        Golden<SessionData>("SessionData", board_testing::MakeSampleSessionData),
        Golden<RepaintData>("RepaintData", board_testing::MakeSampleRepaintData),
        Golden<ProgressData>("ProgressData", board_testing::MakeSampleProgressData),
        Golden<ProgressInfo>("ProgressInfo", board_testing::MakeSampleProgressInfo),
        Golden<HeroUpgradeLevelInfo>("HeroUpgradeLevelInfo", heroes_testing::MakeSampleHeroUpgradeLevelInfo),
        Golden<Rarity>("Rarity", heroes_testing::MakeSampleRarity),
        Golden<SkillLevelInfo>("SkillLevelInfo", heroes_testing::MakeSampleSkillLevelInfo),
        Golden<SkillInfo>("SkillInfo", heroes_testing::MakeSampleSkillInfo),
        Golden<HeroInfo>("HeroInfo", heroes_testing::MakeSampleHeroInfo),
        Golden<HeroCardsHolder>("HeroCardsHolder", heroes_testing::MakeSampleHeroCardsHolder),
        Golden<Hero>("Hero", heroes_testing::MakeSampleHero),
        Golden<HeroesData>("HeroesData", heroes_testing::MakeSampleHeroesData),
        Golden<ModifyScore>("ModifyScore", heroes_testing::MakeSampleModifyScore),
        Golden<AddUndo>("AddUndo", heroes_testing::MakeSampleAddUndo),
        Golden<AddDestroy>("AddDestroy", heroes_testing::MakeSampleAddDestroy),
        Golden<AddShuffle>("AddShuffle", heroes_testing::MakeSampleAddShuffle),
        Golden<AddChange>("AddChange", heroes_testing::MakeSampleAddChange),
        Golden<TurnIntoBuild>("TurnIntoBuild", heroes_testing::MakeSampleTurnIntoBuild),
        Golden<RepaintAround>("RepaintAround", heroes_testing::MakeSampleRepaintAround),
        Golden<RepaintAll>("RepaintAll", heroes_testing::MakeSampleRepaintAll),
        Golden<Brickmoor::Consumable>("Brickmoor.Consumable", store_testing::MakeSampleConsumable),
        Golden<Brickmoor::Reward>("Brickmoor.Reward", store_testing::MakeSampleReward),
        Golden<AdsChest>("AdsChest", store_testing::MakeSampleAdsChest),
        Golden<StoreData>("StoreData", store_testing::MakeSampleStoreData),
        Golden<Heroes>("Heroes", tournament_testing::MakeSampleHeroes),
        Golden<LeaderboardData>("LeaderboardData", tournament_testing::MakeSampleLeaderboardData),
        Golden<TutorialData>("TutorialData", tutorials_testing::MakeSampleTutorialData),
    };
    return table;
}

// BRICKMOOR_TEST_DATA must be defined by the build as a path. The "/" operator of std::filesystem
// adds the separator.
const std::filesystem::path kRecords = std::filesystem::path(BRICKMOOR_TEST_DATA) / "records";

} // namespace

// Three things are checked for a row: the file still loads, the loaded record saves to the same
// bytes, and the sample saves to those bytes too. A field added to a class passes the first check,
// since a missing field is no damage, and is caught by the second because the new image has one
// member more.
TEST(NrbfGoldenTest, EveryRecordLoadsAndSavesByteForByte) {
    // Only the presence of the variable counts, so setting it to 0 or to nothing also rewrites the
    // files.
    bool update = std::getenv("BRICKMOOR_UPDATE_GOLDEN") != nullptr;
    for (const auto& entry : Table()) {
        auto path = kRecords / (std::string(entry.className) + ".nrbf");
        // The file is replaced before it is read, so in an update run the checks below look at the
        // new image. Such a run says nothing about whether the earlier files still load.
        if (update)
            WriteBytes(path.string(), entry.sample());
        auto golden = ReadBytes(path.string());
        // ReadBytes returns no bytes for a file it cannot open, so an empty result stands for a
        // missing one. The test stops here, before any later row is looked at.
        ASSERT_FALSE(golden.empty()) << entry.className << ": no golden file " << path;
        std::vector<uint8_t> again;
        try {
            again = entry.reSave(golden);
        } catch (const std::exception& e) {
            ADD_FAILURE() << entry.className << ": the golden file no longer loads: " << e.what();
            // Unlike a missing file, a file that no longer loads lets the loop go on, so one run
            // reports all the classes that a change has broken.
            continue;
        }
        EXPECT_EQ(again, golden) << entry.className << ": saving the loaded record gives other bytes";
        EXPECT_EQ(entry.sample(), golden)
            << entry.className << ": the sample record no longer saves as its golden file";
    }
}

// The other direction of the check above, which goes by the table and so cannot see a file whose
// line was removed or renamed.
TEST(NrbfGoldenTest, EveryGoldenFileHasItsRecord) {
    std::set<std::string> known;
    for (const auto& entry : Table())
        known.insert(std::string(entry.className) + ".nrbf");
    // Whatever lies directly in the folder counts, whatever its extension, so a stray file fails
    // here too. The iterator throws if the folder does not exist, which also fails the test.
    for (const auto& file : std::filesystem::directory_iterator(kRecords))
        EXPECT_TRUE(known.count(file.path().filename().string()))
            << file.path().filename().string() << ": a golden file without a line in the table";
}
