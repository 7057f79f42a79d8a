/*
 * Builds the attention loops from key lists of target and duration, one chained tween for each
 * animated property. The tile's chain drives the repetition: when it completes, it calls the same
 * play method again, which kills the old tweens and builds new ones. Stop ends that cycle and
 * resets the pose.
 */
#include "board/ContentAnimation/Attention.h"

#include "engine/Tweens.h"

namespace Marvolt::Brickmoor::Gameplay::ContentAnimation {

namespace {

// Each key starts where the previous one ended, so the scale at the moment of the call is the
// starting point of the first key.
engine::Sequence ScaleChain(engine::Transform* t, const Attention::Keys& keys) {
    engine::Sequence s = engine::Tweens::NewSequence();
    for (const auto& [scale, seconds] : keys)
        s.Append(engine::Tweens::Scale(t, scale, seconds));
    s.SetTarget(t);
    return s;
}

} // namespace

const Attention::Keys& Attention::TileKeys() {
    static const Keys keys{
        {{1, 1, 1}, 0.1f}, {{0.95298f, 1.06043f, 1}, 0.36f}, {{0.99116f, 1.01513f, 1}, 0.34f},
        {{1, 1, 1}, 0.1f}, {{0.95298f, 1.06043f, 1}, 0.36f}, {{0.9899f, 1.01513f, 1}, 0.34f}};
    return keys;
}

const Attention::Keys& Attention::BuildScaleKeys() {
    static const Keys keys{{{0.74293f, 1.30496f, 1}, 0.4f},
                           {{1, 1.1625f, 1}, 0.4f},
                           {{0.74293f, 1.30497f, 1}, 0.4f},
                           {{1, 1.1625f, 1}, 0.4f}};
    return keys;
}

// The durations add up to 0.54 + 0.26 + 0.52 + 0.28 = 1.6 s, the same as both scale lists. They
// must stay equal, because the tile's completion restarts the building's tweens as well and would
// cut a longer one short.
const std::vector<std::pair<float, float>>& Attention::BuildRotateKeys() {
    static const std::vector<std::pair<float, float>> keys{
        {-2.2533f, 0.54f}, {0, 0.26f}, {2.14406f, 0.52f}, {0, 0.28f}};
    return keys;
}

Attention::Attention(engine::Transform* buildTransform, engine::Transform* tileTransform)
    : build(buildTransform), tile(tileTransform) {}

void Attention::KillAll() {
    buildRotater.Kill();
    buildScaler.Kill();
    tileScaler.Kill();
}

void Attention::Play() {
    KillAll();
    engine::Transform* b = build.get();
    engine::Transform* t = tile.get();
    if (b) {
        engine::Sequence rotate = engine::Tweens::NewSequence();
        for (const auto& [degrees, seconds] : BuildRotateKeys())
            rotate.Append(engine::Tweens::LocalRotate(b, degrees, seconds));
        rotate.SetTarget(b);
        buildRotater = rotate;
        buildScaler = ScaleChain(b, BuildScaleKeys());
    }
    if (t) {
        tileScaler = ScaleChain(t, TileKeys());
        tileScaler.OnComplete([this] { Play(); });
    }
}

void Attention::Play2() {
    KillAll();
    if (engine::Transform* b = build.get())
        buildScaler = ScaleChain(b, TileKeys());
    if (engine::Transform* t = tile.get()) {
        tileScaler = ScaleChain(t, TileKeys());
        tileScaler.OnComplete([this] { Play2(); });
    }
}

void Attention::Stop() {
    // Killed first, so no running tween or restart can overwrite the pose set below.
    KillAll();
    if (engine::Transform* b = build.get()) {
        b->SetLocalEulerZ(0);
        b->SetLocalScale({1, 1, 1});
    }
    if (engine::Transform* t = tile.get())
        t->SetLocalScale({1, 1, 1});
}

bool Attention::IsPlaying() const { return tileScaler.IsActive(); }

} // namespace Marvolt::Brickmoor::Gameplay::ContentAnimation
