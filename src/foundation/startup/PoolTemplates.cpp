#include "foundation/startup/PoolTemplates.h"

#include "board/BoardTemplates.h"

namespace Marvolt::Brickmoor::Startup {

void RegisterPoolTemplates() { BoardTemplates::Register(); }

} // namespace Marvolt::Brickmoor::Startup
