/*
 * Plays a dust puff from particles and a fading cloud, and books its own return to the pool. The
 * play counter ties each booked return to the play that made it. OnReturnToPool stops whatever is
 * still running.
 */
#include "board/Dust.h"

#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "foundation/LayerHelper.h"
#include "foundation/MainThreadHelper.h"
#include "foundation/PoolObjects.h"

namespace {

// Back to the pool after the puff's life, unless the puff was returned and played again in
// between (then the later play's own return counts).
engine::Routine ReturnLater(engine::Ref<Dust> dust, uint64_t play) {
    co_await engine::WaitForSeconds(Dust::LifeTime);
    if (Dust* d = dust.get(); d && d->Plays() == play)
        Marvolt::PoolObjects::Release(d);
}

} // namespace

void Dust::Play() {
    engine::ParticleSystem* particles = dustParcicle.get();
    if (!particles) {
        engine::Log::Error("Dust particles is missing");
        return;
    }
    // If play 1 is returned early and play 2 begins, the first routine wakes with 1, finds 2 and
    // leaves the puff alone.
    Marvolt::MainThreadHelper::StartRoutineFromMainThread(ReturnLater(engine::Ref<Dust>(this), ++plays_));
    if (!particles->IsAlive())
        particles->Play();
    if (engine::SpriteRenderer* picture = cloud.get()) {
        engine::Transform* t = picture->transform();
        t->SetLocalScale({0.4f, 0.4f, 1});
        picture->color.a = 0.9f;
        engine::Tweens::Scale(t, {1.3f, 1.3f, 1}, 0.6f);
        engine::Tweens::Fade(picture, 0, 0.6f);
    }
}

void Dust::OnReturnToPool() {
    if (engine::SpriteRenderer* picture = cloud.get()) {
        // Fade and scale have different targets, so both are killed, and before alpha is cleared,
        // or a running fade could overwrite it.
        engine::Tweens::Kill(picture);
        engine::Tweens::Kill(picture->transform());
        picture->color.a = 0;
    }
    if (engine::ParticleSystem* particles = dustParcicle.get())
        particles->StopImmediately();
    Marvolt::LayerHelper::SetLayerRecursively(gameObject(), Marvolt::LayerHelper::Default());
}
