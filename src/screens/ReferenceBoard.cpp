/*
 * Changes tip cards through a chain of countdowns: the first game start shows a card and starts
 * the timer, and each countdown that completes changes the card and starts the next. The cards
 * come from ReferenceManager and go back to it.
 */
#include "screens/ReferenceBoard.h"

#include "board/Board.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "screens/ReferenceManager.h"

void ReferenceBoard::Start() {
    gameStart_ = Board::GameStart().Add([this](Board&, const GameStartEventArgs&) {
        // The first game start begins the cycle; later games leave it running.
        Board::GameStart().Remove(gameStart_);
        gameStart_ = 0;
        ChangeReference();
        StartTickTimer();
    });
}

void ReferenceBoard::OnDestroy() {
    Board::GameStart().Remove(gameStart_);
    if (_tickTimer)
        _tickTimer->Stop();
}

void ReferenceBoard::ChangeReference() {
    ReferenceManager* manager = ReferenceManager::Instance();
    ReferenceItem* next = manager ? manager->Get() : nullptr;
    if (!next) {
        if (!NowReference)
            engine::Log::Warning("The tip cards are missing");
        return; // no other card: the shown one stays
    }
    next->transform()->SetParent(ReferenceElementParent.get(), false);
    next->transform()->SetLocalPosition({0, 0, 0});
    // The manager cannot be null here, since next came from it.
    if (ReferenceItem* shown = NowReference.get())
        manager->Release(shown);
    NowReference = next;
}

void ReferenceBoard::StartTickTimer() {
    if (_tickTimer)
        _tickTimer->Stop();
    // The upper end of the range is left out of the draw, so the + 1 makes 120 possible.
    timerSeconds_ = engine::Random::Range(MinSeconds, MaxSeconds + 1);
    engine::Ref<ReferenceBoard> self(this);
    _tickTimer = std::make_unique<Marvolt::TickTimer>(
        static_cast<float>(timerSeconds_),
        [self] {
            if (ReferenceBoard* board = self.get())
                board->OnTimerComplete();
        },
        nullptr);
    _tickTimer->Start();
}

void ReferenceBoard::OnTimerComplete() {
    ChangeReference();
    // Starts again even when no card could be taken, so the next countdown tries once more.
    StartTickTimer();
}
