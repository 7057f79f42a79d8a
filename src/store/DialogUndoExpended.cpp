/*
 * Describes the Undo booster to the shared expended dialog in one constant record, with prices
 * read at each call; it leaves UseReceived to the base class and sets both closing flags to false.
 */
#include "store/DialogUndoExpended.h"

#include "board/SessionController.h"
#include "foundation/RemoteData.h"
#include "ui/ScreenRegistry.h"

BRICKMOOR_SCREEN(DialogUndoExpended, PopupRegisterAttribute(PopupID::DialogUndoExpended))

const ExpendedBooster DialogUndoExpended::Traits = {
    PopupID::DialogUndoExpended,
    ConsumableType::Undo,
    "undo",
    "undo",
    "BuyUndo",
    "",
    [] { return static_cast<int>(Marvolt::RemoteData::undoCost1); },
    [] { return static_cast<int>(Marvolt::RemoteData::undoCost3); },
    &SessionController::CanShowVideoForUseUndo,
    &SessionController::ShowVideoForUseUndo,
    false,
    false,
};
