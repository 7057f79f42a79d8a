/*
 * Runs a looping skeletal animation and a breathing halo as one effect that is either on or off.
 * Awake finds the skeleton and switches both parts off, Play switches them on, and Stop and the
 * return to the pool share the same switch-off. Without a skeleton Play does nothing; without a
 * halo the animation still plays.
 */
#include "board/Level10FX.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tweens.h"
#include "foundation/LayerHelper.h"
#include "foundation/PoolObjects.h"

void Level10FX::Awake() {
    if (gameObject())
        _skeletonAnimation = gameObject()->GetComponentInChildren<engine::SkeletonAnimation>(true);
    SwitchOff();
}

void Level10FX::Play() {
    engine::SkeletonAnimation* skeleton = Skeleton();
    if (!skeleton)
        return;
    skeleton->SetEnabled(true);
    skeleton->SetAnimation(0, AnimationName, true);
    if (engine::SpriteRenderer* picture = halo.get()) {
        // Ends the earlier fade first; a second Play would otherwise leave two endless tweens
        // pulling at one alpha.
        haloBreath_.Kill();
        picture->SetEnabled(true);
        picture->color.a = HaloHigh;
        haloBreath_ = engine::Tweens::Fade(picture, HaloLow, HaloBreath)
                          .SetLoops(-1, engine::LoopType::Yoyo)
                          .SetEase(engine::Ease::InOutSine);
    }
}

void Level10FX::Stop() {
    SwitchOff();
    Marvolt::PoolObjects::Release(this);
}

// Reads the reference directly, not through Skeleton(), so asking never logs the warning.
bool Level10FX::IsPlaying() const {
    engine::SkeletonAnimation* skeleton = _skeletonAnimation.get();
    return skeleton && skeleton->enabled() && skeleton->GetCurrent(0);
}

void Level10FX::OnReturnToPool() {
    SwitchOff();
    Marvolt::LayerHelper::SetLayerRecursively(gameObject(), Marvolt::LayerHelper::Default());
}

void Level10FX::SwitchOff() {
    // The fade loops without end, so nothing else here would stop it.
    haloBreath_.Kill();
    if (engine::SpriteRenderer* picture = halo.get())
        picture->SetEnabled(false);
    if (engine::SkeletonAnimation* skeleton = Skeleton()) {
        skeleton->ClearTracks();
        skeleton->SetEnabled(false);
    }
}

engine::SkeletonAnimation* Level10FX::Skeleton() {
    if (engine::SkeletonAnimation* skeleton = _skeletonAnimation.get())
        return skeleton;
    if (!warned_) {
        warned_ = true;
        engine::Log::Warning("Skeleton animation is missing");
    }
    return nullptr;
}
