#pragma once
// The glow on a cell whose tile group would reach a building (level 10 or more): a looping
// skeletal animation, taken from the object pool while the cell glows and returned after.

#include "engine/AnimationSkeleton.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "foundation/IPoolable.h"

class Level10FX : public engine::Component, public Marvolt::IPoolable {
public:
    static constexpr const char* AnimationName = "animation";

    // Switches the animation on and loops it on track 0.
    void Play();
    // Switches the animation off and returns the glow to the pool.
    void Stop();
    bool IsPlaying() const;

    // Switched off and back on the default layer with its children.
    void OnReturnToPool() override;
    bool CanUse() const override { return true; }

    void Awake() override;

private:
    void SwitchOff();
    engine::SkeletonAnimation* Skeleton();

    engine::Ref<engine::SkeletonAnimation> _skeletonAnimation;
    bool warned_ = false;
};
