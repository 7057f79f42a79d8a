/*
 * Runs the shared popup frame as two chains of callbacks. Opening goes from sound and position
 * through the blur to the appear clip and then the caller's callback; closing goes from the
 * disappear clip through the reset and the lifting of the blur to its callback. Each link starts
 * the next, so a link that cannot run must still pass control on, or the popup would stay half
 * open or half closed. The blocking collider is up from the start of an open until the blur has
 * lifted.
 */
#include "ui/PopupContent.h"

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tweens.h"
#include "foundation/GameSoundManager.h"
#include "foundation/Loading.h"
#include "ui/Blur.h"
#include "ui/LayoutSignals.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"

#include <algorithm>
#include <utility>

namespace Marvolt::UI {

namespace {
using Brickmoor::Loading::Loading;

const engine::Vector3 FarAway{1000, 1000, 1000};

// Holds a Ref, created on first use; Instance gives null until a frame has awoken.
engine::Ref<PopupContent>& TheInstance() {
    static engine::Ref<PopupContent> instance;
    return instance;
}

template <class List> bool Contains(const List& list, PopupID id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}
} // namespace

PopupContent* PopupContent::Instance() { return TheInstance().get(); }

void PopupContent::Awake() {
    TheInstance() = this;
    settings_ = gameObject()->GetComponent<PopupSettings>();
    if (!settings_)
        engine::Log::Warning("Popup settings is missing");
}

void PopupContent::Start() {
    _animator = gameObject()->GetComponent<engine::Animation>();
    if (!_animator) {
        engine::Log::Warning("Animator is missing");
    } else {
        engine::Ref<PopupContent> self(this);
        // The clips report their end through animation events with these two names; they continue
        // the open and close chains.
        _animator->AddEventHandler("OnAnimationOpenComplete", [self] {
            if (self)
                self->OnAnimationOpenComplete();
        });
        _animator->AddEventHandler("OnAnimationCloseComplete", [self] {
            if (self)
                self->OnAnimationCloseComplete();
        });
    }
    if (!PopupContainer)
        engine::Log::Warning("Popup container is missing");
    if (!BlockingCollider)
        engine::Log::Warning("Blocking collider is missing");
    if (auto* settings = settings_.get())
        settings->SetDefault();
    BlockingColliderDeactive();
    if (auto* collider = BlockingCollider.get()) {
        engine::Ref<PopupContent> self(this);
        collider->OnClick.Add(
            [self] {
                if (self)
                    self->BlockingColliderClicked();
            },
            this);
    }
    Loading::SabreAspectRatio().Add([this] { ApplyTallLayout(); }, this);
    // The event may have been raised before this frame existed, so the current layout is checked
    // as well.
    if (LayoutSignals::Tall())
        ApplyTallLayout();
    LayoutSignals::BannerShown().Add([this] { OnBannerShown(); }, this);
}

void PopupContent::OnDestroy() {
    Loading::SabreAspectRatio().RemoveOwner(this);
    LayoutSignals::BannerShown().RemoveOwner(this);
    // Another frame may have taken the place since; its entry must stay.
    if (TheInstance().get() == this)
        TheInstance() = nullptr;
}

void PopupContent::ApplyTallLayout() {
    Loading::SabreAspectRatio().RemoveOwner(this);
    tall_ = true;
    transform()->SetLocalScale({0.8f, 0.8f, 1});
}

// Changes the stored height only: a frame already open stays where it is, and the next open uses
// the new value.
void PopupContent::OnBannerShown() {
    LayoutSignals::BannerShown().RemoveOwner(this);
    OpenedPositionY = LayoutSignals::High() ? -7.0f : -6.0f;
}

bool PopupContent::IsLight(PopupID id) const { return Contains(PopupsWithLightBlur, id); }

BlurLayer PopupContent::LayerFor(PopupID id, bool closing) const {
    // Tested before the light list, which by default holds ChestPopup too and would give Window on
    // opening as well. Other ids get the same layer both ways: Monolog gives Window, UseUndoDialog
    // gives Menu.
    if (id == PopupID::ChestPopup)
        return closing ? BlurLayer::Window : BlurLayer::Chest;
    return IsLight(id) ? BlurLayer::Window : BlurLayer::Menu;
}

void PopupContent::PlayOpenAnimation(View* view, Callback showComplete, const engine::AudioClipPtr& soundUp) {
    auto* popup = dynamic_cast<Popup*>(view);
    // Kept for the close, which needs the same id to choose its blur layer. A view that is not a
    // popup counts as Unregistered.
    _nowPopupID = popup ? popup->ID() : PopupID::Unregistered;
    _soundUp = soundUp;
    if (_soundUp && NeedBlur)
        engine::Audio::PlaySound(_soundUp);
    engine::Vector3 at = transform()->position();
    transform()->SetPosition({_openedPositionX, OpenedPositionY, at.z});
    ViewParam::Combine(_onShowComplete, std::move(showComplete));
    HostView(view, PopupContainer.get());
    Blur* blur = NeedBlur ? Blur::Scene() : nullptr;
    if (!blur && NeedBlur && !warnedBlur_)
        engine::Log::Warning("Blur is missing");
    // Remembers that the blur was missing, so the warning comes once and not on every open.
    warnedBlur_ = warnedBlur_ || (!blur && NeedBlur);
    BlurThen(blur, true, LayerFor(_nowPopupID, false),
             engine::WhileAlive(this, &PopupContent::OnBlurCompleteIn));
    // Raised without waiting for the appear clip, so taps beside the popup are caught while it is
    // still appearing.
    BlockingColliderActive();
}

void PopupContent::OnBlurCompleteIn() {
    if (auto* settings = settings_.get())
        settings->PlayAnimation();
    if (auto* animator = _animator.get(); animator && animator->Play("mentor_appear"))
        return;
    // No clip is playing, so no animation event will come; without this call the popup would never
    // be reported as shown.
    Soon([this] { OnAnimationOpenComplete(); });
}

void PopupContent::OnAnimationOpenComplete() { ViewParam::RunOnce(_onShowComplete); }

void PopupContent::PlayCloseAnimation(View*, Callback closeComplete, const engine::AudioClipPtr& soundDown) {
    ViewParam::Combine(_onCloseComplete, std::move(closeComplete));
    _soundDown = soundDown;
    if (_soundDown && NeedBlur)
        engine::Audio::PlaySound(_soundDown);
    if (auto* animator = _animator.get(); animator && animator->Play("mentor_disappear"))
        return;
    // As on opening, stands in for the event of a clip that did not play.
    Soon([this] { OnAnimationCloseComplete(); });
}

void PopupContent::OnAnimationCloseComplete() {
    if (auto* settings = settings_.get()) {
        settings->SetDefault();
        settings->StopAnimation();
    }
    // The frame is moved away and the popup released before the blur lifts, so neither shows over
    // the scene as it clears.
    engine::Vector3 at = transform()->position();
    transform()->SetPosition({0, ParkedPositionY, at.z});
    ReleaseShown(PopupContainer.get());
    BlurThen(NeedBlur ? Blur::Scene() : nullptr, false, LayerFor(_nowPopupID, true),
             engine::WhileAlive(this, &PopupContent::OnBlurCompleteOut));
}

void PopupContent::OnBlurCompleteOut() {
    // Lowered before the callback, which may lead to the next popup being opened; in the reverse
    // order that popup would lose the collider it had just raised.
    BlockingColliderDeactive();
    ViewParam::RunOnce(_onCloseComplete);
}

void PopupContent::BlockingColliderActive() {
    // BlockingPositionY is used as the z coordinate: the collider goes to (0, 0, -1).
    if (auto* collider = BlockingCollider.get())
        collider->transform()->SetPosition({0, 0, BlockingPositionY});
}

void PopupContent::BlockingColliderDeactive() {
    if (auto* collider = BlockingCollider.get())
        collider->transform()->SetPosition(FarAway);
}

void PopupContent::BlockingColliderClicked() {
    // Opened gives Unregistered for an empty queue and for a popup still opening or closing, so
    // taps during an animation do nothing, not even the click sound.
    PopupID shown = PopupManager::Opened();
    if (shown == PopupID::Unregistered || Contains(PopupsWithoutTapClose, shown))
        return;
    if (const auto& clip = Brickmoor::GameSoundManager::Instance().click_back)
        engine::Audio::PlaySound(clip);
    if (Popup* popup = PopupManager::Get(shown))
        popup->OnBackPressed();
}

} // namespace Marvolt::UI
