#pragma once
// The game's entry point for device vibration. The plain call only leaves a log line; a call
// with a kind passes the request on to the platform, which vibrates where it can.

#include "engine/Component.h"
#include "foundation/VibrationType.h"

class HapticFeedback : public engine::Component {
public:
    static VibrationType vibrationType;
    // Device generations; kept for the callers that set them, nothing reads them.
    static bool oldDevices;
    static bool firstGeneration;
    static bool newGeneration;

    static void Vibrate();
    static void Vibrate(VibrationType type);
};
