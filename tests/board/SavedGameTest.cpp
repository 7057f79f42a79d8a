// The saved game at a start, as the player meets it: a step file written with the record's
// own nine fields resumes, one whose number disagrees with the counters starts a new game
// with its log line, and while a file of the pair cannot be read the game plays unsaved and
// writes over nothing, so that a start with the file readable again resumes the board.

#include "board/Board.h"

#include "board/GameBoard.h"
#include "board/Progress.h"
#include "board/SessionController.h"
#include "board/UndoTesting.h"
#include "foundation/Nrbf.h"
#include "foundation/Storage.h"
#include "support/Unprivileged.h"
#include "tutorials/Tutorial.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Brickmoor::Progress;
using engine::LogLevel;
using Marvolt::Brickmoor::Tutorials::Tutorial;

// The step record as the game's saved-game format lists it: the nine fields, without the
// step's number that this game writes after them.
class NineFieldStep : public Marvolt::Data::Data {
public:
    std::shared_ptr<::BoardData> BoardData;
    ProgressOperationType Operation = ProgressOperationType::Null;
    ContentMap Pool;
    IndexMap ShuffleIndexes;
    std::shared_ptr<CellData> Destroyed;
    std::shared_ptr<MatchingData> MatchedData;
    std::shared_ptr<::RepaintData> RepaintData;
    uint64_t Building24LevelScore = 0;
    int32_t DestroysCount = 0;

    NRBF_RECORD("ProgressData")
    template <class F> static void NrbfFields(F& f) {
        f("BoardData", &NineFieldStep::BoardData);
        f("Operation", &NineFieldStep::Operation);
        f("Pool", &NineFieldStep::Pool);
        f("ShuffleIndexes", &NineFieldStep::ShuffleIndexes);
        f("Destroyed", &NineFieldStep::Destroyed);
        f("MatchedData", &NineFieldStep::MatchedData);
        f("RepaintData", &NineFieldStep::RepaintData);
        f("Building24LevelScore", &NineFieldStep::Building24LevelScore);
        f("DestroysCount", &NineFieldStep::DestroysCount);
    }
};

std::vector<uint8_t> Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Put(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// What a player sees of the game.
struct Seen {
    int moves = 0;
    uint64_t score = 0;
    std::string board;
    friend bool operator==(const Seen&, const Seen&) = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& s) {
    return out << "{moves " << s.moves << ", score " << s.score << ", " << s.board << "}";
}

class SavedGameTest : public board_testing::GameBoard {
protected:
    void SetUp() override {
        GameBoard::SetUp();
        ASSERT_TRUE(Load() && Settle());
        // Past the tutorials: a saved game is resumed at a start, and a new game is dealt at
        // once (before the tutorial's gift, without the hero choice).
        Tutorial::SetIsCompleted(true);
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(Tap());
        saved = Now();
        ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(10)));
    }

    bool Tap() {
        if (Board::Cell* cell = board->GetCellForMatching(0))
            cell->OnClick();
        else
            board->Shuffle();
        return Settle(10);
    }
    Seen Now() const {
        return {SessionController::Instance().Moves(), Board::LastScores,
                board_testing::LiveBoardText(*board)};
    }
    // The game started again on the data folder, to its settled board.
    bool Start() {
        Relaunch();
        return Load() && Settle(10);
    }
    bool Resumed() const { return Progress::Instance().Info().stepSession > 0; }

    fs::path StepFile() const { return Progress::StepFilePath(); }
    fs::path InfoFile() const { return Progress::ProgressInfoFilePath(); }

    Seen saved; // the game as it was saved
};

TEST_F(SavedGameTest, AStepFileOfTheNineFieldsResumesItsBoardMovesAndScore) {
    auto step = Marvolt::Storage::Load<ProgressData>(StepFile().string());
    ASSERT_TRUE(step);
    NineFieldStep nine;
    nine.BoardData = step->BoardData;
    nine.Operation = step->Operation;
    nine.Pool = step->Pool;
    nine.MatchedData = step->MatchedData;
    nine.Building24LevelScore = step->Building24LevelScore;
    Put(StepFile(), Marvolt::Nrbf::Encode(nine));
    fs::remove(Progress::PreviousStepFilePath()); // the nine fields' own game keeps no step before
    ASSERT_EQ(Marvolt::Storage::Load<ProgressData>(StepFile().string())->StepSession, 0)
        << "the file has no number of its own";

    ASSERT_TRUE(Start());
    EXPECT_TRUE(Resumed());
    EXPECT_EQ(Now(), saved);
    EXPECT_FALSE(logs->Has(LogLevel::Warning, "saved game"));
    EXPECT_FALSE(logs->Has(LogLevel::Info, "saved game")) << "resumed as it was saved, not the step before";
}

TEST_F(SavedGameTest, AStepFileWhoseNumberDisagreesWithTheCountersStartsANewGameWithItsLogLine) {
    auto step = Marvolt::Storage::Load<ProgressData>(StepFile().string());
    ASSERT_TRUE(step);
    const int counted = Progress::Instance().Info().stepSession;
    step->StepSession = counted + 5;
    Put(StepFile(), Marvolt::Nrbf::Encode(*step));
    fs::remove(Progress::PreviousStepFilePath());

    logs->Clear();
    ASSERT_TRUE(Start());
    EXPECT_FALSE(Resumed());
    EXPECT_NE(Now().board, saved.board);
    EXPECT_EQ(logs->Count(LogLevel::Warning, "The saved game cannot be resumed, its last step (" +
                                                 std::to_string(counted + 5) +
                                                 ") is not the step of its counters (" +
                                                 std::to_string(counted) + "); a new game starts"),
              1);
}

// A file of the pair that cannot be read, and how it is made readable again.
struct UnreadableCase {
    const char* name;
    bool stepFile; // else the counters
    bool folder;   // a folder in its place, else no right to read it
};

const UnreadableCase kUnreadable[] = {
    {"the step file without read rights", true, false},
    {"a folder in place of the step file", true, true},
    {"the counters without read rights", false, false},
    {"a folder in place of the counters", false, true},
};

TEST_F(SavedGameTest, WhileAHalfOfThePairCannotBeReadNeitherHalfIsWrittenOverAndTheGameResumesLater) {
    for (const UnreadableCase& c : kUnreadable) {
        SCOPED_TRACE(c.name);
        const fs::path kept = c.stepFile ? StepFile() : InfoFile();
        const fs::path partner = c.stepFile ? InfoFile() : StepFile();
        const fs::path aside = kept.string() + ".aside";
        const std::vector<uint8_t> keptBytes = Bytes(kept), partnerBytes = Bytes(partner);
        const bool previousThere = fs::exists(Progress::PreviousStepFilePath());
        const std::vector<uint8_t> previousBytes = Bytes(Progress::PreviousStepFilePath());
        Relaunch();
        if (c.folder) {
            fs::rename(kept, aside);
            fs::create_directories(kept / "inside");
        } else {
            fs::permissions(kept, fs::perms::none);
        }

        // The start reads the files with a player's rights; the writer has started before.
        Marvolt::Storage::Load<ProgressInfo>((fs::path(dataDir->path()) / "missing").string());
        logs->Clear();
        {
            testing_support::Unprivileged player;
            ASSERT_TRUE(Load() && Settle(10));
        }
        EXPECT_FALSE(Resumed()) << "a new game";
        EXPECT_TRUE(logs->Has(LogLevel::Error, "it is kept as it is and not saved over in this run"));
        // A played game, to its retry.
        for (int i = 0; i < 4; ++i)
            ASSERT_TRUE(Tap());
        board->OnGameRetry.SafeInvoke(*board, GameRetryEventArgs());
        ASSERT_TRUE(Settle(10));
        for (int i = 0; i < 2; ++i)
            ASSERT_TRUE(Tap());
        ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(10)));
        EXPECT_TRUE(logs->Has(LogLevel::Error, "Not saving \"" + partner.string() + "\""))
            << "the partner's refusal is said";

        // The rights come back.
        if (c.folder) {
            fs::remove_all(kept);
            fs::rename(aside, kept);
        } else {
            fs::permissions(kept, fs::perms::owner_read | fs::perms::owner_write);
        }
        EXPECT_EQ(Bytes(partner), partnerBytes) << "the partner was written over";
        EXPECT_EQ(Bytes(kept), keptBytes) << "the kept file was written over";
        EXPECT_EQ(fs::exists(Progress::PreviousStepFilePath()), previousThere);
        EXPECT_EQ(Bytes(Progress::PreviousStepFilePath()), previousBytes);
        ASSERT_TRUE(Start());
        EXPECT_TRUE(Resumed());
        EXPECT_EQ(Now(), saved) << "the board resumes";
    }
}

} // namespace
