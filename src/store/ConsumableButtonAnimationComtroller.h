#pragma once
// Plays the count-ups of the booster buttons one after another, so a burst of grants (a
// chest, the heroes' boosters at a game start) reads as a sequence. A rise that comes while
// another button counts up waits in line; a second rise of a button already waiting only
// raises the total it will count to. Every rise is played once: the one playing is kept
// apart from those waiting.

#include "engine/Ref.h"
#include "foundation/Singleton.h"

#include <deque>
#include <optional>

class ConsumableButton;

// A rise waiting to be played: the button and the total to count up to.
struct ConsumableButtonInfo {
    engine::Ref<ConsumableButton> consumableButton;
    int count = 0;
    ConsumableButtonInfo(ConsumableButton* button, int count) : consumableButton(button), count(count) {}
};

class ConsumableButtonAnimationComtroller : public Marvolt::Singleton<ConsumableButtonAnimationComtroller> {
public:
    // Plays the rise now when none plays, else puts it in line (see the header).
    void PlayAnimation(ConsumableButtonInfo info);

    // The rise playing, if any, and how many wait.
    const std::optional<ConsumableButtonInfo>& Playing() const { return _playing; }
    size_t Waiting() const { return _queue.size(); }

private:
    friend class Marvolt::Singleton<ConsumableButtonAnimationComtroller>;
    ConsumableButtonAnimationComtroller() = default;

    void Start(ConsumableButtonInfo info);
    void OnAnimationEnd();

    std::optional<ConsumableButtonInfo> _playing;
    std::deque<ConsumableButtonInfo> _queue;
};
