#include "board/Progress.h"

#include "board/Board.h"
#include "board/Cell.h"
#include "board/Content.h"
#include "board/MatchingData.h"
#include "board/SessionController.h"
#include "engine/Log.h"
#include "engine/Resettable.h"
#include "foundation/MainThreadHelper.h"
#include "foundation/Storage.h"
#include "foundation/StringExtensions.h"

#include <exception>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <utility>

namespace Brickmoor {

namespace fs = std::filesystem;
using Marvolt::StringExtensions::ToMD5;
using Cell = Marvolt::Brickmoor::Cell;

namespace {

// The progress folder known to be there, so a step's save asks the file system nothing;
// forgotten when the saved game is cleared (which removes the folder).
std::mutex& MadeFolderMutex() {
    static std::mutex mutex;
    return mutex;
}
std::string& MadeFolder() {
    static std::string folder;
    static bool registered = false;
    if (!registered) {
        registered = true;
        engine::Resettable::Register([] {
            std::lock_guard lock(MadeFolderMutex());
            folder.clear();
            registered = false;
        });
    }
    return folder;
}

std::string InDataFolder(const std::string& name) {
    return (fs::path(Marvolt::Storage::MainDirectoryName()) / ToMD5(name)).string();
}

// Every position of the board is a key of the map.
bool CoversTheBoard(const ContentMap& map) {
    for (int y = 0; y < Board::Size; ++y)
        for (int x = 0; x < Board::Size; ++x)
            if (!ContainsIndex(map, Index(x, y)))
                return false;
    return true;
}

// Every position of the board holds a piece in the snapshot.
bool HoldsTheWholeBoard(const BoardData& board) {
    for (int y = 0; y < Board::Size; ++y)
        for (int x = 0; x < Board::Size; ++x) {
            const ContentMap::Entry* entry = FindEntry(board.data, Index(x, y));
            if (!entry || !entry->second)
                return false;
        }
    return true;
}

} // namespace

// What the start-up read found, made on the worker and applied on the main thread.
struct Progress::LoadResult {
    enum class Kind {
        Nothing,     // no counters, or a game without a move
        StepMissing, // counters of a game whose step file is missing
        Damaged,     // a pair that cannot be resumed: why says what is wrong
        Loaded,
    };
    Kind kind = Kind::Nothing;
    std::shared_ptr<ProgressInfo> info;
    std::shared_ptr<ProgressData> step;
    std::string why;
    // Set when the step resumed is the one kept before the last step file: why that is not used.
    std::string previousWhy;
};

Progress::Progress()
    : _progressData(std::make_shared<ProgressData>()), _progressInfo(std::make_shared<ProgressInfo>()) {}

Progress::~Progress() {
    alive_.reset();
    WaitForLoader();
    Unhook();
}

// ---- Files -------------------------------------------------------------------------------

std::string Progress::ProgressDirectoryPath() { return InDataFolder("Progress"); }

std::string Progress::StepFilePath() {
    const std::string folder = ProgressDirectoryPath();
    std::lock_guard lock(MadeFolderMutex());
    if (MadeFolder() != folder) {
        // One call makes the folder of a game after a cleared one; its parents only if missing.
        std::error_code ec;
        if (!fs::create_directory(folder, ec) && ec) {
            ec.clear();
            fs::create_directories(folder, ec);
        }
        if (ec)
            engine::Log::Warning("Could not make the progress folder " + folder + ": " + ec.message());
        else
            MadeFolder() = folder;
    }
    return (fs::path(folder) / ToMD5("LastStep")).string();
}

std::string Progress::ProgressInfoFilePath() { return InDataFolder("ProgressInfo.data"); }

std::string Progress::ProgressDataFilePath() { return InDataFolder("ProgressData.data"); }

std::string Progress::PreviousStepFilePath() {
    return (fs::path(ProgressDirectoryPath()) / ToMD5("PreviousStep")).string();
}

void Progress::SavePair() {
    // The step file first, then the counters, in one job of the writer: a crash or a full
    // disk between the two leaves the counters with the step before, which the previous step
    // file still holds (the writer keeps it only while the pair on disk agrees).
    _progressData->StepSession = _progressInfo->stepSession;
    const std::string stepPath = StepFilePath();
    const std::string infoPath = ProgressInfoFilePath();
    std::vector<Marvolt::Storage::Tuple> files(2);
    if (!Marvolt::Storage::Encode(*_progressData, stepPath, files[0].Item1) ||
        !Marvolt::Storage::Encode(*_progressInfo, infoPath, files[1].Item1))
        return;
    files[0].Item2 = stepPath;
    files[1].Item2 = infoPath;
    Marvolt::Storage::SaveTogether(std::move(files), {PreviousStepFilePath(), &Progress::SavedPairAgrees});
}

bool Progress::Belongs(const ProgressData& step, const ProgressInfo& info) {
    // A step file written without its number (0) cannot be told apart: it is taken as the
    // counters' own.
    return step.StepSession == 0 || step.StepSession == info.stepSession;
}

bool Progress::SavedPairAgrees() {
    using Outcome = engine::DurableFile::ReadResult::Outcome;
    try {
        auto step = engine::DurableFile::Read(StepFilePath());
        auto info = engine::DurableFile::Read(ProgressInfoFilePath());
        if (step.outcome != Outcome::Read || info.outcome != Outcome::Read)
            return false;
        return Belongs(*Marvolt::Nrbf::Decode<ProgressData>(step.bytes),
                       *Marvolt::Nrbf::Decode<ProgressInfo>(info.bytes));
    } catch (const std::exception&) {
        return false;
    }
}

// ---- Recording ---------------------------------------------------------------------------

void Progress::SetMathedData(const IBoardCell& cellInstigator, const std::vector<IBoardCell*>& matchedCells) {
    _progressData->MatchedData = std::make_shared<MatchingData>(cellInstigator, matchedCells);
    _progressData->Operation = ProgressOperationType::Matching;
}

void Progress::SetDestroyData(const IBoardCell& cell) {
    _progressData->Operation = ProgressOperationType::Destroy;
    _progressData->Destroyed = std::make_shared<CellData>(cell);
}

void Progress::SetRepaintData(const Index& index, const std::string& spriteName) {
    _progressData->RepaintData = std::make_shared<::RepaintData>(index, spriteName);
    _progressData->Operation = ProgressOperationType::Repaint;
    ++_progressInfo->_repaintSteps;
}

void Progress::SetBuilding24LevelDestroyData() {
    _progressData->Operation = ProgressOperationType::Building24LevelDestroy;
    _progressData->Building24LevelScore = Board::Building24LevelScore;
}

void Progress::SetShuffleIndexes(IndexMap shuffleIndexes) {
    _progressData->ShuffleIndexes = std::move(shuffleIndexes);
}

void Progress::SetOperation(ProgressOperationType operation) { _progressData->Operation = operation; }

void Progress::SetPool(const Index& index, std::shared_ptr<ContentData> contentData) {
    SetContent(_progressData->Pool, index, std::move(contentData));
}

void Progress::SetBoardData(std::shared_ptr<::BoardData> board, bool fromUndo) {
    _progressData->BoardData = board ? std::move(board) : std::make_shared<::BoardData>();
    AfterBoardData(fromUndo);
}

void Progress::AfterBoardData(bool fromUndo) {
    if (fromUndo)
        SavePair(); // the undo's counters moved when it began; its board is settled now
    else
        MakeMove();
}

void Progress::MakeMove() {
    if (_first) {
        _first = false;
        return;
    }
    ++_progressInfo->stepLaunch;
    ++_progressInfo->stepSession;
    ++_stepCount;

    _progressData->Building24LevelScore = Board::Building24LevelScore;
    const int position = _progressInfo->stepLaunch;
    if (position < static_cast<int>(_timeLine.size()))
        _timeLine[position] = _progressData;
    else
        _timeLine.push_back(_progressData);
    SavePair();
    _progressData = GetNextStepData();
}

// ---- Reading -----------------------------------------------------------------------------

std::shared_ptr<ProgressData> Progress::At(int position) const {
    if (position < 0 || position >= static_cast<int>(_timeLine.size()))
        return nullptr;
    return _timeLine[position];
}

std::shared_ptr<ProgressData> Progress::CurrentStep() {
    const Progress& self = Instance();
    return self.At(self._progressInfo->stepLaunch);
}

std::shared_ptr<ProgressData> Progress::GetNextStepData() const {
    if (auto next = At(_progressInfo->stepLaunch + 1))
        return next;
    return std::make_shared<ProgressData>();
}

std::shared_ptr<BoardData> Progress::GetLast() {
    if (_timeLine.empty())
        return nullptr;
    _progressData = GetNextStepData();
    auto current = At(_progressInfo->stepLaunch);
    return current ? current->BoardData : nullptr;
}

const IndexMap* Progress::GetShuffleIndexes() const {
    return _progressData->ShuffleIndexes.empty() ? nullptr : &_progressData->ShuffleIndexes;
}

bool Progress::IsHeroIntoStory() const {
    for (const auto& [index, piece] : _progressData->Pool)
        if (piece && piece->IsHero())
            return true;
    return false;
}

// ---- Undo --------------------------------------------------------------------------------

int Progress::UndoLength(int position, std::string* why) const {
    if (position < 1) {
        *why = "Nothing to undo";
        return 0;
    }
    auto undone = At(position);
    auto before = At(position - 1);
    if (!undone || !before || !before->BoardData) {
        *why = "The step to go back to is missing";
        return 0;
    }
    if (!HoldsTheWholeBoard(*before->BoardData)) {
        *why = "The step to go back to does not hold the whole board";
        return 0;
    }
    auto together = [&] {
        int more = UndoLength(position - 1, why);
        return more ? more + 1 : 0;
    };
    switch (undone->Operation) {
    case ProgressOperationType::Destroy:
    case ProgressOperationType::Matching:
    case ProgressOperationType::Shuffle:
    case ProgressOperationType::Change:
        return undone->CanBeUndone(why) ? 1 : 0;
    case ProgressOperationType::Repaint:
    case ProgressOperationType::Building24LevelDestroy:
        return together();
    default:
        if (before->Operation == ProgressOperationType::Building24LevelDestroy)
            return together();
        *why = "Operation not implemented!";
        return 0;
    }
}

bool Progress::CanUndo() const {
    std::string why;
    return UndoLength(_progressInfo->stepLaunch, &why) > 0;
}

std::shared_ptr<BoardData> Progress::GetUndo(std::shared_ptr<RepaintData> repaint) {
    std::string why;
    if (UndoLength(_progressInfo->stepLaunch, &why) == 0) {
        if (why == "Operation not implemented!")
            engine::Log::Error(why);
        else if (_progressInfo->stepLaunch >= 1)
            engine::Log::Error("The undo is refused: " + why);
        return nullptr;
    }
    if (const Board* board = Board::Instance(); board && !board->IsReadyForUndo(&why)) {
        engine::Log::Error("The undo is refused: " + why);
        return nullptr;
    }
    return Undo(std::move(repaint));
}

std::shared_ptr<BoardData> Progress::Undo(std::shared_ptr<RepaintData> repaint) {
    // Steps back over the records taken back together, moving the counters, then has the
    // board play the one reversal at the end of the chain.
    ProgressOperationType operation = ProgressOperationType::Null;
    std::shared_ptr<ProgressData> undone;
    for (;;) {
        undone = At(_progressInfo->stepLaunch);
        operation = undone->Operation;
        --_progressInfo->stepLaunch;
        --_progressInfo->stepSession;
        auto before = At(_progressInfo->stepLaunch);
        if (!repaint)
            repaint = before->RepaintData;
        _progressData = GetNextStepData();
        if (operation == ProgressOperationType::Repaint) {
            --_progressInfo->_repaintSteps;
            repaint = before->RepaintData;
            continue;
        }
        if (operation == ProgressOperationType::Building24LevelDestroy) {
            Board::Building24LevelScore = before->Building24LevelScore;
            repaint = nullptr;
            continue;
        }
        if (operation == ProgressOperationType::Destroy || operation == ProgressOperationType::Matching ||
            operation == ProgressOperationType::Shuffle || operation == ProgressOperationType::Change)
            break;
        repaint = nullptr; // a step that set nothing, after a level-24 clearing
    }
    // The counters are saved with the board the undo settles on, as one pair.

    Board* board = Board::Instance();
    if (board) {
        if (operation == ProgressOperationType::Destroy)
            board->UnDestroy(undone->Destroyed);
        else if (operation == ProgressOperationType::Matching)
            board->UnMatching(undone->MatchedData, repaint);
        else if (operation == ProgressOperationType::Change)
            board->UndoChange(undone->ShuffleIndexes);
        else
            board->UndoShuffle(undone->ShuffleIndexes);
    }
    auto current = CurrentStep();
    return current ? current->BoardData : nullptr;
}

// ---- Clearing ----------------------------------------------------------------------------

bool Progress::SavedGameKept() {
    return Marvolt::Storage::IsKept(StepFilePath()) || Marvolt::Storage::IsKept(ProgressInfoFilePath()) ||
           Marvolt::Storage::IsKept(PreviousStepFilePath());
}

void Progress::ClearProgress() {
    if (SavedGameKept()) {
        // A file of the saved game could not be read: the game is kept whole for a later run.
        engine::Log::Info("The saved game is kept as it is; this game is not saved");
    } else {
        Marvolt::Storage::Delete(StepFilePath());
        Marvolt::Storage::Delete(PreviousStepFilePath());
        Marvolt::Storage::Delete(ProgressInfoFilePath());
        Marvolt::Storage::Delete(ProgressDataFilePath());
        Marvolt::Storage::DeleteDirectory(ProgressDirectoryPath());
        std::lock_guard lock(MadeFolderMutex());
        MadeFolder().clear();
    }
    _progressInfo = std::make_shared<ProgressInfo>();
    _progressData = std::make_shared<ProgressData>();
    _timeLine.clear();
    // No restored board is waiting to settle any more: the next step end is a step.
    _first = false;
}

void Progress::StartFresh() {
    _timeLine.clear();
    _progressInfo = std::make_shared<ProgressInfo>();
    _progressData = std::make_shared<ProgressData>();
    _first = false;
}

// ---- Start-up ----------------------------------------------------------------------------

void Progress::Hook() {
    Unhook();
    if (Board* board = Board::Instance()) {
        board_ = board;
        retryHandler_ =
            board->OnGameRetry.Add([this](Board&, const GameRetryEventArgs&) { ClearProgress(); });
    }
    repaintHandler_ = Board::RepaintCompleted().Add(
        [this](const Index& index, const std::string& spriteName) { SetRepaintData(index, spriteName); });
    matchingHandler_ = Cell::MatchingStart().Add([this](Cell& cell, const MatchingEventArgs& args) {
        std::vector<IBoardCell*> group;
        for (const auto& member : args.cells)
            if (Cell* c = member.get())
                group.push_back(c);
        SetMathedData(cell, group);
    });
    destroyHandler_ =
        Cell::BuildDestroyStart().Add([this](const Marvolt::Brickmoor::BuildDestroyEventArgs& args) {
            if (Cell* cell = args.cell.get())
                SetDestroyData(*cell);
        });
    clearedHandler_ =
        Content::Building24LevelDestroyComplete().Add([this](Content&) { SetBuilding24LevelDestroyData(); });
}

void Progress::Unhook() {
    if (Board* board = board_.get())
        board->OnGameRetry.Remove(retryHandler_);
    Board::RepaintCompleted().Remove(repaintHandler_);
    Cell::MatchingStart().Remove(matchingHandler_);
    Cell::BuildDestroyStart().Remove(destroyHandler_);
    Content::Building24LevelDestroyComplete().Remove(clearedHandler_);
    retryHandler_ = repaintHandler_ = matchingHandler_ = destroyHandler_ = clearedHandler_ = 0;
    board_ = nullptr;
}

Progress::LoadResult Progress::ReadSaved() {
    using Kind = LoadResult::Kind;
    LoadResult result;
    // Whether a file was there is asked before the read, which may set a damaged one aside.
    std::error_code ec;
    const std::string infoPath = ProgressInfoFilePath();
    const bool infoThere = fs::exists(fs::symlink_status(infoPath, ec));
    result.info = Marvolt::Storage::Load<ProgressInfo>(infoPath);
    if (!result.info && infoThere) {
        result.kind = Kind::Damaged;
        result.why = "its counters cannot be read";
        return result;
    }
    if (!result.info || result.info->stepSession <= 0)
        return result;
    const ProgressInfo& info = *result.info;
    if (info._repaintSteps < 0 || info._repaintSteps > info.stepSession) {
        result.kind = Kind::Damaged;
        result.why = "its counters are out of range";
        return result;
    }
    const std::string stepPath = StepFilePath();
    const bool stepThere = fs::exists(fs::symlink_status(stepPath, ec));
    result.step = Marvolt::Storage::Load<ProgressData>(stepPath);
    if (result.step && Belongs(*result.step, info) && result.step->BoardData &&
        CoversTheBoard(result.step->BoardData->data)) {
        result.kind = Kind::Loaded;
        return result;
    }
    // What is wrong with the step file, should the step before it not be there either.
    if (!result.step && stepThere) {
        result.kind = Kind::Damaged;
        result.why = "its last step cannot be read";
    } else if (!result.step) {
        result.kind = Kind::StepMissing;
    } else if (!Belongs(*result.step, info)) {
        result.kind = Kind::Damaged;
        result.why = "its last step (" + std::to_string(result.step->StepSession) +
                     ") is not the step of its counters (" + std::to_string(info.stepSession) + ")";
    } else {
        result.kind = Kind::Damaged;
        result.why = "its last step does not hold the whole board";
    }
    // A file that cannot be read at all is kept for a later run, and so is the game: nothing
    // of it is resumed or written over.
    if (Marvolt::Storage::IsKept(stepPath))
        return result;
    // The writer stopped between the step file and the counters (a crash, a full disk): the
    // step before, kept beside it, is the counters' own.
    auto previous = Marvolt::Storage::Load<ProgressData>(PreviousStepFilePath());
    if (previous && previous->StepSession == info.stepSession && previous->BoardData &&
        CoversTheBoard(previous->BoardData->data)) {
        result.previousWhy = result.kind == Kind::StepMissing ? "its last step is missing" : result.why;
        result.step = std::move(previous);
        result.kind = Kind::Loaded;
    }
    return result;
}

void Progress::LoadingData(Action complete) {
    Hook();
    WaitForLoader();
    std::weak_ptr<bool> alive = alive_;
    auto handOver = [alive, complete](LoadResult result) {
        Marvolt::MainThreadHelper::Run([alive, complete, result = std::move(result)]() mutable {
            if (alive.expired())
                return;
            Instance().ApplyLoaded(std::move(result), complete);
        });
    };
    try {
        loader_ = std::thread([handOver] {
            LoadResult result;
            try {
                result = ReadSaved();
            } catch (const std::exception& e) {
                engine::Log::Error(std::string("The saved progress could not be read: ") + e.what());
                result = LoadResult();
            } catch (...) {
                engine::Log::Error("The saved progress could not be read");
                result = LoadResult();
            }
            try {
                handOver(std::move(result));
            } catch (...) {
                // The dispatcher could not take the result (out of memory): try with none.
                try {
                    handOver(LoadResult());
                } catch (...) {
                }
            }
        });
    } catch (const std::system_error& e) {
        engine::Log::Error(std::string("The saved progress could not be read: ") + e.what());
        handOver(LoadResult());
    }
}

void Progress::WaitForLoader() {
    if (loader_.joinable() && loader_.get_id() != std::this_thread::get_id())
        loader_.join();
}

void Progress::ApplyLoaded(LoadResult result, Action complete) {
    using Kind = LoadResult::Kind;
    WaitForLoader();
    try {
        switch (result.kind) {
        case Kind::Loaded: {
            if (!result.previousWhy.empty())
                engine::Log::Info("The saved game resumes at the step before its last one (" +
                                  std::to_string(result.info->stepSession) + "), as " + result.previousWhy);
            _timeLine.clear();
            _timeLine.push_back(result.step);
            _progressInfo = result.info;
            _progressInfo->stepLaunch = 0;
            _progressData = GetNextStepData();
            Board::Building24LevelScore = result.step->Building24LevelScore;
            SessionController::Instance().SetSteps(_progressInfo->stepSession - _progressInfo->_repaintSteps);
            break;
        }
        case Kind::StepMissing:
            // The board is not restored, so the new game's first board is a step.
            engine::Log::Warning("The last step of the saved game is missing; a new game starts");
            ClearProgress();
            _first = false;
            Marvolt::MainThreadHelper::Run([complete] { Marvolt::SafeInvoke(complete); });
            return;
        case Kind::Damaged:
            engine::Log::Warning("The saved game cannot be resumed, " + result.why + "; a new game starts");
            StartFresh();
            break;
        case Kind::Nothing:
            StartFresh();
            break;
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("The saved progress could not be restored: ") + e.what());
        StartFresh();
    }
    Marvolt::SafeInvoke(complete);
}

} // namespace Brickmoor
