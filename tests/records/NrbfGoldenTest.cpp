// Every saved record class has a golden file, tests/data/records/<full name>.nrbf, which
// must load and save again byte for byte: renaming a class, its namespace or a field, or
// changing a field's type, fails here instead of silently wiping players' saves.
// The classes come from the code: each record class lists itself (NRBF_RECORD), and this
// program includes every header of the game that declares one. A class without a sample in
// golden_records::Table() or without a golden file fails with its name;
// BRICKMOOR_UPDATE_GOLDEN=1 writes the golden files of the table from their sample records.

#include "records/GoldenRecords.h"

#include "foundation/Nrbf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <typeindex>

using namespace Marvolt::Brickmoor::Checks;
using golden_records::GoldenRecord;
namespace Nrbf = Marvolt::Nrbf;

namespace {

const std::filesystem::path kRecords = std::filesystem::path(BRICKMOOR_TEST_DATA) / "records";

// The game's record classes that are saved as themselves (a record base is saved as its
// subclasses).
std::vector<Nrbf::RecordClass> GameClasses() {
    std::vector<Nrbf::RecordClass> classes;
    for (const auto& record : Nrbf::RecordClasses())
        if (!golden_records::IsCodecCheck(record.name.fullName) && !record.abstract)
            classes.push_back(record);
    return classes;
}

} // namespace

TEST(NrbfGoldenTest, EveryRecordClassOfTheGameHasASample) {
    auto classes = GameClasses();
    // The game's saved records, from the store to the league: the list is built, not empty.
    for (const char* expected :
         {"StoreData", "SessionData", "HeroesData", "RestLeaderBoardCache", "TutorialData"})
        EXPECT_TRUE(std::any_of(classes.begin(), classes.end(),
                                [&](const auto& c) { return c.name.fullName == expected; }))
            << expected << " is not among the listed record classes";
    std::map<std::type_index, const GoldenRecord*> samples;
    for (const auto& entry : golden_records::Table())
        samples.emplace(*entry.type, &entry);
    for (const auto& record : classes) {
        auto found = samples.find(*record.type);
        if (found == samples.end()) {
            ADD_FAILURE() << record.name.fullName << " (declared in " << record.declaredIn
                          << "): a saved record class without a sample in golden_records::Table()";
            continue;
        }
        EXPECT_EQ(found->second->className, record.name.fullName);
    }
}

TEST(NrbfGoldenTest, EveryRecordLoadsAndSavesByteForByte) {
    ASSERT_TRUE(std::filesystem::is_directory(kRecords)) << "no folder of golden files " << kRecords;
    bool update = std::getenv("BRICKMOOR_UPDATE_GOLDEN") != nullptr;
    for (const auto& entry : golden_records::Table()) {
        auto path = kRecords / (golden_records::GoldenName(entry.className) + ".nrbf");
        if (update)
            WriteBytes(path.string(), entry.sample());
        auto golden = ReadBytes(path.string());
        if (golden.empty()) {
            ADD_FAILURE() << entry.className << ": no golden file " << path;
            continue;
        }
        std::vector<uint8_t> again;
        try {
            again = entry.reSave(Nrbf::Parse(golden));
        } catch (const std::exception& e) {
            ADD_FAILURE() << entry.className << ": the golden file no longer loads: " << e.what();
            continue;
        }
        EXPECT_EQ(again, golden) << entry.className << ": saving the loaded record gives other bytes";
        EXPECT_EQ(entry.sample(), golden)
            << entry.className << ": the sample record no longer saves as its golden file";
    }
}

TEST(NrbfGoldenTest, EveryGoldenFileHasItsRecordClass) {
    ASSERT_TRUE(std::filesystem::is_directory(kRecords)) << "no folder of golden files " << kRecords;
    std::set<std::string> listed;
    for (const auto& record : Nrbf::RecordClasses())
        listed.insert(golden_records::GoldenName(record.name.fullName));
    std::set<std::string> sampled;
    for (const auto& entry : golden_records::Table())
        sampled.insert(golden_records::GoldenName(entry.className));
    size_t files = 0;
    for (const auto& file : std::filesystem::directory_iterator(kRecords)) {
        ++files;
        auto name = file.path().filename().string();
        auto className = file.path().stem().string();
        EXPECT_EQ(file.path().extension(), ".nrbf") << name << ": not a golden record file";
        EXPECT_TRUE(listed.count(className)) << name << ": a golden file of no record class";
        EXPECT_TRUE(sampled.count(className)) << name << ": a golden file without a sample in the table";
    }
    EXPECT_EQ(files, golden_records::Table().size()) << "golden files in " << kRecords;
}
