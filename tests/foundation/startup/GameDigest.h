#pragma once
// A record of what a player and the rest of the game notice of a soak, reduced to digests:
// the board's events in the order raised with what they carry (the scores among them), the
// board at every settled step, and at the end the last board and every file of the data
// folder. Two runs of one seeded soak that play the same give the same digests, so a change
// that should not touch the game is checked against digests recorded before it
// (tests/data/digests/). Subscribe before the soak starts; AttachBoard once the board exists.

#include "board/Board.h"
#include "board/Cell.h"
#include "board/Content.h"
#include "board/Progress.h"
#include "board/SessionController.h"
#include "engine/Ref.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iomanip>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace startup_testing {

// FNV-1a over 64 bits: enough to tell two recordings apart, and the same on every machine.
class Fnv {
public:
    void Add(const std::string& text) {
        for (unsigned char c : text) {
            hash_ ^= c;
            hash_ *= 0x100000001b3ull;
        }
        hash_ ^= 0xff; // a separator, so "ab" "c" differs from "a" "bc"
        hash_ *= 0x100000001b3ull;
        ++count_;
    }
    std::string Hex() const {
        std::ostringstream out;
        out << std::hex << std::setw(16) << std::setfill('0') << hash_ << " " << std::dec << count_;
        return out.str();
    }

private:
    uint64_t hash_ = 0xcbf29ce484222325ull;
    long count_ = 0;
};

class GameDigest {
public:
    using Board = ::Board;
    using Cell = Board::Cell;

    GameDigest() {
        Add(Board::GameStarting(), [this](const GameStartEventArgs& e) {
            Event("GameStarting " + std::to_string(static_cast<int>(e.startGameType)));
        });
        Add(Board::NewGameStarting(), [this](const NewGameStartingEventArgs&) { Event("NewGameStarting"); });
        Add(Board::GameStart(), [this](Board&, const GameStartEventArgs& e) {
            Event("GameStart " + std::to_string(static_cast<int>(e.startGameType)));
        });
        Add(Board::StepComplete(), [this](const StepEventArgs& e) { OnStep(e); });
        Add(Board::MatchingComplete(), [this](const MatchingCompleteEventArgs& e) {
            Event("MatchingComplete " + std::to_string(e.Level) + " " + std::to_string(e.Steps) + " " +
                  std::to_string(e.Istutorial));
        });
        Add(Board::UndoStarting(), [this](Board&, const UndoEventArgs& e) {
            Event("UndoStarting " + std::to_string(static_cast<int>(e.operationType)));
        });
        Add(Board::GameFinished(), [this](const GameOverEventArgs& e) { Event("GameFinished " + Over(e)); });
        Add(Board::ResetGameNothigMatch(),
            [this](const GameOverEventArgs& e) { Event("ResetGameNothigMatch " + Over(e)); });
        Add(Board::ResetGameManually(),
            [this](const GameOverEventArgs& e) { Event("ResetGameManually " + Over(e)); });
        Add(Board::DropCellsOnBoardStarting(), [this](const DropCellsOnBoardEventArgs&) { Event("Drop"); });
        Add(Board::DropCellsOnTrashStarting(), [this](const DropCellsOnBoardEventArgs&) { Event("Trash"); });
        Add(Board::DestroyAttentionChanged(),
            [this](bool on) { Event("DestroyAttention " + std::to_string(on)); });
        Add(Board::Building24LevelDestroyed(), [this] { Event("Building24LevelDestroyed"); });
        Add(Board::RepaintCompleted(), [this](const Index& at, const std::string& sprite) {
            Event("RepaintCompleted " + at.ToString() + " " + sprite);
        });
        Add(Board::GameOverIgnored(), [this] { Event("GameOverIgnored"); });
        Add(Board::CheckHeroIngnored(), [this] { Event("CheckHeroIngnored"); });
        Add(Cell::MatchingStart(), [this](Cell& cell, const MatchingEventArgs& e) {
            std::string text = "MatchingStart " + cell.index.ToString();
            for (const engine::Ref<Cell>& member : e.cells)
                text += " " + (member ? member->index.ToString() : std::string("-"));
            Event(text);
        });
        Add(SessionController::StepComplete(),
            [this](int moves) { Event("Moves " + std::to_string(moves)); });
    }
    ~GameDigest() {
        for (auto& remove : removers_)
            remove();
        // The board's own events go with the board; a board still there forgets the digest.
        if (Board* board = board_.get())
            for (auto& remove : boardRemovers_)
                remove(*board);
    }
    GameDigest(const GameDigest&) = delete;
    GameDigest& operator=(const GameDigest&) = delete;

    // The board's own events, once it exists.
    void AttachBoard(Board& board) {
        board_ = engine::Ref<Board>(&board);
        AddToBoard(&Board::OnPreCheck, [this] { Event("OnPreCheck"); });
        AddToBoard(&Board::OnShuffleStarted, [this] { Event("OnShuffleStarted"); });
        AddToBoard(&Board::OnShuffleFinished, [this] { Event("OnShuffleFinished"); });
        AddToBoard(&Board::OnUnShuffleStarted, [this] { Event("OnUnShuffleStarted"); });
        AddToBoard(&Board::OnUnShuffleFinished, [this] { Event("OnUnShuffleFinished"); });
        AddToBoard(&Board::UseChangeComplete, [this] { Event("UseChangeComplete"); });
        AddToBoard(&Board::UseDestroyComplete, [this] { Event("UseDestroyComplete"); });
        AddToBoard(&Board::OnConverTiles, [this](Cell& hero, const std::vector<Cell*>& targets) {
            std::string text = "OnConverTiles " + hero.index.ToString();
            for (const Cell* target : targets)
                text += " " + target->index.ToString();
            Event(text);
        });
        AddToBoard(&Board::OnGameRetry, [this](Board&, const GameRetryEventArgs&) { Event("OnGameRetry"); });
    }

    // Every piece as the board holds it, in board order: type, score and picture.
    static std::string BoardText(const Board& board) {
        std::string out;
        for (const Cell* cell : board.cells) {
            const Content* piece = cell->GetContent();
            out += piece ? std::to_string(piece->Type()) + "/" + std::to_string(piece->Score()) + "/" +
                               piece->Data().SpriteName + " "
                         : "- ";
        }
        return out;
    }

    // The end of the soak, once the engine has stopped and written what it had queued: every
    // file under the data folder (path and bytes, in path order), but the previous step file,
    // the writer's fallback for a crash between the pair of the step and its counters, which
    // holds whichever step the writer thread last replaced (a matter of its timing), and the
    // analytics log, whose loading time is a matter of the loading thread's. The last board is
    // the one of the last settled step.
    void Finish(const std::filesystem::path& dataFolder) {
        const std::filesystem::path fallback = ::Brickmoor::Progress::PreviousStepFilePath();
        std::map<std::string, std::filesystem::path> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder))
            if (entry.is_regular_file() && !std::filesystem::equivalent(entry.path(), fallback) &&
                entry.path().filename().string().rfind("analytics.log", 0) != 0)
                files[std::filesystem::relative(entry.path(), dataFolder).generic_string()] = entry.path();
        for (const auto& [name, path] : files) {
            std::ifstream in(path, std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            files_.Add(name);
            files_.Add(bytes.str());
            Fnv one;
            one.Add(bytes.str());
            fileList_ += name + " " + one.Hex() + "\n";
        }
    }

    // Each file with its own digest, a line each: what a failure shows.
    const std::string& FileList() const { return fileList_; }

    // The digests as lines "<prefix>.<what> <digest>", in a fixed order.
    std::map<std::string, std::string> Digests(const std::string& prefix) const {
        return {{prefix + ".events", events_.Hex()},
                {prefix + ".boards", boards_.Hex()},
                {prefix + ".scores", scores_.Hex()},
                {prefix + ".files", files_.Hex()},
                {prefix + ".final", final_}};
    }

private:
    template <class E, class F> void Add(E& event, F handler) {
        const Marvolt::HandlerId id = event.Add(std::move(handler));
        removers_.push_back([&event, id] { event.Remove(id); });
    }
    template <class E, class F> void AddToBoard(E Board::*member, F handler) {
        const Marvolt::HandlerId id = (board_.get()->*member).Add(std::move(handler));
        boardRemovers_.push_back([member, id](Board& board) { (board.*member).Remove(id); });
    }
    void Event(const std::string& text) { events_.Add(text); }

    static std::string Over(const GameOverEventArgs& e) {
        return std::to_string(e.Scores) + " " + std::to_string(e.ScoresWithoutHeroes) + " " +
               std::to_string(e.MaxLevel) + " " + std::to_string(e.Steps) + " " + e.HeroesText();
    }

    void OnStep(const StepEventArgs& e) {
        std::string text = "StepComplete " + std::to_string(e.Scores) + " " +
                           std::to_string(e.ScoresWhithoutHeroes) + " " + std::to_string(e.MaxLevel) + " " +
                           std::to_string(e.FirstStep) + " " + std::to_string(e.FromUndo) + " levels";
        for (int level : e.Levels)
            text += " " + std::to_string(level);
        text += " matched";
        for (int level : e.LevelsMatched)
            text += " " + std::to_string(level);
        text += " counts";
        for (const auto& [level, count] : e.CountLevels)
            text += " " + std::to_string(level) + ":" + std::to_string(count);
        Event(text);
        scores_.Add(std::to_string(e.Scores) + " " + std::to_string(Board::Building24LevelScore));
        if (const Board* board = board_.get()) {
            final_ = BoardText(*board);
            boards_.Add(final_);
        }
    }

    engine::Ref<Board> board_;
    Fnv events_, boards_, scores_, files_;
    std::string final_;
    std::string fileList_;
    std::vector<std::function<void()>> removers_;
    std::vector<std::function<void(Board&)>> boardRemovers_;
};

// The recorded digests of tests/data/digests/<name>.txt: lines "<key> <value>", # comments.
inline std::map<std::string, std::string> ReadDigests(const std::filesystem::path& file) {
    std::map<std::string, std::string> out;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        const auto space = line.find(' ');
        out[line.substr(0, space)] = space == std::string::npos ? "" : line.substr(space + 1);
    }
    return out;
}

} // namespace startup_testing

namespace startup_testing {

// Writes the digests into the file, keeping its other lines (BRICKMOOR_UPDATE_DIGESTS=1).
inline void WriteDigests(const std::filesystem::path& file,
                         const std::map<std::string, std::string>& digests) {
    std::vector<std::string> comments;
    std::map<std::string, std::string> all;
    {
        std::ifstream in(file);
        std::string line;
        while (std::getline(in, line))
            if (!line.empty() && line[0] == '#')
                comments.push_back(line);
    }
    all = ReadDigests(file);
    for (const auto& [key, value] : digests)
        all[key] = value;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::trunc);
    for (const std::string& line : comments)
        out << line << "\n";
    for (const auto& [key, value] : all)
        out << key << " " << value << "\n";
}

} // namespace startup_testing
