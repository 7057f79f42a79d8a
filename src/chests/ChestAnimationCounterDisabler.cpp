/*
 * Empties the slot a single time, in Start; nothing here repeats it if other code fills the slot
 * again.
 */
#include "chests/ChestAnimationCounterDisabler.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

void ChestAnimationCounterDisabler::Start() {
    animation = gameObject()->GetComponent<engine::SkeletonAnimation>();
    engine::SkeletonAnimation* skeleton = animation.get();
    if (!skeleton) {
        engine::Log::Error("Skeleton animation on " + gameObject()->name() + " not found!");
        return;
    }
    skeleton->SetAttachment("COUNTER", "");
}
