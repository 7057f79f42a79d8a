#include "tournament/LeaderboardHeaderListView.h"

#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "foundation/PoolObjects.h"
#include "localization/Texts.h"
#include "text/Text.h"
#include "tournament/RestLeaderboard.h"
#include "tournament/TabGlobalItemView.h"
#include "tournament/TabView.h"
#include "tournament/WindowCurrentTournamentInfo.h"
#include "tutorials/Tutorial.h"
#include "ui/MenuManager.h"
#include "ui/ScreenFrames.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"
#include "ui/WindowManager.h"

#include <memory>
#include <string>

using Marvolt::Brickmoor::Tutorials::Tutorial;

namespace {

void SetShown(engine::Component* part, bool shown) {
    if (part && part->gameObject()->activeSelf() != shown)
        part->gameObject()->SetActive(shown);
}

} // namespace

void LeaderboardHeaderListView::Awake() {
    ListItem::Awake();
    // The map button leads to the league map only once the first-run tutorial is complete and
    // the map is there to open.
    SetShown(MapButton.get(), Tutorial::IsCompleted() && MenuManager::Get(MenuID::LeagueMap) != nullptr);
    if (TouchItem* map = MapButton.get())
        map->OnClick.Add([this] { MapButtonOnClick(); }, this);
}

void LeaderboardHeaderListView::MapButtonOnClick() {
    auto* window = WindowManager::Get<WindowCurrentTournamentInfo>(WindowID::TournamentCurrentInfo);
    if (window && window->TabView() && window->TabView()->TabGlobal() &&
        window->TabView()->TabGlobal()->IsLoadingInProgress())
        return;
    WindowManager::Close(WindowID::TournamentCurrentInfo);
    auto param = std::make_shared<Marvolt::UI::ViewParam>();
    param->Add("needOpenWindow", WindowID::TournamentCurrentInfo);
    MenuManager::Open(MenuID::LeagueMap, param);
}

void LeaderboardHeaderListView::InitLeague(int league) {
    _league = league;
    if (Marvolt::Text* now = NowLeagueText.get())
        now->SetTextValue(RestLeaderboard::GetLocalizedLeague(league));
    if (Marvolt::Text* number = LeagueNumberText.get())
        number->SetTextValue(Marvolt::Localization::Texts::Tournament_league_label() + " " +
                             std::to_string(league));
    if (engine::SpriteRenderer* background = LeagueBG.get())
        background->sprite = "League/image_leaderboard_" + RestLeaderboard::GetStringLeagueTypeByID(league);
}

void LeaderboardHeaderListView::ListFilled() {
    SetShown(_buttonMore.get(), !WindowCurrentTournamentInfo::IsGameOver);
}

void LeaderboardHeaderListView::MakePlateAnimation() {
    engine::Transform* texts = _textTransform.get();
    if (!texts)
        return;
    engine::Tweens::LocalMoveX(texts, -3.44f, 0.3f);
    WindowManager::OnClose().Add(
        [this, owner = engine::Ref<LeaderboardHeaderListView>(this)](WindowID id) {
            if (id != WindowID::TournamentCurrentInfo || !owner.get())
                return;
            WindowManager::OnClose().RemoveOwner(this);
            if (engine::Transform* row = _textTransform.get())
                row->SetLocalPosition({0, 0, 0});
        },
        this);
}

void LeaderboardHeaderListView::OnVisible(bool visible) {
    if (engine::SpriteRenderer* base = _spriteRankBase.get())
        base->SetEnabled(visible);
}

void LeaderboardHeaderListView::Release() {
    SetShown(_buttonMore.get(), false);
    ListItem::Release();
}

engine::GameObject* LeaderboardHeaderListView::BuildTemplate(engine::Transform* parent) {
    using namespace Marvolt::UI::TemplateParts;
    constexpr const char* L = "Window";
    const Marvolt::Color32 white{255, 255, 255, 255};
    const Marvolt::Color32 ink{74, 52, 40, 255};
    auto* root = engine::GameObject::Create(TemplateName, parent, false);
    auto* plate = root->AddComponent<LeaderboardHeaderListView>();
    plate->height = Height;
    plate->_spriteRankBase = Sliced(Child(root, "Base", {0, 0, 0}), "League/plate_base", {9.2f, 2.5f}, 20, L);
    plate->LeagueBG =
        Picture(Child(root, "LeagueBG", {-3.0f, 0, -0.01f}), "League/image_leaderboard_Bootcamp", 21, L);
    auto* texts = Child(root, "Texts", {0, 0, -0.01f});
    plate->_textTransform = texts->transform();
    plate->NowLeagueText = Label(Child(texts, "NowLeague", {0.9f, 0.35f, 0}), 0.7f, ink, 22, 0, {}, L);
    plate->NextLeagueText = Label(Child(texts, "NextLeague", {4.6f, 0.35f, 0}), 0.5f, ink, 22, 0, {}, L);
    plate->LeagueNumberText =
        Label(Child(root, "LeagueNumber", {0.9f, -0.45f, -0.01f}), 0.45f, ink, 22, 0, {}, L);
    auto* map = Child(root, "MapButton", {3.2f, -0.6f, -0.02f});
    Sliced(map, "UI/button_green", {2.2f, 0.8f}, 22, L);
    Label(Child(map, "Label", {0, 0.04f, -0.01f}), 0.3f, white, 23, 0, "tournament_plate_map", L);
    plate->MapButton = TouchArea(map, {2.2f, 0.8f});
    auto* more = Child(root, "MoreButton", {3.6f, 0.5f, -0.02f});
    Picture(more, "League/more_button", 22, L);
    plate->_buttonMore = TouchArea(more, {0.8f, 0.8f});
    more->SetActive(false);
    Marvolt::UI::ScreenFrames::PutOnPopupLayer(root);
    root->SetActive(true);
    return root;
}

void LeaderboardHeaderListView::Register() {
    Marvolt::PoolObjects::RegisterTemplate(TemplateName,
                                           [](engine::Transform* parent) { return BuildTemplate(parent); });
}
