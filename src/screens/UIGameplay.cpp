/*
 * Wires the menu button, the tabs and the missions badge to the board, and turns mission, window,
 * hero and building events into badge counts. Build creates the object tree and fills the
 * component's fields; Awake then subscribes with this as the owner, the key by which OnDestroy
 * unsubscribes. Taps run through the click handlers to OpenMenu or OpenSideMenu, which refuse
 * while the board takes no taps. Settled steps run from the board's StepComplete through
 * SetStepCount to ShowBanner, which ends that subscription. Hero and building changes are followed
 * only from OnGameLoad on.
 */
#include "screens/UIGameplay.h"

#include "board/Board.h"
#include "chests/MentorDealer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resettable.h"
#include "engine/Transform.h"
#include "foundation/Application.h"
#include "gameui/HudLook.h"
#include "heroes/BuildingsController.h"
#include "heroes/Hero.h"
#include "heroes/HeroesController.h"
#include "missions/Missions.h"
#include "missions/UISideMissions.h"
#include "screens/UISideGameplay.h"
#include "services/AdvertisementService.h"
#include "store/screens/UISideStore.h"
#include "tutorials/Tutorial.h"
#include "ui/BackManager.h"
#include "ui/BageNotificator.h"
#include "ui/FieldAttributes.h"
#include "ui/MarkedFields.h"
#include "ui/MenuManager.h"
#include "ui/PopupManager.h"
#include "ui/ScreenRegistry.h"
#include "ui/SideMenuButton.h"
#include "ui/SideMenuButtonsController.h"
#include "ui/SideMenuManager.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"
#include "ui/Window.h"
#include "ui/WindowManager.h"

#include <memory>

BRICKMOOR_SCREEN(UIGameplay, MenuRegisterAttribute(MenuID::Game, true))

using Marvolt::Brickmoor::Tutorials::Tutorial;

namespace {

// Holds the one current screen. Awake sets it and OnDestroy clears it, so Instance() gives null
// before the first Awake.
engine::Ref<UIGameplay>& Current() {
    static engine::Ref<UIGameplay> current;
    return current;
}

} // namespace

namespace {
// ChangeMenuNotificationCount's one process-wide event.
struct UIGameplayEvents {
    Marvolt::Event<int> changeMenuNotificationCount;
};
} // namespace

Marvolt::Event<int>& UIGameplay::ChangeMenuNotificationCount() {
    return engine::ProcessWide<UIGameplayEvents>().changeMenuNotificationCount;
}

UIGameplay* UIGameplay::Instance() { return Current().get(); }

void UIGameplay::DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) {
    using namespace Marvolt::UI;
    fields.Add(MenuButton, FeedbackFXAttribute(), FeedbackSoundAttribute());
    Menu::DeclareMarkedFields(fields);
}

// Needs the button fields already filled: a button that is null here is skipped and gets no
// handler later. The handlers that leave a booster's mode are added ahead of those that open
// menus, so keep the two groups in this order.
void UIGameplay::Awake() {
    Menu::Awake();
    Current() = this;
    // A tap on the menu button or a tab first leaves a booster's mode at once.
    for (TouchItem* item : {MenuButton.get(), StoreButton.get(), GameplayButton.get(), MissionsButton.get()})
        if (item)
            item->OnClick.Add(
                [] {
                    if (Board* board = Board::Instance())
                        board->AttentionCancelFast();
                },
                this);
    if (TouchItem* menu = MenuButton.get())
        menu->OnClick.Add(
            [this] {
                // The variant is read at the tap, so SetSettingsPopup and SetNormalSettings take
                // effect without touching the handlers.
                if (settingsVariant_)
                    SettingsOnClick();
                else
                    MenuButtonOnClick();
            },
            this);
    const std::pair<TouchItem*, SideMenuID> tabs[] = {{StoreButton.get(), SideMenuID::Store},
                                                      {GameplayButton.get(), SideMenuID::Gameplay},
                                                      {MissionsButton.get(), SideMenuID::Missions}};
    // The init capture copies the id into the handler, because C++17 does not let a lambda capture
    // a structured binding by its plain name.
    for (auto [item, id] : tabs)
        if (item)
            item->OnClick.Add([this, id = id] { TabOnClick(id); }, this);

    auto refresh = [this] {
        RefreshMissionsBadge();
    };
    using MissionsController = Missions::Missions;
    // Two loops are needed because the events differ in type: these pass an int and a special
    // reward, the next ones a mission, and one braced list can hold pointers of a single type
    // only.
    for (auto* event :
         {&MissionsController::SpecialRewardAvailable(), &MissionsController::SpecialRewardClaimed()})
        event->Add([refresh](int, Missions::MissionSpecialReward&) { refresh(); }, this);
    for (auto* event :
         {&MissionsController::Completed(), &MissionsController::Claimed(), &MissionsController::Finished()})
        event->Add([refresh](Missions::Mission&) { refresh(); }, this);
    WindowManager::OnClose().Add([this](WindowID) { RefreshMissionsBadge(); }, this);
    PopupManager::OnClose().Add([this](PopupID) { RefreshMissionsBadge(); }, this);

    Board::StepComplete().Add([this](const StepEventArgs&) { OnStepComplete(); }, this);
    listeningSteps_ = true;
}

// Takes this off the events that Awake, and possibly OnGameLoad, subscribed to. Their handlers
// capture this or are owned by it, so an event added in either place needs its RemoveOwner here as
// well.
void UIGameplay::OnDestroy() {
    for (TouchItem* item : {MenuButton.get(), StoreButton.get(), GameplayButton.get(), MissionsButton.get()})
        if (item)
            item->OnClick.RemoveOwner(this);
    for (auto* event :
         {&Missions::Missions::SpecialRewardAvailable(), &Missions::Missions::SpecialRewardClaimed()})
        event->RemoveOwner(this);
    for (auto* event :
         {&Missions::Missions::Completed(), &Missions::Missions::Claimed(), &Missions::Missions::Finished()})
        event->RemoveOwner(this);
    WindowManager::OnClose().RemoveOwner(this);
    PopupManager::OnClose().RemoveOwner(this);
    Board::StepComplete().RemoveOwner(this);
    Hero::NewStateChanged().RemoveOwner(this);
    // OnGameLoad may not have run, so the controller is asked for only if it exists.
    if (BuildingsController::HasInstance())
        BuildingsController::Instance().BuildingNewCountUpdated.RemoveOwner(this);
    // A newer screen may have taken the slot in its own Awake; then it must stay.
    if (Current().get() == this)
        Current() = nullptr;
    Menu::OnDestroy();
}

// Steps made during the tutorial are dropped, not saved up. If the tutorial completes after the
// 12th step, the 13th counts as 1 and the banner is due at the 42nd.
void UIGameplay::OnStepComplete() {
    if (!Tutorial::IsCompleted())
        return;
    SetStepCount(_stepCount + 1);
}

void UIGameplay::SetStepCount(int value) {
    _stepCount = value;
    // Tests for exactly 30, so a count set straight from 29 to 31 asks for nothing.
    if (_stepCount == BannerStep)
        ShowBanner();
}

void UIGameplay::ShowBanner() {
    const bool online =
        internetCheck ? internetCheck() : Marvolt::Brickmoor::App::Application::CheckInternetConnection();
    if (online) {
        bannerRequested_ = true;
        Services::AdvertisementService::Service().ShowBanner();
    }
    // The subscription ends whether or not the game was online, so after an offline 30th step the
    // later steps make no new attempt. When a step led here, this runs inside StepComplete's own
    // call of its handlers.
    if (listeningSteps_) {
        listeningSteps_ = false;
        Board::StepComplete().RemoveOwner(this);
    }
}

// Each RemoveOwner before an Add keeps a second call from leaving two handlers, which would raise
// the count twice for one change. The first count is raised before the subscriptions, so the
// badges do not wait for a change.
void UIGameplay::OnGameLoad() {
    RefreshMissionsBadge();
    CheckHeroAndBuildingsToNotificationCount();
    Hero::NewStateChanged().RemoveOwner(this);
    Hero::NewStateChanged().Add([] { CheckHeroAndBuildingsToNotificationCount(); }, this);
    BuildingsController& buildings = BuildingsController::Instance();
    buildings.BuildingNewCountUpdated.RemoveOwner(this);
    buildings.BuildingNewCountUpdated.Add([] { CheckHeroAndBuildingsToNotificationCount(); }, this);
}

void UIGameplay::OnOpen() {
    Menu::OnOpen();
    if (UISideGameplay* hud = GameplaySideMenu.get())
        hud->OnOpen();
}

void UIGameplay::OpenMenu(MenuID menuId) {
    if (!Board::CanTap) {
        engine::Log::Info("Cannot open");
        return;
    }
    Menu::OpenMenu(menuId);
}

// The exception needs a board that awaits a new game and applies to the Gameplay tab alone; the
// store and the missions still wait for CanTap.
void UIGameplay::OpenSideMenu(SideMenuID sideMenuID) {
    // Back from the store the hero choice left for, the game's tab leads to the hero choice
    // again, though taps wait for that game.
    const Board* board = Board::Instance();
    const bool backToTheHeroChoice =
        sideMenuID == SideMenuID::Gameplay && board && board->IsStartNewGameAwaiting;
    if (!Board::CanTap && !backToTheHeroChoice) {
        engine::Log::Info("Cannot open");
        return;
    }
    Menu::OpenSideMenu(sideMenuID);
}

// Taps are held after OpenMenu, since OpenMenu itself refuses while CanTap is false. The hold is
// paired with one release in the close callback; without a main menu there would be nothing to
// release it, hence the early return.
void UIGameplay::MenuButtonOnClick() {
    if (!Board::CanTap) {
        engine::Log::Info("Cannot open");
        return;
    }
    Marvolt::UI::Menu* mainMenu = MenuManager::Get(MenuID::Main);
    OpenMenu(MenuID::Main);
    // Taps wait until the main menu has closed again; without a main menu nothing opened.
    if (!mainMenu)
        return;
    Board::HoldTaps();
    mainMenu->AddOnCloseComplete([] { Board::ReleaseTaps(); });
}

// Does not go through OpenMenu, so CanTap is not tested here. The check for an already open window
// keeps a second tap from adding another hold and another callback. Preloading first yields the
// window whose closing releases the taps.
void UIGameplay::SettingsOnClick() {
    if (WindowManager::Opened() == WindowID::SettingsWindow)
        return;
    Marvolt::UI::Window* settings = WindowManager::PreloadWindow(WindowID::SettingsWindow);
    WindowManager::Open(WindowID::SettingsWindow, nullptr);
    if (!settings)
        return;
    Board::HoldTaps();
    settings->AddOnCloseComplete([] { Board::ReleaseTaps(); });
}

void UIGameplay::SetSettingsPopup() { settingsVariant_ = true; }
void UIGameplay::SetNormalSettings() { settingsVariant_ = false; }

// On the game's own tab, a tap while the board takes none is dropped without a log line. From
// another tab the tap goes on to OpenSideMenu, which tests CanTap again but lets the return to the
// hero choice through.
void UIGameplay::TabOnClick(SideMenuID id) {
    if (SideMenuManager::currentSideMenu() != SideMenuID::Gameplay || Board::CanTap)
        OpenSideMenu(id);
}

// Ignored during the tutorial and while taps are held. Otherwise the board's pending destroy is
// cancelled first, and the exit dialog opens only if BackManager has nothing left to go back to.
void UIGameplay::OnBackPressed() {
    if (!Tutorial::IsCompleted() || !Board::CanTap)
        return;
    if (Board* board = Board::Instance())
        board->DestroyCancel(nullptr);
    if (BackManager::IsEmpty())
        PopupManager::Open(PopupID::ExitDialog, nullptr);
}

void UIGameplay::HideUIForScreenshot() {
    if (TouchItem* menu = MenuButton.get())
        menu->gameObject()->SetActive(false);
    if (UISideGameplay* hud = GameplaySideMenu.get())
        hud->HideUIForScreenshot();
}

void UIGameplay::ShowUI() {
    if (TouchItem* menu = MenuButton.get())
        menu->gameObject()->SetActive(true);
    if (UISideGameplay* hud = GameplaySideMenu.get())
        hud->ShowUI();
    RefreshMissionsBadge();
}

// The badge may be null, as Build finds it only when the tab bar has a missions tab. With three
// notifications it shows "3"; with none it is hidden rather than showing "0".
void UIGameplay::RefreshMissionsBadge() {
    BageNotificator* badge = MissionsBadge.get();
    if (!badge)
        return;
    if (Missions::Missions::HasNotifications())
        badge->ShowWithText(std::to_string(Missions::Missions::NotificationsCount()));
    else
        badge->SetShow(false);
}

// Counts heroes, not reasons: one that is both new and upgradable adds 1. Null entries are
// skipped.
int UIGameplay::CheckHeroNotificationCount() {
    int count = 0;
    for (const std::shared_ptr<Hero>& hero : HeroesController::Instance().AllHeroes())
        if (hero && (hero->NewCanUpgrade() || hero->IsNew()))
            ++count;
    return count;
}

// A finished but unclaimed mission for collecting the buildings adds 1, so 3 new buildings and
// that reward give 4.
int UIGameplay::CheckNewBuildingsCount() {
    // The pack is read only once the reward can be due.
    const int reward = Missions::MissionsPack::MissionCollectAllBuildingsComplete() &&
                               !Missions::Missions::MissionsPack().MissionCollectAllBuildingsClaimed()
                           ? 1
                           : 0;
    return BuildingsController::Instance().GetNewBuildingsCount() + reward;
}

// Recounts from scratch and sends the sum, not a difference: 2 heroes and a buildings' count of 4
// raise 6.
void UIGameplay::CheckHeroAndBuildingsToNotificationCount() {
    ChangeMenuNotificationCount().SafeInvoke(CheckHeroNotificationCount() + CheckNewBuildingsCount());
}

UIGameplay* UIGameplay::Build(engine::Transform* parent) {
    using namespace Marvolt::UI::TemplateParts;
    auto* root = engine::GameObject::Create("UIGameplay", parent, false);
    auto* menuButton = Child(root, "MenuButton", HudLook::MenuButtonAt);
    HudLook::Picture(menuButton, HudLook::MenuButton, HudLook::PanelOrder);
    TouchItem* menuItem = TouchArea(menuButton, {HudLook::MenuButtonSize, HudLook::MenuButtonSize});

    // The side menus stand side by side, the HUD in the middle; the slides move them.
    auto* strip = Child(root, "SideMenus");
    // The store stands 10.8 units left of the HUD and the missions 10.8 units right of it.
    UISideGameplay* hud = UISideGameplay::Build(strip->transform());
    auto* store = Marvolt::Brickmoor::UI::UISideStore::Build(strip->transform(), -10.8f);
    auto* missions = UISideMissions::Build(strip->transform(), 10.8f);

    // The dealer peeks in over the board and the HUD, under the tab bar.
    MentorDealer::Build(root->transform());
    engine::GameObject* bar = SideMenuButtonsController::Build(root->transform());
    auto* tabs = bar->GetComponent<SideMenuButtonsController>();

    // The component is added and filled while the root is still inactive, because Awake reads
    // these buttons to subscribe to them.
    auto* game = root->AddComponent<UIGameplay>();
    game->MenuButton = menuItem;
    game->GameplaySideMenu = hud;
    game->StoreSideMenu = store;
    game->MissionsSideMenu = missions;
    if (tabs) {
        // A missing tab leaves its button null, which Awake and OnDestroy skip.
        game->StoreButton = tabs->store ? tabs->store->UiItem.get() : nullptr;
        game->GameplayButton = tabs->gameplay ? tabs->gameplay->UiItem.get() : nullptr;
        game->MissionsButton = tabs->missions ? tabs->missions->UiItem.get() : nullptr;
        if (tabs->missions)
            game->MissionsBadge = tabs->missions->gameObject()->GetComponentInChildren<BageNotificator>(true);
    }
    bar->SetActive(true);
    return game;
}
