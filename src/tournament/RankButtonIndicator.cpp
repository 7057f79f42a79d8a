/*
 * Shows the player's tournament rank on a button and animates its figure. Tournament events lead
 * it through a fetch: the start hides the number behind a spinner, success writes the rank, and
 * failure shows either the no-connection mark or the login label. Touch events and rank changes
 * share one state, which has to be set before Play is called, because Play remembers it and its
 * completion handler acts only if it is still the same. Awake connects the events and OnDestroy
 * removes them.
 */
#include "tournament/RankButtonIndicator.h"

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "foundation/GameSoundManager.h"
#include "foundation/LayerHelper.h"
#include "foundation/Loading.h"
#include "gameui/HudLook.h"
#include "localization/Settings.h"
#include "localization/Texts.h"
#include "text/Text.h"
#include "tournament/Tournament.h"
#include "tutorials/Tutorial.h"
#include "ui/LoadingProcess.h"
#include "ui/NoConnectIndicator.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"

#include <cmath>

namespace {

using Marvolt::Brickmoor::GameSoundManager;
using Marvolt::Localization::Texts;

constexpr const char* Figure = "TournamentButton";

} // namespace

// Rank 0 stands for no place and reads "-"; rank 12 reads "#12".
std::string RankButtonIndicator::Place(uint32_t rank) {
    return rank == 0 ? std::string("-") : "#" + std::to_string(rank);
}

void RankButtonIndicator::Awake() {
    Indicator::Awake();
    if (!item)
        item = gameObject()->GetComponent<TouchItem>();
    if (TouchItem* touch = item.get()) {
        touch->OnClick.Add([this] { OnClick(); }, this);
        touch->OnDown.Add([this] { OnDown(); }, this);
        touch->OnUp.Add([this] { OnUp(); }, this);
    }
    Tournament::RankUpdatedStarted().Add([this] { OnRankStarted(); }, this);
    Tournament::RankUpdatedSuccess().Add([this](uint32_t rank) { OnRankSuccess(rank); }, this);
    Tournament::RankUpdatedFailure().Add([this] { OnRankFailure(); }, this);
    Marvolt::Localization::Settings::ChangeLanguage().Add(
        [this](Marvolt::Localization::LanguageId) { OnLanguageChanged(); }, this);
    // Stored before the tall-screen step, which raises this position and compares the current one
    // with it.
    _defaultPosition = transform()->localPosition();
    using Marvolt::Brickmoor::Tutorials::Tutorial;
    // The tall layout may already be known when the button wakes; otherwise the button waits for
    // the event and keeps the id for removing itself.
    if (Tutorial::Instance().IsSabre)
        OnSabre();
    else
        sabre_ = Marvolt::Brickmoor::Loading::Loading::SabreAspectRatio().Add([this] { OnSabre(); });
    SetNoConnectIndicatorState(false);
}

void RankButtonIndicator::Start() {
    Indicator::Start();
    // The spinner wakes shown; it turns only while a rank is fetched.
    ShowSpinner(spinnerShown_);
}

void RankButtonIndicator::OnDestroy() {
    if (TouchItem* touch = item.get()) {
        touch->OnClick.RemoveOwner(this);
        touch->OnDown.RemoveOwner(this);
        touch->OnUp.RemoveOwner(this);
    }
    Tournament::RankUpdatedStarted().RemoveOwner(this);
    Tournament::RankUpdatedSuccess().RemoveOwner(this);
    Tournament::RankUpdatedFailure().RemoveOwner(this);
    Marvolt::Localization::Settings::ChangeLanguage().RemoveOwner(this);
    Marvolt::Brickmoor::Loading::Loading::SabreAspectRatio().Remove(sabre_);
    // Stops the punch, which is registered under this object and not under its transform.
    engine::Tweens::Kill(this);
    Indicator::OnDestroy();
}

void RankButtonIndicator::Play(const std::string& animation, bool loop, float timeScale) {
    engine::SkeletonAnimation* figure = _skeletonAnimation.get();
    // Without a figure nothing further happens: no completion handler is set and the plate does
    // not move.
    if (!figure) {
        engine::Log::Warning("Animator is missing");
        return;
    }
    figure->timeScale = timeScale;
    auto entry = figure->SetAnimation(0, animation, loop);
    // Idle has no follow-up, so it needs no handler. It also leaves the plate's scale alone, which
    // is why ToIdle sets it.
    if (animation == "Idle" || !entry)
        return;
    engine::Ref<RankButtonIndicator> self(this);
    const RankIndicatorState playing = _state;
    // A completion from an animation whose state has since been left is ignored. An Action starts
    // again while the button is being presented; otherwise Action and Release lead to Idle. Press
    // has no successor here, so the figure stays pressed until OnUp.
    entry->Complete = [self, playing](engine::TrackEntry&) {
        RankButtonIndicator* button = self.get();
        if (!button || button->_state != playing)
            return;
        if (playing == RankIndicatorState::Action && button->_isShown) {
            button->PlayAnimation();
            return;
        }
        if (playing == RankIndicatorState::Action || playing == RankIndicatorState::Release)
            button->ToIdle();
    };
    // What the figure shows of its animation: a punch for the attention, a dip for a press.
    engine::Transform* plate = transform();
    // Each animation starts from the resting scale, so the 0.94 of a press does not add up over
    // several presses. Release matches neither branch below, and this reset alone is what lifts
    // the dip.
    const engine::Vector3 scale =
        sabreApplied_ ? engine::Vector3{TallScale, TallScale, 1} : engine::Vector3{1, 1, 1};
    engine::Tweens::Kill(plate);
    plate->SetLocalScale(scale);
    if (animation == "Action")
        engine::Tweens::PunchScale(plate, {0.18f, 0.18f, 0}, 0.6f, 6, 0.5f).SetTarget(this);
    else if (animation == "Press")
        plate->SetLocalScale({scale.x * 0.94f, scale.y * 0.94f, 1});
}

void RankButtonIndicator::ToIdle() {
    _state = RankIndicatorState::Idle;
    Play("Idle", true);
    engine::Transform* plate = transform();
    // A punch still running is left to finish; setting the scale in the middle of it would make
    // the plate jump.
    if (!engine::Tweens::IsTweening(this))
        plate->SetLocalScale(sabreApplied_ ? engine::Vector3{TallScale, TallScale, 1}
                                           : engine::Vector3{1, 1, 1});
}

// Only the renderer is switched, because the spinner is a child of the label and must remain
// visible while the number is hidden.
void RankButtonIndicator::ShowText(bool shown) {
    if (Marvolt::Text* label = text.get())
        if (engine::MeshRenderer* renderer = label->MeshRender())
            renderer->SetEnabled(shown);
}

void RankButtonIndicator::ShowSpinner(bool shown) {
    // Remembered even without a spinner, so that Start can apply the latest wish again.
    spinnerShown_ = shown;
    if (LoadingProcess* spinner = Spinner.get())
        spinner->SetIsVisible(shown);
}

void RankButtonIndicator::SetValue(uint32_t value) {
    // A smaller number is a better place: going from 15 to 12 plays the sound and the Action,
    // while going from 12 to 15 or staying at 12 only returns the figure to Idle.
    if (value < currentValue) {
        engine::Audio::PlaySound(GameSoundManager::Instance().icone_tournament);
        _state = RankIndicatorState::Action;
        Play("Action", false);
    } else if (_state != RankIndicatorState::Idle) {
        ToIdle();
    }
    ShowText(true);
    ShowSpinner(false);
    if (Marvolt::Text* label = text.get())
        label->SetTextValue(Place(value));
    currentValue = value;
}

void RankButtonIndicator::SetIsVisible(bool value) {
    Indicator::SetIsVisible(value);
    ShowSpinner(value);
    if (engine::SpriteRenderer* plate = _renderer.get())
        plate->SetEnabled(value);
    // The collider goes with the picture, so a hidden button takes no touches.
    if (TouchItem* touch = item.get())
        if (engine::BoxCollider* collider = touch->ItemCollider())
            collider->SetEnabled(value);
}

void RankButtonIndicator::OnRankStarted() {
    ShowText(false);
    ShowSpinner(true);
    if (_state != RankIndicatorState::Idle)
        ToIdle();
}

void RankButtonIndicator::OnRankSuccess(uint32_t rank) {
    if (_noConnectIndicatorShowed)
        SetNoConnectIndicatorState(false);
    SetValue(rank);
}

void RankButtonIndicator::OnRankFailure() {
    // For a logged-in player a failure is shown as a lost connection; without a login the button
    // invites to log in instead.
    if (Tournament::IsLogined()) {
        if (_state == RankIndicatorState::Release)
            return;
        ShowSpinner(false);
        ShowText(false);
        // The mark pops only when it first appears. Further failures leave it standing, until a
        // success clears it and the next failure pops it again.
        if (!_noConnectIndicatorShowed) {
            SetNoConnectIndicatorState(true);
            PlayNoConnectAnimation();
        }
        ToIdle();
        return;
    }
    ShowSpinner(false);
    ShowText(true);
    if (Marvolt::Text* label = text.get())
        label->SetTextValue(Texts::Button_label_login());
    // Only the state changes, no animation is played; the next OnRankStarted sees that it is not
    // Idle and brings the figure back.
    _state = RankIndicatorState::Release;
}

void RankButtonIndicator::OnLanguageChanged() {
    // Only the login label is in words. A rank such as "#12" reads the same in every language.
    if (!Tournament::IsLogined())
        if (Marvolt::Text* label = text.get())
            label->SetTextValue(Texts::Button_label_login());
}

void RankButtonIndicator::OnDown() {
    if (TouchItem* touch = item.get())
        Marvolt::UI::ViewItem::ClickEffect().SafeInvoke(touch->transform()->position());
    // The touch effect above appears in any case, but a press does not interrupt a running Action.
    if (_state == RankIndicatorState::Action)
        return;
    _state = RankIndicatorState::Press;
    Play("Press", false, 2);
}

void RankButtonIndicator::OnUp() {
    // Unlike a press, letting go takes over even from an Action. The figure then ends in Idle, so
    // a touch also breaks the repetition started by PlayShownAnimation.
    _state = RankIndicatorState::Release;
    Play("Release", false, 1);
}

void RankButtonIndicator::OnClick() {
    engine::Audio::PlaySound(GameSoundManager::Instance().click);
    Click.SafeInvoke();
}

void RankButtonIndicator::PlayNoConnectAnimation() {
    NoConnectIndicator::Pop(_spriteNetworkIcon.get(), _spriteExclamation.get(), this, nullptr);
}

void RankButtonIndicator::SetNoConnectIndicatorState(bool state) {
    _noConnectIndicatorShowed = state;
    for (engine::SpriteRenderer* sprite : {_spriteNetworkIcon.get(), _spriteExclamation.get()})
        if (sprite)
            sprite->SetEnabled(state);
}

// Lifts the button into the popup layer, 2 nearer in z, and repeats the Action until
// StopAnimation. SetDefaultLayer takes back the layer and the 2, so the two calls must be paired:
// a second lift without it would leave the button 2 too near.
void RankButtonIndicator::PlayShownAnimation() {
    Marvolt::LayerHelper::SetLayerRecursively(gameObject(), Marvolt::LayerHelper::Popup());
    engine::Vector3 at = transform()->localPosition();
    transform()->SetLocalPosition({at.x, at.y, at.z - 2});
    _isShown = true;
    PlayAnimation();
}

void RankButtonIndicator::PlayAnimation() {
    if (engine::SkeletonAnimation* figure = _skeletonAnimation.get())
        figure->rendererEnabled = true;
    _state = RankIndicatorState::Action;
    engine::Audio::PlaySound(GameSoundManager::Instance().icone_tournament);
    Play("Action", false);
}

// Only ends the repetition; the Action under way plays to its end and then goes to Idle.
void RankButtonIndicator::StopAnimation() { _isShown = false; }

void RankButtonIndicator::SetDefaultLayer() {
    Marvolt::LayerHelper::SetLayerRecursively(gameObject(), Marvolt::LayerHelper::Default());
    engine::Vector3 at = transform()->localPosition();
    transform()->SetLocalPosition({at.x, at.y, at.z + 2});
}

void RankButtonIndicator::OnSabre() {
    Marvolt::Brickmoor::Loading::Loading::SabreAspectRatio().Remove(sabre_);
    sabre_ = 0;
    // The lift is added to the stored position, so a second run would raise the button twice.
    if (sabreApplied_)
        return;
    sabreApplied_ = true;
    transform()->SetLocalScale({TallScale, TallScale, 1});
    const engine::Vector3 at = transform()->localPosition();
    // Tells whether the button stands in its place or was parked by Hide, by the whole part of x:
    // 3.4 against 3.4 matches and the button moves up now, 1000 against 3.4 does not, and the
    // raised position waits for Show.
    const bool inPlace = std::trunc(at.x) == std::trunc(_defaultPosition.x);
    _defaultPosition.y += TallLift;
    if (inPlace)
        transform()->SetLocalPosition(_defaultPosition);
}

void RankButtonIndicator::Show() { transform()->SetLocalPosition(_defaultPosition); }

// Moves the button far away instead of deactivating it, so it goes on receiving rank events. The z
// is kept.
void RankButtonIndicator::Hide() {
    transform()->SetLocalPosition({1000, 1000, transform()->localPosition().z});
}

RankButtonIndicator* RankButtonIndicator::Build(engine::Transform* parent, engine::Vector3 at) {
    using namespace Marvolt::UI::TemplateParts;
    auto* root = engine::GameObject::Create("RankButton", parent, false);
    // Placed before activation, because Awake takes this position as the one Show returns to.
    root->transform()->SetLocalPosition(at);
    engine::SpriteRenderer* plate = HudLook::Picture(root, HudLook::RankPanel, HudLook::PanelOrder);
    TouchItem* touch = TouchArea(root, HudLook::RankPanelSize);
    HudLook::Picture(Child(root, "Icon", HudLook::RankIconAt), HudLook::RankIcon, HudLook::IconOrder);
    auto* figure = root->AddComponent<engine::SkeletonAnimation>();
    figure->skeletonDataAsset = Figure;
    auto* rank = root->AddComponent<RankButtonIndicator>();
    rank->item = touch;
    rank->_renderer = plate;
    rank->_skeletonAnimation = figure;
    auto* label = Child(root, "Place", HudLook::RankLabelAt);
    rank->text = HudLook::NumberLabel(label, HudLook::RankLabelSize);
    rank->text->SetTextValue(Place(0));
    LoadingProcess* spinner = LoadingProcess::Build(label->transform());
    spinner->transform()->SetLocalScale({0.45f, 0.45f, 1});
    rank->Spinner = spinner;
    auto* mark = Child(root, "NoConnect", {HudLook::RankLabelAt.x, HudLook::RankLabelAt.y, -0.03f});
    auto* icon = HudLook::Picture(Child(mark, "Network", {-0.12f, 0, 0}), "Tournament/network_icon",
                                  HudLook::IconOrder + 1);
    icon->transform()->SetLocalScale({0.7f, 0.7f, 1});
    auto* exclamation = HudLook::Picture(Child(mark, "Exclamation", {0.3f, 0.02f, -0.01f}),
                                         "Tournament/exclamation", HudLook::IconOrder + 2);
    rank->_spriteNetworkIcon = icon;
    rank->_spriteExclamation = exclamation;
    // Last, since Awake and Start use the touch item, the label and the spinner wired above.
    root->SetActive(true);
    return rank;
}
