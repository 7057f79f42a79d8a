#pragma once
// The two moving lights of a chest's presentation: the halo that turns behind a closed chest
// (RoundLightAnimation: its angle grows by _speed degrees a second, −25 by default, a
// clockwise turn) and the pattern that drifts behind an opened one (ScrolledChestBG: the
// renderer's picture is offset by (−t × _speed, −t × _speed), t the game's time since start).
// Each moves only while MakeAnim is set.
//
// The names live in their own namespace: `Chest` is already the settings record of a chest
// type, so the presentation's effects are `Chests::…`.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"

namespace Chests {

class RoundLightAnimation : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> RoundLight;
    float _speed = -25;
    bool MakeAnim = false;

    float Offset() const { return _offset; }
    void Update() override;

private:
    float _offset = 0;
};

class ScrolledChestBG : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> Renderer;
    float _speed = 0.05f;
    bool MakeAnim = false;

    void Update() override;
};

} // namespace Chests
