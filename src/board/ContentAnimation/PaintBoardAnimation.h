#pragma once
// The wave of repainting around a hero: the hero's picture swells and pulses, its tile and
// shadow bounce, and every target tile, 0.05 s per step of Manhattan distance from the hero
// after the swell, takes the hero tile's colour (its level and score stay) while its
// picture, tile and shadow bounce. The sound "repaintTiles" runs from the swell to the end;
// OnComplete comes when the last target has settled.

#include "common/Index.h"
#include "engine/Audio.h"
#include "engine/Ref.h"
#include "foundation/Event.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class Content;
namespace engine {
class Transform;
}
namespace Marvolt::Brickmoor {
class Cell;
}

namespace Marvolt::Brickmoor::Gameplay::ContentAnimation {

class PaintBoardAnimation : public std::enable_shared_from_this<PaintBoardAnimation> {
public:
    using Cell = Marvolt::Brickmoor::Cell;

    static constexpr float heroBuildScaleUp = 2.0f, heroBuildScaleUpTime = 0.2f;
    static constexpr float heroBuildScaleUpDown = 0.7f, heroBuildScaleUpDownTime = 0.1f;
    static constexpr float heroTileScaleDown = 0.7f, heroTileScaleDownTime = 0.05f;
    static constexpr float heroBuildScaleDownBounce = 1.1f, heroTileScaleDownBounce = 1.1f;
    static constexpr float heroBuildScaleBounceNormal = 1.0f, heroTileScaleBounceNormal = 1.0f;
    static constexpr float bounceTime = 0.1f;
    static constexpr float cellDownScale = 0.7f, cellDownScaleTime = 0.1f;
    static constexpr float cellDownBounceScale = 1.1f, cellBounceNormalScale = 1.0f;
    static constexpr float heroTileScaleDownDelay = 0.25f;
    static constexpr float delayCoef = 0.05f;

    Marvolt::Event<> OnComplete;

    // The delay of a target after the hero's swell: 0.05 s per step of Manhattan distance.
    static float DelayOf(const Index& hero, const Index& target);

    // Starts the wave from the hero's cell over the targets. Without a hero piece or
    // targets it ends at once; onComplete (if given) is subscribed before anything runs.
    void Play(Cell* cellInstigator, const std::vector<Cell*>& cellsToPaint,
              std::function<void()> onComplete = nullptr);

    // The targets with their delays, in the order given.
    const std::vector<std::pair<engine::Ref<Cell>, float>>& CellsToPaint() const { return cellsToPaint_; }
    // Targets still animating.
    int TotalCount() const { return totalCount; }

private:
    void StartCells();
    void Paint(Cell* cell);
    void CountDown();

    engine::Ref<Cell> mainCell;
    std::vector<std::pair<engine::Ref<Cell>, float>> cellsToPaint_;
    int _heroType = 1;
    int totalCount = 0;
    engine::SoundHandle audioSource;
    bool finished_ = false;
};

} // namespace Marvolt::Brickmoor::Gameplay::ContentAnimation
