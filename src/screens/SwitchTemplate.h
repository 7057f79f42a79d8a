#pragma once
// The switch rows of the settings window and the main menu: an icon on the left and, to its
// right, a switch (the settings' green or grey track with its white knob), on the screen's
// sorting layer, shown on until its screen sets it.

#include "engine/Math.h"

namespace engine {
class GameObject;
}
class Toggle;

namespace SwitchTemplate {

// The knob's places on the track, left of the track's middle for off.
inline constexpr engine::Vector3 KnobOn{0.7f, 0.05f, -0.05f};
inline constexpr engine::Vector3 KnobOff{-0.7f, 0.05f, -0.05f};
inline constexpr const char* TrackOn = "Settings/track_on";
inline constexpr const char* TrackOff = "Settings/track_off";

// A row under root: the switch "<name>" at switchAt with its icon (its child "Icon") at iconAt,
// drawn from the sorting order upwards; hiding the switch hides its icon.
Toggle* Build(engine::GameObject* root, const char* name, const char* icon, engine::Vector3 iconAt,
              engine::Vector3 switchAt, const char* layer, int order);

} // namespace SwitchTemplate
