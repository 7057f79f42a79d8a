/*
 * Runs the league plate at the head of the league table: its texts and picture, its two buttons
 * and the sliding row of league names. InitLeague fills in the league and ListFilled decides on
 * the "more" button, which Release hides again. MakePlateAnimation slides the names and then waits
 * for the window to close or its info button to be pressed, and either one leads to
 * ResetPlateAnimation. The tweens carry the plate as their target and the handlers carry it as
 * their owner, which is how both are cancelled together on reset and on destruction.
 */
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

#include <algorithm>
#include <memory>
#include <string>

using Marvolt::Brickmoor::Tutorials::Tutorial;

namespace {

// Accepts a missing part, and leaves a part alone that is already in the wanted state.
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

// Presses are ignored while the global tab is still loading. Otherwise the window closes before
// the map opens, and the map is told which window to bring back when it closes in turn.
void LeaderboardHeaderListView::MapButtonOnClick() {
    auto* window = WindowManager::Get<WindowCurrentTournamentInfo>(WindowID::TournamentCurrentInfo);
    if (window && window->TabView() && window->TabView()->TabGlobal() &&
        window->TabView()->TabGlobal()->IsLoadingInProgress())
        return;
    WindowManager::Close(WindowID::TournamentCurrentInfo);
    auto param = std::make_shared<Marvolt::UI::ViewParam>();
    // LeagueMap::Open reads this value back as a WindowID, so it has to be stored as exactly that
    // type.
    param->Add("needOpenWindow", WindowID::TournamentCurrentInfo);
    MenuManager::Open(MenuID::LeagueMap, param);
}

// Sets the current league's name but not its neighbours' names, which keep whatever text they had.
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

namespace {

void SetAlpha(Marvolt::Text* label, float alpha) {
    Marvolt::Color32 color = label->GetColor32();
    color.a = static_cast<uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255 + 0.5f);
    label->Recolor(color);
}

// Fades from the label's present alpha to the given one. The label is held by a Ref, so if it goes
// away midway the steps find null and do nothing. The target lets Tweens::Kill stop the fade along
// with the plate's other tweens.
void FadeLabel(Marvolt::Text* label, float alpha, float seconds, engine::Object* target) {
    if (!label)
        return;
    engine::Ref<Marvolt::Text> ref(label);
    engine::Tweens::ToFloat(
        [ref] {
            Marvolt::Text* text = ref.get();
            return text ? text->GetColor32().a / 255.0f : 0.0f;
        },
        [ref](float value) {
            if (Marvolt::Text* text = ref.get())
                SetAlpha(text, value);
        },
        alpha, seconds)
        .SetTarget(target);
}

// Sets the width the text is fitted to and its size. A label outside an active hierarchy gets the
// new values without a rebuild.
void Shape(Marvolt::Text* label, float width, float size) {
    if (!label)
        return;
    label->isHorizontalScale = true;
    label->horizontalScaleSize = width;
    label->size = size;
    if (label->gameObject()->activeInHierarchy())
        label->Rebuild();
}

void Order(Marvolt::Text* label, int order) {
    if (label)
        label->SetSortingOrder(order);
}

} // namespace

// Slides the whole row by SlideX, so the next name travels from 4.34 to 0.9, exactly where the
// current one stood, and the name after it from 7.78 to 4.34. Sizes and widths change at once,
// while the slide and the fades take SlideSeconds.
void LeaderboardHeaderListView::MakePlateAnimation() {
    engine::Transform* texts = _textTransform.get();
    if (!texts)
        return;
    // The base is drawn at order 20, so 22 puts a name over it and 19 puts it underneath.
    Order(PrevLeagueText.get(), ShownOrder);
    engine::Ref<LeaderboardHeaderListView> self(this);
    engine::Tweens::LocalMoveX(texts, SlideX, SlideSeconds).SetTarget(this).OnComplete([self] {
        if (LeaderboardHeaderListView* plate = self.get())
            Order(plate->NewNextLeagueText.get(), HiddenOrder);
    });
    // The next league takes the current one's place: its size, its width and its ink.
    Shape(NowLeagueText.get(), NextWidth, NextSize);
    // The two names swap measures: the next one grows from 0.44 to 0.66 and gets the 3.9 width,
    // the current one takes 0.44 and 2.6.
    Shape(NextLeagueText.get(), NowWidth, NowSize);
    FadeLabel(NowLeagueText.get(), NextAlpha, SlideSeconds, this);
    FadeLabel(NextLeagueText.get(), 1, SlideSeconds, this);

    // Back at rest once the window closes or its info button is pressed.
    StopWaitingForReset();
    // Earlier handlers were dropped just above, so a repeated animation still leaves a single
    // reset waiting.
    WindowManager::OnClose().Add(
        [this](WindowID id) {
            if (id != WindowID::TournamentCurrentInfo)
                return;
            // The waiting ends with the first of the two triggers; the other handler is removed
            // here as well.
            StopWaitingForReset();
            ResetPlateAnimation();
        },
        this);
    if (auto* window = WindowManager::Get<WindowCurrentTournamentInfo>(WindowID::TournamentCurrentInfo))
        if (TouchItem* info = window->InfoButton.get()) {
            // Remembered so that the handler can later be taken off this same button without
            // asking the window for it again.
            _waitingInfo = info;
            info->OnClick.Add(
                [this] {
                    StopWaitingForReset();
                    ResetPlateAnimation();
                },
                this);
        }
}

// Can be called with nothing pending: the remembered button is then null and just the owner's
// removal runs.
void LeaderboardHeaderListView::StopWaitingForReset() {
    WindowManager::OnClose().RemoveOwner(this);
    if (TouchItem* info = _waitingInfo.get())
        info->OnClick.RemoveOwner(this);
    _waitingInfo = nullptr;
}

// Puts back the values BuildTemplate gave the orders, widths, sizes and alphas.
void LeaderboardHeaderListView::ResetPlateAnimation() {
    // Has to come first. A slide still running would go on moving the row, and its completion
    // would hide the far name again; killing later would also stop the short fades started below,
    // which share the same target.
    engine::Tweens::Kill(this);
    Order(PrevLeagueText.get(), HiddenOrder);
    Order(NewNextLeagueText.get(), ShownOrder);
    Shape(NowLeagueText.get(), NowWidth, NowSize);
    Shape(NextLeagueText.get(), NextWidth, NextSize);
    FadeLabel(NowLeagueText.get(), 1, ResetSeconds, this);
    FadeLabel(NextLeagueText.get(), NextAlpha, ResetSeconds, this);
    if (engine::Transform* texts = _textTransform.get())
        texts->SetLocalPosition({0, 0, 0});
}

// Names the row as it stands before a slide to _league. For league 3 the current label gets 2, the
// previous 1, the next 3 and the far one 4, so after the slide league 3 stands in the middle.
void LeaderboardHeaderListView::FillLeagueTextForAnimation() {
    const std::pair<Marvolt::Text*, int> names[] = {{NowLeagueText.get(), _league - 1},
                                                    {PrevLeagueText.get(), _league - 2},
                                                    {NextLeagueText.get(), _league},
                                                    {NewNextLeagueText.get(), _league + 1}};
    for (auto [label, league] : names)
        if (label)
            label->SetTextValue(RestLeaderboard::GetLocalizedLeague(league));
}

// The waiting handlers hold a bare pointer to this plate, so they and its tweens have to go before
// the plate does.
void LeaderboardHeaderListView::OnDestroy() {
    StopWaitingForReset();
    engine::Tweens::Kill(this);
    ListItem::OnDestroy();
}

void LeaderboardHeaderListView::OnVisible(bool visible) {
    if (engine::SpriteRenderer* base = _spriteRankBase.get())
        base->SetEnabled(visible);
}

// Hides the "more" button before the plate goes back, so that a reused plate starts without it
// until ListFilled runs.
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
    // Order 20 lies between HiddenOrder and ShownOrder; changing it would break the hiding of
    // names behind the base.
    plate->_spriteRankBase = Sliced(Child(root, "Base", {0, 0, 0}), "League/plate_base", {9.2f, 2.5f}, 20, L);
    plate->LeagueBG =
        Picture(Child(root, "LeagueBG", {-3.0f, 0, -0.01f}), "League/image_leaderboard_Bootcamp", 21, L);
    auto* texts = Child(root, "Texts", {0, 0, -0.01f});
    plate->_textTransform = texts->transform();
    // The names in a row: the previous league under the base, the current one, the next one
    // faded, and the one after it beyond.
    plate->PrevLeagueText =
        Label(Child(texts, "PrevLeague", {-2.8f, 0.35f, 0}), NextSize, ink, HiddenOrder, 0, {}, L);
    // The current, next and far names stand 3.44 apart, the length of SlideX. These positions and
    // that constant have to change together, or the slide ends off its place.
    plate->NowLeagueText =
        Label(Child(texts, "NowLeague", {0.9f, 0.35f, 0}), NowSize, ink, ShownOrder, 0, {}, L);
    plate->NextLeagueText =
        Label(Child(texts, "NextLeague", {4.34f, 0.35f, 0}), NextSize, ink, ShownOrder, 0, {}, L);
    plate->NewNextLeagueText =
        Label(Child(texts, "NewNextLeague", {7.78f, 0.35f, 0}), NextSize, ink, ShownOrder, 0, {}, L);
    Shape(plate->NowLeagueText.get(), NowWidth, NowSize);
    for (Marvolt::Text* name :
         {plate->PrevLeagueText.get(), plate->NextLeagueText.get(), plate->NewNextLeagueText.get()})
        Shape(name, NextWidth, NextSize);
    // Written straight into the colour of the label just created, with the same rounding as
    // SetAlpha: 128 for NextAlpha.
    plate->NextLeagueText->color.a = static_cast<uint8_t>(NextAlpha * 255 + 0.5f);
    plate->LeagueNumberText =
        Label(Child(root, "LeagueNumber", {0.9f, -0.45f, -0.01f}), 0.45f, ink, 22, 0, {}, L);
    auto* map = Child(root, "MapButton", {3.2f, -0.6f, -0.02f});
    Sliced(map, "UI/button_green", {2.2f, 0.8f}, 22, L);
    Label(Child(map, "Label", {0, 0.04f, -0.01f}), 0.3f, white, 23, 0, "tournament_plate_map", L);
    plate->MapButton = TouchArea(map, {2.2f, 0.8f});
    auto* more = Child(root, "MoreButton", {3.6f, 0.5f, -0.02f});
    Picture(more, "League/more_button", 22, L);
    plate->_buttonMore = TouchArea(more, {0.8f, 0.8f});
    // Stays hidden until ListFilled decides whether it is shown.
    more->SetActive(false);
    Marvolt::UI::ScreenFrames::PutOnPopupLayer(root);
    root->SetActive(true);
    return root;
}

void LeaderboardHeaderListView::Register() {
    Marvolt::PoolObjects::RegisterTemplate(TemplateName,
                                           [](engine::Transform* parent) { return BuildTemplate(parent); });
}
