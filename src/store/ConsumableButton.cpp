/*
 * Shows a booster's total on a button and animates its rises. SetCount decides between showing a
 * total at once, storing it until the running count-up ends, and passing it to the shared
 * controller, which calls back into PlayAnimation when the button's turn comes. The end of the
 * punch closes a count-up: it frees the button, tells the waiting caller and then applies the
 * stored total. The attention pulse is a separate looping sequence, driven by layer changes or by
 * direct calls.
 */
#include "store/ConsumableButton.h"

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "foundation/GameSoundManager.h"
#include "foundation/LayerHelper.h"
#include "gameui/HudLook.h"
#include "store/ConsumableButtonAnimationComtroller.h"
#include "text/Text.h"
#include "ui/MenuManager.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"
#include "ui/WindowManager.h"

#include <string>
#include <utility>

// Counts, callbacks and tweens are left at their defaults, so the copy does not drive the source's
// animations; its own loop is built in Awake.
ConsumableButton::ConsumableButton(const ConsumableButton& other)
    : ViewItem(other), Item(other.Item), Text(other.Text),
      _localPositionAttentionOffset(other._localPositionAttentionOffset) {}

void ConsumableButton::Awake() {
    if (!Text)
        engine::Log::Warning("Counter is missing");
    if (TouchItem* item = Item.get())
        item->OnClick.Add(
            [this] {
                LastPlaceOfUse = ConsumableLastPlaceOfUse::GameBoard;
                OnClick.SafeInvoke();
            },
            this);
    // Every later scale reset returns to this value, so it is taken before any punch or pulse can
    // change the scale.
    _defaultScale = transform()->localScale();
    BuildAttentionLoop();
}

void ConsumableButton::OnDestroy() {
    if (TouchItem* item = Item.get())
        item->OnClick.RemoveOwner(this);
    countTween_.Kill();
    punch_.Kill();
    _attentionAnimationSequence.Kill();
    // Whoever waits for the end of a count-up still hears of it.
    if (Action done = std::exchange(runningComplete_, nullptr))
        done();
}

void ConsumableButton::BuildAttentionLoop() {
    engine::Sequence loop = engine::Tweens::NewSequence();
    loop.Append(engine::Tweens::PunchScale(transform(), AttentionPunch, AttentionSeconds, 3, 1));
    // The sequence is reused for the button's whole life: it loops without end, is kept when
    // stopped, and stays paused until StartAttentionAnimation.
    loop.SetLoops(-1).SetAutoKill(false).SetTarget(this);
    loop.Pause();
    _attentionAnimationSequence = loop;
}

void ConsumableButton::ShowCount(int value) {
    if (Marvolt::Text* label = Text.get())
        label->SetTextValue(value == 0 ? "+" : std::to_string(value));
}

void ConsumableButton::Initialize(int countPremium, int countBonus) {
    const int total = countPremium + countBonus;
    ShowCount(total);
    if (Marvolt::Text* label = Text.get())
        label->Rebuild();
    // Recording the total here keeps a later SetCount with the same number from counting as a
    // rise.
    _count = total;
}

void ConsumableButton::SetCount(int value) {
    if (_animationInProgress) {
        engine::Ref<ConsumableButton> self(this);
        // There is one slot, so the latest total wins: 5 and then 7 during a count-up leaves 7. A
        // 0 waits here as well, because this test comes before the zero case.
        _animationComplete = [self, value] {
            if (ConsumableButton* button = self.get())
                button->SetCount(value);
        };
        return;
    }
    if (value == 0) {
        _count = 0;
        ShowCount(0);
        return;
    }
    // _count is left alone here and is set once the count-up starts. Until then further calls
    // still compare with the old total, and a higher one updates the entry waiting in the
    // controller.
    if (value > _count && MenuManager::IsOpen(MenuID::Game) && !WindowManager::IsOpen(WindowID::HeroChoose)) {
        ConsumableButtonAnimationComtroller::Instance().PlayAnimation(ConsumableButtonInfo(this, value));
        return;
    }
    _count = value;
    ShowCount(value);
}

void ConsumableButton::SetCountAfterAnim(int value) {
    // If a count-up is still running, SetCount stores this value in the emptied slot, so it still
    // waits for the end.
    _animationComplete = nullptr;
    SetCount(value);
}

void ConsumableButton::PlayAnimation(int value, Action Complete) {
    // A count-up that replaces a running one: the earlier caller hears of its end now.
    Action replaced = std::exchange(runningComplete_, nullptr);
    runningComplete_ = std::move(Complete);
    // Set before the tweens start, so a SetCount arriving from here on is stored instead of
    // starting a second count-up.
    _animationInProgress = true;
    _count = value;
    countTween_.Kill();
    punch_.Kill();
    engine::Ref<ConsumableButton> self(this);
    // Zero has no numbers to run through and shows "+" at once, but the punch below still plays,
    // since its end is what finishes the count-up.
    if (value != 0) {
        countTween_ = engine::Tweens::ToInt([self] { return self ? self->_currentCount : 0; },
                                            [self](int step) {
                                                if (ConsumableButton* button = self.get()) {
                                                    button->_currentCount = step;
                                                    button->ShowCount(step);
                                                }
                                            },
                                            value, CountUpSeconds)
                          .SetTarget(this);
    } else {
        ShowCount(0);
    }
    if (const auto& clip = Marvolt::Brickmoor::GameSoundManager::Instance().consumableButtonUpdate)
        engine::Audio::PlaySound(clip);
    // The punch lasts 0.5 s against 0.3 s for the numbers, so its end marks the end of the whole
    // count-up.
    punch_ = engine::Tweens::PunchScale(transform(), CountUpPunch, CountUpPunchSeconds, 3, 1)
                 .SetEase(engine::Ease::OutBack)
                 .OnComplete([self] {
                     ConsumableButton* button = self.get();
                     if (!button)
                         return;
                     button->transform()->SetLocalScale(button->_defaultScale);
                     // Cleared before the callbacks; otherwise the pending SetCount would only
                     // store itself again.
                     button->_animationInProgress = false;
                     // The completion goes first, so the controller can start the next waiting
                     // button. A pending rise of this button then joins the line behind it.
                     if (Action done = std::exchange(button->runningComplete_, nullptr))
                         done();
                     if (Action pending = std::exchange(button->_animationComplete, nullptr))
                         pending();
                 });
    // Called last, when the new count-up is fully set up, so whatever the earlier caller does
    // meets a consistent button.
    if (replaced)
        replaced();
}

void ConsumableButton::SetButtonGuiLayer(int value, bool withoutAnim) {
    const int popup = Marvolt::LayerHelper::Popup();
    // Setting the same layer again must not shift the button twice. With the default offset, z
    // goes from 0 to -10 on entering the popup layer and back to 0 on leaving it.
    if (!withoutAnim && value != _currentLayer) {
        engine::Transform* t = transform();
        if (value == popup) {
            if (!_attentionAnimationSequence.IsPlaying())
                StartAttentionAnimation();
            t->SetLocalPosition(t->localPosition() + _localPositionAttentionOffset);
        } else {
            if (_attentionAnimationSequence.IsPlaying())
                StopAttentionAnimation(nullptr);
            else
                t->SetLocalScale(_defaultScale);
            // Only a button that was raised comes back; a move between two other layers
            // keeps its place.
            if (_currentLayer == popup)
                t->SetLocalPosition(t->localPosition() - _localPositionAttentionOffset);
        }
    }
    // Updated even without animation. A button put on the popup layer that way was not shifted,
    // yet a later animated move away still subtracts the offset.
    _currentLayer = value;
    Marvolt::LayerHelper::SetLayerRecursively(gameObject(), value);
}

void ConsumableButton::StartAttentionAnimation() {
    // A punch works from the scale it finds, so the button is put back to its normal size before
    // the loop restarts.
    transform()->SetLocalScale(_defaultScale);
    _attentionAnimationSequence.Restart();
}

void ConsumableButton::StopAttentionAnimation(Action onComplete) {
    // The step handler is removed first, so a completion armed for this run cannot fire in a later
    // one.
    _attentionAnimationSequence.OnStepComplete(nullptr);
    _attentionAnimationSequence.Pause();
    transform()->SetLocalScale(_defaultScale);
    if (onComplete)
        onComplete();
}

void ConsumableButton::StopAttentionAnimationAfterComplete(Action onComplete) {
    if (!onComplete)
        return;
    engine::Ref<ConsumableButton> self(this);
    // The sequence never completes by itself because it loops for ever, so the end of a round is
    // the moment to stop. Arming again replaces the earlier handler.
    _attentionAnimationSequence.OnStepComplete([self, onComplete] {
        if (ConsumableButton* button = self.get())
            button->StopAttentionAnimation(onComplete);
    });
}

void ConsumableButton::PlayOnceAttentionAnimation(Action onComplete) {
    StartAttentionAnimation();
    // With an empty completion nothing is armed, and the pulse goes on until it is stopped
    // elsewhere.
    StopAttentionAnimationAfterComplete(std::move(onComplete));
}

void ConsumableButton::Hide() { gameObject()->SetActive(false); }
void ConsumableButton::Show() { gameObject()->SetActive(true); }

ConsumableButton* ConsumableButton::Build(engine::Transform* parent, const char* name,
                                          const std::string& picture, engine::Vector3 at) {
    using namespace Marvolt::UI::TemplateParts;
    auto* root = engine::GameObject::Create(name, parent, false);
    root->transform()->SetLocalPosition(at);
    HudLook::Picture(root, picture, HudLook::PanelOrder);
    TouchItem* item = TouchArea(root, HudLook::BoosterSize);
    auto* badge = Child(root, "CountBadge", HudLook::CountBadgeAt);
    HudLook::Picture(badge, HudLook::CountBadge, HudLook::BadgeOrder);
    auto* button = root->AddComponent<ConsumableButton>();
    button->Item = item;
    button->Text = HudLook::NumberLabel(Child(badge, "Count", {0, 0.02f, -0.01f}), HudLook::CountLabelSize,
                                        HudLook::White, HudLook::BadgeLabelOrder);
    // Activated after Item and Text are set, because Awake subscribes to the one and checks the
    // other.
    root->SetActive(true);
    return button;
}
