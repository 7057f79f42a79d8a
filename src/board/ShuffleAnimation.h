#pragma once
// The Shuffle booster on the board and its undo: the 16 cells are paired, the pieces of each
// pair trade cells behind a short vanish and drop, and the pairs are written into the step
// being played, so that the step can be undone (the same pairs traded back) or played again
// after an undo (the same pairs again). A component of the board object, idle between
// shuffles; the board blocks taps while one runs.
//
// Times of one piece from the start of its vanish (r is drawn once from 0.15..0.2 s when the
// component starts):
//   tile:     to 5 degrees and scale 1.15 over r; to -45 degrees, local (0, -1, 0) and scale
//             0.01 over 0.45 - r; rotation back to 0 over 0.001 s; the pieces of the pair
//             trade cells; raised 1.24, it drops to (0, 0, 0) over 0.35 s while it grows to
//             1.02, then 0.98 and 1 over 0.05 s each: settled 0.901 s after its start;
//   building: scale 1.1 over r - 0.05; (0, -1, 0), -45 degrees and scale 0.01 over
//             0.5 - r; rotation back over 0.001 s; with the tile's drop, after 0.03 s,
//             raised 1.7 it drops to (0, 0, 0) over 0.30 s while it grows to 1.02 over
//             0.27 s, then 0.98 and 1 over 0.075 s each.
// One pair starts 0.03..0.1 s after the one before.

#include "board/IndexMap.h"
#include "common/Index.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "foundation/Event.h"

#include <optional>
#include <utility>
#include <vector>

class Content;
namespace Marvolt::Brickmoor {
class Cell;
}

class ShuffleAnimation : public engine::Component {
public:
    using Cell = Marvolt::Brickmoor::Cell;
    using Pair = std::pair<Index, Index>;

    static constexpr float totalAnimationTime = 0.9f;
    static constexpr float disappearTotalAnimationTime = 0.45f;
    static constexpr float disappearDelayTimeTile = 0;
    static constexpr float disappearDelayTimeBuild = 0;
    static constexpr float appearTotalAnimationTime = totalAnimationTime - disappearTotalAnimationTime;
    static constexpr float appearDelayTimeTile = 0;
    static constexpr float appearDelayTimeBuild = 0.03f;
    static constexpr float tileShakeTime = 0.1f;
    static constexpr float buildShakeTime = 0.15f;
    static constexpr float tileAppearScaleUpTime = appearTotalAnimationTime - tileShakeTime;
    static constexpr float buildAppearScaleUpTime =
        appearTotalAnimationTime - appearDelayTimeBuild - buildShakeTime;
    // The rotation back to upright that ends a vanish.
    static constexpr float RotationResetTime = 0.001f;
    // How far above its resting place a piece's tile and building start their drop.
    static constexpr float TileRise = 1.24f;
    static constexpr float BuildRise = 1.7f;
    // The wait after each pair before the next one starts.
    static constexpr float PairWaitMin = 0.03f;
    static constexpr float PairWaitMax = 0.1f;

    // Raised once when the whole shuffle has finished; its handlers are dropped before they
    // run, so a shuffle started by one of them needs handlers of its own.
    Marvolt::Event<> OnComplete;

    // Drawn once in the component's life (when it starts, or at its first shuffle).
    float tileScaleUpTime = 0;
    float buildScaleUpTime = 0;
    float tileScaleDownTime = 0;
    float buildScaleDownTime = 0;

    // Starts a shuffle: the given pairs (an undo), else the pairs of the step being played
    // again after an undo when that step was a shuffle, else random pairs of the board's
    // cells; then the pairs one after the other and the shuffle sound. Refused (false), with
    // a warning and nothing changed, while a shuffle runs or when the given pairs do not fit
    // the board. Nothing completes before the next frame, so handlers may be added after.
    bool Play(const IndexMap* shuffleIndexes = nullptr);
    bool IsPlaying() const { return playing_; }
    // The pairs of the running (or last) shuffle, first cell and second, in pairing order.
    const std::vector<Pair>& Pairs() const { return contentPairs; }
    // Pieces still animating.
    int PiecesAnimating() const { return pairsCount; }

    // Random pairs of the positions (given in board order) from the engine's random source:
    // while more than two are left, two different places of the list are drawn (the first's
    // cell, then the second's); the last two go together.
    static std::vector<Pair> RandomPairs(std::vector<Index> positions);
    // The pairs as the step record keeps them: first position to second, in pairing order.
    static IndexMap ToIndexMap(const std::vector<Pair>& pairs);

    void Start() override;
    void OnDestroy() override;

private:
    void DrawTimes();
    std::vector<Pair> ChoosePairs(const IndexMap* shuffleIndexes) const;
    void StartPair(size_t index);
    void Vanish(const Index& from, const Index& to, bool withSwitch);
    void Appear(Content* piece);
    static void Exchange(const Index& a, const Index& b);
    void PieceSettled();

    std::vector<Pair> contentPairs;
    // The buildings' drops of the running shuffle.
    std::vector<engine::Tween> buildDrops_;
    int pairsCount = 0;
    bool playing_ = false;
    bool timesDrawn_ = false;
};
