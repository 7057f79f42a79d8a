#pragma once
// The glow on a cell whose tile group would reach a building (level 10 or more): a looping
// skeletal animation with its golden halo behind the tile, which breathes while the glow
// plays; taken from the object pool while the cell glows and returned after.

#include "engine/AnimationSkeleton.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/Tween.h"
#include "foundation/IPoolable.h"

class Level10FX : public engine::Component, public Marvolt::IPoolable {
public:
    static constexpr const char* AnimationName = "animation";
    // The halo's breath: its alpha between these, each way in this many seconds.
    static constexpr float HaloLow = 0.55f, HaloHigh = 1, HaloBreath = 0.6f;

    // The halo picture; shown only while the glow plays.
    engine::Ref<engine::SpriteRenderer> halo;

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
    engine::Tween haloBreath_;
    bool warned_ = false;
};
