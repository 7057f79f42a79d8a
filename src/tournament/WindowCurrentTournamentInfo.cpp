/*
 * Ties the league table's window to the events of the tournament, the leaderboard and the board.
 * Awake subscribes once for the window's lifetime, while Open, OnOpen and OnClose handle a single
 * visit. Two flags carry state between visits: the static IsGameOver marks a visit that follows a
 * game, and _tabGlobalButtonClicked marks a player who left for the league description or the map,
 * so that OnClose skips the game-over steps and the next Open keeps IsGameOver. BuildTemplate
 * makes the object tree and fills the references through which the other methods reach the tab,
 * its plates and the buttons.
 */
#include "tournament/WindowCurrentTournamentInfo.h"

#include "board/Board.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Rendering.h"
#include "engine/Transform.h"
#include "foundation/Application.h"
#include "foundation/PoolObjects.h"
#include "services/AdvertisementService.h"
#include "services/Advertisements.h"
#include "text/Text.h"
#include "tournament/LeaderboardGroupHeaderView.h"
#include "tournament/LeaderboardHeaderListView.h"
#include "tournament/PromouteLeagueDescription.h"
#include "tournament/RestLeaderboard.h"
#include "tournament/TabGlobalItemView.h"
#include "tournament/TabView.h"
#include "tournament/Tournament.h"
#include "tournament/TournamentTimerView.h"
#include "tutorials/Tutorial.h"
#include "ui/BackManager.h"
#include "ui/ListView.h"
#include "ui/LoadingIndicator.h"
#include "ui/NoConnectIndicator.h"
#include "ui/PopupManager.h"
#include "ui/ScreenFrames.h"
#include "ui/ScreenRegistry.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"
#include "ui/WindowContent.h"
#include "ui/WindowManager.h"

#include <chrono>
#include <utility>

using Marvolt::Brickmoor::Tutorials::Tutorial;

BRICKMOOR_SCREEN(WindowCurrentTournamentInfo, WindowRegisterAttribute(WindowID::TournamentCurrentInfo))

namespace {

// Does nothing for a null part, and calls SetActive only when the state really changes.
void SetShown(engine::GameObject* part, bool shown) {
    if (part && part->activeSelf() != shown)
        part->SetActive(shown);
}

} // namespace

void WindowCurrentTournamentInfo::Awake() {
    Window::Awake();
    // A repeated Awake stops here; without the guard each handler below would be added again and
    // one click would run it twice.
    if (_created)
        return;
    _created = true;
    ContinueButton = _continueButton;
    if (TouchItem* button = _continueButton.get())
        button->OnClick.Add([this] { ContinueButtonOnClick(); }, this);
    if (TouchItem* button = _removeHourButton.get())
        button->OnClick.Add([this] { RemoveHourButtonClicked(); }, this);
    if (TouchItem* button = InfoButton.get())
        button->OnClick.Add([this] { InfoButtonOnClick(); }, this);
    // The leading :: is needed: inside this class the plain name TabView means the member
    // function, not the type.
    if (::TabView* tabs = _tabView.get())
        tabs->Initialize(this);
    Tournament::Complete().Add([this](uint32_t rank) { TournamentOnComplete(rank); }, this);
    RestLeaderboard::Instance().LeagueChanged.Add([this] { LeagueChanged(); }, this);
    // A league reset drops the mark of having left for the description or map, so the next Open
    // reads "gameOver" from its own parameter again.
    RestLeaderboard::Instance().ResetComplete.Add([this] { _tabGlobalButtonClicked = false; }, this);
    // These two handlers record how the last game ended: false for a finished game, true for a
    // manual reset. OnClose hands the value to the interstitial.
    Board::GameFinished().Add([this](const GameOverEventArgs&) { _gameRestarted = false; }, this);
    Board::ResetGameManually().Add([this](const GameOverEventArgs&) { _gameRestarted = true; }, this);
    // BuildTemplate leaves this button inactive; it is switched on here only when the application
    // reports cheats as enabled.
    if (auto* app = Marvolt::Brickmoor::App::Application::Instance(); app && app->CheatsEnabled())
        if (TouchItem* button = _removeHourButton.get())
            SetShown(button->gameObject(), true);
    InitPromoutePlate();
}

void WindowCurrentTournamentInfo::OnDestroy() {
    Tournament::Complete().RemoveOwner(this);
    // Instance() is asked for only while the leaderboard exists, as it may be gone before this
    // window at shutdown.
    if (RestLeaderboard::HasInstance()) {
        RestLeaderboard::Instance().LeagueChanged.RemoveOwner(this);
        RestLeaderboard::Instance().ResetComplete.RemoveOwner(this);
    }
    Board::GameFinished().RemoveOwner(this);
    Board::ResetGameManually().RemoveOwner(this);
    // These two are not added in Awake but by TournamentOnComplete, as one-time handlers. If the
    // window is destroyed while one is still waiting, it must go too, since it captures this.
    WindowManager::OnClose().RemoveOwner(this);
    PopupManager::OnCloseComplete().RemoveOwner(this);
    // The static reference is cleared only if it still points to this window's button, so a button
    // set by another instance is kept.
    if (ContinueButton.get() == _continueButton.get())
        ContinueButton = nullptr;
    Window::OnDestroy();
}

bool WindowCurrentTournamentInfo::CanCloseOpen() const {
    const ::TabView* tabs = _tabView.get();
    // A window without a tab view counts as closable; otherwise the tab view decides.
    return !tabs || tabs->IsCanClose();
}

bool WindowCurrentTournamentInfo::GlobalTabLoading() const {
    const ::TabView* tabs = _tabView.get();
    const TabGlobalItemView* tab = tabs ? tabs->TabGlobal() : nullptr;
    return tab && tab->IsLoadingInProgress();
}

void WindowCurrentTournamentInfo::Open(Marvolt::UI::ViewParamPtr viewParam) {
    if (WindowContent)
        if (auto* settings = WindowContent->Settings())
            settings->SetReward();
    SetShown(InfoBadge.get(), true);
    // On the way back from the description or the map the old IsGameOver stands, whatever the
    // parameter holds. On a plain opening a null parameter or a missing key gives false; the order
    // of the checks keeps Get from being reached in those cases.
    if (!_tabGlobalButtonClicked)
        IsGameOver = viewParam && viewParam->ContainsKey("gameOver") && viewParam->Get<bool>("gameOver");
    // Cleared after it was used above, so that closing this visit counts as a real close unless
    // the player leaves for the description or map again.
    _tabGlobalButtonClicked = false;
    Window::Open(std::move(viewParam));
    if (::TabView* tabs = _tabView.get())
        if (TabGlobalItemView* tab = tabs->TabGlobal()) {
            // The countdown needs both the tutorial's gift to have been given and a connection; it
            // is decided anew at each Open.
            if (Tutorial::IsGiftGiven() && Marvolt::Brickmoor::App::Application::CheckInternetConnection())
                tab->ShowTimerView();
            else
                tab->HideTimerView();
        }
    FillLeaguePlate();
}

void WindowCurrentTournamentInfo::FillLeaguePlate() {
    if (::TabView* tabs = _tabView.get())
        if (TabGlobalItemView* tab = tabs->TabGlobal())
            if (LeaderboardHeaderListView* plate = tab->LeaderBoardHeader())
                plate->InitLeague(RestLeaderboard::Instance().GetNowLeagueTypeValue());
}

void WindowCurrentTournamentInfo::OnOpen() {
    Window::OnOpen();
    // The tournament may have ended while the window was closed, when TournamentOnComplete ignores
    // the event. The same path is taken here; the 0 has no meaning, as the rank parameter is not
    // used.
    if (Tournament::Instance().IsTournamentEnded()) {
        TournamentOnComplete(0);
        return;
    }
    // These handlers are keyed by the flag's address instead of this. OnClose can then remove them
    // alone, while the info button's handler from Awake, keyed by this, stays for the next visit.
    auto left = [this] {
        TabGlobalButtonClicked();
    };
    if (TouchItem* info = InfoButton.get())
        info->OnClick.Add(left, &_tabGlobalButtonClicked);
    if (::TabView* tabs = _tabView.get())
        if (TabGlobalItemView* tab = tabs->TabGlobal())
            if (LeaderboardHeaderListView* plate = tab->LeaderBoardHeader())
                if (TouchItem* map = plate->MapButton.get())
                    map->OnClick.Add(left, &_tabGlobalButtonClicked);
}

void WindowCurrentTournamentInfo::TabGlobalButtonClicked() {
    // InfoButtonOnClick refuses to open the description while the table loads, so such a click
    // must not count as leaving either; otherwise the next close would skip the interstitial and
    // the board's clearing.
    if (!GlobalTabLoading())
        _tabGlobalButtonClicked = true;
}

void WindowCurrentTournamentInfo::InfoButtonOnClick() {
    if (!GlobalTabLoading())
        WindowManager::Open(WindowID::LeagueDescription, nullptr);
}

void WindowCurrentTournamentInfo::ContinueButtonOnClick() {
    if (CanCloseOpen())
        BackManager::Back();
}

void WindowCurrentTournamentInfo::OnClose() {
    if (TouchItem* info = InfoButton.get())
        info->OnClick.RemoveOwner(&_tabGlobalButtonClicked);
    if (::TabView* tabs = _tabView.get())
        if (TabGlobalItemView* tab = tabs->TabGlobal())
            if (LeaderboardHeaderListView* plate = tab->LeaderBoardHeader())
                if (TouchItem* map = plate->MapButton.get())
                    map->OnClick.RemoveOwner(&_tabGlobalButtonClicked);
    SetShown(InfoBadge.get(), false);
    Window::OnClose();
    // Runs for a real close after a game. If the player left for the description or map,
    // IsGameOver stays true and these steps wait for the close of a later visit.
    if (!_tabGlobalButtonClicked && IsGameOver) {
        Services::Advertisements& ads = Services::AdvertisementService::Service();
        if (ads.IsInterstitialLoaded() && !Tutorial::IsFirstStartGameBeforeTutorials())
            ads.ShowInterstitial(_gameRestarted);
        if (Board* board = Board::Instance())
            board->Clear();
        // The flag is static and would outlive the window, so it is reset here to keep the next
        // close from repeating these steps.
        IsGameOver = false;
    }
}

void WindowCurrentTournamentInfo::TournamentOnComplete(uint32_t) {
    // An end of the tournament while the window is not open is left to OnOpen, which checks for
    // it.
    if (state != ViewState::Open)
        return;
    const Board* board = Board::Instance();
    // This asks the board's own IsGameOver, not the window's static one. The handler is added
    // before Back is called, so a close that completes within that call is still caught. It passes
    // over other windows' closes and removes itself on this window's, so the results open once.
    if (!board || !board->IsGameOver)
        WindowManager::OnClose().Add(
            [this](WindowID id) {
                if (id != WindowID::TournamentCurrentInfo)
                    return;
                WindowManager::OnClose().RemoveOwner(this);
                WindowManager::Open(WindowID::TournamentResult, nullptr);
            },
            this);
    if (PopupManager::IsQueueEmpty()) {
        BackManager::Back();
        return;
    }
    engine::Log::Info("Popup not empty");
    // The wait is added before CloseLast for the same reason: the window goes back on the first
    // popup close reported, and the handler removes itself so that later popups do not trigger
    // another Back.
    PopupManager::OnCloseComplete().Add(
        [this](PopupID) {
            PopupManager::OnCloseComplete().RemoveOwner(this);
            BackManager::Back();
        },
        this);
    PopupManager::CloseLast();
}

void WindowCurrentTournamentInfo::LeagueChanged() { InitPromoutePlate(); }

void WindowCurrentTournamentInfo::InitPromoutePlate() {
    _promouteScore = RestLeaderboard::Instance().GetPromouteScoreForLeague();
    if (::TabView* tabs = _tabView.get())
        if (TabGlobalItemView* tab = tabs->TabGlobal())
            if (PromouteLeagueDescription* plate = tab->PromouteDescPlate.get()) {
                // A league that promotes nobody has its plate switched off; the description and
                // progress are still set, so the plate holds the current league's values either
                // way.
                plate->SetActiveState(_promouteScore != PromouteLeagueDescription::NoPromotion);
                plate->InitDescription(_promouteScore);
                plate->ResetProgress();
            }
}

// The step shrinks as the end nears: 7500 seconds left gives -60, 3599 gives -10 and 599 gives -1.
// The bounds themselves, 3600 and 600, take the larger step.
int WindowCurrentTournamentInfo::RemoveHourStep(float secondsLeft) {
    if (secondsLeft >= 3600)
        return -60;
    if (secondsLeft >= 600)
        return -10;
    return -1;
}

void WindowCurrentTournamentInfo::RemoveHourButtonClicked() {
    Tournament& tournament = Tournament::Instance();
    if (tournament.IsTournamentEnded())
        return;
    const int step = RemoveHourStep(tournament.SecondsLeft());
    // Moving the start back shortens the time left: with -60 the tournament counts as begun an
    // hour earlier. The bots' timer is stopped before their times are moved by the same step, and
    // the countdown is started again last, from the new start time.
    tournament.SetStartTournamentTime(tournament.StartTournamentTime() + std::chrono::minutes(step));
    RestLeaderboard& league = RestLeaderboard::Instance();
    league.StopBotsTimer();
    league.RemoveTimeFromBots(step);
    tournament.StartTimer();
}

engine::GameObject* WindowCurrentTournamentInfo::BuildTemplate(engine::Transform* parent) {
    using namespace Marvolt::UI::TemplateParts;
    constexpr const char* L = "Window";
    const Marvolt::Color32 ink{74, 52, 40, 255};
    const Marvolt::Color32 white{255, 255, 255, 255};
    auto* root = engine::GameObject::Create(TemplateName, parent, false);
    auto* panel = Child(root, "Panel", {0, -0.1f, 0.1f});
    Sliced(panel, "UI/window_panel", {10.3f, 17.6f}, 1, L);
    TouchArea(panel, {10.3f, 17.6f});
    auto* collider = Child(root, "WindowCollider", {0, 0, 0.2f});

    Picture(Child(root, "TitleBand", {0, 7.95f, -0.35f}), "MainMenu/title_band", 55, L);
    Label(Child(root, "Title", {0, 8.0f, -0.4f}), 0.8f, white, 56, 0, "tournament_label", L);
    auto* info = Child(root, "InfoButton", {-4.3f, 7.95f, -0.45f});
    Picture(info, "Buildings/info_button", 56, L);
    TouchItem* infoItem = TouchArea(info, {1.2f, 1.2f});
    auto* infoBadge = Child(info, "Badge", {0.38f, 0.38f, -0.02f});
    Picture(infoBadge, "UI/tab_badge", 57, L);
    auto* removeHour = Child(root, "RemoveHourButton", {4.3f, 7.95f, -0.45f});
    Sliced(removeHour, "UI/button_red", {1.2f, 0.9f}, 56, L);
    Label(Child(removeHour, "Label", {0, 0.03f, -0.01f}), 0.35f, white, 57, 0, {}, L)->SetTextValue("-1h");
    TouchItem* removeHourItem = TouchArea(removeHour, {1.2f, 0.9f});
    removeHour->SetActive(false);

    // The tab bar and its one tab, the league table.
    auto* tabs = Child(root, "TabView", {0, 0, -0.05f});
    auto* tabView = tabs->AddComponent<::TabView>();
    auto* global = Child(tabs, "TabGlobal", {0, 0, 0});
    auto* tab = global->AddComponent<TabGlobalItemView>();
    // Awake, Open, OnOpen and OnClose find the table, the plates and the timer through this
    // reference.
    tabView->tabGlobal = tab;

    // The countdown under the title.
    auto* timer = Child(global, "Timer", {0, 6.85f, -0.3f});
    auto* timerView = timer->AddComponent<TournamentTimerView>();
    // Only the time is given here; _label stays empty, which SetIsVisible of the timer view allows
    // for.
    timerView->_textTime = Label(Child(timer, "Time", {0, 0, 0}), 0.5f, ink, 50, 0, {}, L);
    tab->_timerView = timerView;

    // The list of the table between the countdown and the promotion plate.
    constexpr float Top = 6.3f, Bottom = -5.4f;
    auto* list = ListView::Build(global->transform(), 9.4f, Top, Bottom);
    // The window is parked far away while closed: its bounds are the heights it has when shown.
    list->useNumberBounds = true;
    list->startPositionY = Top;
    list->endPositionY = Bottom;
    tab->_listView = list;
    // Centre and height follow from the list's bounds: (6.3 - 5.4) / 2 = 0.45 and 6.3 + 5.4 =
    // 11.7, so the backdrop spans exactly the list's band.
    auto* backdrop = Child(global, "Backdrop", {0, (Top + Bottom) / 2, 0.05f});
    tab->_spriteBackground = Sliced(backdrop, "Buildings/cover", {9.6f, Top - Bottom}, 2, L);
    tab->_spriteBackground->SetEnabled(false);
    // The covers above and below the band hide the rows scrolled under them.
    auto* topCover = Child(global, "TopCover", {0, Top + 1.3f, -0.25f});
    Sliced(topCover, "Buildings/cover", {9.8f, 2.6f}, 45, L);
    auto* bottomCover = Child(global, "BottomCover", {0, Bottom - 2.3f, -0.25f});
    Sliced(bottomCover, "Buildings/cover", {9.8f, 4.6f}, 45, L);
    TouchArea(bottomCover, {9.8f, 4.6f});
    tab->_loadingIndicator = LoadingIndicator::Build(global->transform());
    tab->_noConnectIndicator = NoConnectIndicator::Build(global->transform());
    auto* position = Label(Child(global, "Position", {-4.0f, 6.85f, -0.3f}), 0.5f, ink, 50, 0, {}, L);
    position->gameObject()->SetActive(false);
    tab->_positionText = position;

    // The promotion plate under the list, over the cover.
    PromouteLeagueDescription* promote =
        PromouteLeagueDescription::Build(global->transform(), {0, -6.1f, -0.3f}, 48);
    promote->transform()->SetLocalScale({0.7f, 0.7f, 1});
    tab->PromouteDescPlate = promote;

    auto* login = Child(global, "LoginButton", {-3.3f, -7.4f, -0.4f});
    Picture(login, "League/leaderboard_fb", 52, L);
    tab->ButtonLogin = TouchArea(login, {1.2f, 1.2f});
    login->SetActive(false);

    auto* next = Child(root, "ContinueButton", {0, -7.4f, -0.45f});
    Sliced(next, "UI/button_green", {3.8f, 1.3f}, 52, L);
    TouchItem* nextItem = TouchArea(next, {3.8f, 1.3f});
    nextItem->text =
        Label(Child(next, "Label", {0, 0.06f, -0.02f}), 0.5f, white, 53, 0, "label_button_continue", L);

    auto* window = root->AddComponent<WindowCurrentTournamentInfo>();
    window->InfoButton = infoItem;
    window->InfoBadge = infoBadge;
    window->_tabView = tabView;
    window->_continueButton = nextItem;
    window->_removeHourButton = removeHourItem;
    window->WindowCollider = collider;
    // Set last because the window component did not exist when the timer was made. Without it Show
    // of the timer view logs an error and leaves the countdown hidden.
    timerView->_view = window;
    Marvolt::UI::ScreenFrames::PutOnPopupLayer(root);
    root->SetActive(true);
    return root;
}

void WindowCurrentTournamentInfo::Register() {
    LeaderboardGroupHeaderView::Register();
    LeaderboardHeaderListView::Register();
    Marvolt::PoolObjects::RegisterTemplate(TemplateName,
                                           [](engine::Transform* parent) { return BuildTemplate(parent); });
}

::TabView* WindowCurrentTournamentInfo::TabView() const { return _tabView.get(); }
