/*
 * Describes the Change booster to the shared expended dialog in one constant record, whose type is
 * Hand although its texts say change. The prices are functions, so RemoteData is read at each call
 * and not when the record is built.
 */
#include "store/DialogChangeExpended.h"

#include "board/Board.h"
#include "board/SessionController.h"
#include "foundation/RemoteData.h"
#include "store/ConsumableButton.h"
#include "ui/ScreenRegistry.h"

BRICKMOOR_SCREEN(DialogChangeExpended, PopupRegisterAttribute(PopupID::DialogChangeExpended))

const ExpendedBooster DialogChangeExpended::Traits = {
    PopupID::DialogChangeExpended,
    ConsumableType::Hand,
    "change",
    "hand",
    "BuyChange",
    "buyChange {0}",
    [] { return static_cast<int>(Marvolt::RemoteData::changeCost1); },
    [] { return static_cast<int>(Marvolt::RemoteData::changeCost3); },
    &SessionController::CanShowVideoForUseChange,
    &SessionController::ShowVideoForUseChange,
    true,
    true,
};

// The place of use is set before the toggle, so code the toggle runs already sees it; without a
// board only the place is set.
void DialogChangeExpended::UseReceived() {
    ConsumableButton::LastPlaceOfUse = ConsumableLastPlaceOfUse::ConsumableExpended;
    if (Board* board = Board::Instance())
        board->ChangeAttentionToggle();
}
