#pragma once
// The kinds of vibration the game asks the device for; the numbers are the device's own.

enum class VibrationType {
    Light = 1519,
    Heavy = 1520,
    Double = 1521,
};
