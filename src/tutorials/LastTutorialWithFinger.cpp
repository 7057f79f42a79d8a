/*
 * Starts the level by running the installed script, or opens the hero choice window when none is
 * installed.
 */
#include "tutorials/LastTutorialWithFinger.h"

#include "engine/Log.h"
#include "engine/Resettable.h"
#include "ui/WindowManager.h"

namespace Marvolt::Brickmoor::Tutorials {

// A virtual call in a constructor reaches this class's own Load; an override in a derived class
// would not run here.
LastTutorialWithFinger::LastTutorialWithFinger() { Load(); }

std::function<void(LastTutorialWithFinger&)>& LastTutorialWithFinger::Script() {
    return engine::ProcessWide<std::function<void(LastTutorialWithFinger&)>>();
}

void LastTutorialWithFinger::Start() {
    if (auto& script = Script()) {
        script(*this);
        return;
    }
    engine::Log::Info("The last tutorial level has no script here: the hero choice opens");
    WindowManager::Open(WindowID::HeroChoose, std::make_shared<Marvolt::UI::ViewParam>());
}

} // namespace Marvolt::Brickmoor::Tutorials
