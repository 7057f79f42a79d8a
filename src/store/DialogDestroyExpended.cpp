/*
 * Describes the Destroy booster to the shared expended dialog in one constant record, and starts
 * the board's mode on receipt. The prices are functions, so RemoteData is read at each call and
 * not when the record is built.
 */
#include "store/DialogDestroyExpended.h"

#include "board/Board.h"
#include "board/SessionController.h"
#include "foundation/RemoteData.h"
#include "store/ConsumableButton.h"
#include "ui/ScreenRegistry.h"

BRICKMOOR_SCREEN(DialogDestroyExpended, PopupRegisterAttribute(PopupID::DialogDestroyExpended))

const ExpendedBooster DialogDestroyExpended::Traits = {
    PopupID::DialogDestroyExpended,
    ConsumableType::Destroy,
    "destroy",
    "destroy",
    "BuyDestroy",
    "buyDestroy {0}",
    [] { return static_cast<int>(Marvolt::RemoteData::destroyCost1); },
    [] { return static_cast<int>(Marvolt::RemoteData::destroyCost3); },
    &SessionController::CanShowVideoForUseDestroy,
    &SessionController::ShowVideoForUseDestroy,
    true,
    true,
};

// The place of use is set before the toggle, so code the toggle runs already sees it; without a
// board only the place is set.
void DialogDestroyExpended::UseReceived() {
    ConsumableButton::LastPlaceOfUse = ConsumableLastPlaceOfUse::ConsumableExpended;
    if (Board* board = Board::Instance())
        board->DestroyAttentionToggle();
}
