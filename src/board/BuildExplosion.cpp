/*
 * Plays the dust clip of one destroy and passes its keyframes on to the listeners given to Play.
 * Awake ties three named clip events to the methods here, and OnDestroy unties them by the stored
 * ids. After the end keyframe the object goes back to the pool, so listeners last for a single
 * Play.
 */
#include "board/BuildExplosion.h"

#include "board/BoardWorld.h"
#include "board/CameraShake.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "foundation/FadeScreen.h"
#include "foundation/GameSoundManager.h"
#include "foundation/PoolObjects.h"

void BuildExplosion::Awake() {
    engine::Animation* clip = Clip();
    if (!clip)
        return;
    handlerIds_.push_back(clip->AddEventHandler("OnStartDust", [this] { OnStartDust(); }));
    handlerIds_.push_back(clip->AddEventHandler("OnMidleDust", [this] { OnMidleDust(); }));
    handlerIds_.push_back(clip->AddEventHandler("OnEndDust", [this] { OnEndDust(); }));
}

void BuildExplosion::OnDestroy() {
    if (engine::Animation* clip = _animation.get())
        for (int id : handlerIds_)
            clip->RemoveEventHandler(id);
    handlerIds_.clear();
}

engine::Animation* BuildExplosion::Clip() {
    if (!_animation && gameObject())
        _animation = gameObject()->GetComponent<engine::Animation>();
    // The flag limits the warning to one per object, although Clip is asked again on later plays.
    if (!_animation && !warned_) {
        warned_ = true;
        engine::Log::Warning("Animation is missing");
    }
    return _animation.get();
}

void BuildExplosion::Play(Action DustMaxSize, std::vector<Action> DustComplete) {
    // Listeners go in before the clip starts, because the path without a clip calls them before
    // Play returns.
    for (Action& action : DustComplete)
        OnEndDustComplete.Add(std::move(action));
    OnMiddleDustComplete.Add(std::move(DustMaxSize));
    if (engine::Animation* clip = Clip()) {
        clip->Play(ClipName);
        return;
    }
    // Without its clip the cloud settles at once, so the destroy still ends.
    OnMidleDust();
    OnEndDust();
}

void BuildExplosion::OnStartDust() {
    BoardWorld::Current().Explosion();
    engine::Audio::PlaySound(Marvolt::Brickmoor::GameSoundManager::Instance().bonus_destruction);
}

void BuildExplosion::OnMidleDust() { OnMiddleDustComplete.SafeInvoke(); }

void BuildExplosion::OnEndDust() {
    // Listeners run before the release, since returning to the pool clears both events.
    OnEndDustComplete.SafeInvoke();
    Marvolt::PoolObjects::Release(this);
}

void BuildExplosion::OnReturnToPool() {
    OnEndDustComplete.Clear();
    OnMiddleDustComplete.Clear();
}
