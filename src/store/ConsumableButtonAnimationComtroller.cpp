/*
 * Runs one button's count-up at a time. PlayAnimation starts or queues a rise, and the button's
 * completion callback brings control back to OnAnimationEnd, which starts the next.
 */
#include "store/ConsumableButtonAnimationComtroller.h"

#include "store/ConsumableButton.h"

#include <algorithm>
#include <utility>

void ConsumableButtonAnimationComtroller::PlayAnimation(ConsumableButtonInfo info) {
    if (!info.consumableButton)
        return;
    if (!_playing && _queue.empty()) {
        Start(std::move(info));
        return;
    }
    auto waiting = std::find_if(_queue.begin(), _queue.end(), [&](const ConsumableButtonInfo& entry) {
        return entry.consumableButton.get() == info.consumableButton.get();
    });
    if (waiting != _queue.end()) {
        // The entry keeps its place in line: a button waiting with 4 and asked for 6 counts
        // straight to 6.
        waiting->count = info.count;
        return;
    }
    _queue.push_back(std::move(info));
}

void ConsumableButtonAnimationComtroller::Start(ConsumableButtonInfo info) {
    ConsumableButton* button = info.consumableButton.get();
    // Marked as playing before the button is called, so a rise requested during that call is
    // queued.
    _playing = info;
    if (!button) {
        OnAnimationEnd();
        return;
    }
    // The controller is a plain singleton: the end finds it again rather than keep a pointer
    // that a test's reset would leave dangling.
    button->PlayAnimation(info.count, [] {
        if (HasInstance())
            Instance().OnAnimationEnd();
    });
}

void ConsumableButtonAnimationComtroller::OnAnimationEnd() {
    _playing.reset();
    while (!_queue.empty()) {
        ConsumableButtonInfo next = std::move(_queue.front());
        _queue.pop_front();
        // Buttons destroyed while waiting are skipped, so they cannot block the line.
        if (next.consumableButton) {
            Start(std::move(next));
            return;
        }
    }
}
