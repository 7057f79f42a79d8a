#pragma once
// A seeded headless game on the game scene, tap after tap: each tap is a mouse click on a
// random cell, fed to the engine's input as the window's back end feeds it, given once the
// board allows taps. The player closes whatever popup opens (the monolog of a level-24
// building among them) and, when no group is left, closes the no-moves dialog without a
// choice, which ends the game, and then the results window, whose close clears the board for
// the hero choice; the player presses its start button, and the next game is dealt. After
// every tap that settled the board's invariants are checked. Given a mix, some turns are a
// shuffle or an undo in place of a tap, asked of the board as the game screen's booster
// buttons ask it; after each the board must hold the same pieces (a shuffle) or the board it
// held before the step taken back (an undo), and a shuffle played again right after its undo
// must give the board of the first. The engine must be running,
// headless, with the scene's builders registered by the caller (the test or the soak
// program); the driver loads the scene itself.

#include "board/Board.h"
#include "board/Cell.h"
#include "board/Content.h"
#include "board/PoolContent.h"
#include "board/Progress.h"
#include "board/ShuffleAnimation.h"
#include "board/TestMonolog.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "foundation/startup/GameScene.h"
#include "heroes/HeroChooseTesting.h"
#include "support/FileStatusCounter.h"
#include "tutorials/Tutorial.h"
#include "ui/BackManager.h"
#include "ui/PopupManager.h"
#include "ui/WindowManager.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace startup_testing {

// The share of the turns that are shuffles and undos, in percent; the others are taps.
struct SoakMix {
    int shuffles = 0;
    int undos = 0;
};

struct SoakReport {
    int taps = 0;
    int shuffles = 0;
    // Undos played, and those asked for when there was nothing to take back.
    int undos = 0;
    int undosWithNothingToUndo = 0;
    // Undos that took back a level-24 clearing together with the merge that made the building.
    int undoneClearings = 0;
    int merges = 0;
    int games = 1;
    int level24Clearings = 0;
    // Settled steps whose score was below the step before within one game (no undo is played).
    int scoreDrops = 0;
    // The file-status calls (stat and its kin) the game's thread made in the taps after the
    // first game, a game's end and the next deal left out; those among them that asked for a
    // path asked before (in any turn), and the first such paths.
    long statCalls = 0;
    long repeatedStatCalls = 0;
    std::vector<std::string> repeatedStatPaths;
    // The first broken invariant, or empty.
    std::string failure;
    bool ok() const { return failure.empty(); }
};

class GameSoak {
public:
    using Board = ::Board;
    using Cell = Board::Cell;

    // The frame length of the soak's clock, and the longest chain of animations a tap may
    // start before taps are allowed again (a merge of nine bounces, its refill, and a
    // level-24 building's clearing with its own refill, with room to spare).
    static constexpr float FrameSeconds = 1.0f / 30;
    static constexpr float LongestChainSeconds = 6.0f;
    // The longest a game's end may take from the no-moves dialog to the next settled board
    // (the dialog's close, the results window, the clearing and the new board's fill).
    static constexpr float NewGameSeconds = 30.0f;

    explicit GameSoak(uint64_t seed, SoakMix mix = {}) : random_(seed), mix_(mix) {
        logSink_ = engine::Log::AddSink([this](engine::LogLevel level, const std::string& text) {
            if (level == engine::LogLevel::Info)
                return;
            std::lock_guard lock(logMutex_);
            if (unexpectedLog_.empty())
                unexpectedLog_ = text;
        });
    }
    ~GameSoak() {
        testing_support::FileStatusCounter::Stop();
        engine::Log::RemoveSink(logSink_);
        Board::StepComplete().Remove(stepHandler_);
        Board::Building24LevelDestroyed().Remove(clearHandler_);
    }
    GameSoak(const GameSoak&) = delete;
    GameSoak& operator=(const GameSoak&) = delete;

    // Loads the game scene and waits for its first settled board; false (with the report's
    // failure) when it does not come.
    bool Start() {
        // A player past the tutorials: the first game comes through the hero choice, and a
        // stuck board ends the game (before the tutorial's gift it would shuffle itself).
        using Marvolt::Brickmoor::Tutorials::Tutorial;
        Tutorial::SetIsCompleted(true);
        Tutorial::SetIsGiftGiven(true);
        Tutorial::SetIsFirstStartGameBeforeTutorials(false);
        // Every path the game's thread asks is remembered from the start; the taps after the
        // first game are counted.
        testing_support::FileStatusCounter::Watch();
        testing_support::FileStatusCounter::Count(false);
        engine::SceneManager::LoadScene(Marvolt::Brickmoor::Startup::GameScene::Name);
        Frame(); // the scene is built, with the popup frame the monolog stands in
        monolog_.Add();
        for (int i = 0; i < 600; ++i) {
            // The saved game is read on a worker thread: wait for it, as frames stepped by hand
            // may all pass before a busy machine runs it.
            ::Brickmoor::Progress::Instance().WaitForLoader();
            hero_choose_testing::PressStart();
            Frame();
            auto* scene = Marvolt::Brickmoor::Startup::GameScene::Current();
            if (scene && scene->IsStarted() && Settled())
                break;
        }
        board_ = Board::Instance();
        if (!Settled())
            return Fail("the game scene's first board did not settle");
        stepHandler_ = Board::StepComplete().Add([this](const StepEventArgs& e) { OnStep(e); });
        clearHandler_ = Board::Building24LevelDestroyed().Add([this] { ++report_.level24Clearings; });
        lastScore_ = Board::LastScores;
        RememberBoard();
        return Check();
    }

    // Plays turns (taps, and shuffles and undos as mixed) until count were made or an
    // invariant broke.
    SoakReport Run(int count) {
        if (!board_ && !Start())
            return report_;
        for (int i = 0; i < count && report_.ok(); ++i) {
            const int roll = std::uniform_int_distribution<int>(0, 99)(random_);
            if (roll < mix_.shuffles)
                Shuffle();
            else if (roll < mix_.shuffles + mix_.undos)
                Undo();
            else
                Tap();
        }
        return report_;
    }

    const SoakReport& Report() const { return report_; }

    // The first cell whose piece has a like neighbour, or none.
    Cell* FirstMergeable() const {
        for (Cell* cell : board_->cells)
            if (cell->IsCanMatchingVertical() || cell->IsCanMatchingHorizontal())
                return cell;
        return nullptr;
    }

    // Frames of the given length until the board settles, the player closing every popup
    // that heads the queue; a failure when taps are still blocked after maxFrames frames.
    bool WaitForSettled(float frameSeconds = FrameSeconds,
                        int maxFrames = static_cast<int>(LongestChainSeconds / FrameSeconds)) {
        int waited = 0;
        for (;;) {
            if (Settled()) {
                // A board without a group waits in its no-moves dialog for the end of the game.
                if (PopupManager::IsQueueEmpty() || PopupManager::Head().id() == PopupID::GameOverDialog)
                    return true;
                BackManager::Back();
                waited = 0; // a closed monolog may start a clearing
            }
            if (waited > maxFrames)
                return Fail("taps were still blocked " + std::to_string(maxFrames) + " frames of " +
                            std::to_string(frameSeconds) + " s after the tap");
            engine::Engine::Frame(frameSeconds);
            ++waited;
        }
    }

    // The game has no move left: the player closes the no-moves dialog without a choice,
    // which ends the game, and then the results window; the board is cleared and the hero
    // choice opens, whose start button deals the next game. A failure when no new game has settled after
    // NewGameSeconds.
    void NewGame() {
        firstStepDue_ = true;
        int started = 0;
        const Marvolt::HandlerId startHandler =
            Board::GameStart().Add([&started](Board&, const GameStartEventArgs&) { ++started; });
        const int maxFrames = static_cast<int>(NewGameSeconds / FrameSeconds);
        for (int i = 0; i <= maxFrames && !(started > 0 && Settled()); ++i) {
            // The hero choice's start deals the next game; Back closes the head popup once it
            // is open, else the top window once it is.
            if (!hero_choose_testing::PressStart() &&
                (!PopupManager::IsQueueEmpty() || !WindowManager::IsStackEmpty()))
                BackManager::Back();
            Frame();
        }
        Board::GameStart().Remove(startHandler);
        if (started == 0) {
            Fail("no new game started after the no-moves dialog's close");
            return;
        }
        if (started > 1)
            Fail(std::to_string(started) + " games started after one game's end");
        ++report_.games;
        boards_.clear();
        replayedShuffle_.clear();
        if (WaitForSettled() && Check())
            RememberBoard();
        lastScore_ = Board::LastScores;
    }

private:
    void Frame() { engine::Engine::Frame(FrameSeconds); }

    bool Settled() const {
        Board* board = Board::Instance();
        if (!board || !Board::CanTap || board->cells.size() != 16)
            return false;
        for (Cell* cell : board->cells)
            if (Content* piece = cell->GetContent(); !piece || piece->IsFlying())
                return false;
        return true;
    }

    bool Fail(const std::string& why) {
        if (report_.failure.empty())
            report_.failure = "tap " + std::to_string(report_.taps) + ", shuffle " +
                              std::to_string(report_.shuffles) + ", undo " + std::to_string(report_.undos) +
                              ", game " + std::to_string(report_.games) + ": " + why;
        return false;
    }

    void OnStep(const StepEventArgs& e) {
        if (e.LevelsMatched.size() != 16)
            Fail("a step reported " + std::to_string(e.LevelsMatched.size()) + " levels matched");
        if (e.FirstStep && !firstStepDue_)
            Fail("a second first step in one game");
        firstStepDue_ = false;
        ++stepsSinceTap_;
        stepFromUndo_ = e.FromUndo;
    }

    void Click(Cell* cell) {
        engine::Camera* camera = engine::Camera::main();
        engine::Vector3 screen = camera->WorldToScreenPoint(cell->Position());
        engine::Vector2 at{screen.x, screen.y};
        engine::Input::InjectMouseButton(0, true, at);
        Frame();
        engine::Input::InjectMouseButton(0, false, at);
        Frame();
    }

    void Tap() {
        Cell* cell = board_->cells[static_cast<size_t>(std::uniform_int_distribution<int>(0, 15)(random_))];
        const bool mergeable = cell->IsCanMatchingVertical() || cell->IsCanMatchingHorizontal();
        const uint64_t bonusBefore = Board::Building24LevelScore;
        stepsSinceTap_ = 0;
        ++report_.taps;
        namespace status = testing_support::FileStatusCounter;
        status::Count(report_.games > 1);
        Click(cell);
        const bool settled = WaitForSettled();
        status::Count(false);
        report_.statCalls = status::Calls();
        report_.repeatedStatCalls = status::Repeated();
        report_.repeatedStatPaths = status::RepeatedPaths();
        if (!settled)
            return;
        if (mergeable) {
            ++report_.merges;
            if (stepsSinceTap_ == 0)
                Fail("a merge at " + cell->index.ToString() + " settled no step");
        } else if (stepsSinceTap_ != 0) {
            Fail("a tap without a like neighbour at " + cell->index.ToString() + " made a step");
        }
        if (Board::Building24LevelScore < bonusBefore)
            Fail("the level-24 bonus went down without an undo");
        if (!Check())
            return;
        if (Board::LastScores < lastScore_)
            ++report_.scoreDrops;
        lastScore_ = Board::LastScores;
        replayedShuffle_.clear();
        if (stepsSinceTap_ != 0)
            RememberBoard();
        if (Board::IsNothingMatching)
            NewGame();
    }

    // The Shuffle booster: every pair of cells trades its pieces, and the board is
    // committed as a step.
    void Shuffle() {
        ++report_.shuffles;
        const std::multiset<std::string> before = Pieces();
        const std::string replay = replayedShuffle_;
        replayedShuffle_.clear();
        stepsSinceTap_ = 0;
        board_->Shuffle();
        if (!WaitForSettled())
            return;
        if (stepsSinceTap_ != 1 || stepFromUndo_)
            Fail("a shuffle settled " + std::to_string(stepsSinceTap_) + " steps, not one new step");
        std::set<int> paired;
        for (const auto& [a, b] : board_->Animator()->Pairs())
            if (!paired.insert(a.y * 4 + a.x).second || !paired.insert(b.y * 4 + b.x).second)
                Fail("the cell " + (paired.count(a.y * 4 + a.x) ? b : a).ToString() + " is in two pairs");
        if (paired.size() != 16)
            Fail("the shuffle's pairs hold " + std::to_string(paired.size()) + " cells, not 16");
        if (Pieces() != before)
            Fail("the shuffle changed the pieces on the board");
        if (!replay.empty() && Live() != replay)
            Fail("the shuffle played again after its undo gave another board: " + Live() + " after " +
                 replay);
        if (!Check())
            return;
        lastScore_ = Board::LastScores;
        RememberBoard();
        if (Board::IsNothingMatching)
            NewGame();
    }

    // The Undo booster: the board goes back to the step before, as it stood then.
    void Undo() {
        Brickmoor::Progress& progress = Brickmoor::Progress::Instance();
        const int stepBefore = progress.Info().stepLaunch;
        const std::string before = Live();
        const ProgressOperationType undone =
            progress.CurrentStep() ? progress.CurrentStep()->Operation : ProgressOperationType::Null;
        replayedShuffle_.clear();
        if (!progress.CanUndo()) {
            ++report_.undosWithNothingToUndo;
            return; // the game screen tells the player so and asks nothing of the board
        }
        ++report_.undos;
        stepsSinceTap_ = 0;
        if (!progress.GetUndo()) {
            Fail("an undo the saved progress allowed was refused on a settled board");
            return;
        }
        if (!WaitForSettled())
            return;
        const int stepNow = progress.Info().stepLaunch;
        if (stepsSinceTap_ != 1 || !stepFromUndo_)
            Fail("an undo settled " + std::to_string(stepsSinceTap_) + " steps, not one from the undo");
        if (stepNow >= stepBefore)
            Fail("the undo left the timeline at step " + std::to_string(stepNow) + " from " +
                 std::to_string(stepBefore));
        if (auto known = boards_.find(stepNow); known != boards_.end() && known->second != Live())
            Fail("the undo to step " + std::to_string(stepNow) + " gave " + Live() + ", the board then was " +
                 known->second);
        if (!Check())
            return;
        lastScore_ = Board::LastScores;
        if (undone == ProgressOperationType::Shuffle)
            replayedShuffle_ = before;
        if (undone == ProgressOperationType::Building24LevelDestroy)
            ++report_.undoneClearings;
        if (Board::IsNothingMatching)
            NewGame();
    }

    // A piece's type, score and picture.
    static std::string PieceText(const Content& piece) {
        return std::to_string(piece.Type()) + "/" + std::to_string(piece.Score()) + "/" +
               piece.Data().SpriteName;
    }
    // Every piece as the board shows it, in board order.
    std::string Live() const {
        std::string out;
        for (const Cell* cell : board_->cells) {
            const Content* piece = cell->GetContent();
            out += piece ? PieceText(*piece) + " " : "- ";
        }
        return out;
    }
    // The pieces on the board, wherever they stand.
    std::multiset<std::string> Pieces() const {
        std::multiset<std::string> out;
        for (const Cell* cell : board_->cells)
            if (const Content* piece = cell->GetContent())
                out.insert(PieceText(*piece));
        return out;
    }
    // The settled board of the step the saved progress stands on, for the undos back to it.
    void RememberBoard() {
        const int step = Brickmoor::Progress::Instance().Info().stepLaunch;
        boards_.erase(boards_.upper_bound(step), boards_.end());
        boards_[step] = Live();
    }

    // The invariants of a settled board.
    bool Check() {
        {
            std::lock_guard lock(logMutex_);
            if (!unexpectedLog_.empty())
                return Fail("the log said: " + unexpectedLog_);
        }
        std::set<const Content*> pieces;
        for (Cell* cell : board_->cells) {
            Content* piece = cell->GetContent();
            if (!piece)
                return Fail(cell->index.ToString() + " is empty");
            if (!pieces.insert(piece).second)
                return Fail("one piece stands in two cells, one of them " + cell->index.ToString());
            if (piece->transform()->parent() != cell->transform())
                return Fail("the piece of " + cell->index.ToString() + " hangs elsewhere");
            engine::Vector3 a = piece->transform()->position(), b = cell->Position();
            if (std::abs(a.x - b.x) + std::abs(a.y - b.y) > 1e-3f)
                return Fail("the piece of " + cell->index.ToString() + " is not in its cell");
        }
        if (PoolContent::Count() != 0)
            return Fail(std::to_string(PoolContent::Count()) + " pieces are left in the pool");
        const uint64_t expected =
            static_cast<uint64_t>(board_->Containers.Score()) + Board::Building24LevelScore;
        if (Board::LastScores != expected)
            return Fail("the score " + std::to_string(Board::LastScores) + " is not the board's " +
                        std::to_string(expected));
        return true;
    }

    std::mt19937_64 random_;
    SoakMix mix_;
    // The settled board at each step of the game so far, by the saved progress's step.
    std::map<int, std::string> boards_;
    // After the undo of a shuffle, the board that shuffle gave: a shuffle next must give it.
    std::string replayedShuffle_;
    bool stepFromUndo_ = false;
    board_testing::TestMonolog::Screen monolog_;
    engine::Ref<Board> board_;
    SoakReport report_;
    uint64_t lastScore_ = 0;
    int stepsSinceTap_ = 0;
    bool firstStepDue_ = false;
    Marvolt::HandlerId stepHandler_ = 0, clearHandler_ = 0;
    int logSink_ = 0;
    std::mutex logMutex_;
    std::string unexpectedLog_;
};

} // namespace startup_testing
