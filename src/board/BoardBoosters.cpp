// The board's side of the boosters: the attention layer, Destroy and Change mode with the
// Change pick and swap, the undo of a swap, and the idle hint.

#include "board/Board.h"
#include "board/BoardWorld.h"
#include "board/Cell.h"
#include "board/Content.h"
#include "board/Progress.h"
#include "board/SessionController.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "foundation/GameSoundManager.h"
#include "foundation/LayerHelper.h"
#include "foundation/MainThreadHelper.h"
#include "foundation/RemoteData.h"
#include "foundation/TickTimer.h"
#include "ui/BackManager.h"
#include "ui/Blur.h"
#include "ui/DialogData.h"
#include "ui/PopupManager.h"

namespace {

// Start offset between neighbouring cells of the hint group. It also goes into the length of the
// routine that ends the hint, so both follow one value.
constexpr float AwakeCellDelay = 0.12f;
constexpr float AwakeShakeSeconds = 0.6f;

} // namespace

// ---- The attention layer -------------------------------------------------------------------

engine::GameObject* Board::DestroyButtonObject() const { return BoardWorld::Current().DestroyButton(); }

engine::GameObject* Board::ChangeButtonObject() const { return BoardWorld::Current().ChangeButton(); }

namespace {

// A booster button goes with the board: its own layer change also starts or stops its pulse.
void SetButtonLayer(engine::GameObject* button, int layer) {
    if (!button)
        return;
    // A false result means the world did not take the button over, so the plain recursive layer
    // change is applied instead.
    if (!BoardWorld::Current().SetBoosterButtonLayer(button, layer))
        Marvolt::LayerHelper::SetLayerRecursively(button, layer);
}

} // namespace

// With withoutCancelBlur set, the blur and the board's own layer stay as they are and the button
// goes to the default layer, whatever state says. The flag, the event, the collider and the
// board's depth follow state in both cases.
void Board::SetAttentionLayer(bool state, engine::GameObject* button, bool withoutCancelBlur,
                              bool withoutCancelButton) {
    BoardWorld& world = BoardWorld::Current();
    const bool hud = world.HasHud();
    if (hud)
        world.ShowCancelAttentionButton(state && !withoutCancelButton);
    // Set before the event, so listeners already read the new value. A running idle hint listens
    // to this event and stops itself on it.
    IsGlobalAttention = state;
    OnAttentionLayerChanged.SafeInvoke();
    if (hud)
        world.SetBlockingCollider(state);
    engine::Vector3 p = transform()->localPosition();
    transform()->SetLocalPosition({p.x, p.y, state ? -3.0f : 0.0f});
    int layer = state ? Marvolt::LayerHelper::Popup() : Marvolt::LayerHelper::Default();
    if (!withoutCancelBlur) {
        if (Marvolt::UI::Blur* blur = world.Blur()) {
            if (state)
                blur->FadeInElastic(1);
            else
                blur->FadeOutGameOverAndConsumable();
        }
        SetButtonLayer(button, layer);
        Marvolt::LayerHelper::SetLayerRecursively(gameObject(), layer);
    } else {
        SetButtonLayer(button, Marvolt::LayerHelper::Default());
    }
}

// The short form leaves IsGlobalAttention, the blur, the cancel button and the booster buttons
// alone. It raises the event and moves the board between local z 0 and -3, keeping x and y.
void Board::SetAttentionLayer(bool state) {
    OnAttentionLayerChanged.SafeInvoke();
    if (BoardWorld& world = BoardWorld::Current(); world.HasHud())
        world.SetBlockingCollider(state);
    engine::Vector3 p = transform()->localPosition();
    transform()->SetLocalPosition({p.x, p.y, state ? -3.0f : 0.0f});
    Marvolt::LayerHelper::SetLayerRecursively(gameObject(), state ? Marvolt::LayerHelper::Popup()
                                                                  : Marvolt::LayerHelper::Default());
}

// ---- Destroy mode --------------------------------------------------------------------------

void Board::LeaveMode(bool change, bool check) {
    // Matching groups are searched again along with each cancel, and the containers are refreshed
    // once after the whole pass. The callers lower the mode flag themselves afterwards.
    for (Cell* cell : cells) {
        if (change)
            cell->ChangeCancel();
        else
            cell->DestroyCancel();
        cell->FindMatchingCells();
    }
    if (check)
        CheckGameOver2();
    Containers.Refresh();
}

void Board::DestroyAttentionToggle() {
    // The two modes exclude each other, so Change mode is wound up first, including its picks.
    // ChangeAttentionToggle does the same the other way round.
    if (IsChangeAttention)
        CancelChange(false, nullptr);
    // Taken once up front because IsDestroyAttention changes only at the end. Listeners of the
    // layer event still see the old mode flag, while DestroyAttentionChanged reports the new one.
    const bool wasOn = IsDestroyAttention;
    SetAttentionLayer(!wasOn, DestroyButtonObject(), false, false);
    if (!wasOn) {
        for (Cell* cell : cells)
            cell->DestroyAttention();
        StopGlowFX();
    } else {
        LeaveMode(false, true);
    }
    IsDestroyAttention = !wasOn;
    DestroyAttentionChanged().SafeInvoke(IsDestroyAttention);
}

// withoutCheck does two jobs: it skips the game-over check and, passed on as withoutCancelBlur,
// keeps the blur and the board's layer. The layer call and the event happen even if Destroy mode
// was not on.
void Board::CancelDestroy(bool withoutCheck) {
    SetAttentionLayer(false, DestroyButtonObject(), withoutCheck, false);
    if (IsDestroyAttention)
        LeaveMode(false, false);
    IsDestroyAttention = false;
    DestroyAttentionChanged().SafeInvoke(false);
    if (!withoutCheck)
        CheckGameOver2();
}

// The picked cell keeps its destroy state while the others drop theirs. The attention layer stays
// up and DestroyAttentionChanged is not raised here.
void Board::Cell_SelectedForDestroy(Cell& picked) {
    if (IsDestroyAttention) {
        for (Cell* other : cells)
            if (other != &picked) {
                other->DestroyCancel();
                other->FindMatchingCells();
            }
        Containers.Refresh();
    }
    IsDestroyAttention = false;
}

// The given cell is left out of the cancel but still takes part in the new matching search; null
// cancels every cell. The search is a second pass, so it starts only after the cancels are done.
void Board::DestroyCancel(Cell* cell) {
    for (Cell* other : cells)
        if (other != cell)
            other->DestroyCancel();
    for (Cell* other : cells)
        other->FindMatchingCells();
    Containers.Refresh();
    IsDestroyAttention = false;
    DestroyAttentionChanged().SafeInvoke(false);
}

void Board::AttentionCancelFast() {
    if (!IsDestroyAttention && !IsChangeAttention)
        return;
    // The button is chosen from the mode flags, so this has to come before they are cleared below.
    SetAttentionLayer(false, IsDestroyAttention ? DestroyButtonObject() : ChangeButtonObject(), false, false);
    for (Cell* cell : cells) {
        // Both cancels run on each cell whichever mode was on. Unlike CancelChange, this way out
        // raises no UseChangeComplete and runs no game-over check.
        cell->DestroyCancelFast();
        cell->ChangeCancelFast();
        cell->SelectedToChange = false;
        cell->FindMatchingCells();
    }
    Containers.Refresh();
    IsDestroyAttention = false;
    IsChangeAttention = false;
    _changeInProgress = false;
    _changeCells.clear();
    DestroyAttentionChanged().SafeInvoke(false);
}

// ---- Change mode ---------------------------------------------------------------------------

void Board::ChangeAttentionToggle() {
    if (IsDestroyAttention)
        CancelDestroy(false);
    const bool wasOn = IsChangeAttention;
    SetAttentionLayer(!wasOn, ChangeButtonObject(), false, false);
    if (!wasOn) {
        for (Cell* cell : cells)
            cell->ChangeAttention();
        StopGlowFX();
    } else {
        LeaveMode(true, true);
    }
    IsChangeAttention = !wasOn;
}

// The first touch wins over the mouse position. The result is null without a camera, on a miss, or
// when the object hit carries no Cell.
Board::Cell* Board::MakeRayCast() const {
    engine::Camera* camera = engine::Camera::main();
    if (!camera)
        return nullptr;
    engine::Vector2 at = engine::Input::touchCount() > 0 ? engine::Input::GetTouch(0).position
                                                         : engine::Input::mousePosition();
    std::optional<engine::RaycastHit> hit = engine::Physics::Raycast(camera->ScreenPointToRay(at));
    if (!hit || !hit->collider || !hit->collider->gameObject())
        return nullptr;
    return hit->collider->gameObject()->GetComponent<Cell>();
}

void Board::Update() {
    if (!IsChangeAttention || _changeInProgress)
        return;
    // Holding counts, not just the press, so a finger can slide from the first cell to its
    // neighbour in one gesture.
    const bool held =
        engine::Input::GetMouseButton(0) ||
        (engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase != engine::TouchPhase::Ended &&
         engine::Input::GetTouch(0).phase != engine::TouchPhase::Canceled);
    if (!held)
        return;
    Cell* previous = _raycastCell.get();
    Cell* cell = MakeRayCast();
    // Stored even when the ray misses, so sliding off a cell and back onto it counts as entering
    // it anew.
    _raycastCell = engine::Ref<Cell>(cell);
    if (!cell)
        return;
    // Holding on A clicks it until it becomes the first pick; after that A is ignored. Sliding to
    // B clicks B once, because on the next update B equals previous.
    Cell* first = _changeCells.empty() ? nullptr : _changeCells.front().get();
    if (!first || (cell != first && cell != previous))
        cell->OnClickInChangeAttention();
}

// Any cell may be the first pick, also when the stored one no longer exists. The second has to lie
// next to the first.
bool Board::CanSelectedToChange(const Cell* cell) const {
    if (_changeCells.empty() || !_changeCells.front())
        return true;
    return IsCellsNearby(cell, _changeCells.front().get());
}

void Board::SetCellToChange(Cell* cell) {
    if (!cell)
        return;
    if (_changeCells.empty() || !_changeCells.front()) {
        _changeCells = {engine::Ref<Cell>(cell)};
        return;
    }
    // Keeps Update from feeding in more picks while the dialog is open and the swap runs.
    // CellsChangeFinish, CancelChange and AttentionCancelFast lower it again.
    _changeInProgress = true;
    auto dialog = std::make_shared<Marvolt::UI::DialogData>(MentorEmotion::Normal);
    engine::Ref<Board> self(this);
    // The second pick is not added to _changeCells; it travels only in the dialog callbacks. If it
    // is gone by the time of the answer, UsingChange receives null and cancels.
    engine::Ref<Cell> second(cell);
    dialog->ClickPositive = [self, second] {
        if (Board* board = self.get())
            board->UsingChange(second.get());
    };
    dialog->ClickNegative = [self, second] {
        if (Board* board = self.get())
            board->CancelChange(false, second.get());
    };
    PopupManager::Open(PopupID::UseChangeDialog, std::make_shared<Marvolt::UI::ViewParam>(dialog));
}

// Both cells must hold a piece: the callers check this, and nothing here does. Each piece flies to
// the other cell and is assigned there on landing.
void Board::SwapPieces(Cell* first, Cell* second, std::function<void()> done) {
    Content* b = first->GetContent();
    Content* a = second->GetContent();
    // The first cell's piece passes in front.
    a->SpriteAndTextOrder(1);
    // Each order value is matched by its negative on landing: 20 with -20 here, 1 with -1 for the
    // other piece.
    b->SpriteAndTextOrder(20);
    engine::Ref<Cell> toFirst(first), toSecond(second);
    engine::Ref<Content> pieceA(a), pieceB(b);
    engine::Tweens::Move(a->transform(), first->Position(), 0.3f).OnComplete([toFirst, pieceA] {
        Cell* cell = toFirst.get();
        Content* piece = pieceA.get();
        if (!cell || !piece)
            return;
        cell->SetContent(piece);
        piece->SpriteAndTextOrder(-1);
    });
    // At 0.31 s against 0.3 s this piece is timed to land last. That is why done hangs on this
    // tween: by then both cells should hold their new pieces.
    engine::Tweens::Move(b->transform(), second->Position(), 0.31f)
        .OnComplete([toSecond, pieceB, done = std::move(done)] {
            Cell* cell = toSecond.get();
            Content* piece = pieceB.get();
            if (!cell || !piece)
                return;
            cell->SetContent(piece);
            piece->SpriteAndTextOrder(-20);
            if (done)
                done();
        });
}

void Board::UsingChange(Cell* second) {
    Cell* first = _changeCells.empty() ? nullptr : _changeCells.front().get();
    // Checked before anything is paid or moved, since the dialog may be answered after a cell or
    // its piece has gone.
    if (!first || !second || !first->GetContent() || !second->GetContent()) {
        CancelChange(false, second);
        return;
    }
    const bool tutorial = !BoardWorld::Current().TutorialCompleted();
    // The tutorial swap goes ahead without a booster in stock; otherwise an empty stock cancels
    // the swap.
    if (!tutorial && !BoardWorld::Current().IsChangeAvailable()) {
        engine::Log::Warning("No Change booster to pay for the swap");
        CancelChange(false, second);
        return;
    }
    EnterPhase(BoardPhase::Changing);
    SetAttentionLayer(false, ChangeButtonObject(), false, false);
    engine::Audio::PlaySound(Marvolt::Brickmoor::GameSoundManager::Instance().bonus_change);
    engine::Ref<Board> self(this);
    // Copied by value, so the completion can record the swap without touching the cells again.
    const Index from = first->index, to = second->index;
    SwapPieces(first, second, [self, from, to, tutorial] {
        Board* board = self.get();
        if (!board)
            return;
        board->_changeCells.clear();
        board->CellsChangeFinish();
        BoardWorld::Current().UseChange(SessionController::Instance().Moves(), !IsNothingMatching, tutorial);
        board->UseChangeComplete.SafeInvoke();
        // The swap is a step of its own: a relaunch keeps it and an undo takes it back.
        Brickmoor::Progress& progress = Brickmoor::Progress::Instance();
        IndexMap pair;
        // Exactly one entry, first index to second, which is the form UndoChange accepts.
        pair.Set(std::make_shared<Index>(from), std::make_shared<Index>(to));
        progress.SetShuffleIndexes(std::move(pair));
        progress.SetOperation(ProgressOperationType::Change);
        // Saved after the pieces have landed, so the stored board is the swapped one, together
        // with the operation and the index pair needed to undo it.
        progress.SetBoardData(board->cells, false);
        EnterPhase(BoardPhase::Idle);
        board->Check(false);
    });
    // Runs as soon as the tweens have started, not when they end, so the selection marks go before
    // the pieces land.
    first->SelectedToChange = false;
    second->SelectedToChange = false;
}

void Board::CellsChangeFinish() {
    // The mode may already have been left during the animation, for example through
    // AttentionCancelFast; then the cells need no second cancel. No game-over check here, as the
    // swap's completion runs Check itself.
    if (IsChangeAttention)
        LeaveMode(true, false);
    IsChangeAttention = false;
    _changeInProgress = false;
}

// The cell argument is the second pick, which _changeCells does not hold; null is fine when there
// is none. withoutCheck also keeps the blur, as in CancelDestroy.
void Board::CancelChange(bool withoutCheck, Cell* cell) {
    SetAttentionLayer(false, ChangeButtonObject(), withoutCheck, false);
    if (IsChangeAttention)
        LeaveMode(true, false);
    if (!_changeCells.empty())
        if (Cell* first = _changeCells.front().get())
            first->SelectedToChange = false;
    if (cell)
        cell->SelectedToChange = false;
    IsChangeAttention = false;
    _changeInProgress = false;
    _changeCells.clear();
    // Raised on a cancel as well as after a finished swap, so listeners cannot take it as proof
    // that pieces moved.
    UseChangeComplete.SafeInvoke();
    if (!withoutCheck)
        CheckGameOver2();
}

void Board::UndoChange(const IndexMap& pair) {
    UndoStarting().SafeInvoke(*this, UndoEventArgs(ProgressOperationType::Change));
    Cell* first = nullptr;
    Cell* second = nullptr;
    // Anything but a single complete pair leaves both cells null, and the undo then goes straight
    // to UseUndo without an animation.
    if (pair.size() == 1 && pair.begin()->first && pair.begin()->second) {
        first = GetCell(*pair.begin()->first);
        second = GetCell(*pair.begin()->second);
    }
    if (!first || !second || !first->GetContent() || !second->GetContent()) {
        UseUndo();
        return;
    }
    EnterPhase(BoardPhase::Undoing);
    StopGlowFX();
    engine::Ref<Board> self(this);
    // Swapping the same two cells again reverses the swap: a piece that went from A to B flies
    // back to A. UseUndo waits for that landing.
    SwapPieces(first, second, [self] {
        if (Board* board = self.get())
            board->UseUndo();
    });
}

// ---- The idle hint -------------------------------------------------------------------------

bool Board::CanShowAwakeAnim() const {
    return BackManager::IsEmpty() && !IsGlobalAttention && !IsDestroyAttention && !IsChangeAttention &&
           !IsGameOver && !cells.empty() && !ShuffleAnimationInProgress && !IsMatchingInProgress && CanTap;
}

// Assigning a new timer destroys the previous one, so this must not be called from inside that
// timer's own completion.
void Board::StartAwakeTimer() {
    _awakeAnimTimer = std::make_unique<Marvolt::TickTimer>(
        static_cast<float>(Marvolt::RemoteData::delayForAwakeBoardAnim),
        engine::WhileAlive(this, &Board::OnAwakeTimerComplete), [](float) {});
    _awakeAnimTimer->Start();
}

void Board::SetAwakeTimerSeconds(float seconds) {
    if (_awakeAnimTimer)
        _awakeAnimTimer->SetSeconds(seconds);
}

void Board::OnBoardStepComplete() {
    if (!_awakeAnimTimer)
        return;
    // Each finished step puts the countdown back to the full delay, so the hint appears only after
    // a quiet stretch.
    _awakeAnimTimer->SetSeconds(static_cast<float>(Marvolt::RemoteData::delayForAwakeBoardAnim));
}

void Board::OnAwakeTimerComplete() {
    // A hint that is not allowed now is skipped, not queued. The countdown restarts either way, so
    // the next chance comes one full delay later.
    if (CanShowAwakeAnim())
        MakeAwakeAnim();
    // The finished countdown is replaced once its own completion has returned.
    engine::Ref<Board> self(this);
    Marvolt::MainThreadHelper::Run([self] {
        if (Board* board = self.get())
            board->StartAwakeTimer();
    });
}

void Board::MakeAwakeAnim() {
    Cell* winner = nullptr;
    int largest = 0;
    for (Cell* cell : cells) {
        int size = cell->FindMatchingCells();
        // Strictly greater, so the first of equal groups wins: sizes 2, 5, 3, 5 pick the second
        // cell. If all sizes are 0 there is no winner and no hint.
        if (size > largest) {
            largest = size;
            winner = cell;
        }
    }
    if (!winner)
        return;
    // Ends a hint still running before its handler ids and cell list are overwritten; otherwise
    // the old handlers could no longer be removed.
    StopAwakeAnim();
    awakeMatchingHandler_ = Cell::MatchingStart().Add([this](Cell&, const MatchingEventArgs&) {
        IsMatchingInProgress = true;
        StopAwakeAnim();
    });
    awakeLayerHandler_ = OnAttentionLayerChanged.Add([this] { StopAwakeAnim(); });
    _nowAnimateCells.clear();
    for (Cell* cell : winner->GetMatchingCell())
        _nowAnimateCells.emplace_back(cell);
    for (size_t i = 0; i < _nowAnimateCells.size(); ++i)
        _nowAnimateCells[i]->MakeAwakeFx(AwakeCellDelay * static_cast<float>(i));
    _awakeAnimStarted = true;
    // Five cells start at 0, 0.12, 0.24, 0.36 and 0.48 s, and the routine waits 5 * 0.12 + 0.6 =
    // 1.2 s, past the last cell's 0.48 + 0.6 = 1.08 s.
    _awakeAnimRoutine = Marvolt::MainThreadHelper::StartRoutineFromMainThread(
        AwakeAnimRoutine(engine::Ref<Board>(this),
                         AwakeCellDelay * static_cast<float>(_nowAnimateCells.size()) + AwakeShakeSeconds));
}

// Takes a Ref because the board may be destroyed during the wait; it is resolved only afterwards.
engine::Routine Board::AwakeAnimRoutine(engine::Ref<Board> self, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (Board* board = self.get())
        board->StopAwakeAnim();
}

// The common end of a hint: on timeout, when a match starts, when the attention layer changes, or
// before a new hint. Handles, ids and list are reset so that a repeated call finds nothing old to
// undo.
void Board::StopAwakeAnim() {
    if (_awakeAnimRoutine)
        Marvolt::MainThreadHelper::StopRoutineFromMainThread(_awakeAnimRoutine);
    _awakeAnimRoutine = {};
    Cell::MatchingStart().Remove(awakeMatchingHandler_);
    OnAttentionLayerChanged.Remove(awakeLayerHandler_);
    awakeMatchingHandler_ = awakeLayerHandler_ = 0;
    for (const engine::Ref<Cell>& cell : _nowAnimateCells)
        if (cell)
            cell->RestoreScaleAndRotate();
    _nowAnimateCells.clear();
    _awakeAnimStarted = false;
}

// onComplete runs before this returns, whether or not a hint was playing, so callers can rely on
// it to continue; an empty one is skipped.
void Board::CancelAwakeFx(std::function<void()> onComplete) {
    if (_awakeAnimStarted)
        StopAwakeAnim();
    if (onComplete)
        onComplete();
}
