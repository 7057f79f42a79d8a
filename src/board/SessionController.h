#pragma once
// The move counter: counts the moves of the current game from the board's steps, the games
// started after the first-run tutorial, and the boosters taken for a rewarded video in this
// game. Saved in its own file, so a relaunched game goes on with its count.

#include "board/GameRetryEventArgs.h"
#include "board/NewGameStartingEventArgs.h"
#include "board/SessionData.h"
#include "board/StepEventArgs.h"
#include "engine/Ref.h"
#include "foundation/Event.h"
#include "foundation/Manager.h"

class Board;

class SessionController : public Marvolt::Manager<SessionController, SessionData> {
public:
    // The move count after every counted step and every SetSteps.
    static Marvolt::Event<int>& StepComplete();
    // The games-played count when a game after the tutorial starts.
    static Marvolt::Event<int>& SessionStarted();

    ~SessionController() override;

    int Moves() { return Data().steps; }
    void SetMoves(int moves) { Data().steps = moves; }
    int SessionsPlayedCount() { return Data().sessionsPlayedCount; }

    // Sets the count and raises StepComplete with it (a new game, a restored game).
    void SetSteps(int steps);

    // Once, when loading completes: starts listening to the board. The step that follows
    // (the board settling) is not a move.
    void OnGameLoad();

    // A rewarded video is ready and this game's count of the booster is below its limit.
    bool CanShowVideoForUseUndo();
    bool CanShowVideoForUseShuffle();
    bool CanShowVideoForUseDestroy();
    bool CanShowVideoForUseChange();
    // A booster paid with a video was granted.
    void ShowVideoForUseUndo();
    void ShowVideoForUseShuffle();
    void ShowVideoForUseDestroy();
    void ShowVideoForUseChange();

    bool CanShowBanner() const { return false; }

private:
    friend class Marvolt::Manager<SessionController, SessionData>;
    SessionController();

    void OnStepComplete(const StepEventArgs& args);
    void OnNewGameStarting(const NewGameStartingEventArgs& args);
    void OnGameRetry();
    void Unsubscribe();

    // While set, the next board step is the board settling, not a move.
    bool isStartApplication = true;
    Marvolt::HandlerId stepHandler_ = 0;
    Marvolt::HandlerId newGameHandler_ = 0;
    Marvolt::HandlerId retryHandler_ = 0;
    engine::Ref<Board> board_;
};
