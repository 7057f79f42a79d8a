#pragma once
// The squash-and-stretch scales of a piece's picture and how long each tween to them lasts.

#include "engine/Math.h"

struct BuildScaleParam {
    static constexpr engine::Vector3 up{1, 1.96f, 1};
    static constexpr engine::Vector3 normal{1, 1, 1};
    static constexpr engine::Vector3 down{1, 0.61f, 1};
    static constexpr float timeToUp = 0.15f;
    static constexpr float timeToNormal = 0.1f;
    static constexpr float timeToDown = 0.1f;
};
