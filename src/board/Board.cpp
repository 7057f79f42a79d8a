#include "board/Board.h"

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
}
