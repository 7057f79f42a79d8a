/*
 * Ties the tab's buttons, notice and row list to the social service and the row pool. Start hooks
 * up the handlers, an opening picks the button by login state and may call LoadingData, and
 * FillingList ends a load by turning the rows into pooled views. The load flag goes up in
 * LoadingData and comes down in FillingList.
 */
#include "tournament/TabFriendsItemView.h"

#include "board/Board.h"
#include "engine/GameObject.h"
#include "foundation/LayerHelper.h"
#include "foundation/PoolObjects.h"
#include "localization/Texts.h"
#include "services/Facebook.h"
#include "services/SocialManager.h"
#include "settings/Settings.h"
#include "tournament/TabParts.h"
#include "tournament/Tournament.h"
#include "tournament/TournamentPlayerInfoView.h"
#include "ui/ListView.h"
#include "ui/LoadingIndicator.h"
#include "ui/NoConnectIndicator.h"
#include "ui/TouchItem.h"
#include "ui/View.h"

#include <functional>
#include <string>
#include <utility>

using Marvolt::Localization::Texts;

using TabParts::SetShown;

namespace {

void Monolog(const std::string& text, MentorEmotion emotion, std::function<void()> closed) {
    TabParts::Monolog(text, emotion, MentorAlign::Center, std::move(closed));
}

} // namespace

void TabFriendsItemView::Start() {
    TabItemView::Start();
    // The login button does nothing.
    if (TouchItem* invite = buttonInvite.get())
        invite->OnClick.Add([this] { ButtonInvite_Click(); }, this);
    if (NoConnectIndicator* notice = noConnectionIndicator.get())
        notice->ClickRefresh.Add([this] { LoadingData(); }, this);
    // Drops the kept rows only; views already in the list stay as they are.
    Board::StepComplete().Add([this](const StepEventArgs&) { _users.clear(); }, this);
}

void TabFriendsItemView::OnDestroy() {
    // The handler captures this tab, so it has to leave the board's event before the tab is gone.
    Board::StepComplete().RemoveOwner(this);
    TabItemView::OnDestroy();
}

void TabFriendsItemView::OnOpenView() {
    TabItemView::OnOpenView();
    isCanClose = true;
    if (_authorizationStarted)
        return;
    const bool loggedIn = Facebook::IsLoggedIn();
    SetShown(buttonInvite.get(), loggedIn);
    SetShown(buttonLogin.get(), !loggedIn);
    if (loggedIn)
        LoadingData();
}

void TabFriendsItemView::LoadingData() {
    // Nothing is fetched: the load only shows that it runs.
    isLoadingInProgress = true;
    if (NoConnectIndicator* notice = noConnectionIndicator.get())
        notice->Hide();
    if (LoadingIndicator* loading = loadingIndicator.get())
        loading->Show();
}

void TabFriendsItemView::ButtonInvite_Click() {
    if (!isCanClose || !Facebook::IsLoggedIn())
        return;
    // The error callback captures nothing, so it can run even after the tab has been destroyed.
    Services::SocialManager::Service().Invite(
        [] { Monolog(Texts::Faceboook_invite_error(), MentorEmotion::Panic, nullptr); });
}

void TabFriendsItemView::FillingList(const Rows& users) {
    isLoadingInProgress = false;
    if (LoadingIndicator* loading = loadingIndicator.get())
        loading->Hide();
    _users = users;
    ListView* list = listView.get();
    // This way out also skips the login thanks below, so its setting stays unset and a later fill
    // with rows can still grant the boosters.
    if (users.empty() || !list) {
        if (NoConnectIndicator* notice = noConnectionIndicator.get())
            notice->Show(true);
        return;
    }
    for (const auto& user : users)
        if (auto* row = Marvolt::PoolObjects::Get<TournamentPlayerInfoView>(list->container.get())) {
            Marvolt::LayerHelper::SetLayerRecursively(row->gameObject(), gameObject()->layer());
            row->Set(user);
            list->Add(row);
        }
    using Marvolt::Brickmoor::Settings;
    if (!Settings::IsRewardedForLoginFacebook()) {
        // Set before the monologue opens, so another fill while it is on screen does not start a
        // second grant.
        Settings::SetIsRewardedForLoginFacebook(true);
        Monolog(Texts::Monolog_reward_facebook(), MentorEmotion::Cunning,
                [] { Tournament::Reward::Rewarding(RewardUndo, RewardShuffle); });
    }
}
