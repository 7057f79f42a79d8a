/*
 * Encodes the sample records to NRBF bytes, decodes them into new objects and checks fields, map
 * order and object sharing against the samples. Most tests do this in memory through RoundTrip;
 * the last one sends two records through Storage and its files instead. Pieces are compared in two
 * ways: ExpectSamePiece compares values between a loaded record and its sample, while comparing
 * two pointers inside one loaded record shows whether they are still a single object.
 */
#include "board/BoardRecordSamples.h"
#include "foundation/Storage.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace {

namespace Nrbf = Marvolt::Nrbf;
using namespace board_testing;

// T is deduced from the argument, so the bytes are decoded as the class that was encoded. The
// result is built from the bytes alone, so any sharing found in it was carried by them.
template <class T> std::shared_ptr<T> RoundTrip(const T& record) {
    return Nrbf::Decode<T>(Nrbf::Encode(record));
}

void ExpectSamePiece(const std::shared_ptr<ContentData>& got, const std::shared_ptr<ContentData>& want,
                     const std::string& name) {
    // Both null or both set passes; a mismatch returns here, before either pointer is
    // dereferenced. The return leaves only this helper, so a caller's loop goes on to its next
    // entry, and name tells which one failed.
    ASSERT_EQ(got == nullptr, want == nullptr) << name;
    if (!want)
        return;
    EXPECT_EQ(got->Score, want->Score) << name;
    EXPECT_EQ(got->SpriteName, want->SpriteName) << name;
    EXPECT_EQ(got->PopulationScore, want->PopulationScore) << name;
    EXPECT_EQ(got->Type(), want->Type()) << name;
    EXPECT_EQ(got->Level(), want->Level()) << name;
}

TEST(BoardRecordsTest, TheBoardSnapshotKeepsItsCellOrderAndSharedPieces) {
    auto sample = MakeSampleBoardData();
    auto loaded = RoundTrip(*sample);
    ASSERT_TRUE(loaded);
    // Stops the test on a wrong count, since the code below indexes entries up to 15.
    ASSERT_EQ(loaded->data.size(), 16u);
    for (size_t i = 0; i < 16; ++i) {
        const auto& [index, piece] = loaded->data.entries()[i];
        const std::string name = "entry " + std::to_string(i);
        ASSERT_TRUE(index) << name;
        EXPECT_EQ(*index, *sample->data.entries()[i].first) << name;
        ExpectSamePiece(piece, sample->data.entries()[i].second, name);
    }
    // Equal values would not be enough here: shared_ptr equality compares addresses, so two equal
    // copies fail. Entry 2 has a piece of its own in the sample and must not be merged with the
    // shared one.
    EXPECT_EQ(loaded->data.entries()[0].second, loaded->data.entries()[1].second) << "one shared piece";
    EXPECT_NE(loaded->data.entries()[1].second, loaded->data.entries()[2].second);
    EXPECT_FALSE(loaded->data.entries()[15].second) << "the empty cell stays empty";
    EXPECT_EQ(loaded->DataList().size(), 16u) << "the list is rebuilt from the loaded map";
    // Entries run row by row, at y * 4 + x: entry 4 is (0, 1), and entry 6 below is (2, 1).
    EXPECT_EQ(*loaded->DataList()[4]->index, Index(0, 1));
    ASSERT_TRUE((*loaded)[Index(2, 1)]);
    EXPECT_EQ((*loaded)[Index(2, 1)]->contentData, loaded->data.entries()[6].second);
}

TEST(BoardRecordsTest, TheMergeKeepsItsGroupOrderAndTheTappedPieceShared) {
    auto sample = MakeSampleMatchingData();
    auto loaded = RoundTrip(*sample);
    ASSERT_TRUE(loaded);
    ASSERT_TRUE(loaded->cellDataInstigator);
    EXPECT_EQ(*loaded->cellDataInstigator->index, Index(1, 1));
    auto list = loaded->MatchingList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(*list[0], Index(1, 2));
    EXPECT_EQ(*list[1], Index(0, 1));
    EXPECT_EQ(*list[2], Index(1, 0));
    EXPECT_EQ(loaded->cellDataInstigator->contentData, loaded->matchedCells.entries()[0].second)
        << "the tapped piece and the matched one are one object";
    // A null piece must not drop its key: (0, 1) keeps its place in the group.
    EXPECT_FALSE(loaded->matchedCells.entries()[1].second);
    ExpectSamePiece(loaded->matchedCells.entries()[2].second, sample->matchedCells.entries()[2].second,
                    "(1, 0)");
    // Column 1 holds matched cells at y = 2 and y = 0, and the lower one is expected.
    EXPECT_EQ(loaded->GetBottomColumnIndex(1), Index(1, 0));
}

TEST(BoardRecordsTest, SmallRecords) {
    auto index = RoundTrip(*MakeSampleIndex());
    EXPECT_EQ(*index, Index(2, 3));
    auto piece = RoundTrip(*MakeSampleContentData());
    // The sample is made anew for the comparison, so only values can match, not addresses.
    ExpectSamePiece(piece, MakeSampleContentData(), "ContentData");
    auto cell = RoundTrip(*MakeSampleCellData());
    EXPECT_EQ(*cell->index, Index(1, 2));
    ExpectSamePiece(cell->contentData, MakeSampleCellData()->contentData, "CellData");
    auto session = RoundTrip(*MakeSampleSessionData());
    EXPECT_EQ(session->steps, 12);
    EXPECT_EQ(session->countVideoForUseUndo, 1);
    EXPECT_EQ(session->countVideoForUseShuffle, 2);
    EXPECT_EQ(session->countVideoForUseDestroy, 3);
    EXPECT_EQ(session->countVideoForUseChange, 4);
    EXPECT_EQ(session->sessionsPlayedCount, 7);
}

TEST(BoardRecordsTest, TheStepRecordKeepsEveryPartAndTheRefillSharedWithTheBoard) {
    auto sample = MakeSampleProgressData();
    auto loaded = RoundTrip(*sample);
    ASSERT_TRUE(loaded);
    ASSERT_TRUE(loaded->BoardData);
    EXPECT_EQ(loaded->BoardData->data.size(), 16u);
    EXPECT_EQ(loaded->Operation, ProgressOperationType::Matching);
    ASSERT_EQ(loaded->Pool.size(), 2u);
    EXPECT_EQ(*loaded->Pool.entries()[0].first, Index(1, 3));
    // Sharing must hold across two maps of one record: entry 13 is 3 * 4 + 1, the cell (1, 3) that
    // the first pool entry names.
    EXPECT_EQ(loaded->Pool.entries()[0].second, loaded->BoardData->data.entries()[13].second)
        << "the refilled piece and the board's are one object";
    ASSERT_EQ(loaded->ShuffleIndexes.size(), 2u);
    EXPECT_EQ(*loaded->ShuffleIndexes.entries()[1].first, Index(2, 1));
    EXPECT_EQ(*loaded->ShuffleIndexes.entries()[1].second, Index(1, 3));
    ASSERT_TRUE(loaded->Destroyed);
    EXPECT_EQ(*loaded->Destroyed->index, Index(1, 2));
    ASSERT_TRUE(loaded->MatchedData);
    EXPECT_EQ(loaded->MatchedData->MatchingList().size(), 3u);
    ASSERT_TRUE(loaded->RepaintData);
    EXPECT_EQ(*loaded->RepaintData->Index, Index(3, 1));
    EXPECT_EQ(loaded->RepaintData->SpriteName, "1.12");
    EXPECT_EQ(loaded->Building24LevelScore, 14000000u);
    EXPECT_EQ(loaded->StepSession, 41);

    auto info = RoundTrip(*MakeSampleProgressInfo());
    EXPECT_EQ(info->stepSession, 41);
    EXPECT_EQ(info->_repaintSteps, 3);
    // The sample sets 5, so a zero here cannot have come from the saved bytes.
    EXPECT_EQ(info->stepLaunch, 0) << "not saved: a loaded one is at the start of the timeline";

    // A default step has to load as well: its board is present, its maps are empty and its
    // optional parts stay null.
    ProgressData fresh;
    auto empty = RoundTrip(fresh);
    ASSERT_TRUE(empty->BoardData);
    EXPECT_TRUE(empty->Pool.empty() && empty->ShuffleIndexes.empty());
    EXPECT_FALSE(empty->Destroyed || empty->MatchedData || empty->RepaintData);
}

class BoardRecordsStorageTest : public testing_support::EngineFixture {};

TEST_F(BoardRecordsStorageTest, SnapshotsGoThroughTheSaveFiles) {
    const std::string boardPath = (dataDir->path() / "board").string();
    const std::string matchPath = (dataDir->path() / "match").string();
    Marvolt::Storage::Save(MakeSampleBoardData(), boardPath);
    Marvolt::Storage::Save(MakeSampleMatchingData(), matchPath);
    // The loads below need finished files, so the test waits up to five seconds for pending writes
    // and stops if they don't complete.
    ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
    auto board = Marvolt::Storage::Load<BoardData>(boardPath);
    auto match = Marvolt::Storage::Load<MatchingData>(matchPath);
    ASSERT_TRUE(board);
    ASSERT_TRUE(match);
    // Comparing encodings covers everything that is saved without listing fields; the samples are
    // built the same way on each call, so their bytes can be compared.
    EXPECT_EQ(Nrbf::Encode(*board), Nrbf::Encode(*MakeSampleBoardData()));
    EXPECT_EQ(Nrbf::Encode(*match), Nrbf::Encode(*MakeSampleMatchingData()));
    EXPECT_EQ(board->data.entries()[0].second, board->data.entries()[1].second);
    EXPECT_EQ(match->cellDataInstigator->contentData, match->matchedCells.entries()[0].second);
}

} // namespace
