/*
 * Counts the moves of the running game and the videos used for each booster in it, driven by the
 * board's events once OnGameLoad has subscribed. A step end changes the move count, tells the
 * listeners and saves; a new game resets the counts. The step end that follows a load or a retry
 * is saved but not counted. For the videos, callers ask the CanShow method first, because its Show
 * partner counts a use without checking the limit.
 */
#include "board/SessionController.h"

#include "board/Board.h"
#include "board/BoardRemoteValues.h"
#include "board/BoardWorld.h"
#include "engine/Resettable.h"

namespace {
bool VideoReady() { return BoardWorld::Current().RewardedVideoReady(); }
} // namespace

namespace {

// The move counter's static events, one set a process (made on first use, forgotten by a
// reset).
struct SessionControllerEvents {
    Marvolt::Event<int> stepComplete;
    Marvolt::Event<int> sessionStarted;
};

SessionControllerEvents& StaticEvents() { return engine::ProcessWide<SessionControllerEvents>(); }

} // namespace

// clang-format off
Marvolt::Event<int>& SessionController::StepComplete() { return StaticEvents().stepComplete; }
Marvolt::Event<int>& SessionController::SessionStarted() { return StaticEvents().sessionStarted; }
// clang-format on

SessionController::SessionController() = default;

SessionController::~SessionController() { Unsubscribe(); }

// The two static events outlive any board, so they are always released; the retry handler sits on
// the board itself and is removed only while that board still exists. The handlers capture this,
// so the destructor has to come through here.
void SessionController::Unsubscribe() {
    Board::StepComplete().Remove(stepHandler_);
    Board::NewGameStarting().Remove(newGameHandler_);
    if (Board* board = board_.get())
        board->OnGameRetry.Remove(retryHandler_);
    stepHandler_ = newGameHandler_ = retryHandler_ = 0;
    board_ = nullptr;
}

void SessionController::SetSteps(int steps) {
    SetMoves(steps);
    StepComplete().SafeInvoke(Moves());
}

void SessionController::OnGameLoad() {
    // Drops earlier handlers first; otherwise a second load would count each step twice.
    Unsubscribe();
    stepHandler_ = Board::StepComplete().Add([this](const StepEventArgs& args) { OnStepComplete(args); });
    newGameHandler_ = Board::NewGameStarting().Add(
        [this](const NewGameStartingEventArgs& args) { OnNewGameStarting(args); });
    if (Board* board = Board::Instance()) {
        board_ = board;
        retryHandler_ = board->OnGameRetry.Add([this](Board&, const GameRetryEventArgs&) { OnGameRetry(); });
    }
    isStartApplication = true;
}

void SessionController::OnStepComplete(const StepEventArgs& args) {
    if (isStartApplication) {
        isStartApplication = false;
    } else {
        // An undo takes its move back: from 12, a step gives 13 and undoing it gives 12 again.
        SetMoves(Moves() + (args.FromUndo ? -1 : 1));
        StepComplete().SafeInvoke(Moves());
    }
    Save();
}

void SessionController::OnNewGameStarting(const NewGameStartingEventArgs&) {
    SetSteps(0);
    SessionData& data = Data();
    data.countVideoForUseUndo = 0;
    data.countVideoForUseShuffle = 0;
    data.countVideoForUseDestroy = 0;
    data.countVideoForUseChange = 0;
    // Games started before the tutorial is completed are not counted as sessions, though their
    // video counts are still reset. The event carries the raised number: going from 4 to 5 reports
    // 5.
    if (BoardWorld::Current().TutorialCompleted()) {
        ++data.sessionsPlayedCount;
        SessionStarted().SafeInvoke(data.sessionsPlayedCount);
    }
    Save();
}

void SessionController::OnGameRetry() {
    SetMoves(0);
    // Makes the next step end leave the count at zero and only save it.
    isStartApplication = true;
}

bool SessionController::CanShowVideoForUseUndo() {
    // The limit is exclusive: with a limit of 2, counts 0 and 1 allow a video and 2 does not. A
    // limit of 0 turns the offer off.
    return VideoReady() && Data().countVideoForUseUndo < BoardRemoteValues::CountVideoForUseUndo();
}
bool SessionController::CanShowVideoForUseShuffle() {
    return VideoReady() && Data().countVideoForUseShuffle < BoardRemoteValues::CountVideoForUseShuffle();
}
bool SessionController::CanShowVideoForUseDestroy() {
    return VideoReady() && Data().countVideoForUseDestroy < BoardRemoteValues::CountVideoForUseDestroy();
}
bool SessionController::CanShowVideoForUseChange() {
    return VideoReady() && Data().countVideoForUseChange < BoardRemoteValues::CountVideoForUseChange();
}

void SessionController::ShowVideoForUseUndo() {
    // Only records the use; saving at once keeps it counted if the game is closed before the next
    // step.
    ++Data().countVideoForUseUndo;
    Save();
}
void SessionController::ShowVideoForUseShuffle() {
    ++Data().countVideoForUseShuffle;
    Save();
}
void SessionController::ShowVideoForUseDestroy() {
    ++Data().countVideoForUseDestroy;
    Save();
}
void SessionController::ShowVideoForUseChange() {
    ++Data().countVideoForUseChange;
    Save();
}
