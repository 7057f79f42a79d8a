/*
 * Plays a button press as two chained tweens.
 */
#include "store/ButtonPress.h"

#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"

namespace ButtonPress {

namespace {
constexpr float Depth = 0.2f;
constexpr float Time = 0.1f;
} // namespace

void Play(engine::Transform* target, float restY) {
    if (!target)
        return;
    // Both heights derive from restY, not the current height, so repeated presses cannot drift;
    // the Ref skips the return if the transform is gone.
    engine::Tweens::LocalMoveY(target, restY - Depth, Time).OnComplete([target = engine::Ref(target), restY] {
        if (target)
            engine::Tweens::LocalMoveY(target.get(), restY, Time);
    });
}

} // namespace ButtonPress
