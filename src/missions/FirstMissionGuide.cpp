/*
 * Leads the player to the missions screen through a chain of event handlers, most of which drop
 * their own subscription before the next step. A game start leads to the first monolog, at once or
 * when a mission completes; closing it puts the spotlight on the missions button, opening that
 * screen brings the second monolog, and returning to gameplay ends the lesson.
 * IsEasyMissionCompleted keeps the lesson from starting again.
 */
#include "missions/FirstMissionGuide.h"

#include "missions/Missions.h"

#include "board/Board.h"
#include "services/AnalyticsCollector.h"
#include "tournament/Tournament.h"
#include "tutorials/Finger.h"
#include "tutorials/Tutorial.h"

#include "foundation/LayerHelper.h"
#include "gameui/ScreenAnswers.h"
#include "localization/Texts.h"
#include "ui/Blur.h"
#include "ui/MonologData.h"
#include "ui/PopupManager.h"
#include "ui/SideMenuButton.h"
#include "ui/SideMenuButtonsController.h"
#include "ui/SideMenuManager.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Resettable.h"

namespace Missions::FirstMissionGuide {

namespace {

using Marvolt::Brickmoor::Tutorials::Tutorial;
// The guided flow as the analytics name it.
constexpr const char* PushToMissions = "PushToMissions";

struct Guide {
    bool waitingForGame = false;
};

Guide& TheGuide() { return engine::ProcessWide<Guide>(); }
// The handlers are free functions without an object, so the address of the one Guide identifies
// their subscriptions. RemoveOwner with it drops whatever the guide has added to that event.
const void* Owner() { return &TheGuide(); }

Services::AnalyticsCollector& Analytics() { return Services::AnalyticsCollector::Instance(); }

void OnGameStart();
void OpenFirstMonolog();
void OnFirstMonologClosed();
void OnOpening(SideMenuID id);
void OnOpenSideMenu(SideMenuID id);
void OnBackToBoard(SideMenuID id);

// The flag keeps a second call from subscribing OnGameStart twice; OnGameStart clears it once its
// handler is removed.
void WaitForGame() {
    Guide& guide = TheGuide();
    if (guide.waitingForGame)
        return;
    guide.waitingForGame = true;
    Board::GameStart().Add([](Board&, const GameStartEventArgs&) { OnGameStart(); }, Owner());
}

void OpenMonolog(const char* key, std::function<void()> onClose) {
    auto monolog = std::make_shared<Marvolt::UI::MonologData>(Marvolt::Localization::Texts::GetTextByKey(key),
                                                              MentorEmotion::Cunning);
    monolog->OnClose = std::move(onClose);
    PopupManager::Open(PopupID::Monolog, std::make_shared<Marvolt::UI::ViewParam>(monolog));
}

// The tab bar and the hint banner above the blur (Popup), or back (Default); the board
// behind the blocking collider; the store tab closed.
void Spotlight(bool on) {
    const int layer = on ? Marvolt::LayerHelper::Popup() : Marvolt::LayerHelper::Default();
    ScreenAnswers& screens = ScreenAnswers::Current();
    screens.SetHudBlockingCollider(on);
    if (SideMenuButtonsController* bar = SideMenuButtonsController::Instance()) {
        if (SideMenuButton* store = bar->StoreButton())
            if (TouchItem* item = store->UiItem.get())
                if (engine::BoxCollider* collider = item->ItemCollider())
                    collider->SetEnabled(!on);
        Marvolt::LayerHelper::SetLayerRecursively(bar->gameObject(), layer);
    }
    if (engine::GameObject* banner = screens.InfoBannerObject())
        Marvolt::LayerHelper::SetLayerRecursively(banner, layer);
}

void OnGameStart() {
    Guide& guide = TheGuide();
    Board::GameStart().RemoveOwner(Owner());
    guide.waitingForGame = false;
    if (Tutorial::IsEasyMissionCompleted())
        return;
    // The lesson is put off to the next game start. waitingForGame must already be false here, or
    // WaitForGame would return without subscribing.
    if (Tournament::Instance().IsTournamentEnded()) {
        WaitForGame();
        return;
    }
    // With an unclaimed mission at hand there is no need to wait for the next Completed event.
    if (::Missions::Missions::HasNotClaimed()) {
        OpenFirstMonolog();
        return;
    }
    ::Missions::Missions::Completed().RemoveOwner(Owner());
    ::Missions::Missions::Completed().Add([](Mission&) { OpenFirstMonolog(); }, Owner());
}

void OpenFirstMonolog() {
    ::Missions::Missions::Completed().RemoveOwner(Owner());
    // Checked again because the flag may have changed between the subscription and the mission's
    // completion.
    if (Tutorial::IsEasyMissionCompleted())
        return;
    Tutorial::SetIsMissionTutorialInProgress(true);
    Analytics().PushEventStart(PushToMissions);
    OpenMonolog("tutorial_missionCompleted_1", &OnFirstMonologClosed);
}

void OnFirstMonologClosed() {
    // Taps matter only on the gameplay screen; on another screen the lesson goes on whatever
    // CanTap says. Giving up leaves IsEasyMissionCompleted untouched, and no handler is added.
    if (SideMenuManager::currentSideMenu() == SideMenuID::Gameplay && !Board::CanTap) {
        // The board is busy: the lesson waits for the next launch, and lets the others go on.
        Tutorial::SetIsMissionTutorialInProgress(false);
        engine::Log::Info("The first-mission lesson waits for the next launch: the board is busy");
        return;
    }
    if (Marvolt::UI::Blur* blur = Marvolt::UI::Blur::Scene())
        blur->FadeInElastic(1);
    Tutorial::Load();
    if (auto* finger = Tutorial::Instance().Finger.get())
        if (SideMenuButtonsController* bar = SideMenuButtonsController::Instance())
            if (SideMenuButton* missions = bar->MissionsButton())
                finger->ShowSideMenu(missions->transform()->position(), Marvolt::LayerHelper::Popup());
    Spotlight(true);
    // Removing first leaves one handler per event should this step run again; a second one would
    // send the analytics steps twice.
    SideMenuManager::OnOpening().RemoveOwner(Owner());
    SideMenuManager::OnOpenSideMenu().RemoveOwner(Owner());
    SideMenuManager::OnOpening().Add(&OnOpening, Owner());
    SideMenuManager::OnOpenSideMenu().Add(&OnOpenSideMenu, Owner());
}

// Takes the highlight away as the missions screen starts to open; OnOpenSideMenu handles the
// second event and brings the monolog. Other screens leave the subscription and the spotlight in
// place.
void OnOpening(SideMenuID id) {
    if (id != SideMenuID::Missions)
        return;
    SideMenuManager::OnOpening().RemoveOwner(Owner());
    Analytics().PushEventStep(PushToMissions, 1);
    if (auto* finger = Tutorial::Instance().Finger.get())
        finger->Hide();
    Spotlight(false);
    if (Marvolt::UI::Blur* blur = Marvolt::UI::Blur::Scene())
        blur->FadeOutElastic(nullptr);
}

void OnOpenSideMenu(SideMenuID id) {
    if (id != SideMenuID::Missions)
        return;
    // Must come before the Add at the end: both use the same event and owner, so a later removal
    // would drop OnBackToBoard too.
    SideMenuManager::OnOpenSideMenu().RemoveOwner(Owner());
    Analytics().PushEventStep(PushToMissions, 2);
    OpenMonolog("tutorial_missionCompleted_2", [] { Analytics().PushEventFinish(PushToMissions); });
    // Set without waiting for the monolog to close, so from here on OnGameStart no longer begins
    // the lesson.
    Tutorial::SetIsEasyMissionCompleted(true);
    SideMenuManager::OnOpenSideMenu().Add(&OnBackToBoard, Owner());
}

// Stays subscribed through visits to other screens, so the lesson ends on the first return to
// gameplay, whatever the route. The progress flag is cleared before the event is raised, so its
// listeners already see the lesson as over.
void OnBackToBoard(SideMenuID id) {
    if (id != SideMenuID::Gameplay)
        return;
    SideMenuManager::OnOpenSideMenu().RemoveOwner(Owner());
    Tutorial::SetIsMissionTutorialInProgress(false);
    Tutorial::MissionTutorialCompleted().SafeInvoke();
}

} // namespace

void Start() { WaitForGame(); }

} // namespace Missions::FirstMissionGuide
