/*
 * Builds each preset from two helpers, one that switches both sprites together and skips a missing
 * one, and one that moves the frame.
 */
#include "ui/WindowSettings.h"

#include "engine/Log.h"
#include "engine/Transform.h"

void WindowSettings::Awake() {
    if (!BackgroundSprite)
        engine::Log::Warning("Background sprite is missing");
}

void WindowSettings::Start() { SetDefault(); }

void WindowSettings::SetDrawn(bool drawn) {
    if (auto* background = BackgroundSprite.get())
        background->SetEnabled(drawn);
    if (auto* closeButton = BackgroundCloseButton.get())
        closeButton->SetEnabled(drawn);
}

void WindowSettings::PlaceFrame(float x, float y) {
    auto* t = transform();
    // The depth is carried over: a frame at (3, 2, -5) placed at (0, -1) ends at (0, -1, -5).
    auto p = t->localPosition();
    t->SetLocalPosition({x, y, p.z});
}

void WindowSettings::SetDefault() {
    SetDrawn(true);
    PlaceFrame(0, 0);
}

void WindowSettings::SetResult() {
    SetDrawn(true);
    PlaceFrame(0, 0);
}

void WindowSettings::SetMiniDefault() {
    SetDrawn(true);
    PlaceFrame(0, 0);
}

void WindowSettings::SetCup() {
    SetDrawn(true);
    PlaceFrame(0, -1);
}

// The frame stays where the last preset put it.
void WindowSettings::SetReward() { SetDrawn(false); }
