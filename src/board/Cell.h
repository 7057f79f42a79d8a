#pragma once
// One of the 16 positions of the board: its piece, its orthogonal neighbours, the connected
// group of like pieces around it as the board's rule (board/rules) finds it, the tap that
// starts a merge, the cell's
// side of the Destroy and Change boosters (its attention state, the Destroy confirmation,
// the Change pick), the fall of its column, sending its piece away and the idle-hint jiggle.
// The board creates the cells and lives as long as they do.

#include "board/BuildDestroyEventArgs.h"
#include "board/IBoardCell.h"
#include "board/MatchingContentEventArgs.h"
#include "board/MatchingEventArgs.h"
#include "board/SwipeContentEventArgs.h"
#include "board/rules/BoardRules.h"
#include "common/Index.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "foundation/Event.h"

#include <functional>
#include <vector>

class Content;
class Level10FX;
class TouchItem;

namespace Marvolt::Brickmoor {

enum class AttentionState { None = 0, Destroy = 1, Change = 2 };

class Cell : public engine::Component, public IBoardCell {
public:
    using Action = std::function<void()>;

    Index index;
    std::vector<Cell*> cellsNext;     // below, left, right, above: those that exist
    std::vector<Cell*> cellsMatching; // the merge group without this cell
    bool SelectedToChange = false;
    bool IsAnimatedAwake = false;

    // Instance events.
    Marvolt::Event<Cell&> OnDestroyAttention;
    Marvolt::Event<Cell&> OnChangeAttention;
    Marvolt::Event<Cell&> OnChangeCancel;
    Marvolt::Event<Cell&> OnDestroyCancel;
    Marvolt::Event<Cell&> OnDestroyCancelFast;
    Marvolt::Event<Cell&> OnSelectedForDestroy;
    // The cell's piece leaves it.
    Marvolt::Event<const SwipeContentEventArgs&> OnSwipe;
    // The cell takes part in a merge.
    Marvolt::Event<const MatchingContentEventArgs&> OnMatching;
    Marvolt::Event<int> ChangedLayer;
    Marvolt::Event<Cell&> ReplaceContentData;

    // Static events: one per process; subscribers stay until they remove themselves.
    // A tapped cell starts merging its group (the cell is the sender).
    static Marvolt::Event<Cell&, const MatchingEventArgs&>& MatchingStart();
    static Marvolt::Event<const BuildDestroyEventArgs&>& BuildDestroyIndent();
    static Marvolt::Event<const BuildDestroyEventArgs&>& BuildDestroyAttention();
    static Marvolt::Event<const BuildDestroyEventArgs&>& BuildDestroyStart();
    static Marvolt::Event<const BuildDestroyEventArgs&>& BuildDestroyComplete();
    static Marvolt::Event<const BuildDestroyEventArgs&>& BuildDestroyCancel();
    // A long press has lifted a piece onto the "Mentor" layer.
    static inline bool isSetLayer = false;

    // The piece-scale and rotation punches of the idle-hint jiggle.
    static constexpr engine::Vector3 _scaleValueLowLevel{0.2f, 0.4f, 1};
    static constexpr engine::Vector3 _scaleValueHigh{0.1f, 0.2f, 1};
    static constexpr engine::Vector3 _rotateVectorAwakeAnim{1, 1, 10};

    Cell();

    Content* GetContent() const;
    // Stores the piece and puts it under the cell keeping its world position; none only
    // clears the field.
    void SetContent(Content* piece);
    engine::Vector3 Position() const;
    // Enables or disables the touch item's collider.
    void SetCanTap(bool value);
    // Whether the touch item's collider takes a tap.
    bool TapEnabled() const;
    AttentionState attentionState() const { return _attentionState; }

    bool IsCanMatchingVertical() const;
    bool IsCanMatchingHorizontal() const;
    bool CanMatchingWith(const Index& offset) const;
    Cell* GetNext(const Index& offset) const;
    // The piece as the rule sees it (an empty cell's is empty), with the hero its picture
    // shows.
    Rules::Piece RulePiece() const;
    // The merge rule (Rules::CanMerge): two tiles or two level-10 buildings of one type, or
    // two buildings of one type and level; never a level-24 building, never a missing piece.
    static bool CanMatching(const Cell* a, const Cell* b);
    // The group a tap on the instigator merges (Rules::TapGroup), added to group: depth first
    // through the neighbours in their order; the instigator never joins.
    std::vector<Cell*>& GetmatchingCell(Cell* instigator, std::vector<Cell*>& group);
    // The whole group with this cell (Rules::GroupAround), after the cells given; empty when
    // no neighbour is alike.
    std::vector<Cell*> GetMatchingCell(std::vector<Cell*> cells = {});
    // Recomputes the group and, for a tile group that would reach level 10, the glow.
    int FindMatchingCells(int& level);
    int FindMatchingCells();

    void OnClick();
    void Matching();

    void BuildDestroy();
    void DestroyDialog_Open();
    void DestroyDialog_ClickPositive();
    void DestroyDialog_ClickNegative();
    void DestroyDialog_Skip();

    void DestroyAttention();
    void ChangeAttention();
    void DestroyCancel();
    void ChangeCancel();
    void DestroyCancelFast();
    void ChangeCancelFast();

    void OnClickInChangeAttention();
    void MakeShaking();

    // The column of this (bottom) cell falls into its empty cells, keeping its order, as the
    // board's rule has it (Rules::Drop).
    void SwipeContent();
    void SendContentToPool(Action SendComplete, bool completeCondition);
    void SendContentToCell(Cell* cell, Action SwapComplete, bool completeCondition);
    void SendContentToPosition(engine::Vector3 position, Action Complete, bool completeCondition);

    void MakeAwakeFx(float delay);
    void RestoreScaleAndRotate();

    void ShowGlowFX();
    void HideGlowFX();
    bool HasGlow() const;

    void SetLayer(int layer);
    // The render layer the board stands on (the cell follows it): "Popup" while the board is
    // lifted over the blur, "Default" otherwise. A piece that leaves a booster state goes back
    // to it, so the lifted board keeps showing every piece.
    int BoardLayer();
    void OnSwipeEvent();
    void OnReplaceContentData(Cell* cell);

    // The game's one-argument long-press handlers; the touch dispatcher never calls them
    // while nothing listens to the completed long press.
    void OnForceTouchUpdate(float k);
    void OnRelease();

    // IBoardCell
    const Index& CellIndex() const override { return index; }
    std::shared_ptr<ContentData> CurrentContentData() const override;
    bool HasContent() const override;
    int ContentType() const override;
    uint32_t ContentScore() const override;
    int ContentBuildingLevel() const override;
    std::vector<IBoardCell*> MatchingGroup() override;
    void HideLevelIndicator() override;
    void ShowLevelIndicator(int level, const LevelProgress& progress) override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void MoveDown(Cell* from, Cell* to);
    // The two attention toggles: a second call in the same mode cancels it (back to the
    // board's layer, then the cancel event); from no attention, attend starts it; in the
    // other mode nothing happens.
    void ToggleAttention(AttentionState mode, Marvolt::Event<Cell&>& cancelled,
                         const std::function<void(Content&)>& attend);
    // The two fast cancels: in the given mode, back to no attention on the board's layer at
    // once, then OnDestroyCancelFast (for either mode); in any other state nothing happens.
    void CancelFast(AttentionState mode);

    engine::Ref<Content> content_;
    AttentionState _attentionState = AttentionState::None;
    engine::Ref<TouchItem> button;
    engine::Ref<Level10FX> level10FX;
    engine::Tween _shakingAnim, _awakeScaleAnim, _awakeRotateAnim;
};

} // namespace Marvolt::Brickmoor
