#pragma once
// The breathing of a piece in a booster mode: the single loop of a piece picked for Destroy
// or Change (its building sways and stretches, its tile squeezes) and the board-wide loop of
// Destroy mode (building and tile squeeze alike). Loops until stopped.

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/Tween.h"

#include <utility>
#include <vector>

namespace Marvolt::Brickmoor::Gameplay::ContentAnimation {

class Attention {
public:
    using Keys = std::vector<std::pair<engine::Vector3, float>>;
    // The tile's squeeze, also the building's in the board-wide loop: 1.6 s.
    static const Keys& TileKeys();
    // The building's stretch of the single loop: 1.6 s.
    static const Keys& BuildScaleKeys();
    // The building's sway of the single loop, degrees: 1.6 s.
    static const std::vector<std::pair<float, float>>& BuildRotateKeys();

    Attention(engine::Transform* buildTransform, engine::Transform* tileTransform);

    void Play();
    void Play2();
    // Kills the loops and puts building and tile back upright at scale 1.
    void Stop();
    bool IsPlaying() const;

private:
    void KillAll();

    engine::Ref<engine::Transform> build, tile;
    engine::Tween buildRotater, buildScaler, tileScaler;
};

} // namespace Marvolt::Brickmoor::Gameplay::ContentAnimation
