/*
 * Carries a shown window through a chain of callbacks. Opening hosts the view, blurs the scene,
 * fires "popup_on" and runs the stored open callback when the animation reports its end. Closing
 * fires "popup_off", releases the view, lifts the blur and then runs the stored close callback.
 * Between those steps the two callbacks wait in members, so a chain has to reach its last step for
 * the caller to hear of it.
 */
#include "ui/WindowContent.h"

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Tweens.h"
#include "foundation/GameSoundManager.h"
#include "foundation/Loading.h"
#include "foundation/SceneObjectExtention.h"
#include "ui/Blur.h"
#include "ui/LayoutSignals.h"
#include "ui/TouchItem.h"
#include "ui/View.h"
#include "ui/ViewParam.h"
#include "ui/Window.h"
#include "ui/WindowManager.h"

#include <algorithm>
#include <utility>

namespace Marvolt::UI {

namespace {
using Brickmoor::Loading::Loading;

const engine::Vector3 FarAway{1000, 1000, 1000};

engine::Ref<WindowContent>& TheInstance() {
    static engine::Ref<WindowContent> instance;
    return instance;
}

void PlayClip(const engine::AudioClipPtr& clip) {
    if (clip)
        engine::Audio::PlaySound(clip);
}
} // namespace

WindowContent* WindowContent::Instance() { return TheInstance().get(); }

void WindowContent::Awake() {
    TheInstance() = this;
    settings_ = gameObject()->GetComponent<WindowSettings>();
    if (!settings_)
        engine::Log::Warning("Window settings is missing");
    // Taken on creation: a window opened before the frame's first frame plays its show, so
    // that its close, which leaves the shown state, can end.
    _animator = gameObject()->GetComponent<engine::Animator>();
    // An animator without a controller counts as none. The null member is what sends the open and
    // the close down the path without animation; otherwise they would wait for an event that never
    // comes.
    if (!_animator || _animator->controller.empty()) {
        _animator = nullptr;
        engine::Log::Warning("Animator is missing");
    } else {
        // The handler tests its reference when the event arrives, so an event that outlives the
        // frame does nothing.
        engine::Ref<WindowContent> self(this);
        _animator->AddEventHandler("OnAnimationShowComplete", [self] {
            if (self)
                self->OnAnimationShowComplete();
        });
        _animator->AddEventHandler("OnAnimationCloseComplete", [self] {
            if (self)
                self->OnAnimationCloseComplete();
        });
    }
}

void WindowContent::Start() {
    if (!WindowContainer)
        engine::Log::Warning("Window container transform is missing");
    if (auto* collider = BlockingCollider.get()) {
        // The collider is moved out of reach while no window is shown: PlayOpen brings it to the
        // origin and OnBlurCompleteOut sends it back here.
        collider->transform()->SetPosition(FarAway);
        engine::Ref<WindowContent> self(this);
        collider->OnClick.Add(
            [self] {
                if (self)
                    self->BlockingColliderClicked();
            },
            this);
    } else {
        engine::Log::Warning("Blocking collider is missing");
    }
    // The loading sequence checks the screen twice; a frame made after the first check
    // reads the answer.
    Loading::SabreAspectRatio().Add([this] { ApplyTallLayout(); }, this);
    if (LayoutSignals::Tall())
        ApplyTallLayout();
}

void WindowContent::OnDestroy() {
    Loading::SabreAspectRatio().RemoveOwner(this);
    // Cleared only while it still points here, so that a newer frame that took the place in its
    // Awake stays reachable.
    if (TheInstance().get() == this)
        TheInstance() = nullptr;
}

void WindowContent::ApplyTallLayout() {
    // The subscription goes on the first call, whether that came from the signal or from the
    // direct check in Start.
    Loading::SabreAspectRatio().RemoveOwner(this);
    tall_ = true;
    if (auto* container = WindowContainer.get())
        container->SetLocalScale({0.8f, 0.8f, 1});
}

void WindowContent::PlayOpen(View* view, Callback action) {
    PlayClip(Brickmoor::GameSoundManager::Instance().window_open);
    // Stored before the blur starts, so that the chain finds the callback however soon the blur
    // ends.
    ViewParam::Combine(_onWindowShowComplete, std::move(action));
    HostView(view, ContentParent.get());
    Blur* blur = Blur::Scene();
    if (!blur && !warnedBlur_)
        engine::Log::Warning("Blur is missing");
    // Once set the flag stays set, so later opens without a blur log nothing more.
    warnedBlur_ = warnedBlur_ || !blur;
    BlurThen(blur, true, BlurLayer::Menu, engine::WhileAlive(this, &WindowContent::OnBlurCompleteIn));
    if (auto* collider = BlockingCollider.get())
        collider->transform()->SetPosition({0, 0, 0});
}

// With an animator the animation's event continues the chain; without one the same handler is
// called through Soon, so both ways end in one place.
void WindowContent::OnBlurCompleteIn() {
    if (auto* animator = _animator.get())
        animator->SetTrigger("popup_on");
    else
        Soon([this] { OnAnimationShowComplete(); });
}

void WindowContent::OnAnimationShowComplete() { ViewParam::RunOnce(_onWindowShowComplete); }

void WindowContent::PlayClose(View*, Callback action) {
    PlayClip(Brickmoor::GameSoundManager::Instance().window_close);
    ViewParam::Combine(_onWindowCloseComplete, std::move(action));
    if (auto* animator = _animator.get())
        animator->SetTrigger("popup_off");
    else
        Soon([this] { OnAnimationCloseComplete(); });
}

// The view is released before the blur lifts, and the collider goes on catching taps until the
// blur has ended.
void WindowContent::OnAnimationCloseComplete() {
    ReleaseShown(ContentParent.get());
    BlurThen(Blur::Scene(), false, BlurLayer::Menu,
             engine::WhileAlive(this, &WindowContent::OnBlurCompleteOut));
}

void WindowContent::OnBlurCompleteOut() {
    if (auto* collider = BlockingCollider.get())
        collider->transform()->SetPosition(FarAway);
    // The look is reset before the callback runs, because that callback can lead to the next
    // window opening with a preset of its own, which a later reset would undo.
    if (auto* settings = settings_.get())
        settings->SetDefault();
    ViewParam::RunOnce(_onWindowCloseComplete);
}

void WindowContent::BlockingColliderClicked() {
    WindowID shown = WindowManager::Opened();
    if (shown == WindowID::Unregistered)
        return;
    // A listed window swallows the tap without a sound: with RateMe on top the method ends here,
    // before the click is played.
    if (std::find(WindowsWithoutTapClose.begin(), WindowsWithoutTapClose.end(), shown) !=
        WindowsWithoutTapClose.end())
        return;
    PlayClip(Brickmoor::GameSoundManager::Instance().click_back);
    if (Window* window = WindowManager::Get(shown))
        window->OnBackPressed();
}

void WindowContent::SetLayerDefault() {
    EngineExtention::SceneObjectExtention::SetLayer(gameObject(), engine::LayerMask::NameToLayer("Default"));
}

void WindowContent::SetLayerWindow() {
    EngineExtention::SceneObjectExtention::SetLayer(gameObject(), engine::LayerMask::NameToLayer("Popup"));
}

} // namespace Marvolt::UI
