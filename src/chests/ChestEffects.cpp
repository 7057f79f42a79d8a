/*
 * Moves two background lights, one by a growing angle and one by an offset read from the clock.
 */
#include "chests/ChestEffects.h"

#include "engine/Time.h"
#include "engine/Transform.h"

namespace Chests {

void RoundLightAnimation::Update() {
    if (!MakeAnim)
        return;
    // Scaled by the frame's time, so the speed does not depend on the frame rate. After a pause
    // the turn goes on from the kept angle.
    _offset += engine::Time::deltaTime() * _speed;
    transform()->SetLocalEulerZ(_offset);
}

void ScrolledChestBG::Update() {
    if (!MakeAnim)
        return;
    engine::SpriteRenderer* renderer = Renderer.get();
    if (!renderer)
        return;
    const float t = engine::Time::time();
    // Taken from the clock and not summed up, so after a pause the pattern jumps to where it would
    // have been.
    renderer->textureOffset = {-t * _speed, -t * _speed};
}

} // namespace Chests
