/*
 * Starts a puff's particles, grows and fades its cloud, and books its return to the pool through
 * the main-thread helper.
 */
#include "screens/Dust.h"

#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "foundation/MainThreadHelper.h"
#include "foundation/PoolObjects.h"

namespace {

engine::Routine ReturnLater(engine::Ref<Dust> dust) {
    co_await engine::WaitForSeconds(Dust::LifeTime);
    // The dust may be gone when the wait ends; then there is nothing to give back.
    if (Dust* d = dust.get())
        Marvolt::PoolObjects::Release(d);
}

} // namespace

void Dust::Play() {
    engine::ParticleSystem* particles = dustParcicle.get();
    if (!particles) {
        engine::Log::Error("Dust particles is missing");
        return;
    }
    Marvolt::MainThreadHelper::StartRoutineFromMainThread(ReturnLater(engine::Ref<Dust>(this)));
    if (!particles->IsAlive())
        particles->Play();
    if (engine::SpriteRenderer* picture = cloud.get()) {
        // A reused puff still has the large, clear cloud of its last run, so size and opacity are
        // set back before the tweens, which end 0.4 seconds before the return.
        engine::Transform* t = picture->transform();
        t->SetLocalScale({0.4f, 0.4f, 1});
        picture->color.a = 0.9f;
        engine::Tweens::Scale(t, {1.3f, 1.3f, 1}, 0.6f);
        engine::Tweens::Fade(picture, 0, 0.6f);
    }
}
