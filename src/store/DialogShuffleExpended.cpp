/*
 * Describes the Shuffle booster to the shared expended dialog in one constant record, with prices
 * read from RemoteData at each call. On receipt it goes through the current ScreenAnswers and does
 * not touch the board itself.
 */
#include "store/DialogShuffleExpended.h"

#include "board/SessionController.h"
#include "foundation/RemoteData.h"
#include "gameui/ScreenAnswers.h"
#include "store/ConsumableButton.h"
#include "ui/ScreenRegistry.h"

BRICKMOOR_SCREEN(DialogShuffleExpended, PopupRegisterAttribute(PopupID::DialogShuffleExpended))

const ExpendedBooster DialogShuffleExpended::Traits = {
    PopupID::DialogShuffleExpended,
    ConsumableType::Shuffle,
    "shuffle",
    "shuffle",
    "BuyShuffle",
    "buyShuffle {0}",
    [] { return static_cast<int>(Marvolt::RemoteData::shuffleCost1); },
    [] { return static_cast<int>(Marvolt::RemoteData::shuffleCost3); },
    &SessionController::CanShowVideoForUseShuffle,
    &SessionController::ShowVideoForUseShuffle,
    true,
    true,
};

// The place of use is set first, so code run by UsingShuffle already sees it.
void DialogShuffleExpended::UseReceived() {
    ConsumableButton::LastPlaceOfUse = ConsumableLastPlaceOfUse::ConsumableExpended;
    ScreenAnswers::Current().UsingShuffle();
}
