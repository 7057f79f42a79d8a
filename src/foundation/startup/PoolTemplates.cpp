/*
 * Registers the scene templates of the screens, popups, windows, cards and board with the object
 * pool. Most subsystems do this in a Register function of their own; the rest are registered here
 * directly, as a name paired with a pointer to a builder function. A template is later found by
 * its name, which is how LoadingSequence::LoadObject gets the window and popup frames. No result
 * is checked here, so a missing template is noticed only when something asks for it.
 */
#include "foundation/startup/PoolTemplates.h"

#include "board/BoardTemplates.h"
#include "chests/AdditionalChestPopup.h"
#include "chests/BackHomeRewardWindow.h"
#include "chests/ChestPopup.h"
#include "chests/DailyRewardWindow.h"
#include "chests/LeagueBonusHeroPopUp.h"
#include "chests/MentorDealerWindow.h"
#include "chests/MovieRewardWindow.h"
#include "chests/MovieWindow.h"
#include "chests/PushRewardWindow.h"
#include "chests/RouletteWindow.h"
#include "foundation/PoolObjects.h"
#include "foundation/startup/GameScene.h"
#include "heroes/BuildCard.h"
#include "heroes/HeroTemplates.h"
#include "heroes/UIBuildings.h"
#include "screens/BoosterDialogTemplates.h"
#include "screens/ExitDialogPopup.h"
#include "screens/GameOverDialog.h"
#include "screens/LeagueDescription.h"
#include "screens/MentorPopups.h"
#include "screens/NewHighBuilding.h"
#include "screens/SettingsWindow.h"
#include "screens/UICheats.h"
#include "screens/UICredits.h"
#include "screens/UIGameOverResults.h"
#include "screens/UILanguage.h"
#include "screens/UIRateMe.h"
#include "screens/UpdateDialog.h"
#include "services/NotificateMeWindow.h"
#include "services/VideoAdsPopup.h"
#include "store/CurrencyTemplates.h"
#include "store/ExpendedTemplates.h"
#include "store/MembershipPositive.h"
#include "store/OneTimeOfferWindow.h"
#include "store/SpecialOfferViews.h"
#include "store/screens/ProposeStore.h"
#include "store/screens/SpecialOfferWindow.h"
#include "store/screens/StoreFreeHeroView.h"
#include "store/screens/StoreHeroView.h"
#include "store/screens/StorePanelHeroView.h"
#include "tournament/LeaderboardRows.h"
#include "tournament/LeagueMap.h"
#include "tournament/ResetWindow.h"
#include "tournament/TournamentResultWindow.h"
#include "tournament/WindowCurrentTournamentInfo.h"
#include "tutorials/ConsumableTutorialWindow.h"
#include "tutorials/NewComics.h"
#include "tutorials/TutorialWindow.h"
#include "ui/ScreenFrames.h"

namespace Marvolt::Brickmoor::Startup {

using Marvolt::PoolObjects;

// A new subsystem with templates needs a line here, run before the pool asset is read. Without it
// the lookup by name finds no template, and LoadObject, for one, logs a warning and returns null.
void RegisterPoolTemplates() {
    BoardTemplates::Register();
    MentorPopups::Register();
    CurrencyTemplates::Register();
    BoosterDialogTemplates::Register();
    ConsumableTutorialWindow::Register();
    Tutorials::TutorialWindow::Register();
    ExpendedTemplates::Register();
    GameOverDialog::Register();
    MembershipPositive::Register();
    OneTimeOfferWindow::Register();
    ProposeStore::Register();
    StoreSystem::SpecialOfferWindow::Register();
    StoreSystem::SpecialOfferViews::Register();
    StoreSystem::StoreHeroView::Register();
    StoreSystem::StoreFreeHeroView::Register();
    StoreSystem::StorePanelHeroView::Register();
    BuildCard::Register();
    UIBuildings::Register();
    // The loading routine asks for these two frames by the last part of its paths,
    // GUI/Windows/BackgroundWindow and GUI/Popups/BackgroundPopup, so the names here and there
    // must stay the same, letter for letter.
    PoolObjects::RegisterTemplate("BackgroundWindow", &Marvolt::UI::ScreenFrames::BuildWindowFrame);
    PoolObjects::RegisterTemplate("BackgroundPopup", &Marvolt::UI::ScreenFrames::BuildPopupFrame);
    PoolObjects::RegisterTemplate("Dialog", &Marvolt::UI::ScreenFrames::BuildDialog);
    // The name comes from the class's own constant, which the splash also gives to the copy it
    // opens. If the pool has no comics, the first start goes on without them.
    PoolObjects::RegisterTemplate(Tutorials::NewComics::TemplateName, &Tutorials::NewComics::Build);
    HeroTemplates::Register();
    SettingsWindow::Register();
    UILanguage::Register();
    UIRateMe::Register();
    UICheats::Register();
    UI::UICredits::Register();
    LeagueDescription::Register();
    UpdateDialog::Register();
    ExitDialogPopup::Register();
    Services::VideoAdsPopup::Register();
    Services::NotificateMeWindow::Register();
    NewHighBuilding::Register();
    ChestPopup::Register();
    AdditionalChestPopup::Register();
    MentorDealerWindow::Register();
    LeagueBonusHeroPopUp::Register();
    RouletteWindow::Register();
    DailyRewardWindow::Register();
    BackHomeRewardWindow::Register();
    MovieWindow::Register();
    MovieRewardWindow::Register();
    LeaderboardRows::Register();
    ResetWindow::Register();
    LeagueMap::Register();
    PushRewardWindow::Register();
    // This template and the next take their names from their classes' constants, so each name is
    // spelt in one place.
    PoolObjects::RegisterTemplate(UIGameOverResults::TemplateName, &UIGameOverResults::BuildTemplate);
    PoolObjects::RegisterTemplate(TournamentResultWindow::TemplateName,
                                  &TournamentResultWindow::BuildTemplate);
    WindowCurrentTournamentInfo::Register();
}

} // namespace Marvolt::Brickmoor::Startup
