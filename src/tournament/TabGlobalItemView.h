#pragma once
// The league table tab of the tournament window. Each opening of the window loads
// yesterday's table, sends the player's score (0 after a game over or during the first-run
// tutorial) and loads today's, then fills the list after a short wait: the league plate,
// today's rows by score (equal scores keep their order) split by the place groups' headers,
// and the player's row pinned whatever its rank. Without a table (not logged in after the
// tutorial, offline, no player row) it shows the no-connection notice, with its refresh only
// when logged in, and the rank button its failure. It also carries the tournament's login
// button for the locally registered player. Main thread only.

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "foundation/Event.h"
#include "tournament/TabItemView.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class GameObject;
class SpriteRenderer;
} // namespace engine
namespace Marvolt {
class Text;
}
class LeaderboardData;
class LeaderboardHeaderListView;
class ListView;
class LoadingIndicator;
class NoConnectIndicator;
class PromouteLeagueDescription;
class TouchItem;
class TournamentTimerView;

class TabGlobalItemView : public TabItemView {
public:
    using Rows = std::vector<std::shared_ptr<LeaderboardData>>;
    using Callback = std::function<void()>;
    // The wait before the list fills, and the longer first one of ShowPlayersWithLoading.
    static constexpr float FillDelay = 0.3f;
    static constexpr float FirstFillDelay = 0.7f;
    static constexpr float BackdropHeight = 455;
    static constexpr float RefreshSeconds = 10;

    // Scene data.
    engine::Ref<TouchItem> ButtonLogin;
    engine::Ref<ListView> _listView;
    engine::Ref<LoadingIndicator> _loadingIndicator;
    engine::Ref<Marvolt::Text> _positionText;
    engine::Ref<engine::SpriteRenderer> _spriteBackground;
    engine::Ref<TournamentTimerView> _timerView;
    engine::Ref<NoConnectIndicator> _noConnectIndicator;
    engine::Ref<TouchItem> _buttonShowBoard;
    engine::Ref<PromouteLeagueDescription> PromouteDescPlate;
    bool ShowPlayersWithLoading = false;

    // A load started by the window's opening has filled the list.
    Marvolt::Event<> DataOnLoaded;

    void Awake() override;
    void OnDestroy() override;

    void OpenView() override;
    void OnOpenView() override;
    void OnCloseView() override;

    void LoadingData(bool needUpdateScores, Callback complete);
    void ShowTimerView();
    void HideTimerView();
    bool IsLoadingInProgress() const { return _isLoadingInProgress; }
    bool IsLoginInProgress() const { return _isLoginInProgress; }
    LeaderboardHeaderListView* LeaderBoardHeader() const;
    const Rows* UsersToday() const { return _hasToday ? &_usersToday : nullptr; }

    void ButtonLogin_Click();
    void NoConnectIndicator_ClickRefresh();
    // Every RefreshSeconds while the window stays open, the list empties and loads again,
    // until the window starts to close. Nothing in the game starts it.
    void StartRefresh();

private:
    void FillingList(const Rows& users, bool withYesterday, Callback complete);
    void FillTableToday(Rows users, Callback complete);
    void LoadingDataFailed();
    void ClearList();
    void ShowLoading(bool shown);
    void SetBackdrop(bool filled);
    void SetPromotePlateShown(bool shown);
    // A row from the pool put on the tab's render layer.
    template <class Row> Row* OnTabLayer(Row* row);
    void Tournament_LoginCompleteSuccess();
    void Tournament_LoginCompleteFailure();
    void UnsubscribeLogin();
    static engine::Routine Refresh(engine::Ref<TabGlobalItemView> self);
    static engine::Routine FillAfter(engine::Ref<TabGlobalItemView> self, float delay, Rows users,
                                     Callback complete);

    engine::Ref<LeaderboardHeaderListView> _header;
    Rows _usersToday, _usersYesterday;
    bool _hasToday = false;
    bool _isLoadingInProgress = false;
    bool _isLoginInProgress = false;
    engine::RoutineHandle _refresh;
};
