#pragma once
// An on/off switch with a knob that can be tapped, dragged along its track and let go, or
// switched by tapping the track (music, sound and the mentor on the settings window and the
// main menu). Screens set the first state with Initialization and follow Switched.

#include "engine/Camera.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "foundation/Event.h"
#include "ui/TouchItem.h"
#include "ui/ViewItem.h"

#include <string>

class Toggle : public Marvolt::UI::ViewItem {
public:
    // A knob held this long or less and let go counts as a tap.
    static constexpr float TapTime = 0.1f;
    // Switching off reports after this delay (switching on at once).
    static constexpr float SwitchOffDelay = 0.5f;

    Toggle() = default;
    // A copy takes the designer's settings only: no subscribers, no hold.
    Toggle(const Toggle& other);

    // Raised after a switch with the negation of the new state: true = switched off.
    Marvolt::Event<bool> Switched;

    engine::Ref<engine::Camera> cameraMain;
    // The knob.
    engine::Ref<TouchItem> button;
    // The touch item on the track's object.
    engine::Ref<TouchItem> indicatorButton;
    // The track.
    engine::Ref<engine::SpriteRenderer> background;
    engine::Vector3 positionButtonOn;
    engine::Vector3 positionButtonOff;
    bool currentState = false;
    std::string backgroundSpriteNameOn;
    std::string backgroundSpriteNameOff;
    // Seconds of game time the knob has been held.
    float timerPressed = 0;
    bool isButtonPressed = false;
    engine::Vector3 newPos;

    // Sets the state and its look; no sound, no event.
    void Initialization(bool state);
    void ChangeUI();
    void Switch();
    void OnSwitched(bool toggle);

    void Start() override;
    void Update() override;

protected:
    // The knob reports its clicks and plays the click effect.
    void DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) override;

private:
    void KnobUp();
};
