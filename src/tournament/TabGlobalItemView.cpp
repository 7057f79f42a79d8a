/*
 * Runs a load as one chain: LoadingData asks the league for both tables with a score upload
 * between them, FillingList checks that the window is still open, and FillTableToday builds the
 * pooled rows, at once or after the wait in FillAfter. _isLoadingInProgress goes up at the start
 * and comes down at each end, be it a failure, a closed window or a finished fill, so loads do not
 * overlap. Login is a second chain with its own flag, and both its success and its failure lead
 * back into LoadingData.
 */
#include "tournament/TabGlobalItemView.h"

#include "board/Board.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Rendering.h"
#include "engine/Transform.h"
#include "foundation/Application.h"
#include "foundation/LayerHelper.h"
#include "foundation/PoolObjects.h"
#include "localization/Texts.h"
#include "services/AnalyticsCollector.h"
#include "services/Rest.h"
#include "services/SocialManager.h"
#include "text/Text.h"
#include "tournament/Leaderboard.h"
#include "tournament/LeaderboardData.h"
#include "tournament/LeaderboardGroupHeaderView.h"
#include "tournament/LeaderboardHeaderListView.h"
#include "tournament/PromouteLeagueDescription.h"
#include "tournament/RestLeaderboard.h"
#include "tournament/TabParts.h"
#include "tournament/Tournament.h"
#include "tournament/TournamentPlayerInfoView.h"
#include "tournament/TournamentTimerView.h"
#include "tutorials/Tutorial.h"
#include "ui/DialogData.h"
#include "ui/ListView.h"
#include "ui/LoadingIndicator.h"
#include "ui/MonologData.h"
#include "ui/NoConnectIndicator.h"
#include "ui/PopupManager.h"
#include "ui/TouchItem.h"
#include "ui/View.h"
#include "ui/ViewParam.h"
#include "ui/WindowManager.h"

#include <algorithm>
#include <string>
#include <utility>

using Marvolt::Brickmoor::Tutorials::Tutorial;

using Marvolt::Localization::Texts;

using TabParts::SetShown;

namespace {

void Monolog(const std::string& text, MentorAlign align, std::function<void()> closed) {
    TabParts::Monolog(text, MentorEmotion::Panic, align, std::move(closed));
}

} // namespace

void TabGlobalItemView::Awake() {
    TabItemView::Awake();
    if (TouchItem* login = ButtonLogin.get())
        login->OnClick.Add([this] { ButtonLogin_Click(); }, this);
    if (NoConnectIndicator* notice = _noConnectIndicator.get()) {
        notice->Hide();
        notice->ClickRefresh.Add([this] { NoConnectIndicator_ClickRefresh(); }, this);
    }
    // After a board step UsersToday() returns null, not an empty table, until a later load
    // succeeds.
    Board::StepComplete().Add(
        [this](const StepEventArgs&) {
            _usersToday.clear();
            _hasToday = false;
        },
        this);
    SetShown(_buttonShowBoard.get(), false);
    // The league plate is taken from the pool once and kept; FillingList adds this same object on
    // each fill with yesterday's plate. Without a list it stays unset, and the steps that use it
    // are skipped.
    if (ListView* list = _listView.get())
        _header = Marvolt::PoolObjects::Get<LeaderboardHeaderListView>(list->container.get());
    RestLeaderboard::Instance().UpdateTodayTournament();
    if (TouchItem* login = ButtonLogin.get())
        if (auto* icon = login->gameObject()->GetComponent<engine::SpriteRenderer>())
            icon->sprite = "League/leaderboard_fb";
}

void TabGlobalItemView::OnDestroy() {
    // The board and login handlers capture this tab, so both must be removed before it is
    // destroyed, even when a login is still waiting for its answer.
    Board::StepComplete().RemoveOwner(this);
    UnsubscribeLogin();
    TabItemView::OnDestroy();
}

void TabGlobalItemView::OpenView() {
    TabItemView::OpenView();
    SetShown(ButtonLogin.get(), false);
    SetShown(_buttonShowBoard.get(), false);
    if (NoConnectIndicator* notice = _noConnectIndicator.get())
        notice->Hide();
    ClearList();
    // A load from the previous opening may still be waiting to fill, so the indicator follows the
    // flag instead of simply being hidden.
    ShowLoading(_isLoadingInProgress);
}

void TabGlobalItemView::OnOpenView() {
    TabItemView::OnOpenView();
    isCanClose = true;
    if (NoConnectIndicator* notice = _noConnectIndicator.get())
        notice->Hide();
    ShowLoading(_isLoadingInProgress);
    LoadingData(false, [this] { DataOnLoaded.SafeInvoke(); });
}

void TabGlobalItemView::OnCloseView() {
    engine::StopRoutine(_refresh);
    // A load that is still running is left to end by itself: FillAfter finds the window closed,
    // lowers the flag and hides the indicator. With no load running, a login still waiting for its
    // answer is given up here, so its late answer no longer reaches the tab.
    if (!_isLoadingInProgress) {
        ShowLoading(false);
        UnsubscribeLogin();
        _isLoginInProgress = false;
        Tournament::Instance().StopToTryConnect();
    }
    HideTimerView();
    ClearList();
    SetBackdrop(false);
    isCanClose = false;
    TabItemView::OnCloseView();
}

void TabGlobalItemView::LoadingData(bool, Callback complete) {
    // A call refused here drops its complete callback. A failed load, or one whose window has
    // closed, does not run the callback either; only a finished fill does.
    if (_isLoadingInProgress)
        return;
    RestLeaderboard& league = RestLeaderboard::Instance();
    league.UpdateTodayTournament();
    _isLoadingInProgress = true;
    if (NoConnectIndicator* notice = _noConnectIndicator.get())
        notice->Hide();
    ShowLoading(true);
    // Until the tutorial gift is given, neither a login nor a connection is asked for. Afterwards
    // both are needed, and the connection is tested only for a logged-in player.
    const bool canLoad =
        !Tutorial::IsGiftGiven() ||
        (Tournament::IsLogined() && Marvolt::Brickmoor::App::Application::CheckInternetConnection());
    if (!canLoad) {
        LoadingDataFailed();
        return;
    }
    // The league answers at once: every callback has run when its request returns.
    bool failed = true;
    // failed starts as true and only the success callback clears it, so the error callback can
    // stay empty. The callbacks capture locals by reference, which holds only as long as the
    // league answers before the call returns; a later answer would write to variables that no
    // longer exist.
    league.GetTable(
        LeaderboardType::Yesterday,
        [&](const Rows& rows) {
            _usersYesterday = rows;
            failed = false;
        },
        [] {});
    if (failed) {
        _usersYesterday.clear();
        _usersToday.clear();
        LoadingDataFailed();
        return;
    }
    const Board* board = Board::Instance();
    // A missing board does not count as a game over, so once the tutorial is completed LastScores
    // is sent in that case too.
    const bool over = board && board->IsGameOver;
    const int score = over || !Tutorial::IsCompleted() ? 0 : static_cast<int>(Board::LastScores);
    RestLeaderboard::Row player;
    // Sent before today's table is requested, so that the table can already include this score.
    // The returned row only proves that the upload worked; the rows shown come from the table.
    league.SendScore(
        Tournament::PlayerId(), score, [&](RestLeaderboard::Row row, bool) { player = std::move(row); },
        !Tournament::Instance().IsTournamentComplete());
    if (!player) {
        LoadingDataFailed();
        return;
    }
    Rows today;
    failed = true;
    league.GetTable(
        LeaderboardType::Today,
        [&](const Rows& rows) {
            today = rows;
            failed = false;
        },
        [] {});
    if (failed) {
        LoadingDataFailed();
        return;
    }
    const std::string id = Tournament::PlayerId();
    auto mine =
        std::find_if(today.begin(), today.end(), [&](const auto& row) { return row && row->UserId == id; });
    // With rank 0, or without the player in today's table, the label and the tournament's rank are
    // not updated here, and the fill still goes on.
    if (mine != today.end() && (*mine)->Rank != 0) {
        if (Marvolt::Text* position = _positionText.get()) {
            position->gameObject()->SetActive(true);
            position->SetTextValue(std::to_string((*mine)->Rank));
        }
        Tournament::UpdateRank((*mine)->Rank);
    }
    // Kept in the order the league gave; FillTableToday sorts its own copy.
    _usersToday = today;
    _hasToday = true;
    FillingList(today, true, std::move(complete));
}

void TabGlobalItemView::FillingList(const Rows& users, bool withYesterday, Callback complete) {
    Marvolt::UI::View* owner = view.get();
    // The flag has to come down on this way out too, otherwise every later LoadingData would
    // return at once.
    if (!isOpened || !owner || owner->state != ViewState::Open) {
        _isLoadingInProgress = false;
        ShowLoading(false);
        return;
    }
    // Stays false through the wait; FillTableToday sets it back once the rows are in place.
    isCanClose = false;
    if (withYesterday)
        if (ListView* list = _listView.get(); list && _header.get()) {
            list->Add(_header.get());
            if (ShowPlayersWithLoading)
                _header->MakePlateAnimation();
        }
    // Only the tournament window after the tutorial gift waits; otherwise the rows are filled in
    // the same call. With ShowPlayersWithLoading set, the first delayed fill waits 0.7 seconds and
    // clears the flag, so the following ones wait 0.3.
    if (WindowManager::Opened() == WindowID::TournamentCurrentInfo && Tutorial::IsGiftGiven()) {
        const float delay = ShowPlayersWithLoading ? FirstFillDelay : FillDelay;
        ShowPlayersWithLoading = false;
        engine::Routines::Start(
            this, FillAfter(engine::Ref<TabGlobalItemView>(this), delay, users, std::move(complete)));
    } else {
        FillTableToday(users, std::move(complete));
    }
}

// The rows and the callback come by value and the tab as a Ref, because the caller's variables are
// gone by the time the wait ends and the tab may be too. Being static, the routine reaches the tab
// only through self, which must be checked after the wait.
engine::Routine TabGlobalItemView::FillAfter(engine::Ref<TabGlobalItemView> self, float delay, Rows users,
                                             Callback complete) {
    co_await engine::WaitForSeconds(delay);
    TabGlobalItemView* tab = self.get();
    if (!tab)
        co_return;
    // The window left while the rows waited: the load ends without them.
    Marvolt::UI::View* owner = tab->view.get();
    if (!tab->isOpened || !owner || owner->state != ViewState::Open) {
        tab->_isLoadingInProgress = false;
        tab->ShowLoading(false);
        co_return;
    }
    tab->FillTableToday(std::move(users), std::move(complete));
}

void TabGlobalItemView::FillTableToday(Rows users, Callback complete) {
    ListView* list = _listView.get();
    // A null entry sorts as score 0. It gets no view further down, but its position still counts
    // towards the header places.
    std::stable_sort(users.begin(), users.end(), [](const auto& a, const auto& b) {
        return (a ? a->Score() : 0) > (b ? b->Score() : 0);
    });
    // Places, counted from 1, that get a group header above them. With {1, 6}, header 1 goes above
    // the first row and header 2 above the sixth; a table of four rows gets only header 1.
    std::vector<uint32_t> headerRanks;
    if (!Tutorial::IsGiftGiven())
        headerRanks = {1, 6};
    else
        headerRanks = LeaderboardGroupHeaderView::GroupHeaderRanks(
            RestLeaderboard::Instance().GetNowLeagueTypeString() == "Ultimate"
                ? Leaderboard::UltimateGroups()
                : Leaderboard::StandardGroups());
    const std::string id = Tournament::PlayerId();
    // A copy: a row's new-entry mark takes its entry off the league's list.
    const Rows newPlayers = RestLeaderboard::Instance().NewPlayers();
    size_t nextHeader = 0;
    for (size_t i = 0; i < users.size() && list; ++i) {
        // Only the next place is compared, so the places must rise strictly: after a repeated or
        // smaller one, no further header would be added. The test comes before the row is looked
        // at, so a place held by the player or by a null entry still gets its header.
        if (nextHeader < headerRanks.size() && i + 1 == headerRanks[nextHeader]) {
            auto* header = Marvolt::PoolObjects::Get<LeaderboardGroupHeaderView>(list->container.get());
            if (header) {
                header->SetNumber(static_cast<int>(++nextHeader));
                list->Add(header);

            } else {
                // Counted even when the pool gives no header, so the later ones keep their numbers
                // and places.
                ++nextHeader;
            }
        }
        const auto& row = users[i];
        if (!row)
            continue;
        // The player's row goes in as a floating one, and the continue keeps it from also being
        // listed as an ordinary row.
        if (row->UserId == id) {
            if (PromouteLeagueDescription* plate = PromouteDescPlate.get(); plate && plate->CanShow) {
                SetPromotePlateShown(true);
                plate->SetProgress(row->Score());
            }
            if (auto* mine = OnTabLayer(
                    Marvolt::PoolObjects::Get<TournamentMarkedPlayerInfoView>(list->container.get()))) {
                mine->Set(row);
                list->AddFloating(mine);
            }
            continue;
        }
        if (auto* other =
                OnTabLayer(Marvolt::PoolObjects::Get<TournamentPlayerInfoView>(list->container.get()))) {
            other->Set(row);
            // Entries are compared as shared pointers, so a row is new only if it is the very
            // object in the league's list, not one with equal data.
            other->SetNewPlayer(std::find(newPlayers.begin(), newPlayers.end(), row) != newPlayers.end());
            list->Add(other);
        }
    }
    SetBackdrop(true);
    // The login is offered only to the local player, whose id is "0", and not before the tutorial
    // gift is given.
    SetShown(ButtonLogin.get(), Tournament::PlayerId() == "0" && Tutorial::IsGiftGiven());
    ShowLoading(false);
    isCanClose = true;
    if (LeaderboardHeaderListView* header = _header.get())
        header->ListFilled();
    if (Tutorial::IsTournamentComplete())
        ShowTimerView();
    // The load flag is still up while the callback runs, so a LoadingData call made from inside it
    // returns at once.
    if (complete)
        complete();
    _isLoadingInProgress = false;
}

// The common end of a failed load and of a login tried without a connection. It does not touch the
// list: the window's opening, the login button and Refresh empty it before they load.
void TabGlobalItemView::LoadingDataFailed() {
    SetPromotePlateShown(false);
    _isLoadingInProgress = false;
    ShowLoading(false);
    HideTimerView();
    if (Marvolt::Text* position = _positionText.get())
        position->gameObject()->SetActive(false);
    if (NoConnectIndicator* notice = _noConnectIndicator.get())
        notice->Show(Tournament::IsLogined());
    isCanClose = true;
    SetShown(_buttonShowBoard.get(), false);
    Tournament::UpdateFailedRank();
    _usersToday.clear();
    _hasToday = false;
}

void TabGlobalItemView::NoConnectIndicator_ClickRefresh() {
    // With the version invalidated, an open tab shows the update dialog instead of loading again.
    // The warning is marked as shown when the dialog closes, not when it opens.
    if (Services::Rest::IsVersionInvalidated() && isOpened) {
        auto dialog = std::make_shared<Marvolt::UI::DialogData>(MentorEmotion::Panic);
        dialog->OnClose = [] {
            Services::Rest::SetIsShowedVersionWarning(true);
        };
        PopupManager::Open(PopupID::UpdateDialog, std::make_shared<Marvolt::UI::ViewParam>(dialog));
        return;
    }
    LoadingData(false, nullptr);
}

void TabGlobalItemView::ButtonLogin_Click() {
    if (!Services::SocialManager::Service().IsInstalled()) {
        Monolog(Texts::Monolog_error_facebook_login(), MentorAlign::Center, nullptr);
        Services::AnalyticsCollector::Instance().OnWeChatLoginFailed("WeChatNotInstalled");
        return;
    }
    if (_isLoginInProgress || _isLoadingInProgress)
        return;
    // Raised before the handlers are added, so a second tap during the login cannot add them
    // again.
    _isLoginInProgress = true;
    HideTimerView();
    ClearList();
    SetBackdrop(false);
    if (NoConnectIndicator* notice = _noConnectIndicator.get())
        notice->Hide();
    ShowLoading(true);
    _usersToday.clear();
    _hasToday = false;
    if (Marvolt::Brickmoor::App::Application::CheckInternetConnection()) {
        // Both handlers are in place before Login() is called, so an answer given during the call
        // itself is not missed.
        Tournament::LoginCompleteFailure().Add([this] { Tournament_LoginCompleteFailure(); }, this);
        Tournament::LoginCompleteSuccess().Add([this] { Tournament_LoginCompleteSuccess(); }, this);
        Tournament::Login();
        return;
    }
    // The login flag stays up until the monologue is closed, so further taps on the button are
    // ignored until then. The callback holds a Ref, not a bare pointer, because the tab may be
    // destroyed first.
    Monolog(Texts::Monolog_no_connection(), MentorAlign::Center,
            [self = engine::Ref<TabGlobalItemView>(this)] {
                TabGlobalItemView* tab = self.get();
                if (!tab)
                    return;
                tab->_isLoginInProgress = false;
                SetShown(tab->ButtonLogin.get(), false);
                tab->LoadingDataFailed();
            });
}

void TabGlobalItemView::Tournament_LoginCompleteSuccess() {
    LoadingData(false, nullptr);
    // The button is hidden here as well because a load that failed or is still waiting to fill has
    // not updated it.
    if (Tournament::PlayerId() != "0") {
        SetShown(ButtonLogin.get(), false);
        UnsubscribeLogin();
    }
    _isLoginInProgress = false;
}

void TabGlobalItemView::Tournament_LoginCompleteFailure() {
    // The handlers go at once, but the login flag stays up until the monologue closes and the
    // table has been requested again.
    UnsubscribeLogin();
    Monolog(Texts::Store_label_error_occured(), MentorAlign::Center,
            [self = engine::Ref<TabGlobalItemView>(this)] {
                if (TabGlobalItemView* tab = self.get()) {
                    tab->LoadingData(false, nullptr);
                    tab->_isLoginInProgress = false;
                }
            });
}

void TabGlobalItemView::UnsubscribeLogin() {
    Tournament::LoginCompleteFailure().RemoveOwner(this);
    Tournament::LoginCompleteSuccess().RemoveOwner(this);
}

void TabGlobalItemView::StartRefresh() {
    // Stopping the earlier routine first keeps two refreshes from running side by side.
    engine::StopRoutine(_refresh);
    _refresh = engine::StartRoutine(this, Refresh(engine::Ref<TabGlobalItemView>(this)));
}

engine::Routine TabGlobalItemView::Refresh(engine::Ref<TabGlobalItemView> self) {
    for (;;) {
        // The wait comes first, so the first reload happens 10 seconds after the start. The tab
        // and its window are looked up again after each wait, since either may have gone in the
        // meantime.
        co_await engine::WaitForSeconds(RefreshSeconds);
        TabGlobalItemView* tab = self.get();
        Marvolt::UI::View* owner = tab ? tab->view.get() : nullptr;
        if (!owner || owner->state != ViewState::Open)
            co_return;
        // A running load keeps its list: this turn is skipped before anything is cleared, and the
        // next try comes 10 seconds later.
        if (tab->_isLoadingInProgress)
            continue;
        tab->ClearList();
        tab->LoadingData(false, nullptr);
    }
}

void TabGlobalItemView::ShowTimerView() {
    if (TournamentTimerView* timer = _timerView.get())
        timer->Show();
}

void TabGlobalItemView::HideTimerView() {
    if (TournamentTimerView* timer = _timerView.get())
        timer->Hide();
}

void TabGlobalItemView::SetPromotePlateShown(bool shown) {
    if (PromouteLeagueDescription* plate = PromouteDescPlate.get())
        SetShown(plate, shown);
}

// Null passes through, so a caller can hand over the pool's result directly and test it once. The
// layer is read from the tab each time, and the row's children get it too.
template <class Row> Row* TabGlobalItemView::OnTabLayer(Row* row) {
    if (row)
        Marvolt::LayerHelper::SetLayerRecursively(row->gameObject(), gameObject()->layer());
    return row;
}

void TabGlobalItemView::ClearList() {
    if (ListView* list = _listView.get())
        list->Clear();
}

void TabGlobalItemView::ShowLoading(bool shown) {
    if (LoadingIndicator* loading = _loadingIndicator.get())
        shown ? loading->Show() : loading->Hide();
}

void TabGlobalItemView::SetBackdrop(bool filled) {
    if (engine::SpriteRenderer* backdrop = _spriteBackground.get())
        backdrop->SetEnabled(filled);
}

// Null if Awake found no list or the pool gave no header, so callers must check it.
LeaderboardHeaderListView* TabGlobalItemView::LeaderBoardHeader() const { return _header.get(); }
