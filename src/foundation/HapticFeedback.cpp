/*
 * Keeps the vibration settings as shared static values and forwards a requested kind to the
 * platform as an integer, without consulting vibrationType.
 */
#include "foundation/HapticFeedback.h"

#include "engine/Log.h"
#include "engine/Platform.h"

VibrationType HapticFeedback::vibrationType = VibrationType::Light;
bool HapticFeedback::oldDevices = true;
bool HapticFeedback::firstGeneration = true;
bool HapticFeedback::newGeneration = true;

void HapticFeedback::Vibrate() { engine::Log::Info("VibrateHapticFeedback"); }

void HapticFeedback::Vibrate(VibrationType type) { engine::Platform::Vibrate(static_cast<int>(type)); }
