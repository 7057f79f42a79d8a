/*
 * Simulates particles on the CPU and turns them into one mesh of quads. Play restarts the clock
 * and emits the burst; Update then ages, moves and removes particles and emits new ones by elapsed
 * time; LateUpdate rebuilds the mesh if something marked it dirty. Emit is the one place where
 * particles are made, so the maxParticles limit and the emitted count are kept there.
 */
#include "engine/Particles.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

template <class F> void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& f) {
    // In the other branch f is not called separately for this effect, so the component list has to
    // include the effect itself.
    if (!withChildren || !gameObject()) {
        f(*this);
        return;
    }
    for (auto* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
        f(*p);
}

void ParticleSystem::Awake() {
    // Starts this effect alone; effects below it follow their own playOnAwake.
    if (playOnAwake)
        Play(false);
}

void ParticleSystem::Play(bool withChildren) {
    // Particles still alive from an earlier play are kept and count towards maxParticles, so a
    // quick replay can get a smaller burst.
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
        p.emitting_ = true;
        p.playTime_ = 0;
        p.emitDebt_ = 0;
        p.Emit(p.burstCount);
    });
}

void ParticleSystem::PlayAt(Vector3 worldPosition, bool withChildren) {
    if (transform())
        transform()->SetPosition(worldPosition);
    Play(withChildren);
}

void ParticleSystem::Stop(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) { p.emitting_ = false; });
}

void ParticleSystem::StopImmediately(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
        p.emitting_ = false;
        p.particles_.clear();
        // Update does nothing while time stands still, so the mesh has to be marked here for the
        // removal to show even then.
        p.meshDirty_ = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
        p.particles_.clear();
        p.meshDirty_ = true;
    });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (emitting_ || !particles_.empty())
        return true;
    if (!withChildren || !gameObject())
        return false;
    for (auto* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
        if (p != this && (p->emitting_ || !p->particles_.empty()))
            return true;
    return false;
}

void ParticleSystem::FitToScreenWidth(float baseWidth, float referenceWidth, float maxFactor) {
    float factor = referenceWidth > 0 ? static_cast<float>(Screen::width()) / referenceWidth : 1.0f;
    // With a base of 5 and a reference of 1125, a 2250 pixel screen gives 10 and a 900 pixel one
    // stays at 5. The inner max keeps the upper bound from falling below 1, which std::clamp does
    // not allow.
    shapeScale.x = baseWidth * std::clamp(factor, 1.0f, std::max(1.0f, maxFactor));
}

void ParticleSystem::Emit(int count) {
    auto unit = [] {
        return Random::Range(-0.5f, 0.5f);
    };
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle p;
        float x = unit(), y = unit();
        p.position = {x * shapeScale.x, y * shapeScale.y, 0};
        float angle = (startDirection + Random::Range(-1.0f, 1.0f) * startSpread) * Deg2Rad;
        // unit() + 0.5 runs from 0 to 1, so speeds lie between 60% and 100% of startSpeed: 1.8 to
        // 3 for a setting of 3.
        float speed = startSpeed * (0.6f + 0.4f * (unit() + 0.5f));
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed, 0};
        // The floor keeps the lifetime above 0, because BuildMesh divides by it.
        p.lifetime = std::max(0.01f, startLifetime);
        p.size = startSize;
        p.color = startColor;
        if (!startColors.empty())
            p.color = startColors[static_cast<size_t>(Random::Range(0, static_cast<int>(startColors.size())))];
        if (startSpin != 0) {
            p.angle = (unit() + 0.5f) * 360;
            p.spin = unit() * 2 * startSpin;
        }
        particles_.push_back(p);
        ++emitted_;
    }
    meshDirty_ = true;
}

void ParticleSystem::Update() {
    float dt = Time::deltaTime();
    if (dt <= 0)
        return;
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
        p.angle += p.spin * dt;
    }
    // Expired particles go before new ones are emitted, which frees their places under
    // maxParticles. New particles are first moved in the next update.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (emitting_) {
        playTime_ += dt;
        double emitTime = dt;
        if (!loop && playTime_ >= duration) {
            // Counts only the part of the frame before the end: if duration is 1 and a 0.016 s
            // step brings playTime_ to 1.01, 0.006 s still emits.
            emitTime -= playTime_ - duration;
            emitting_ = false;
        } else if (loop && playTime_ >= duration) {
            playTime_ -= duration;
            Emit(burstCount);
        }
        // Fractions of a particle carry over between frames. At 20 per second and 0.016 s a frame
        // the debt grows by 0.32, so the fourth frame reaches 1.28, emits one and keeps 0.28.
        emitDebt_ += std::max(0.0, emitTime) * emissionRate;
        int n = static_cast<int>(std::floor(emitDebt_));
        emitDebt_ -= n;
        Emit(n);
    }
    meshDirty_ = true;
}

void ParticleSystem::LateUpdate() {
    Backend* b = Engine::backend();
    if (meshDirty_ && b && !b->IsHeadless())
        BuildMesh();
    meshDirty_ = false;
}

void ParticleSystem::BuildMesh() {
    mesh->Clear();
    if (!sprite.empty() && (materials.empty() || !materials[0] || materials[0]->sprite != sprite)) {
        auto material = std::make_shared<Material>();
        material->name = sprite;
        material->sprite = sprite;
        materials.assign(1, material);
    } else if (sprite.empty() && !materials.empty() && materials[0] && !materials[0]->sprite.empty()) {
        materials.clear();
    }
    SubMesh sub;
    for (const auto& p : particles_) {
        float left = 1.0f - p.age / p.lifetime;
        // With fadeStart 0.5, a particle at 75% of its life has left = 0.25 and life = 0.5: half
        // its alpha and 75% of its size. A fadeStart of 1 or more skips the division and never
        // fades.
        float life = fadeStart < 1 ? std::clamp(left / (1 - fadeStart), 0.0f, 1.0f) : 1.0f;
        float h = p.size * (0.5f + 0.5f * life) * 0.5f;
        float w = h * aspect;
        Color c = p.color;
        c.a *= life;
        float cs = std::cos(p.angle * Deg2Rad), sn = std::sin(p.angle * Deg2Rad);
        auto corner = [&](float x, float y) {
            return Vector3{p.position.x + x * cs - y * sn, p.position.y + x * sn + y * cs, 0};
        };
        int base = static_cast<int>(mesh->vertices.size());
        mesh->vertices.push_back(corner(-w, -h));
        mesh->vertices.push_back(corner(w, -h));
        mesh->vertices.push_back(corner(w, h));
        mesh->vertices.push_back(corner(-w, h));
        for (Vector2 uv : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}) {
            mesh->colors.push_back(c);
            mesh->uv.push_back(uv);
        }
        // Two triangles share the quad's diagonal; the second particle has base 4 and adds 4, 5, 6
        // and 4, 6, 7.
        for (int k : {0, 1, 2, 0, 2, 3})
            sub.triangles.push_back(base + k);
    }
    mesh->subMeshes.push_back(std::move(sub));
}

} // namespace engine
