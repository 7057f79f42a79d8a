#include "board/Board.h"

#include "board/MatchingData.h"
#include "board/Progress.h"
#include "board/RepaintData.h"
#include "engine/Log.h"
#include "engine/Resettable.h"

Board::Board() { engine::Resettable::Register(&Board::ClearStaticEvents); }

void Board::ClearStaticEvents() {
    GameStarting.Clear();
    NewGameStarting.Clear();
    GameStart.Clear();
    StepComplete.Clear();
    MatchingComplete.Clear();
    UndoStarting.Clear();
    GameFinished.Clear();
    ResetGameNothigMatch.Clear();
    ResetGameManually.Clear();
    DropCellsOnBoardStarting.Clear();
    DropCellsOnTrashStarting.Clear();
    DestroyAttentionChanged.Clear();
    Building24LevelDestroyed.Clear();
    RepaintCompleted.Clear();
    GameOverIgnored.Clear();
    CheckHeroIngnored.Clear();
    Building24LevelScore = 0;
}

void Board::UnMatching(const std::shared_ptr<MatchingData>& matchedData,
                       const std::shared_ptr<RepaintData>&) {
    UndoStarting.SafeInvoke(*this, UndoEventArgs(ProgressOperationType::Matching));
    if (!matchedData) {
        engine::Log::Warning("Nothing unmatching");
        return;
    }
    UseUndo();
}

void Board::UnDestroy(const std::shared_ptr<CellData>& cellData) {
    UndoStarting.SafeInvoke(*this, UndoEventArgs(ProgressOperationType::Destroy));
    if (!cellData) {
        engine::Log::Warning("Cell data is bad");
        return;
    }
    UseUndo();
}

void Board::UndoShuffle(const IndexMap&) {
    UndoStarting.SafeInvoke(*this, UndoEventArgs(ProgressOperationType::Shuffle));
    OnShuffleStarted.SafeInvoke();
    OnUnShuffleFinished.SafeInvoke();
    UseUndo();
}

void Board::UseUndo() {
    auto current = Brickmoor::Progress::CurrentStep();
    if (!current || !current->BoardData)
        return;
    Brickmoor::Progress::Instance().SetBoardData(std::make_shared<BoardData>(*current->BoardData), true);
}
