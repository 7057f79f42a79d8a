#pragma once
// The one frame every window is shown in. It puts the window under its content parent,
// blurs the scene behind with the Menu layer, lays a full-screen blocking collider behind the
// window and plays the show animation (the animator's "popup_on"); on close it plays the hide
// animation ("popup_off"), detaches the window, lifts the blur and the collider and resets
// the frame's look. A tap on the collider outside the window goes back, except for the
// windows on WindowsWithoutTapClose. On a tall screen the frame is scaled to 0.8.
//
// A part the scene lacks (animator, blur, collider) is reported once at set-up and skipped:
// the open or close then completes without waiting for it.

#include "engine/Animation.h"
#include "engine/AnimationAnimator.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "ui/ContentFrame.h"
#include "ui/WindowID.h"
#include "ui/WindowSettings.h"

#include <functional>
#include <vector>

class TouchItem;

namespace Marvolt::UI {

class View;

class WindowContent : public ContentFrame {
public:
    using Callback = std::function<void()>;

    static WindowContent* Instance();

    engine::Ref<TouchItem> BlockingCollider;
    // The part of the frame that is scaled on tall screens.
    engine::Ref<engine::Transform> WindowContainer;
    // Where the shown window is put.
    engine::Ref<engine::Transform> ContentParent;
    std::vector<WindowID> WindowsWithoutTapClose{
        WindowID::NewHighBuilding,    WindowID::MembershipNegative,
        WindowID::SpecialOfferWindow, WindowID::TournamentCurrentInfo,
        WindowID::GameOverResult,     WindowID::ResetComplete,
        WindowID::NotificateMe,       WindowID::RateMe,
    };

    WindowSettings* Settings() const { return settings_.get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The window sound, the window under the content parent, the blur, then the show; action
    // runs when the show has ended.
    void PlayOpen(View* view, Callback action);
    // The window sound and the hide; action runs when the window is detached, the blur
    // lifted and the frame reset.
    void PlayClose(View* view, Callback action);
    void OnAnimationShowComplete();
    void OnAnimationCloseComplete();
    void BlockingColliderClicked();
    // The frame and everything in it on the render layer "Default" (drawn by the blurred
    // camera) or back on "Popup".
    void SetLayerDefault();
    void SetLayerWindow();
    bool IsTallLayout() const { return tall_; }

private:
    void OnBlurCompleteIn();
    void OnBlurCompleteOut();
    void ApplyTallLayout();

    engine::Ref<engine::Animator> _animator;
    engine::Ref<WindowSettings> settings_;
    Callback _onWindowShowComplete;
    Callback _onWindowCloseComplete;
    bool tall_ = false;
    bool warnedBlur_ = false;
};

} // namespace Marvolt::UI
