/*
 * Runs one place of the board: it holds at most one piece, turns touches into merges or booster
 * actions, and hands its piece to other cells, the pool or a position. Rules works out groups and
 * falls from the board state, and the cell maps the returned place numbers back to cells.
 * FindMatchingCells has to run before a merge, because Matching works from the cellsMatching list
 * it leaves. The attention state decides what a tap means. isSetLayer is shared by the cells and
 * marks a force press in progress.
 */
#include "board/Cell.h"

#include "board/Board.h"
#include "board/BoardWorld.h"
#include "board/Build.h"
#include "board/Content.h"
#include "board/ContentData.h"
#include "board/Level10FX.h"
#include "board/LevelIndicator.h"
#include "board/LevelInfo.h"
#include "board/SessionController.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resettable.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "foundation/GameSoundManager.h"
#include "foundation/LayerHelper.h"
#include "ui/Blur.h"
#include "ui/DialogData.h"
#include "ui/PopupManager.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"

#include <algorithm>

namespace Marvolt::Brickmoor {

namespace {

bool Contains(const std::vector<Cell*>& list, const Cell* cell) {
    return std::find(list.begin(), list.end(), cell) != list.end();
}

std::vector<engine::Ref<Cell>> Refs(const std::vector<Cell*>& cells) { return {cells.begin(), cells.end()}; }

void PlayClick() { engine::Audio::PlaySound(GameSoundManager::Instance().click); }

int PlaceOf(const Index& at) { return Rules::CellAt(at.x, at.y); }

// A place number counts along x first and then y. Were Size 5, place 7 would be x 2, y 1.
Cell* CellAtPlace(int place) { return Board::GetCell(Index(place % Rules::Size, place / Rules::Size)); }

} // namespace

BuildDestroyEventArgs::BuildDestroyEventArgs(Cell* cell) : cell(cell) {}
BuildDestroyEventArgs::BuildDestroyEventArgs(Cell* cell, std::string spriteName)
    : cell(cell), spriteName(std::move(spriteName)) {}

namespace {

// The cells' static events, one set a process (made on first use, forgotten by a reset).
struct CellEvents {
    Marvolt::Event<Cell&, const MatchingEventArgs&> matchingStart;
    Marvolt::Event<const BuildDestroyEventArgs&> buildDestroyIndent;
    Marvolt::Event<const BuildDestroyEventArgs&> buildDestroyAttention;
    Marvolt::Event<const BuildDestroyEventArgs&> buildDestroyStart;
    Marvolt::Event<const BuildDestroyEventArgs&> buildDestroyComplete;
    Marvolt::Event<const BuildDestroyEventArgs&> buildDestroyCancel;
};

// The accessors below return references into this one set, so a listener added through them hears
// the events of every cell.
CellEvents& StaticEvents() { return engine::ProcessWide<CellEvents>(); }

} // namespace

// clang-format off
Marvolt::Event<Cell&, const MatchingEventArgs&>& Cell::MatchingStart() { return StaticEvents().matchingStart; }
Marvolt::Event<const BuildDestroyEventArgs&>& Cell::BuildDestroyIndent() { return StaticEvents().buildDestroyIndent; }
Marvolt::Event<const BuildDestroyEventArgs&>& Cell::BuildDestroyAttention() { return StaticEvents().buildDestroyAttention; }
Marvolt::Event<const BuildDestroyEventArgs&>& Cell::BuildDestroyStart() { return StaticEvents().buildDestroyStart; }
Marvolt::Event<const BuildDestroyEventArgs&>& Cell::BuildDestroyComplete() { return StaticEvents().buildDestroyComplete; }
Marvolt::Event<const BuildDestroyEventArgs&>& Cell::BuildDestroyCancel() { return StaticEvents().buildDestroyCancel; }
// clang-format on

Cell::Cell() {
    static bool registered = false;
    // The flag keeps the reset handler from being registered once per cell.
    if (!registered) {
        registered = true;
        // A reset runs once and is forgotten: the next cell registers it again.
        engine::Resettable::Register([] {
            isSetLayer = false;
            registered = false;
        });
    }
}

void Cell::Awake() {
    button = gameObject()->GetComponent<TouchItem>();
    if (TouchItem* item = button.get()) {
        // The cell is passed as owner so that OnDestroy can remove its handlers from the touch
        // item, which would otherwise keep a dangling this.
        item->OnClick.Add([this] { OnClick(); }, this);
        item->OnForceTouchUpdate.Add([this](float k) { OnForceTouchUpdate(k); }, this);
        item->OnRelease.Add([this] { OnRelease(); }, this);
    }
}

void Cell::Start() {
    if (Board* board = Board::Instance())
        board->OnGameRetry.Add([this](Board&, const GameRetryEventArgs&) { HideGlowFX(); }, this);
}

void Cell::OnDestroy() {
    if (TouchItem* item = button.get()) {
        item->OnClick.RemoveOwner(this);
        item->OnForceTouchUpdate.RemoveOwner(this);
        item->OnRelease.RemoveOwner(this);
    }
    if (Board* board = Board::Instance())
        board->OnGameRetry.RemoveOwner(this);
}

Content* Cell::GetContent() const { return content_.get(); }

bool Cell::HasContent() const { return GetContent() != nullptr; }

void Cell::SetContent(Content* piece) {
    // The handle changes first, and a null piece just empties the cell. The piece held before is
    // not touched: it keeps its parent until another cell or the pool takes it.
    content_ = piece;
    if (piece)
        piece->transform()->SetParent(transform(), true);
}

engine::Vector3 Cell::Position() const { return transform()->position(); }

void Cell::SetCanTap(bool value) {
    if (TouchItem* item = button.get())
        if (item->collider)
            item->collider->SetEnabled(value);
}

bool Cell::TapEnabled() const {
    const TouchItem* item = button.get();
    return item && item->collider && item->collider->enabled();
}

// At the edge of the board the neighbour may be null, which CanMatching answers with false.
bool Cell::CanMatchingWith(const Index& offset) const { return CanMatching(this, GetNext(offset)); }

bool Cell::IsCanMatchingVertical() const {
    return CanMatchingWith(Index::up) || CanMatchingWith(Index::down);
}

bool Cell::IsCanMatchingHorizontal() const {
    return CanMatchingWith(Index::right) || CanMatchingWith(Index::left);
}

Cell* Cell::GetNext(const Index& offset) const { return Board::GetCell(index + offset); }

Rules::Piece Cell::RulePiece() const {
    const Content* piece = GetContent();
    // An empty cell yields a default Piece, so Rules can be asked about it without a separate
    // check.
    if (!piece)
        return {};
    std::optional<HeroId> hero = piece->Build ? piece->Build->HeroName() : std::nullopt;
    return {piece->Type(), ContentBuildingLevel(), piece->Score(), hero.value_or(HeroId::None)};
}

bool Cell::CanMatching(const Cell* a, const Cell* b) {
    return a && b && Rules::CanMerge(a->RulePiece(), b->RulePiece());
}

// Appends to the caller's list, skips cells already in it and returns that same list.
std::vector<Cell*>& Cell::GetmatchingCell(Cell* instigator, std::vector<Cell*>& group) {
    // A cell the board does not hold at its place has no neighbours to group with.
    if (!instigator || Board::GetCell(instigator->index) != instigator)
        return group;
    for (int place : Rules::TapGroup(Board::RuleState(), PlaceOf(instigator->index)))
        if (Cell* member = CellAtPlace(place); member && !Contains(group, member))
            group.push_back(member);
    return group;
}

// Takes the list by value, so the caller's own copy stays unchanged. Unlike GetmatchingCell it
// asks Rules for the group around this cell, not for the tap group.
std::vector<Cell*> Cell::GetMatchingCell(std::vector<Cell*> cells) {
    if (Board::GetCell(index) != this)
        return cells;
    for (int place : Rules::GroupAround(Board::RuleState(), PlaceOf(index)))
        if (Cell* member = CellAtPlace(place); member && !Contains(cells, member))
            cells.push_back(member);
    return cells;
}

int Cell::FindMatchingCells(int& level) {
    // The stored list is cleared before the early return, so a cell that is not on the board ends
    // with an empty group and level 0.
    cellsMatching.clear();
    level = 0;
    if (Board::GetCell(index) != this)
        return 0;
    // One snapshot serves both questions, so the group and the level it would give refer to the
    // same board.
    const Rules::State state = Board::RuleState();
    const std::vector<int> group = Rules::TapGroup(state, PlaceOf(index));
    for (int place : group)
        if (Cell* member = CellAtPlace(place))
            cellsMatching.push_back(member);
    level = Rules::TapLevel(state, PlaceOf(index), group);
    // The glow marks a tap that would give level 10 or more: a result of 9 shows nothing, 10
    // lights it.
    if (level >= 10)
        ShowGlowFX();
    return static_cast<int>(cellsMatching.size());
}

int Cell::FindMatchingCells() {
    int level = 0;
    return FindMatchingCells(level);
}

void Cell::OnClick() {
    if (!Board::CanTap)
        return;
    switch (_attentionState) {
    case AttentionState::None:
        // A tap on a piece with no matching neighbour has no effect, and the board's phase stays
        // as it is.
        if (IsCanMatchingVertical() || IsCanMatchingHorizontal()) {
            // The phase is entered before the merge starts, so listeners called from Matching
            // already see the board as stepping.
            Board::EnterPhase(BoardPhase::Stepping);
            Matching();
        }
        break;
    case AttentionState::Destroy:
        OnSelectedForDestroy.SafeInvoke(*this);
        PlayClick();
        BuildDestroy();
        break;
    // Taps in this mode are handled by OnClickInChangeAttention.
    case AttentionState::Change:
        break;
    }
}

void Cell::Matching() {
    MatchingEventArgs args;
    args.cell = this;
    args.cells = Refs(cellsMatching);
    MatchingStart().SafeInvoke(*this, args);

    // The group as it is now: the flights below must not see later changes of the list.
    const std::vector<Cell*> group = cellsMatching;
    int levelMax = ContentBuildingLevel();
    // Summed in 64 bits so that large scores do not wrap, then capped for LevelUp. Scores of
    // 3000000000 and 2000000000 add up to 5000000000 and are passed on as 4294967295.
    uint64_t sum = 0;
    MatchingContentEventArgs members;
    members.cells = Refs(group);
    const int maxIndex = static_cast<int>(group.size()) - 1;
    for (int i = 0; i < static_cast<int>(group.size()); ++i) {
        Cell* m = group[static_cast<size_t>(i)];
        Content* piece = m->GetContent();
        if (!piece)
            continue;
        // Level and score are read before the piece is told to merge, so the totals rest on its
        // values from before the merge.
        int level = m->ContentBuildingLevel();
        uint32_t score = piece->Score();
        m->OnMatching.SafeInvoke(members);
        // A running maximum that starts from this cell's level. With 2 here and members of 1, 4
        // and 3, the pieces are handed 2, 4 and 4.
        levelMax = std::max(levelMax, level);
        piece->Matching(this, maxIndex, i, group, levelMax);
        sum += score;
    }
    // This cell's piece levels up after the loop, once the full sum is known. The board hears of
    // the merge last, when the piece has been told its new score.
    if (Content* own = GetContent())
        own->LevelUp(static_cast<uint32_t>(std::min<uint64_t>(sum, UINT32_MAX)),
                     static_cast<int>(group.size()));
    OnMatching.SafeInvoke(members);
    if (Board* board = Board::Instance())
        board->Matching(*this, group);
}

void Cell::BuildDestroy() {
    // With the flag cleared, a later OnRelease returns at once, so lifting the finger does not
    // cancel the destroy now being asked about.
    isSetLayer = false;
    _attentionState = AttentionState::None;
    if (Content* piece = GetContent())
        piece->BuildDestoryCancel();
    HideGlowFX();
    OnDestroyAttention.SafeInvoke(*this);
    BuildDestroyIndent().SafeInvoke(BuildDestroyEventArgs(this));

    auto dialog = std::make_shared<UI::DialogData>(MentorEmotion::Normal);
    dialog->SetAlignByIndexCell(static_cast<int>(index.MyAlign()));
    engine::Ref<Cell> self(this);
    // Wraps a member function so that the dialog holds the cell weakly: a button pressed after the
    // cell is gone does nothing.
    auto call = [self](void (Cell::*step)()) {
        return [self, step] {
            if (Cell* cell = self.get())
                (cell->*step)();
        };
    };
    dialog->ClickPositive = call(&Cell::DestroyDialog_ClickPositive);
    dialog->ClickNegative = call(&Cell::DestroyDialog_ClickNegative);
    dialog->OnOpened = call(&Cell::DestroyDialog_Open);
    dialog->OnSkip = call(&Cell::DestroyDialog_Skip);
    PopupManager::Open(PopupID::UseDestroyDialog, std::make_shared<UI::ViewParam>(dialog));
}

void Cell::DestroyDialog_Open() {
    if (Content* piece = GetContent())
        piece->BuildDestroyAttention(false);
    BuildDestroyAttention().SafeInvoke(BuildDestroyEventArgs(this));
}

void Cell::DestroyDialog_ClickPositive() {
    // The booster is required once the tutorial is completed; before that the destroy goes ahead
    // without one.
    if (BoardWorld::Current().TutorialCompleted() && !BoardWorld::Current().IsDestroyAvailable()) {
        // Nothing is destroyed that the wallet cannot pay for: the pick is declined instead.
        engine::Log::Warning("No Destroy booster to pay for the destroy");
        DestroyDialog_ClickNegative();
        return;
    }
    BuildDestroyStart().SafeInvoke(BuildDestroyEventArgs(this));
    Content* piece = GetContent();
    // The name is copied now, because the cell has let go of its piece by the time an animated
    // destroy finishes.
    std::string spriteName = piece && piece->Build ? piece->Build->SpriteName() : std::string();
    // The Destroy button, lifted with the board when the mode began, goes back down with it.
    if (Board* board = Board::Instance())
        board->SetAttentionLayer(false, board->DestroyButtonObject(), false, false);
    engine::Ref<Cell> self(this);
    // Runs even when the cell has gone in the meantime. The event then carries an empty cell
    // handle, so listeners must check it before use. The world is told of the used booster before
    // the board announces that the use is complete.
    auto finished = [self, spriteName] {
        Cell* cell = self.get();
        BuildDestroyComplete().SafeInvoke(BuildDestroyEventArgs(cell, spriteName));
        BoardWorld& world = BoardWorld::Current();
        world.UseDestroy(SessionController::Instance().Moves(), !Board::IsNothingMatching,
                         !world.TutorialCompleted(), spriteName);
        if (Board* board = Board::Instance())
            board->UseDestroyComplete.SafeInvoke();
    };
    if (piece)
        piece->BuildDestroySuccess(finished);
    // The place becomes empty right away, while the piece may still be playing its destroy
    // animation.
    SetContent(nullptr);
    // With no piece there is no animation to wait for, so the booster's use is completed directly.
    if (!piece)
        finished();
}

void Cell::DestroyDialog_ClickNegative() {
    DestroyCancel();
    // The group is worked out again after the attention state is cleared, so that a following tap
    // has a current cellsMatching to merge.
    FindMatchingCells();
    Board* board = Board::Instance();
    if (board) {
        board->UseDestroyComplete.SafeInvoke();
        board->SetAttentionLayer(false, board->DestroyButtonObject(), true, false);
        board->CheckGameOver2();
    }
    BuildDestroyCancel().SafeInvoke(BuildDestroyEventArgs(this));
}

void Cell::DestroyDialog_Skip() {
    // The opening step is run by hand, so a skipped dialog raises the same attention event as one
    // that was shown.
    DestroyDialog_Open();
    DestroyDialog_ClickPositive();
}

void Cell::ToggleAttention(AttentionState mode, Marvolt::Event<Cell&>& cancelled,
                           const std::function<void(Content&)>& attend) {
    Content* piece = GetContent();
    if (!piece) {
        engine::Log::Error("Missing content from cell index " + index.ToString());
        return;
    }
    // Asking for the active mode again switches it off, and an idle cell enters it through attend.
    // A cell in the other mode is left as it is, so one booster cannot take over a cell held by
    // the other.
    if (_attentionState == mode) {
        piece->BuildDestoryCancel();
        _attentionState = AttentionState::None;
        SetLayer(BoardLayer());
        cancelled.SafeInvoke(*this);
    } else if (_attentionState == AttentionState::None) {
        attend(*piece);
    }
}

void Cell::DestroyAttention() {
    ToggleAttention(AttentionState::Destroy, OnDestroyCancel, [this](Content& piece) {
        piece.BuildDestroyAttention(true);
        _attentionState = AttentionState::Destroy;
        SetLayer(LayerHelper::Mentor());
        OnDestroyAttention.SafeInvoke(*this);
    });
}

void Cell::ChangeAttention() {
    ToggleAttention(AttentionState::Change, OnChangeCancel, [this](Content& piece) {
        // The layer is not changed here; the piece is lifted when it is picked in
        // OnClickInChangeAttention.
        piece.BuildLevelShow();
        OnChangeAttention.SafeInvoke(*this);
        _attentionState = AttentionState::Change;
    });
}

void Cell::DestroyCancel() {
    if (Content* piece = GetContent())
        piece->BuildDestoryCancel();
    _attentionState = AttentionState::None;
    SetLayer(BoardLayer());
    OnDestroyCancel.SafeInvoke(*this);
}

void Cell::ChangeCancel() { DestroyCancel(); }

void Cell::DestroyCancelFast() { CancelFast(AttentionState::Destroy); }

void Cell::ChangeCancelFast() { CancelFast(AttentionState::Change); }

void Cell::CancelFast(AttentionState mode) {
    // A cell that is not in the given mode is left untouched, and its listeners are not called.
    if (_attentionState != mode)
        return;
    if (Content* piece = GetContent())
        piece->BuildDestoryCancel();
    _attentionState = AttentionState::None;
    // Clearing the shared flag also ends a force press, so a later release finds nothing to undo.
    isSetLayer = false;
    SetLayer(BoardLayer());
    OnDestroyCancelFast.SafeInvoke(*this);
}

void Cell::OnClickInChangeAttention() {
    PlayClick();
    if (_attentionState != AttentionState::Change)
        return;
    Board* board = Board::Instance();
    if (!board)
        return;
    // A tap on the picked cell drops the pick, a tap the board refuses shakes the cell, and any
    // other tap picks it and lifts its piece.
    if (SelectedToChange) {
        SelectedToChange = false;
        SetLayer(BoardLayer());
        board->CancelChange(false, nullptr);
    } else if (!board->CanSelectedToChange(this)) {
        MakeShaking();
    } else {
        SelectedToChange = true;
        SetLayer(LayerHelper::Mentor());
        board->SetCellToChange(this);
        if (Content* piece = GetContent())
            piece->BuildChangeAttention();
    }
}

void Cell::MakeShaking() {
    // A running shake is left to finish, so quick taps do not stack rotations on the cell.
    if (_shakingAnim.IsActive())
        return;
    _shakingAnim = engine::Tweens::PunchRotation(transform(), 15, 0.5f, 10, 0.3f);
}

void Cell::MoveDown(Cell* from, Cell* to) {
    // The source must hold a piece, since the pointer is used unchecked; SwipeContent tests that
    // first. The target takes the piece before the source lets go, which works because emptying a
    // cell does not touch the piece.
    Content* piece = from->GetContent();
    to->SetContent(piece);
    from->OnSwipeEvent();
    piece->MoveToCell(to, nullptr);
    from->SetContent(nullptr);
}

void Cell::SwipeContent() {
    // The rule decides the falls of this column (Rules::Drop); the cells play them in order.
    Rules::State state = Board::RuleState();
    for (const Rules::Fall& fall : Rules::Drop(state)) {
        // The column is the remainder: were Size 5, a fall from place 7 would belong to the cells
        // with x 2.
        if (fall.from % Rules::Size != index.x)
            continue;
        Cell* from = CellAtPlace(fall.from);
        Cell* to = CellAtPlace(fall.to);
        if (from && to && from->GetContent())
            MoveDown(from, to);
    }
}

void Cell::SendContentToPool(Action SendComplete, bool completeCondition) {
    Content* piece = GetContent();
    // The callback travels with the piece, so an empty cell drops it without calling it. The swipe
    // event and the emptying happen in both cases.
    if (piece)
        piece->MoveToPool(index, completeCondition ? std::move(SendComplete) : Action());
    OnSwipeEvent();
    SetContent(nullptr);
}

void Cell::SendContentToCell(Cell* cell, Action SwapComplete, bool completeCondition) {
    Content* piece = GetContent();
    if (piece)
        piece->MoveToCell(cell, completeCondition ? std::move(SwapComplete) : Action());
    OnSwipeEvent();
    // This cell is emptied before the target is filled, so a piece sent to its own cell stays
    // there. If this cell was empty, the target is emptied too.
    SetContent(nullptr);
    if (cell)
        cell->SetContent(piece);
}

void Cell::SendContentToPosition(engine::Vector3 position, Action Complete, bool completeCondition) {
    HideGlowFX();
    Content* piece = GetContent();
    if (completeCondition) {
        if (piece)
            piece->MoveToPosition(position, std::move(Complete));
        else
            SafeInvoke(Complete);
    } else if (piece) {
        piece->MoveToPosition(position, nullptr);
    }
    OnSwipeEvent();
    SetContent(nullptr);
}

void Cell::MakeAwakeFx(float delay) {
    // Set before the check for a piece, so an empty cell also counts as animated until
    // RestoreScaleAndRotate.
    IsAnimatedAwake = true;
    Content* piece = GetContent();
    if (!piece || !piece->Build)
        return;
    engine::Transform* view = piece->Build->transform();
    // Type 3 still gets the low-level punch, type 4 the high one.
    engine::Vector3 punch = piece->Type() < 4 ? _scaleValueLowLevel : _scaleValueHigh;
    _awakeScaleAnim = engine::Tweens::PunchScale(view, punch, 0.6f, 1, 5).SetDelay(delay);
    _awakeRotateAnim =
        engine::Tweens::PunchRotation(view, _rotateVectorAwakeAnim.z, 0.5f, 7, 3).SetDelay(delay);
}

void Cell::RestoreScaleAndRotate() {
    IsAnimatedAwake = false;
    // Both tweens are stopped before the reset, as one still running would overwrite the values
    // set below.
    _awakeScaleAnim.Kill();
    _awakeRotateAnim.Kill();
    if (Content* piece = GetContent(); piece && piece->Build) {
        piece->Build->transform()->SetLocalScale({1, 1, 1});
        piece->Build->transform()->SetLocalEulerZ(0);
    }
}

void Cell::ShowGlowFX() {
    // A cell carries one glow at a time, so repeated searches do not pile up effects.
    if (level10FX)
        return;
    if (BoardWorld& world = BoardWorld::Current(); world.HasEffects())
        level10FX = world.AttachLevel10FX(this);
}

void Cell::HideGlowFX() {
    if (Level10FX* fx = level10FX.get())
        fx->Stop();
    // Letting go of the handle allows the next ShowGlowFX to attach a new effect.
    level10FX = nullptr;
}

bool Cell::HasGlow() const { return static_cast<bool>(level10FX); }

// The layer of the cell's own object is what its piece goes back to when a booster mode ends.
int Cell::BoardLayer() { return gameObject()->layer(); }

void Cell::SetLayer(int layer) {
    Content* piece = GetContent();
    // An empty cell raises no event, so ChangedLayer listeners hear only of changes applied to a
    // piece.
    if (!piece)
        return;
    piece->SetLayer(layer);
    ChangedLayer.SafeInvoke(layer);
}

void Cell::OnSwipeEvent() { OnSwipe.SafeInvoke(SwipeContentEventArgs()); }

void Cell::OnReplaceContentData(Cell* cell) {
    if (cell)
        ReplaceContentData.SafeInvoke(*cell);
}

void Cell::OnForceTouchUpdate(float k) {
    if (!BoardWorld::Current().IsDestroyAvailable() || _attentionState != AttentionState::None ||
        !Board::CanTap)
        return;
    // The first update of a press lifts the piece and announces the attention; later ones pass
    // this block and just update the blur with the new k.
    if (!isSetLayer) {
        if (Content* piece = GetContent())
            piece->SetLayer(LayerHelper::Mentor());
        isSetLayer = true;
        OnDestroyAttention.SafeInvoke(*this);
    }
    if (UI::Blur* blur = BoardWorld::Current().Blur())
        blur->FadeInElastic(k);
}

void Cell::OnRelease() {
    // Ends only a press that OnForceTouchUpdate began; an ordinary tap leaves the flag false and
    // returns here.
    if (!isSetLayer)
        return;
    if (UI::Blur* blur = BoardWorld::Current().Blur())
        blur->FadeOutNow();
    if (Content* piece = GetContent())
        piece->SetLayer(LayerHelper::Default());
    isSetLayer = false;
    OnDestroyCancel.SafeInvoke(*this);
    _attentionState = AttentionState::None;
}

std::shared_ptr<ContentData> Cell::CurrentContentData() const {
    Content* piece = GetContent();
    // The caller gets a new ContentData object built from the piece's data, or null for an empty
    // cell.
    return piece ? std::make_shared<ContentData>(piece->Data()) : nullptr;
}

int Cell::ContentType() const {
    Content* piece = GetContent();
    return piece ? piece->Type() : 0;
}

uint32_t Cell::ContentScore() const {
    Content* piece = GetContent();
    return piece ? piece->Score() : 0;
}

int Cell::ContentBuildingLevel() const {
    Content* piece = GetContent();
    // Level 0 stands for an empty cell as well as for a piece without a Build.
    return piece && piece->Build ? piece->Build->LevelValue : 0;
}

std::vector<IBoardCell*> Cell::MatchingGroup() {
    std::vector<IBoardCell*> group;
    // Copied one by one, because a vector of Cell pointers does not convert to a vector of
    // interface pointers.
    for (Cell* c : GetMatchingCell())
        group.push_back(c);
    return group;
}

void Cell::HideLevelIndicator() {
    if (Content* piece = GetContent(); piece && piece->LevelIndicator)
        piece->LevelIndicator->Hide();
}

void Cell::ShowLevelIndicator(int level, const LevelProgress& progress) {
    Content* piece = GetContent();
    if (!piece || !piece->LevelIndicator)
        return;
    // Level and progress are set before Show, so the indicator does not appear with old values.
    // The progress bar is optional, while a missing indicator ends the call earlier.
    piece->LevelIndicator->SetLevel(level);
    if (piece->ProgressBar)
        piece->ProgressBar->SetProgress(progress);
    piece->LevelIndicator->Show();
}

} // namespace Marvolt::Brickmoor
