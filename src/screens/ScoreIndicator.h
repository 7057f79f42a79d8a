#pragma once
// The HUD's score display, as far as the board needs it: where a cleared level-24 building
// flies to.

#include "engine/Component.h"
#include "engine/Math.h"

class ScoreIndicator : public engine::Component {
public:
    // The world position of the score display on screen; without one the top middle of the
    // main camera's view.
    static engine::Vector3 IndicatorPosition();
};
