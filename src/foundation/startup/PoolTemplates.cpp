#include "foundation/startup/PoolTemplates.h"

#include "board/BoardTemplates.h"
#include "screens/MentorPopups.h"

namespace Marvolt::Brickmoor::Startup {

void RegisterPoolTemplates() {
    BoardTemplates::Register();
    MentorPopups::Register();
}

} // namespace Marvolt::Brickmoor::Startup
