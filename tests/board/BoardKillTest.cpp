// The saved game survives a kill at any moment: the game is played in a forked child that is
// killed at a named point of a move's or an undo's saving, or during the undo's reversal,
// or at a seeded random moment of a played game; the parent then starts the game again on
// the same data folder. Every start must resume the last step whose board and counters were
// both in place when the child died, with its board, score and moves: never a new game.

#include "board/Board.h"

#include "board/BoardData.h"
#include "board/Cell.h"
#include "board/Content.h"
#include "board/GameBoard.h"
#include "board/Progress.h"
#include "board/SessionController.h"
#include "engine/DurableFile.h"
#include "foundation/Nrbf.h"
#include "foundation/Storage.h"
#include "tutorials/Tutorial.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <functional>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Brickmoor::Progress;
using engine::DurableFile;
using WritePoint = engine::DurableFile::WritePoint;
using Marvolt::Brickmoor::Tutorials::Tutorial;

// A step of the game as a player sees it.
struct Seen {
    static constexpr uint64_t Unknown = UINT64_MAX;
    int session = -1; // the step's number in the whole game
    int moves = 0;
    uint64_t score = 0; // Unknown: the child died before it showed the step's score
    std::string board;
    // The same step; a score not known is not compared.
    bool Is(const Seen& other) const {
        return session == other.session && moves == other.moves && board == other.board &&
               (score == Unknown || other.score == Unknown || score == other.score);
    }
};

std::ostream& operator<<(std::ostream& out, const Seen& s) {
    return out << "{step " << s.session << ", moves " << s.moves << ", score " << s.score << ", " << s.board
               << "}";
}

// Lines written by the child (its main thread and its writer both) and read by the parent
// once the child has ended. A line is written whole in one call, shorter than a pipe's
// atomic size, so lines of the two threads never mix.
class Pipe {
public:
    Pipe() {
        if (::pipe(fds_) != 0)
            fds_[0] = fds_[1] = -1;
    }
    ~Pipe() {
        for (int fd : fds_)
            if (fd >= 0)
                ::close(fd);
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    bool ok() const { return fds_[0] >= 0; }
    void Write(const std::string& line) const {
        std::string text = line + "\n";
        [[maybe_unused]] ssize_t n = ::write(fds_[1], text.data(), text.size());
    }
    void CloseWriting() {
        ::close(fds_[1]);
        fds_[1] = -1;
    }
    std::vector<std::string> ReadAll() {
        std::string all;
        char buffer[4096];
        for (ssize_t n; (n = ::read(fds_[0], buffer, sizeof buffer)) > 0;)
            all.append(buffer, static_cast<size_t>(n));
        std::vector<std::string> lines;
        std::istringstream in(all);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

private:
    int fds_[2] = {-1, -1};
};

// The board as the player counts it: every cell's piece type and score. (A building's picture
// follows the buildings' upgrades, saved in a record of their own, so it may be newer than
// the board a start resumes.)
std::string PiecesOf(const Board& board) {
    std::string out;
    for (const Board::Cell* cell : board.cells) {
        const Content* piece = cell->GetContent();
        out += cell->index.ToString() +
               (piece ? std::to_string(piece->Type()) + "/" + std::to_string(piece->Score()) : "-") + " ";
    }
    return out;
}
std::string PiecesOf(const BoardData& data) {
    std::string out;
    for (const auto& [index, piece] : data.data)
        out += index->ToString() +
               (piece ? std::to_string(piece->Type()) + "/" + std::to_string(piece->Score) : "-") + " ";
    return out;
}

std::string Line(const char* kind, const Seen& s) {
    return std::string(kind) + " " + std::to_string(s.session) + " " + std::to_string(s.moves) + " " +
           std::to_string(s.score) + " " + s.board;
}

bool Parse(const std::string& line, const char* kind, Seen& s) {
    std::istringstream in(line);
    std::string k;
    if (!(in >> k) || k != kind || !(in >> s.session >> s.moves >> s.score))
        return false;
    std::getline(in >> std::ws, s.board);
    return true;
}

// Where the child dies: at a point of a file's write once armed, at the n-th point the
// writer reaches (any file), or at a frame of its play.
struct Kill {
    std::string file; // empty: not at a file
    WritePoint point = WritePoint::AfterRename;
    int writerPoint = 0; // 1-based; 0: not counted
    int frame = 0;       // 1-based; 0: not at a frame
};

class BoardKillTest : public board_testing::GameBoard {
protected:
    void SetUp() override {
        GameBoard::SetUp();
        ASSERT_TRUE(Load() && SettleHere()) << "the first game";
        // The player is past the tutorials, so a saved game is resumed at a start.
        Tutorial::SetIsCompleted(true);
        Tutorial::SetIsGiftGiven(true);
        // A game with moves: a saved game of no move is not resumed.
        for (int i = 0; i < 2; ++i)
            ASSERT_TRUE(Tap()) << "the new board has a group";
        ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(10)));
    }

    // The start on the data folder, to the settled board.
    bool StartAgain() { return Load() && SettleHere(); }

public:
    Seen Now() const {
        return {Progress::Instance().Info().stepSession, SessionController::Instance().Moves(),
                Board::LastScores, PiecesOf(*board)};
    }

    // One frame; in a child with a frame to die at, it dies there (not while its writer puts
    // the counters in place, so that the pair it may have put there is reported).
    void Frame() {
        ++frames_;
        if (kill_.frame && frames_ >= kill_.frame && armed_) {
            reporting_.lock();
            ::raise(SIGKILL);
        }
        Step();
    }
    bool SettleHere(float seconds = 10) {
        for (float passed = 0; passed < seconds; passed += 1.0f / 60) {
            if (Board::CanTap && !AnyPieceFlying())
                return true;
            Frame();
        }
        return false;
    }
    // A merge of a group (a shuffle when the board has none), settled.
    bool Tap() {
        if (Board::Cell* cell = board->GetCellForMatching(0))
            cell->OnClick();
        else
            board->Shuffle();
        return SettleHere();
    }
    // An undo when there is a step to take back (else a tap), settled.
    bool Undo() {
        if (!Progress::Instance().GetUndo())
            return Tap();
        return SettleHere();
    }

protected:
    // Plays in a forked child, which reports every step it settles and every pair its writer
    // puts in place, and dies where the kill says (arm() in the play says from when on).
    // Returns the pairs put in place, in order; killed tells whether it died.
    std::vector<Seen> PlayInChild(const Kill& kill, const std::function<bool(BoardKillTest&)>& play,
                                  bool& killed) {
        killed = false;
        Pipe pipe;
        if (!pipe.ok()) {
            ADD_FAILURE() << "no pipe";
            return {};
        }
        Marvolt::Storage::Shutdown(); // the child starts a writer of its own
        const pid_t child = ::fork();
        if (child < 0) {
            ADD_FAILURE() << "no fork";
            return {};
        }
        if (child == 0)
            RunChild(kill, play, pipe);
        pipe.CloseWriting();
        std::vector<std::string> lines = pipe.ReadAll();
        int status = 0;
        ::waitpid(child, &status, 0);
        killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        if (!killed && (!WIFEXITED(status) || WEXITSTATUS(status) != 0))
            ADD_FAILURE() << "the child could not play (status " << status << ")";
        std::vector<Seen> states, commits;
        for (const std::string& line : lines) {
            Seen s;
            if (Parse(line, "state", s))
                states.push_back(s);
            else if (Parse(line, "commit", s))
                commits.push_back(s);
        }
        // Every pair on disk is a board the game really had at that step, with its moves; the
        // last may have been put in place before the child, killed, could show it.
        for (size_t i = 0; i < commits.size(); ++i) {
            Seen& c = commits[i];
            auto same = std::find_if(states.rbegin(), states.rend(), [&](const Seen& s) {
                return s.session == c.session && s.board == c.board;
            });
            if (same != states.rend()) {
                EXPECT_EQ(same->moves, c.moves) << "the counters of " << c;
                c.score = same->score;
            } else if (i + 1 < commits.size() || !killed) {
                ADD_FAILURE() << "a pair on disk the game never had: " << c;
            }
        }
        return commits;
    }

    [[noreturn]] void RunChild(const Kill& kill, const std::function<bool(BoardKillTest&)>& play,
                               const Pipe& pipe) {
        kill_ = kill;
        const std::string stepPath = Progress::StepFilePath(), infoPath = Progress::ProgressInfoFilePath();
        auto writerPoints = std::make_shared<std::atomic<int>>(0);
        Marvolt::Storage::SetWriteHook(
            [this, &pipe, stepPath, infoPath, writerPoints](WritePoint point, const std::string& path) {
                if (point == WritePoint::BeforeRename && path == infoPath)
                    reporting_.lock();
                if (point == WritePoint::AfterRename && path == infoPath) {
                    // The pair is in place: the board the counters name.
                    auto step = DurableFile::Read(stepPath), info = DurableFile::Read(infoPath);
                    auto s = Marvolt::Nrbf::Decode<ProgressData>(step.bytes);
                    auto i = Marvolt::Nrbf::Decode<ProgressInfo>(info.bytes);
                    pipe.Write(Line("commit", {i->stepSession, i->stepSession - i->_repaintSteps,
                                               Seen::Unknown, PiecesOf(*s->BoardData)}));
                    reporting_.unlock();
                }
                if (!armed_)
                    return;
                const bool counted = kill_.writerPoint && ++*writerPoints >= kill_.writerPoint;
                if (counted || (!kill_.file.empty() && path == kill_.file && point == kill_.point))
                    ::raise(SIGKILL);
            });
        Board::StepComplete().Add([this, &pipe](const StepEventArgs&) { pipe.Write(Line("state", Now())); });
        const bool played = play(*this);
        Marvolt::Storage::WaitForWrites(std::chrono::seconds(30));
        ::_exit(played ? 0 : 3);
    }

    // The start after the child died: the last pair it put in place, or the game as it was
    // before the child when none; false (with a failure) when the start does not resume it.
    void ExpectResumed(const std::vector<Seen>& commits, const Seen& before, const std::string& name) {
        const Seen expected = commits.empty() ? before : commits.back();
        Relaunch();
        ASSERT_TRUE(StartAgain()) << name;
        EXPECT_TRUE(Now().Is(expected)) << name << ": resumed " << Now() << " instead of " << expected;
        const ProgressInfo& info = Progress::Instance().Info();
        EXPECT_EQ(info.stepLaunch, 0) << name << ": a resumed game, not a new one";
    }

    // The child's side.
    Kill kill_;
    std::mutex reporting_; // held by the writer from the counters' rename to its report
    bool armed_ = false;
    int frames_ = 0;

public:
    void Arm() {
        armed_ = true;
        frames_ = 0;
    }
};

const char* PointName(WritePoint p) {
    switch (p) {
    case WritePoint::TempOpened:
        return "its temporary file opened";
    case WritePoint::TempHalfWritten:
        return "half of it written";
    case WritePoint::TempWritten:
        return "all of it written, not flushed";
    case WritePoint::BeforeRename:
        return "flushed, not in place";
    case WritePoint::AfterRename:
        return "in place";
    }
    return "?";
}

// What the child does: a move, or an undo of a move it made first (saved whole).
enum class Act { Move, Undo };

struct NamedKill {
    Act act;
    const char* file; // "previous", "step", "counters", or nullptr: during the undo's reversal
    WritePoint point;
    bool newer; // the start resumes the act's step, not the one before it
};

const NamedKill kNamedKills[] = {
    {Act::Move, "previous", WritePoint::AfterRename, false},
    {Act::Move, "step", WritePoint::TempHalfWritten, false},
    {Act::Move, "step", WritePoint::BeforeRename, false},
    {Act::Move, "step", WritePoint::AfterRename, false}, // after the first file
    {Act::Move, "counters", WritePoint::TempOpened, false},
    {Act::Move, "counters", WritePoint::TempHalfWritten, false},
    {Act::Move, "counters", WritePoint::AfterRename, true}, // after the second file
    {Act::Undo, nullptr, WritePoint::AfterRename, false},   // during the reversal
    {Act::Undo, "previous", WritePoint::AfterRename, false},
    {Act::Undo, "step", WritePoint::TempHalfWritten, false},
    {Act::Undo, "step", WritePoint::AfterRename, false},
    {Act::Undo, "counters", WritePoint::TempHalfWritten, false},
    {Act::Undo, "counters", WritePoint::AfterRename, true},
};

TEST_F(BoardKillTest, AKillAtEachPointOfAMoveAndOfAnUndoResumesTheLastWholeStep) {
    for (const NamedKill& k : kNamedKills) {
        const std::string file = k.file ? k.file : "nothing";
        const std::string name = std::string(k.act == Act::Move ? "a move" : "an undo") + ", " +
                                 (k.file ? file + " " + PointName(k.point) : "during the reversal");
        SCOPED_TRACE(name);
        Kill kill;
        if (!k.file)
            kill.frame = 5; // a few frames into the reversal, long before it settles
        else
            kill.file = file == "previous" ? Progress::PreviousStepFilePath()
                        : file == "step"   ? Progress::StepFilePath()
                                           : Progress::ProgressInfoFilePath();
        kill.point = k.point;
        const Seen before = Now();
        bool killed = false;
        std::vector<Seen> commits = PlayInChild(
            kill,
            [act = k.act](BoardKillTest& t) {
                if (act == Act::Move) {
                    t.Arm();
                    return t.Tap();
                }
                // The move to take back is saved whole first.
                if (!t.Tap() || !Marvolt::Storage::WaitForWrites(std::chrono::seconds(10)))
                    return false;
                t.Arm();
                return Progress::Instance().GetUndo() && t.SettleHere();
            },
            killed);
        ASSERT_TRUE(killed) << name << ": the child did not reach the point";
        const Seen undone = k.act == Act::Undo && !commits.empty() ? commits.front() : before;
        // The step the start must resume: the act's own, or the one before it.
        if (k.newer) {
            ASSERT_FALSE(commits.empty()) << name;
            EXPECT_NE(commits.back().board, (k.act == Act::Undo ? undone : before).board) << name;
            if (k.act == Act::Undo) {
                EXPECT_EQ(commits.back().board, before.board) << name << ": the board before the move";
            }
        } else if (k.act == Act::Undo) {
            ASSERT_EQ(commits.size(), 1u) << name << ": only the move's pair is in place";
        } else {
            EXPECT_TRUE(commits.empty()) << name;
        }
        ExpectResumed(commits, before, name);
        if (HasFatalFailure())
            return;
        // The next act starts from a game with a move of this launch.
        ASSERT_TRUE(Tap());
        ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(10)));
    }
}

TEST_F(BoardKillTest, TwoHundredKillsAtSeededMomentsOfAPlayedGameLoseNoBoard) {
    std::mt19937 random(20260335);
    int lost = 0, resumedOlder = 0, resumedNewer = 0;
    for (int round = 0; round < 200; ++round) {
        const std::string name = "kill " + std::to_string(round);
        SCOPED_TRACE(name);
        // One to four turns at full speed (the writer may lag and merge), killed at a random
        // point of the writer or a random frame.
        const int turns = std::uniform_int_distribution<int>(1, 4)(random);
        std::vector<int> acts;
        for (int i = 0; i < turns; ++i)
            acts.push_back(std::uniform_int_distribution<int>(0, 3)(random)); // 0: an undo
        Kill kill;
        if (std::uniform_int_distribution<int>(0, 2)(random) == 0)
            kill.frame = std::uniform_int_distribution<int>(1, 60 * turns)(random);
        else
            kill.writerPoint = std::uniform_int_distribution<int>(1, 12 * turns)(random);
        const Seen before = Now();
        bool killed = false;
        std::vector<Seen> commits = PlayInChild(
            kill,
            [&acts](BoardKillTest& t) {
                t.Arm();
                for (int act : acts)
                    if (!(act == 0 ? t.Undo() : t.Tap()))
                        return false;
                return true;
            },
            killed);
        if (HasFatalFailure())
            return;
        const Seen expected = commits.empty() ? before : commits.back();
        Relaunch();
        ASSERT_TRUE(StartAgain()) << name;
        const Seen resumed = Now();
        if (!resumed.Is(expected) || Progress::Instance().Info().stepLaunch != 0) {
            ++lost;
            ADD_FAILURE() << name << ": resumed " << resumed << " instead of " << expected;
        }
        (resumed.Is(before) ? resumedOlder : resumedNewer)++;
        // A game with a move of this launch goes on (a resumed board cannot be undone yet).
        ASSERT_TRUE(Tap());
        ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(10)));
    }
    EXPECT_EQ(lost, 0);
    EXPECT_GT(resumedNewer, 50) << "most kills come after a pair was in place";
    std::printf("200 kills: %d lost boards, %d resumed the game as it was before the kill, %d a later step\n",
                lost, resumedOlder, resumedNewer);
}

} // namespace
