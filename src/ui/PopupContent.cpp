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
    if (LayoutSignals::Tall())
        ApplyTallLayout();
    LayoutSignals::BannerShown().Add([this] { OnBannerShown(); }, this);
}

void PopupContent::OnDestroy() {
    Loading::SabreAspectRatio().RemoveOwner(this);
    LayoutSignals::BannerShown().RemoveOwner(this);
    if (TheInstance().get() == this)
        TheInstance() = nullptr;
}

void PopupContent::ApplyTallLayout() {
    Loading::SabreAspectRatio().RemoveOwner(this);
    tall_ = true;
    transform()->SetLocalScale({0.8f, 0.8f, 1});
}

void PopupContent::OnBannerShown() {
    LayoutSignals::BannerShown().RemoveOwner(this);
    OpenedPositionY = LayoutSignals::High() ? -7.0f : -6.0f;
}

bool PopupContent::IsLight(PopupID id) const { return Contains(PopupsWithLightBlur, id); }

BlurLayer PopupContent::LayerFor(PopupID id, bool closing) const {
    if (id == PopupID::ChestPopup)
        return closing ? BlurLayer::Window : BlurLayer::Chest;
    return IsLight(id) ? BlurLayer::Window : BlurLayer::Menu;
}

void PopupContent::PlayOpenAnimation(View* view, Callback showComplete, const engine::AudioClipPtr& soundUp) {
    auto* popup = dynamic_cast<Popup*>(view);
    _nowPopupID = popup ? popup->ID() : PopupID::Unregistered;
    _soundUp = soundUp;
    if (_soundUp && NeedBlur)
        engine::Audio::PlaySound(_soundUp);
    engine::Vector3 at = transform()->position();
    transform()->SetPosition({_openedPositionX, OpenedPositionY, at.z});
    ViewParam::Combine(_onShowComplete, std::move(showComplete));
    if (view) {
        engine::Transform* parent = PopupContainer ? PopupContainer.get() : transform();
        view->transform()->SetParent(parent, false);
        view->transform()->SetLocalPosition({0, 0, 0});
        view->transform()->SetLocalScale({1, 1, 1});
    }
    engine::Ref<PopupContent> self(this);
    auto blurred = [self] {
        if (self)
            self->OnBlurCompleteIn();
    };
    Blur* blur = NeedBlur ? Blur::Scene() : nullptr;
    if (blur) {
        blur->StartEffect(LayerFor(_nowPopupID, false), blurred);
    } else {
        if (NeedBlur && !warnedBlur_)
            engine::Log::Warning("Blur is missing");
        warnedBlur_ = warnedBlur_ || NeedBlur;
        blurred();
    }
    BlockingColliderActive();
}

void PopupContent::OnBlurCompleteIn() {
    if (auto* settings = settings_.get())
        settings->PlayAnimation();
    if (auto* animator = _animator.get(); animator && animator->Play("mentor_appear"))
        return;
    Soon(&PopupContent::OnAnimationOpenComplete);
}

void PopupContent::Soon(void (PopupContent::*step)()) {
    // Not inside the call that asked: the queue raises its events after it.
    engine::Ref<PopupContent> self(this);
    engine::Tweens::DelayedCall(0, [self, step] {
        if (self)
            (self.get()->*step)();
    });
}

void PopupContent::OnAnimationOpenComplete() { ViewParam::RunOnce(_onShowComplete); }

void PopupContent::PlayCloseAnimation(View*, Callback closeComplete, const engine::AudioClipPtr& soundDown) {
    ViewParam::Combine(_onCloseComplete, std::move(closeComplete));
    _soundDown = soundDown;
    if (_soundDown && NeedBlur)
        engine::Audio::PlaySound(_soundDown);
    if (auto* animator = _animator.get(); animator && animator->Play("mentor_disappear"))
        return;
    Soon(&PopupContent::OnAnimationCloseComplete);
}

void PopupContent::OnAnimationCloseComplete() {
    if (auto* settings = settings_.get()) {
        settings->SetDefault();
        settings->StopAnimation();
    }
    engine::Vector3 at = transform()->position();
    transform()->SetPosition({0, ParkedPositionY, at.z});
    if (auto* parent = PopupContainer.get()) {
        std::vector<engine::GameObject*> shown = parent->children();
        for (engine::GameObject* child : shown)
            child->transform()->SetParent(nullptr, true);
    } else {
        std::vector<engine::GameObject*> shown = transform()->children();
        for (engine::GameObject* child : shown)
            if (child->GetComponent<View>())
                child->transform()->SetParent(nullptr, true);
    }
    engine::Ref<PopupContent> self(this);
    auto lifted = [self] {
        if (self)
            self->OnBlurCompleteOut();
    };
    Blur* blur = NeedBlur ? Blur::Scene() : nullptr;
    if (blur)
        blur->StopEffect(LayerFor(_nowPopupID, true), lifted);
    else
        lifted();
}

void PopupContent::OnBlurCompleteOut() {
    BlockingColliderDeactive();
    ViewParam::RunOnce(_onCloseComplete);
}

void PopupContent::BlockingColliderActive() {
    if (auto* collider = BlockingCollider.get())
        collider->transform()->SetPosition({0, 0, BlockingPositionY});
}

void PopupContent::BlockingColliderDeactive() {
    if (auto* collider = BlockingCollider.get())
        collider->transform()->SetPosition(FarAway);
}

void PopupContent::BlockingColliderClicked() {
    PopupID shown = PopupManager::Opened();
    if (shown == PopupID::Unregistered || Contains(PopupsWithoutTapClose, shown))
        return;
    if (const auto& clip = Brickmoor::GameSoundManager::Instance().click_back)
        engine::Audio::PlaySound(clip);
    if (Popup* popup = PopupManager::Get(shown))
        popup->OnBackPressed();
}

} // namespace Marvolt::UI
