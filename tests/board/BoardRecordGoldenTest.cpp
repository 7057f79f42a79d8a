// The golden files of the board's saved records, tests/data/records/<ClassName>.nrbf: each
// must load and save again byte for byte and equal its sample record's image, so a renamed
// class or field or a changed field type fails here instead of wiping players' saves.
// BRICKMOOR_UPDATE_GOLDEN=1 writes them from the samples.

#include "board/BoardRecordSamples.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace Nrbf = Marvolt::Nrbf;
using namespace board_testing;

struct Golden {
    const char* className;
    std::function<std::vector<uint8_t>()> sample;
    std::function<std::vector<uint8_t>(const std::vector<uint8_t>&)> reSave;
};

template <class T> Golden Of(const char* name, std::shared_ptr<T> (*make)()) {
    return {name, [make] { return Nrbf::Encode(*make()); },
            [](const std::vector<uint8_t>& bytes) {
                return Nrbf::Encode(*Nrbf::Decode<T>(bytes));
            }};
}

const std::filesystem::path kRecords = std::filesystem::path(BRICKMOOR_TEST_DATA) / "records";

TEST(BoardRecordGoldenTest, EveryBoardRecordLoadsAndSavesByteForByte) {
    const Golden table[] = {
        Of<Index>("Index", MakeSampleIndex),
        Of<ContentData>("ContentData", MakeSampleContentData),
        Of<CellData>("CellData", MakeSampleCellData),
        Of<BoardData>("BoardData", MakeSampleBoardData),
        Of<MatchingData>("MatchingData", MakeSampleMatchingData),
        Of<SessionData>("SessionData", MakeSampleSessionData),
    };
    const bool update = std::getenv("BRICKMOOR_UPDATE_GOLDEN") != nullptr;
    for (const auto& entry : table) {
        const auto path = kRecords / (std::string(entry.className) + ".nrbf");
        if (update) {
            auto bytes = entry.sample();
            std::ofstream(path, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        }
        std::ifstream in(path, std::ios::binary);
        std::vector<uint8_t> golden((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(golden.empty()) << entry.className << ": no golden file " << path;
        std::vector<uint8_t> again;
        try {
            again = entry.reSave(golden);
        } catch (const std::exception& e) {
            ADD_FAILURE() << entry.className << ": the golden file no longer loads: " << e.what();
            continue;
        }
        EXPECT_EQ(again, golden) << entry.className << ": saving the loaded record gives other bytes";
        EXPECT_EQ(entry.sample(), golden)
            << entry.className << ": the sample no longer saves as its golden file";
    }
}

} // namespace
