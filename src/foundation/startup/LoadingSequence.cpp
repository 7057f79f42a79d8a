#include "foundation/startup/LoadingSequence.h"

#include "engine/Screen.h"
#include "foundation/Loading.h"
#include "tutorials/Tutorial.h"

namespace Marvolt::Brickmoor::Loading {

void LoadingSequence::CheckAspectRatio() {
    const bool tall = Loading::IsTallScreen(engine::Screen::width(), engine::Screen::height());
    Tutorials::Tutorial::Instance().IsSabre = tall;
    if (tall)
        Loading::OnSabreAspectRatio();
}

} // namespace Marvolt::Brickmoor::Loading
