/*
 * Runs an on/off switch from touches on its knob and its track. Pressing the knob sets a flag,
 * Update then counts the hold and drags the knob, and KnobUp decides between a tap and a drag.
 * Taps and drags that change the state go through Switch, which updates the look, plays the sound
 * and reports. Initialization sets the state without that last part.
 */
#include "ui/Toggle.h"

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "foundation/GameSoundManager.h"
#include "foundation/Timer.h"

#include <algorithm>
#include <cmath>

// indicatorButton is left out because Start looks it up from the background.
Toggle::Toggle(const Toggle& other)
    : ViewItem(other), cameraMain(other.cameraMain), button(other.button), background(other.background),
      positionButtonOn(other.positionButtonOn), positionButtonOff(other.positionButtonOff),
      currentState(other.currentState), backgroundSpriteNameOn(other.backgroundSpriteNameOn),
      backgroundSpriteNameOff(other.backgroundSpriteNameOff) {}

void Toggle::DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) {
    fields.Add(button, Marvolt::UI::AnalyticsClickEventAttribute(), Marvolt::UI::FeedbackFXAttribute());
    ViewItem::DeclareMarkedFields(fields);
}

void Toggle::Start() {
    ViewItem::Start();
    if (button) {
        button->OnDown.Add([this] { isButtonPressed = true; }, this);
        button->OnUp.Add([this] { KnobUp(); }, this);
    }
    // Without a background the switch still works by its knob; only track taps and the track's
    // picture are lost.
    if (background) {
        indicatorButton = background->gameObject()->GetComponent<TouchItem>();
        if (indicatorButton)
            indicatorButton->OnClick.Add([this] { Switch(); }, this);
    } else {
        engine::Log::Warning("[Toggle] Background is missing");
    }
    cameraMain = engine::Camera::main();
}

void Toggle::Update() {
    if (!isButtonPressed)
        return;
    // Counted before the check below, so a hold is still told from a tap when there is no camera
    // to drag by.
    timerPressed += engine::Time::deltaTime();
    if (!button || !cameraMain)
        return;
    engine::Vector2 pointer = engine::Input::touchCount() > 0 ? engine::Input::GetTouch(0).position
                                                              : engine::Input::mousePosition();
    // ScreenToWorldPoint needs the distance from the camera, here that of the toggle's own plane.
    // The result is made local because the two end positions are local.
    float depth = transform()->position().z - cameraMain->transform()->position().z;
    engine::Vector3 world = cameraMain->ScreenToWorldPoint({pointer.x, pointer.y, depth});
    engine::Vector3 local = transform()->InverseTransformPoint(world);
    // The on end may lie left or right of the off end, and std::clamp needs its bounds in order.
    // With ends at -0.5 and 0.5, a pointer at 0.8 holds the knob at 0.5.
    float lo = std::min(positionButtonOff.x, positionButtonOn.x);
    float hi = std::max(positionButtonOff.x, positionButtonOn.x);
    engine::Vector3 knob = button->transform()->localPosition();
    newPos = {std::clamp(local.x, lo, hi), knob.y, knob.z};
    button->transform()->SetLocalPosition(newPos);
}

void Toggle::KnobUp() {
    isButtonPressed = false;
    if (timerPressed <= TapTime) {
        Switch();
    } else if (button) {
        engine::Vector3 knob = button->transform()->localPosition();
        auto distance = [&knob](engine::Vector3 to) {
            return std::hypot(knob.x - to.x, knob.y - to.y);
        };
        // A longer hold settles on the nearer end, and a tie goes to on. With off at 0 and on at
        // 1, a knob let go at 0.6 is 0.4 from on: it switches if the state was off, else it only
        // snaps back in silence.
        if (distance(positionButtonOn) <= distance(positionButtonOff)) {
            if (!currentState)
                Switch();
            else
                button->transform()->SetLocalPosition(positionButtonOn);
        } else {
            if (currentState)
                Switch();
            else
                button->transform()->SetLocalPosition(positionButtonOff);
        }
    }
    // Pressing the knob doesn't reset the timer, so it must be cleared here or the next tap would
    // count as a drag.
    timerPressed = 0;
}

void Toggle::Initialization(bool state) {
    currentState = state;
    ChangeUI();
}

void Toggle::ChangeUI() {
    if (button)
        button->transform()->SetLocalPosition(currentState ? positionButtonOn : positionButtonOff);
    if (background)
        background->sprite = currentState ? backgroundSpriteNameOn : backgroundSpriteNameOff;
}

void Toggle::Switch() {
    currentState = !currentState;
    ChangeUI();
    auto& sounds = Marvolt::Brickmoor::GameSoundManager::Instance();
    if (currentState) {
        engine::Audio::PlaySound(sounds.toggleOnSwipe);
        OnSwitched(!currentState);
    } else {
        engine::Audio::PlaySound(sounds.toggleOffSwipe);
        // The toggle may be destroyed during the delay, so the timer holds a reference and checks
        // it. The state is read when the timer fires, not when the switch was made.
        engine::Ref<Toggle> self = this;
        Marvolt::Timer::Strart(SwitchOffDelay, [self] {
            if (self)
                self->OnSwitched(!self->currentState);
        });
    }
}

void Toggle::OnSwitched(bool toggle) { Switched.SafeInvoke(toggle); }
