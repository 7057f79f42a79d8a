#pragma once
// The dealing of a chest's cards, shared by the popups that deal them, once the first step
// (the chest's opening, or the first card) is done: a card every NextStepDelay; after a full
// wave with more to come, FullWaveDelay later, the next wave's table places and the tap
// button; after the last card LastItem and, NextStepDelay later, the tap button. Each card is
// taken from the queue, counted in the wave and handed to deal. Also the popups' tap button.

#include "chests/ChestCardAnimationView.h"
#include "chests/ChestPopupStatus.h"
#include "engine/Routine.h"

#include <deque>
#include <functional>

class TouchItem;

namespace engine {
class GameObject;
}

namespace Marvolt {
class Text;
}

namespace ChestDealing {

inline constexpr float NextStepDelay = 0.7f;
inline constexpr float FullWaveDelay = 1.2f;
inline constexpr float NextWaveDelay = 0.5f;
inline constexpr int WaveSize = 3;

// The fields live in the popup that runs the routine (and stops it before they go).
struct State {
    std::deque<ChestCardAnimationView*>& cards;
    int& wave;
    int& dealt;
    ChestPopupStatus& status;
};

// Takes the next card from the queue into the wave.
ChestCardAnimationView* Take(State state);
engine::Routine DealCards(State state, std::function<void(ChestCardAnimationView*)> deal,
                          std::function<void()> showTap);

// The green tap button with its label, at the height given under the popup's root.
struct TapButton {
    TouchItem* button;
    Marvolt::Text* label;
};
TapButton BuildTapButton(engine::GameObject* root, float y);
void ShowTapButton(TouchItem* button, bool shown);

} // namespace ChestDealing
