#include "foundation/startup/PoolTemplates.h"

#include "board/BoardTemplates.h"
#include "screens/BoosterDialogTemplates.h"
#include "screens/MentorPopups.h"
#include "store/CurrencyTemplates.h"
#include "store/ExpendedTemplates.h"
#include "store/MembershipPositive.h"
#include "store/OneTimeOfferWindow.h"
#include "tutorials/ConsumableTutorialWindow.h"

namespace Marvolt::Brickmoor::Startup {

void RegisterPoolTemplates() {
    BoardTemplates::Register();
    MentorPopups::Register();
    CurrencyTemplates::Register();
    BoosterDialogTemplates::Register();
    ConsumableTutorialWindow::Register();
    ExpendedTemplates::Register();
    MembershipPositive::Register();
    OneTimeOfferWindow::Register();
}

} // namespace Marvolt::Brickmoor::Startup
