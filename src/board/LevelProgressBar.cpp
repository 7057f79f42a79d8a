/*
 * Stores a percentage and draws it as the height of the fill sprite. A given progress passes its
 * percent to SetValue, which clamps, stores and draws it. The percent and the enabled flag are
 * kept even when the sprites are missing.
 */
#include "board/LevelProgressBar.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

engine::Color LevelProgressBar::Color() const {
    return spriteProgress ? spriteProgress->color : engine::Color::White();
}

void LevelProgressBar::SetColor(engine::Color value) {
    if (!HasProgressSprite())
        return;
    if (spriteProgress->color != value)
        spriteProgress->color = value;
}

void LevelProgressBar::SetProgress(std::optional<LevelProgress> value) {
    _progress = std::move(value);
    // An empty progress is stored too, but leaves the percent and the fill as they were.
    if (_progress)
        SetValue(_progress->Percent());
}

void LevelProgressBar::SetValue(float value) {
    // Caught before the clamp, whose comparisons are all false for NaN and would let it through to
    // the sprite's size.
    if (std::isnan(value)) {
        engine::Log::Warning("Progress value is not a number; the bar is shown empty");
        value = 0;
    }
    Percent = std::clamp(value, 0.0f, 100.0f);
    if (!HasProgressSprite())
        return;
    engine::Vector2 size = spriteProgress->size;
    // With FillYSize 2, a value of 25 gives a height of 0.5.
    size.y = Percent / 100.0f * FillYSize;
    spriteProgress->size = size;
}

void LevelProgressBar::SetEnabled(bool value) {
    _enabled = value;
    if (spriteBackground)
        spriteBackground->SetEnabled(value);
    if (spriteProgress)
        spriteProgress->SetEnabled(value);
}

void LevelProgressBar::SetLayer(int layer) {
    if (spriteBackground && spriteBackground->gameObject())
        spriteBackground->gameObject()->SetLayer(layer);
    if (spriteProgress && spriteProgress->gameObject())
        spriteProgress->gameObject()->SetLayer(layer);
}

bool LevelProgressBar::HasProgressSprite() const {
    if (spriteProgress)
        return true;
    if (!warnedProgressSprite_) {
        warnedProgressSprite_ = true;
        engine::Log::Warning("Progress sprite is missing");
    }
    return false;
}
