#pragma once
// A particle effect (click sparks, dust, confetti): emits coloured quads from a box (plain,
// or each showing a sprite's picture tinted by its colour), moves and spins them and lets
// them fade. Its state (playing, alive, counts) runs the same in every
// build; only a window build fills the mesh that the renderer draws. Particles live in the
// effect's local space and draw through its mesh renderer. Where and how fast particles
// start is drawn from the engine's random source, so a run's seed decides it.

#include "engine/Math.h"
#include "engine/Rendering.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class ParticleSystem : public MeshRenderer {
public:
    // Settings.
    float duration = 1; // seconds of emission per play
    bool loop = false;  // emit again after each duration
    bool playOnAwake = false;
    float startLifetime = 1; // seconds a particle lives
    float startSpeed = 3;    // world units per second, in a random upward cone
    float startSize = 0.2f;
    Color startColor = Color::White();
    float emissionRate = 20;     // particles per second while emitting
    int burstCount = 10;         // particles at the start of each play
    float gravity = 4;           // downward acceleration
    Vector3 shapeScale{1, 1, 1}; // size of the emitter box
    int maxParticles = 500;
    // The picture every particle shows (a sprite's name); empty: a plain quad.
    std::string sprite;
    // Width of a particle over its height.
    float aspect = 1;
    // When given, each particle takes one of these at random instead of startColor.
    std::vector<Color> startColors;
    // The direction particles start in (degrees, 90 is up) and how far either side of it.
    float startDirection = 90;
    float startSpread = 63;
    // Each particle turns at up to this many degrees a second, either way.
    float startSpin = 0;
    // The share of its life a particle keeps its full colour and size before it fades and
    // shrinks (0: from its start).
    float fadeStart = 0;

    // Starts emitting (from the beginning). withChildren: the effects below it too.
    void Play(bool withChildren = true);
    // Moves to a world position, then plays.
    void PlayAt(Vector3 worldPosition, bool withChildren = true);
    // Stops emitting; live particles fade out.
    void Stop(bool withChildren = true);
    // Stops and removes every particle.
    void StopImmediately(bool withChildren = true);
    // Removes every particle; emission goes on if playing.
    void Clear(bool withChildren = true);
    bool IsPlaying() const { return emitting_; }
    // Emitting, or particles still alive.
    bool IsAlive(bool withChildren = true) const;
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    int64_t EmittedCount() const { return emitted_; }
    // The emitter spans baseWidth × the screen's width over referenceWidth pixels, taken
    // between 1 and maxFactor (a wider screen gets a wider spread).
    void FitToScreenWidth(float baseWidth, float referenceWidth = 1125, float maxFactor = 2);

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    struct Particle {
        Vector3 position; // in the effect's local space
        Vector3 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 0.2f;
        Color color = Color::White();
        float angle = 0; // degrees
        float spin = 0;  // degrees a second
    };
    // The live particles.
    const std::vector<Particle>& Particles() const { return particles_; }

private:
    template <class F> void ForSelfAndChildren(bool withChildren, F&& f);
    void Emit(int count);
    void BuildMesh();

    std::vector<Particle> particles_;
    bool emitting_ = false;
    double playTime_ = 0;
    double emitDebt_ = 0;
    int64_t emitted_ = 0;
    bool meshDirty_ = false;
};

} // namespace engine
