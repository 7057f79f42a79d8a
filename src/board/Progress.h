#pragma once
// The running game step by step, so that the last steps can be undone and the game survives
// a relaunch. The timeline holds, for this launch, one record per step (the whole board
// after it and what it did); only the newest record and the step counters are saved. At
// start-up the saved pair is read on a worker thread and handed to the main thread through
// the dispatcher. An undo steps the timeline back without dropping records: the undone
// record becomes the record of the next step, so that playing the same step again drops the
// same pieces and repeats the same shuffle. Main thread only, except the start-up read.
//
// Files, in the data folder: the folder MD5("Progress") with the step file MD5("LastStep"),
// the counters MD5("ProgressInfo.data"), and MD5("ProgressData.data"), which is never
// written but removed with the others. The step file and the counters are written as one
// pair, the step file first, and the step file that agreed with the counters is kept beside
// it as MD5("PreviousStep") until the new counters are in place: whenever the writer is
// stopped (a crash, a full disk), one whole pair is on disk, the newest or the one before,
// and that is what the next start resumes. While a file of the pair cannot be read at all,
// the pair is neither resumed nor written over nor removed, so a later start resumes it.

#include "board/BoardData.h"
#include "board/ContentData.h"
#include "board/ContentMap.h"
#include "board/IBoardCell.h"
#include "board/IndexMap.h"
#include "board/ProgressData.h"
#include "board/ProgressInfo.h"
#include "board/ProgressOperationType.h"
#include "board/RepaintData.h"
#include "common/Index.h"
#include "engine/Ref.h"
#include "foundation/Event.h"
#include "foundation/Singleton.h"

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

class Board;

namespace Brickmoor {

class Progress : public Marvolt::Singleton<Progress> {
public:
    using Action = std::function<void()>;

    ~Progress();

    // Recording: what the step being played did, into the current record.

    // A merge: the tapped cell and the other cells of its group, before anything moves.
    void SetMathedData(const IBoardCell& cellInstigator, const std::vector<IBoardCell*>& matchedCells);
    // A destroy: the cell with its piece, before the piece goes.
    void SetDestroyData(const IBoardCell& cell);
    // A hero's repaint: its cell and its building's picture. Counts one more repaint step.
    void SetRepaintData(const Index& index, const std::string& spriteName);
    // A level-24 building was cleared: notes the board's bonus now.
    void SetBuilding24LevelDestroyData();
    void SetShuffleIndexes(IndexMap shuffleIndexes);
    void SetOperation(ProgressOperationType operation);
    // The piece dealt into the cell during the step; replaces an earlier one for that cell.
    void SetPool(const Index& index, std::shared_ptr<ContentData> contentData);
    // The board after the step. Not from an undo, this ends the step (MakeMove); from an
    // undo, the current record is only saved again, so that a relaunch resumes the board
    // the undo left.
    template <class CellT>
    requires std::is_base_of_v<IBoardCell, CellT>
    void SetBoardData(const std::vector<CellT*>& cells, bool fromUndo) {
        _progressData->BoardData = std::make_shared<::BoardData>(cells);
        AfterBoardData(fromUndo);
    }
    // The same with a snapshot taken already.
    void SetBoardData(std::shared_ptr<::BoardData> board, bool fromUndo);
    // The step ends: the counters move on, the record joins the timeline, and both are
    // queued for saving. The first step end after a relaunch (the restored board) is not a
    // step and only clears that state.
    void MakeMove();

    // Reading.

    // There is a step to undo and its record (with the steps undone together with it) is
    // whole enough to undo.
    bool CanUndo() const;
    // The timeline record at the current position: the board as it must be now; null before
    // the first board.
    static std::shared_ptr<ProgressData> CurrentStep();
    // For the start of a game: the board of the saved last step, or null when there is none.
    std::shared_ptr<BoardData> GetLast();
    // The timeline record after the current position when there is one, else a new record.
    std::shared_ptr<ProgressData> GetNextStepData() const;
    // The record of the step being played now.
    const ProgressData& GetCurrentData() const { return *_progressData; }
    // The current record's shuffle pairs, or null when it has none.
    const IndexMap* GetShuffleIndexes() const;
    bool IsNextStepShuffle() const { return _progressData->Operation == ProgressOperationType::Shuffle; }
    const ContentMap& GetPool() const { return _progressData->Pool; }
    // The step being played again after an undo dropped a hero in: the stored refill brings
    // it back, so the board skips its own hero roll.
    bool IsHeroIntoStory() const;

    // Undoes one step (a hero's repaint and a level-24 clearing together with the step
    // before them) and has the board play the reversal. Returns the board that is current
    // now, or null when nothing can be undone; then nothing has changed, and a booster paid
    // for the undo must not be spent. Before a counter moves, the whole record chain is
    // checked (each record whole and fitting the board, the board to go back to holding
    // all 16 pieces) and so is the board (whole and at rest); a refusal for a damaged
    // record or a busy board is logged as an error.
    std::shared_ptr<BoardData> GetUndo(std::shared_ptr<RepaintData> repaint = nullptr);

    // Start-up: hooks the recorders to the board's, cells' and pieces' events (a merge's
    // start, a destroy's start, a hero's repaint, a level-24 clearing, a finished game's
    // retry), then reads the saved
    // progress on a worker thread; complete runs on the main thread once the result is
    // applied, also when there is no progress or the read failed.
    void LoadingData(Action complete);
    // Waits until the start-up read's worker has ended (its result may still be waiting for
    // the dispatcher's next pass).
    void WaitForLoader();

    // Removes the saved files and the folder and starts an empty timeline with new counters;
    // a restored board not settled yet no longer counts as one (the next step end is saved).
    void ClearProgress();

    const ProgressInfo& Info() const { return *_progressInfo; }
    int TimelineLength() const { return static_cast<int>(_timeLine.size()); }
    // Steps counted since launch.
    int StepCount() const { return _stepCount; }

    // The saved files' paths. The progress folder is made when the step file's name is
    // needed and the folder is missing.
    static std::string StepFilePath();
    static std::string ProgressInfoFilePath();
    static std::string ProgressDataFilePath();
    static std::string ProgressDirectoryPath();
    // The step file that agreed with the counters before the last one was written.
    static std::string PreviousStepFilePath();

private:
    friend class Marvolt::Singleton<Progress>;
    Progress();

    struct LoadResult;
    static LoadResult ReadSaved();
    void ApplyLoaded(LoadResult result, Action complete);
    void StartFresh();
    void Hook();
    void Unhook();

    void AfterBoardData(bool fromUndo);
    // Queues the current record as the step file and the counters, as one pair.
    void SavePair();
    // Whether the step file belongs to the counters: its number is theirs, or it has none.
    static bool Belongs(const ProgressData& step, const ProgressInfo& info);
    // Whether the step file and the counters on disk now belong together (the writer asks it
    // before it keeps the step file as the previous one).
    static bool SavedPairAgrees();
    // A file of the saved game could not be read in this run and is kept as it is.
    static bool SavedGameKept();
    // How many timeline records an undo from the position takes back, or 0 (with the
    // reason) when it cannot.
    int UndoLength(int position, std::string* why) const;
    std::shared_ptr<BoardData> Undo(std::shared_ptr<RepaintData> repaint);
    std::shared_ptr<ProgressData> At(int position) const;

    std::vector<std::shared_ptr<ProgressData>> _timeLine;
    std::shared_ptr<ProgressData> _progressData;
    std::shared_ptr<ProgressInfo> _progressInfo;
    bool _first = true;
    int _stepCount = 0;

    std::thread loader_;
    // Expires with this object, so a result posted late finds nobody to apply it to.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    engine::Ref<Board> board_;
    Marvolt::HandlerId retryHandler_ = 0;
    Marvolt::HandlerId repaintHandler_ = 0;
    Marvolt::HandlerId matchingHandler_ = 0;
    Marvolt::HandlerId destroyHandler_ = 0;
    Marvolt::HandlerId clearedHandler_ = 0;
};

} // namespace Brickmoor
