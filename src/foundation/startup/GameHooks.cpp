#include "foundation/startup/GameHooks.h"

#include "engine/Resettable.h"
#include "foundation/Application.h"
#include "foundation/FadeScreen.h"
#include "services/Facebook.h"
#include "tutorials/Tutorial.h"
#include "ui/BackManager.h"
#include "ui/LayoutSignals.h"

namespace Marvolt::Brickmoor::Startup {

void InstallGameHooks() {
    FadeScreen::SkipFadeWithAction = [] {
        return Tutorials::Tutorial::Instance().SwipeCompleted();
    };
    App::Application::ReportActivation = [] {
        Facebook::ActivateApp();
    };
    UI::LayoutSignals::IsSabre = [] {
        return Tutorials::Tutorial::Instance().IsSabre;
    };
    BackManager::IsTutorialCompleted = [] {
        return Tutorials::Tutorial::IsCompleted();
    };
    BackManager::ListenToBackKey();
    engine::Resettable::Register([] {
        FadeScreen::SkipFadeWithAction = nullptr;
        App::Application::ReportActivation = nullptr;
        UI::LayoutSignals::IsSabre = nullptr;
        BackManager::IsTutorialCompleted = nullptr;
    });
}

} // namespace Marvolt::Brickmoor::Startup
