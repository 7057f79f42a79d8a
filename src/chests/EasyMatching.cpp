/*
 * Runs the timed boost: it sets one of the content pool's dealer flags, counts down on a TickTimer
 * and moves the badge. StartEasyMatching drops a running timer, attaches the video handlers and
 * starts a new countdown; OnTick writes the time left, and the timer's completion leads to Stop,
 * which clears both flags and shrinks the badge. _timer doubles as the state, existing only while
 * a boost runs. The callbacks of timer, videos and tween reach the badge through a Ref, since it
 * may be destroyed before they come.
 */
#include "chests/EasyMatching.h"

#include "board/PoolContent.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Rendering.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "foundation/FloatExtension.h"
#include "foundation/GameSoundManager.h"
#include "foundation/RemoteData.h"
#include "foundation/TickTimer.h"
#include "gameui/HudLook.h"
#include "gameui/ScreenAnswers.h"
#include "services/AdvertisementService.h"
#include "services/AnalyticsCollector.h"
#include "text/Text.h"
#include "ui/TemplateParts.h"

#include <string>

namespace {

// The sign's share of the plate.
constexpr float IconScale = 0.6f;

engine::Ref<EasyMatching>& Current() {
    static engine::Ref<EasyMatching> current;
    return current;
}

// The enum's number picks the picture, so a new reward value needs a picture with that number.
std::string IconName(DealerReward reward) {
    return "Dealer/booster" + std::to_string(static_cast<int>(reward));
}

} // namespace

EasyMatching* EasyMatching::Instance() { return Current().get(); }

// Stays true while a video pauses the countdown, since a paused timer still exists.
bool EasyMatching::IsEasyMatchingActive() {
    EasyMatching* current = Instance();
    return current && current->_timer;
}

bool EasyMatching::IsPaused() const { return _timer && _timer->IsPaused(); }

// The badge can be reached through Instance from here on, before a boost has started.
void EasyMatching::Awake() { Current() = this; }

void EasyMatching::OnDestroy() {
    Listen(false);
    _timer.reset();
    engine::Tweens::Kill(transform());
    // A badge that woke later has already taken the slot, and the end of this one must not clear
    // it.
    if (Current().get() == this)
        Current() = nullptr;
}

void EasyMatching::Listen(bool listen) {
    Services::Advertisements* ads = Services::AdvertisementService::Existing();
    // The old handlers go first in both cases, so that a boost started again isn't subscribed
    // twice.
    if (ads) {
        ads->RewardedVideoShown.Remove(shownHandler_);
        ads->RewardedVideoShowComplete.Remove(completeHandler_);
    }
    shownHandler_ = completeHandler_ = 0;
    if (!listen)
        return;
    Services::Advertisements& service = Services::AdvertisementService::Service();
    engine::Ref<EasyMatching> self(this);
    shownHandler_ = service.RewardedVideoShown.Add([self] {
        if (EasyMatching* boost = self.get(); boost && boost->_timer)
            boost->_timer->Pause(true);
    });
    completeHandler_ = service.RewardedVideoShowComplete.Add([self] {
        if (EasyMatching* boost = self.get(); boost && boost->_timer)
            boost->_timer->Pause(false);
    });
}

void EasyMatching::StartEasyMatching(DealerReward reward) {
    if (_timer) {
        _timer->Stop();
        _timer.reset();
    }
    Listen(true);
    Marvolt::Brickmoor::GameSoundManager::Instance().PlayBoosterTheme();
    nowReward_ = reward;
    Services::AnalyticsCollector::Instance().GamePageBoosterStart(ToString(reward));
    if (engine::SpriteRenderer* icon = IconSprite.get())
        icon->sprite = IconName(reward);
    // The new timer doesn't exist yet, so a listener that asks IsEasyMatchingActive here gets
    // false.
    EasyMatchingTimerShowed.SafeInvoke();
    engine::Tweens::Kill(transform());
    engine::Tweens::Scale(transform(), 1.0f, BadgeSeconds);
    if (reward == DealerReward::EasyMatching)
        PoolContent::EasyMatchingFromDealer = true;
    else
        PoolContent::HighBuildingFromDealer = true;

    const auto seconds = static_cast<float>(Marvolt::RemoteData::timeOfEasyMatchingFromDealer);
    // Shows the full time at once, instead of the last boost's text until the first tick.
    OnTick(seconds);
    engine::Ref<EasyMatching> self(this);
    _timer = std::make_unique<Marvolt::TickTimer>(
        seconds,
        [self] {
            if (EasyMatching* boost = self.get())
                boost->Stop();
        },
        [self](float left) {
            if (EasyMatching* boost = self.get())
                boost->OnTick(left);
        });
    _timer->Start();
}

void EasyMatching::OnTick(float secondsLeft) {
    if (Marvolt::Text* label = TimerText.get())
        label->SetTextValue(Marvolt::FloatExtension::ToTimeFormatWithoutNullHours(secondsLeft));
}

void EasyMatching::Stop() {
    Listen(false);
    PoolContent::EasyMatchingFromDealer = false;
    PoolContent::HighBuildingFromDealer = false;
    ScreenAnswers::Current().ClickFX(transform()->position());
    // A grow still running would work against the shrink on the same scale.
    engine::Tweens::Kill(transform());
    engine::Ref<EasyMatching> self(this);
    engine::Tweens::Scale(transform(), 0.0f, BadgeSeconds)
        .SetEase(engine::Ease::InOutBack)
        .OnComplete([self] {
            // Raised when the 0.3 second shrink is over; the boost's flags are cleared before it
            // begins.
            if (EasyMatching* boost = self.get())
                boost->EasyMatchingTimerHided.SafeInvoke();
        });
    // The countdown may be this call's caller: it allows being dropped from its completion.
    _timer.reset();
}

EasyMatching* EasyMatching::Build(engine::Transform* parent, engine::Vector3 at) {
    using namespace Marvolt::UI::TemplateParts;
    auto* root = Child(parent->gameObject(), "EasyMatching", at);
    HudLook::Picture(Child(root, "Plate"), "Dealer/badge", HudLook::PanelOrder);
    auto* iconObject = Child(root, "Icon", {0, 0.02f, -0.01f});
    iconObject->transform()->SetLocalScale({IconScale, IconScale, 1});
    engine::SpriteRenderer* icon =
        HudLook::Picture(iconObject, IconName(DealerReward::EasyMatching), HudLook::IconOrder);
    Marvolt::Text* timer = HudLook::NumberLabel(Child(root, "Timer", {0, -0.9f, -0.02f}), 0.4f);
    auto* boost = root->AddComponent<EasyMatching>();
    boost->TimerText = timer;
    boost->IconSprite = icon;
    // The first start grows the badge from here to 1; until then it is in place but can't be seen.
    root->transform()->SetLocalScale({0, 0, 1});
    return boost;
}
