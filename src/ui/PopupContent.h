#pragma once
// The one frame every popup is shown in, with the mentor and the message box that monologs
// and dialogs use (PopupSettings on the same object). It moves to its open position, puts the
// popup under its popup container, blurs the scene behind (Chest for the chest popup, the
// light Window layer for the popups on PopupsWithLightBlur, else Menu), lays a blocking
// collider behind the popup and plays the clip "mentor_appear" with the mentor's idle
// animation; on close it plays "mentor_disappear", resets the look, parks at y -38,
// detaches the popup, lifts the blur and the collider. A tap on the collider outside a fully
// open popup goes back, with the back click, except for the popups on PopupsWithoutTapClose.
// With NeedBlur false there is neither sound nor blur.
//
// Open position: y -8; once the hint banner has first shown, -7 on a high game screen and -6
// otherwise. On a tall screen the frame is scaled to 0.8, also when it is made after the
// tall-screen event. A part the scene lacks (animator, blur, collider, look) is reported once
// at set-up and skipped: the open or close then completes without waiting for it.

#include "engine/Animation.h"
#include "engine/AudioClip.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "ui/BlurLayer.h"
#include "ui/ContentFrame.h"
#include "ui/PopupID.h"
#include "ui/PopupSettings.h"

#include <functional>
#include <vector>

class TouchItem;

namespace Marvolt::UI {

class View;

class PopupContent : public ContentFrame {
public:
    using Callback = std::function<void()>;

    static constexpr float BlockingPositionY = -1;
    static constexpr float ParkedPositionY = -38;

    static PopupContent* Instance();

    engine::Ref<TouchItem> BlockingCollider;
    // Where the shown popup is put.
    engine::Ref<engine::Transform> PopupContainer;
    float OpenedPositionY = -8;
    bool NeedBlur = true;
    std::vector<PopupID> PopupsWithoutTapClose{
        PopupID::ChestAdditionalPopup,
        PopupID::GameOverDialog,
        PopupID::Dialog,
        PopupID::ExitDialog,
        PopupID::ConvertDialog,
        PopupID::UseChangeDialog,
        PopupID::UseDestroyDialog,
        PopupID::UseShuffleDialog,
        PopupID::DialogChangeExpended,
        PopupID::DialogDestroyExpended,
        PopupID::DialogShuffleExpended,
    };
    std::vector<PopupID> PopupsWithLightBlur{
        PopupID::Dialog,
        PopupID::Monolog,
        PopupID::ConvertDialog,
        PopupID::ChestPopup,
        PopupID::UpdateDialog,
        PopupID::DialogChangeExpended,
        PopupID::DialogDestroyExpended,
        PopupID::DialogShuffleExpended,
        PopupID::GameOverDialog,
        PopupID::HighLevelOpened,
        PopupID::MonologChestContent,
        PopupID::NotEnoughCrystalDialog,
        PopupID::UseShuffleDialog,
        PopupID::UseChangeDialog,
        PopupID::UseDestroyDialog,
        PopupID::ExitDialog,
        PopupID::VideoAdsPopup,
        PopupID::PreloaderPopup,
    };

    PopupSettings* Settings() const { return settings_.get(); }
    PopupID nowPopupID() const { return _nowPopupID; }
    float openedPositionX() const { return _openedPositionX; }
    bool IsTallLayout() const { return tall_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void PlayOpenAnimation(View* view, Callback showComplete, const engine::AudioClipPtr& soundUp);
    void PlayCloseAnimation(View* view, Callback closeComplete, const engine::AudioClipPtr& soundDown);
    void BlockingColliderActive();
    void BlockingColliderDeactive();
    void OnAnimationOpenComplete();
    void OnAnimationCloseComplete();
    void BlockingColliderClicked();

private:
    void OnBlurCompleteIn();
    void OnBlurCompleteOut();
    void ApplyTallLayout();
    void OnBannerShown();
    // The blur a popup is shown over.
    BlurLayer LayerFor(PopupID id, bool closing) const;
    bool IsLight(PopupID id) const;

    engine::Ref<engine::Animation> _animator;
    engine::Ref<PopupSettings> settings_;
    Callback _onShowComplete;
    Callback _onCloseComplete;
    engine::AudioClipPtr _soundUp;
    engine::AudioClipPtr _soundDown;
    float _openedPositionX = 0;
    PopupID _nowPopupID = PopupID::Unregistered;
    bool tall_ = false;
    bool warnedBlur_ = false;
};

} // namespace Marvolt::UI
