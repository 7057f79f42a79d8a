#pragma once
// A hero card's figure: the hero's skin (its board picture, "_lock" after it while the hero
// is locked and has no card yet) and its idle animations, one after another while playing:
// "idle_6" or "idle_5" while locked, "idle_4" or "idle_3" once unlocked. A card granted to
// the hero sets the skin again.

#include "engine/AnimationSkeleton.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/RunState.h"
#include "foundation/Event.h"

#include <memory>
#include <string>

class Hero;

struct HeroAnimationViewState {
    std::shared_ptr<Hero> hero;
    bool playing = false;
    Marvolt::HandlerId cardHandler = 0;
};

class HeroAnimationView : public engine::Component, public engine::RunState<HeroAnimationViewState> {
public:
    engine::Ref<engine::SkeletonAnimation> animation;

    // The skin of a hero's figure.
    static std::string SkinOf(const Hero& hero);

    void Initialize(std::shared_ptr<Hero> hero);
    void PlayIdle();
    void StopIdle();
    bool IsPlaying() const { return playing; }

    void Start() override;
    void OnDestroy() override;

private:
    void PlayNext();
    void SetSkin();
};
