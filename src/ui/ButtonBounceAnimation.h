#pragma once
// The attention bounce of a button that waits for the player: an endless punch of its scale,
// switched on and off by the screen that owns the button. Off, the button sits at the scale
// it was made with.

#include "ui/PunchBounce.h"

class ButtonBounceAnimation : public PunchBounce {
public:
    ButtonBounceAnimation() = default;
    // A copy takes the designer's settings and makes its own bounce.
    ButtonBounceAnimation(const ButtonBounceAnimation& other) = default;

    void Play() override;

    void Awake() override;
    void OnEnable() override;
};
