#pragma once
// The friends' table tab of the tournament window. The tab bar has no button for it, so it
// is never shown. Opened, it may be left at once; with a user logged in to the social network
// it shows the invite button and marks a load running (nothing is fetched), else the login
// button, which does nothing. The invite asks the social service and says so when that
// fails. Its filling (which nothing calls) lists one league row per friend and, the first
// time, thanks for the login with 5 undo and 5 shuffle boosters granted at the mentor's
// close; without friends it shows the no-connection notice with its refresh. Main thread
// only.

#include "engine/Ref.h"
#include "tournament/TabItemView.h"

#include <memory>
#include <vector>

class LeaderboardData;
class ListView;
class LoadingIndicator;
class NoConnectIndicator;
class TouchItem;

class TabFriendsItemView : public TabItemView {
public:
    using Rows = std::vector<std::shared_ptr<LeaderboardData>>;
    static constexpr int RewardUndo = 5, RewardShuffle = 5;

    // Scene data.
    engine::Ref<TouchItem> buttonLogin, buttonInvite;
    engine::Ref<LoadingIndicator> loadingIndicator;
    engine::Ref<NoConnectIndicator> noConnectionIndicator;
    engine::Ref<ListView> listView;

    void Start() override;
    void OnDestroy() override;
    void OnOpenView() override;

    void ButtonInvite_Click();
    void FillingList(const Rows& users);
    bool IsLoadingInProgress() const { return isLoadingInProgress; }
    bool AuthorizationStarted() const { return _authorizationStarted; }
    const Rows& Users() const { return _users; }

private:
    void LoadingData();

    bool _authorizationStarted = false;
    Rows _users;
    bool isLoadingInProgress = false;
};
