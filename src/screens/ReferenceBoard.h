#pragma once
// The tip card beside the board: from the first game start after the scene has loaded it
// shows one card of the set and swaps it for another one every 60 to 120 seconds of the
// global tick, across games, for the rest of the run. The new card is taken before the old
// one goes back, so two cards in a row always differ; a set of one card keeps its card.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "foundation/Event.h"
#include "foundation/TickTimer.h"
#include "screens/ReferenceItem.h"

#include <memory>

class ReferenceBoard : public engine::Component {
public:
    // The whole seconds a card stays, drawn anew for every card (both ends included).
    static constexpr int MinSeconds = 60;
    static constexpr int MaxSeconds = 120;

    // Where the shown card sits.
    engine::Ref<engine::Transform> ReferenceElementParent;
    // The card shown; null until the first game start.
    engine::Ref<ReferenceItem> NowReference;

    // Takes a new card from the spares and puts the shown one back; with no spare card the
    // shown one stays.
    void ChangeReference();
    // A fresh countdown of a random length, replacing the one running.
    void StartTickTimer();
    void OnTimerComplete();
    // The seconds the running countdown was started with; 0 before the first.
    int TimerSeconds() const { return timerSeconds_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::unique_ptr<Marvolt::TickTimer> _tickTimer;
    int timerSeconds_ = 0;
    Marvolt::HandlerId gameStart_ = 0;
};
