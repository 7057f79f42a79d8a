#include "foundation/startup/GameHooks.h"

#include "engine/Resettable.h"
#include "foundation/Application.h"
#include "foundation/FadeScreen.h"
#include "foundation/MainThreadHelper.h"
#include "foundation/Storage.h"
#include "foundation/startup/Settings.h"
#include "localization/Texts.h"
#include "screens/BoosterDialogRules.h"
#include "screens/InfoBanner.h"
#include "screens/PlayerSwitches.h"
#include "services/Facebook.h"
#include "tutorials/Tutorial.h"
#include "ui/BackManager.h"
#include "ui/LayoutSignals.h"
#include "ui/MonologData.h"
#include "ui/PopupManager.h"
#include "ui/ViewParam.h"

#include <atomic>

namespace Marvolt::Brickmoor::Startup {

namespace {

// Whether the player was told in this run that the game cannot be saved.
std::atomic<bool> toldCannotSave{false};

// A save file could not be written (on the writer thread): the mentor says so, once a run.
void TellCannotSave(const std::string&) {
    if (toldCannotSave.exchange(true))
        return;
    MainThreadHelper::Run([] {
        auto monolog = std::make_shared<UI::MonologData>(Localization::Texts::Monolog_cannot_save(),
                                                         MentorEmotion::Panic);
        PopupManager::Open(PopupID::Monolog, std::make_shared<UI::ViewParam>(monolog));
    });
}

} // namespace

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
    UI::LayoutSignals::BannerShowed = [] {
        const InfoBanner* banner = InfoBanner::Instance();
        return banner && banner->BannerShowed();
    };
    BackManager::IsTutorialCompleted = [] {
        return Tutorials::Tutorial::IsCompleted();
    };
    BackManager::ListenToBackKey();
    BoosterDialogRules::ShowDialog = [] {
        return Settings::Instance().ShowDialog();
    };
    BoosterDialogRules::SetShowDialog = [](bool value) {
        Settings::Instance().SetShowDialog(value);
    };
    BoosterDialogRules::IsShuffleDialogSkipped = [] {
        return Settings::Instance().IsShuffleDialogSkipped();
    };
    BoosterDialogRules::IsChangeDialogSkipped = [] {
        return Settings::Instance().IsChangeDialogSkipped();
    };
    BoosterDialogRules::IsDestroyDialogSkipped = [] {
        return Settings::Instance().IsDestroyDialogSkipped();
    };
    PlayerSwitches::MuteSound = [] {
        return Settings::MuteSound();
    };
    PlayerSwitches::SetMuteSound = [](bool value) {
        Settings::SetMuteSound(value);
    };
    PlayerSwitches::MuteMusic = [] {
        return Settings::MuteMusic();
    };
    PlayerSwitches::SetMuteMusic = [](bool value) {
        Settings::SetMuteMusic(value);
    };
    PlayerSwitches::IsShowMentorAll = [] {
        return Settings::Instance().IsShowMentorAll();
    };
    PlayerSwitches::SetIsShowMentorAll = [](bool switchedOff) {
        Settings::Instance().SetIsShowMentorAll(switchedOff);
    };
    PlayerSwitches::ShowWindowRateMe = [] {
        return Settings::Instance().ShowWindowRateMe();
    };
    PlayerSwitches::SetShowWindowRateMe = [](bool value) {
        Settings::Instance().SetShowWindowRateMe(value);
    };
    toldCannotSave = false;
    Storage::SetWriteFailureHandler(&TellCannotSave);
    engine::Resettable::Register([] {
        Storage::SetWriteFailureHandler({});
        toldCannotSave = false;
        PlayerSwitches::MuteSound = nullptr;
        PlayerSwitches::SetMuteSound = nullptr;
        PlayerSwitches::MuteMusic = nullptr;
        PlayerSwitches::SetMuteMusic = nullptr;
        PlayerSwitches::IsShowMentorAll = nullptr;
        PlayerSwitches::SetIsShowMentorAll = nullptr;
        PlayerSwitches::ShowWindowRateMe = nullptr;
        PlayerSwitches::SetShowWindowRateMe = nullptr;
        BoosterDialogRules::ShowDialog = nullptr;
        BoosterDialogRules::SetShowDialog = nullptr;
        BoosterDialogRules::IsShuffleDialogSkipped = nullptr;
        BoosterDialogRules::IsChangeDialogSkipped = nullptr;
        BoosterDialogRules::IsDestroyDialogSkipped = nullptr;
        FadeScreen::SkipFadeWithAction = nullptr;
        App::Application::ReportActivation = nullptr;
        UI::LayoutSignals::IsSabre = nullptr;
        UI::LayoutSignals::BannerShowed = nullptr;
        BackManager::IsTutorialCompleted = nullptr;
    });
}

} // namespace Marvolt::Brickmoor::Startup
