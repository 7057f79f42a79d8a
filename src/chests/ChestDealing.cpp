/*
 * Deals queued cards in timed steps as a coroutine working on the popup's own fields. State is
 * passed by value but holds references, so each change to the queue, the counts or the status is
 * seen by the popup at once. One run covers at most the rest of a wave; a later wave needs a new
 * run.
 */
#include "chests/ChestDealing.h"

#include "chests/ChestContentAnimationView.h"
#include "engine/GameObject.h"
#include "text/Text.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"

#include <algorithm>
#include <utility>

namespace ChestDealing {

// The queue must not be empty, since front and pop_front on an empty deque are undefined;
// DealCards checks this first.
ChestCardAnimationView* Take(State state) {
    ChestCardAnimationView* card = state.cards.front();
    state.cards.pop_front();
    ++state.wave;
    ++state.dealt;
    return card;
}

engine::Routine DealCards(State state, std::function<void(ChestCardAnimationView*)> deal,
                          std::function<void()> showTap) {
    while (true) {
        if (state.status == ChestPopupStatus::Unlocked && !state.cards.empty()) {
            deal(Take(state));
            // Both conditions matter. Seven cards stop the run here after the third; with exactly
            // three the queue is empty, so the run goes on to the last-item step below.
            if (state.wave == WaveSize && !state.cards.empty()) {
                co_await engine::WaitForSeconds(FullWaveDelay);
                state.wave = 0;
                ChestContentAnimationView::Reset();
                // Places are made only for the cards of the next wave: four left give three
                // places, one left gives one.
                ChestContentAnimationView::GenerateCardPosition(
                    std::min(static_cast<int>(state.cards.size()), WaveSize));
                showTap();
                break;
            }
            co_await engine::WaitForSeconds(NextStepDelay);
            continue;
        }
        // The queue is empty here, as the branch above took the other case. The loop then reads
        // the status afresh after the wait, so the tap button appears only if it is still
        // LastItem.
        if (state.status == ChestPopupStatus::Unlocked) {
            state.status = ChestPopupStatus::LastItem;
            co_await engine::WaitForSeconds(NextStepDelay);
            continue;
        }
        if (state.status == ChestPopupStatus::LastItem)
            showTap();
        break;
    }
}

TapButton BuildTapButton(engine::GameObject* root, float y) {
    using namespace Marvolt::UI::TemplateParts;
    auto* tapObject = Child(root, "TapButton", {0, y, -0.2f});
    Picture(tapObject, "Chests/tap_button", 25, "Popup");
    TouchItem* tap = TouchArea(tapObject, {6.4f, 1.5f});
    auto* label =
        Label(Child(tapObject, "Label", {0, 0, -0.05f}), 0.62f, {255, 255, 255, 255}, 26, 6.0f, {}, "Popup");
    tap->text = label;
    return {tap, label};
}

void ShowTapButton(TouchItem* button, bool shown) {
    if (!button)
        return;
    if (shown)
        button->ShowWithChilds();
    else
        button->HideWithChilds();
}

} // namespace ChestDealing
