#pragma once
// A piece on the board: a plain tile of one of three colours, a building of levels 10-24,
// or a hero piece (a tile showing a hero). It holds the piece's type, merge score and
// population, the views that draw it (its picture, the tile under it, a shadow, the level
// badge with its progress bar), and plays its side of every board movement: the flight into
// a merge and the level-up, falls and refills, trips to the pool, the Destroy booster, a hero
// turning into a building and the clearing of a level-24 building. The 16 pieces are pooled
// and reused; every flight lasts 0.2 s.

#include "board/Build.h"
#include "board/ChangeLayerEventArgs.h"
#include "board/ContentAnimation/Attention.h"
#include "board/ContentData.h"
#include "board/LevelIndicator.h"
#include "board/LevelProgressBar.h"
#include "common/Index.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "foundation/Event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Marvolt::Brickmoor {
class Cell;
}

class Content : public engine::Component {
public:
    using Cell = Marvolt::Brickmoor::Cell;
    using Action = std::function<void()>;

    static constexpr float TimeMatchingMove = 0.2f;
    static constexpr int MinType = 1;
    static constexpr int MaxType = 18;
    // The most a score can hold: 2^31.
    static constexpr uint32_t MaxScore = 2147483648u;
    // Types of the building levels 10..24.
    static int TypeOfLevel(int level);

    // Parts of the template.
    engine::Ref<::Build> Build;
    engine::Ref<engine::GameObject> TileGo;
    engine::Ref<engine::SpriteRenderer> TileSprite;
    engine::Ref<engine::SpriteRenderer> ShadowSprite;
    engine::Ref<::LevelIndicator> LevelIndicator;
    engine::Ref<LevelProgressBar> ProgressBar;

    // Population of the piece's level: what the board score adds up.
    double PopulationScore = 0;

    Marvolt::Event<const ChangeLayerEventArgs&> ChangeLayer;
    Marvolt::Event<> StartMatching;
    Marvolt::Event<> Restored;
    Marvolt::Event<> Destroying;
    Marvolt::Event<> StartMoveToCell;
    // A level-24 building has been cleared (the piece is the sender).
    static Marvolt::Event<Content&>& Building24LevelDestroyComplete();

    Content() = default;
    Content(const Content&) = default;

    int Type() const { return _type; }
    // Clamped to 1..18; the tile takes the picture "tile_{type}".
    void SetType(int value);
    // A plain tile (hero pieces included).
    bool IsBaseType() const { return _type < 4; }
    uint32_t Score() const { return _scoreCur; }
    // Capped at 2^31; the building level and the progress bar follow.
    void SetScore(uint64_t value);

    // Adds to the sorting order of the picture, the tile, the bar and the badge's number.
    void SpriteAndTextOrder(int value);
    // Tile, picture and shadow go to the render layer; then ChangeLayer.
    void SetLayer(int layer);

    ContentData Data() const;
    void SetData(const ContentData& data);

    // The piece and every descendant on the named render layer.
    void SetContentLayer(const std::string& layerName);
    static uint64_t GetContentBuild24LevelScore();

    // The flight of one group member into the tapped cell; the last member's landing starts
    // the merged piece's level-up.
    void Matching(Cell* cell, int maxIndex, int currentIndex, const std::vector<Cell*>& cellsUnion,
                  int levelMaxUnion);
    // The tapped piece's new score: scoreUnion and countUnion are the other members' sum and number.
    void LevelUp(uint32_t scoreUnion, int countUnion);

    void MoveToBoard(Cell* cell, int countInPool);
    void MoveToBoardUndo(Cell* cell, int countInPool);
    void MoveFromContentPoolToCell(Cell* cell, Action complete);
    void MoveToCell(Cell* cell, Action moveComplete);
    void MoveToPosition(engine::Vector3 position, Action complete);
    void MoveToPool(const Index& index, Action moveComplete);

    void HeroConvertToBuild(int level, Action onComplete);
    // The Destroy booster: the piece explodes, returns to the pool, then the callback.
    void BuildDestroySuccess(Action destroyCompleteCallback);
    // The clearing of a level-24 building: it flies to the score and spins away.
    void Destroy24LevelBuild(Cell* cell);

    void BuildDestroyAttention(bool forAll);
    void BuildChangeAttention();
    void BuildLevelShow();
    void BuildDestoryCancel();

    // Back in the pool: tile shown upright at rest, picture restored, the tile's sorting
    // order as the template has it.
    void Restore();

    Marvolt::Brickmoor::Gameplay::ContentAnimation::Attention* AttentionAnimation() const {
        return _attentionAnimationController.get();
    }
    bool IsFlying() const { return _moveTween.IsActive(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnBuildLevelChanged(int level);
    engine::Tween Fly(engine::Vector3 target, const engine::AnimationCurve& curve);
    void ShowLevel();
    void RememberTileOrder();
    static engine::Routine Clear24Level(engine::Ref<Content> self, engine::Ref<Cell> cell);
    void Fly24ToScore(engine::Ref<Cell> cell);

    int _type = 1;
    uint32_t _scoreCur = 2;
    // The tile's sorting order as the template has it, taken before the first flight.
    std::optional<int> tileSortingOrder_;
    engine::Tween _moveTween;
    std::shared_ptr<Marvolt::Brickmoor::Gameplay::ContentAnimation::Attention> _attentionAnimationController;
};
