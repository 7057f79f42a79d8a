#include "tutorials/LastTutorialWithFinger.h"

#include "ui/WindowManager.h"

namespace Marvolt::Brickmoor::Tutorials {

void LastTutorialWithFinger::Start() {
    WindowManager::Open(WindowID::HeroChoose, std::make_shared<Marvolt::UI::ViewParam>());
}

} // namespace Marvolt::Brickmoor::Tutorials
