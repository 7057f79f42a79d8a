#pragma once
// Hides the card counter of a chest figure shown outside the chest popup: when it starts it
// empties the "COUNTER" slot of its object's skeleton (the figure then draws no counter).
// An object without a skeleton logs "Skeleton animation on {0} not found!" with its name.

#include "engine/AnimationSkeleton.h"
#include "engine/Component.h"
#include "engine/Ref.h"

class ChestAnimationCounterDisabler : public engine::Component {
public:
    engine::Ref<engine::SkeletonAnimation> animation;

    void Start() override;
};
