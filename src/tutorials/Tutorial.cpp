#include "tutorials/Tutorial.h"

namespace Marvolt::Brickmoor::Tutorials {

Tutorial::Tutorial() = default;

} // namespace Marvolt::Brickmoor::Tutorials
