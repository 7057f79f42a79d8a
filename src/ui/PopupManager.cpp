#include "ui/PopupManager.h"

#include "engine/Resettable.h"

#include <deque>

namespace {

struct PopupQueue {
    std::deque<PopupContainer> queue;
    Marvolt::Event<PopupID> onOpen, onClose, onCloseComplete;
};

// Process-wide; a test's reset empties the queue and forgets the listeners.
PopupQueue& State() {
    static std::unique_ptr<PopupQueue> state;
    if (!state) {
        state = std::make_unique<PopupQueue>();
        engine::Resettable::Register([] { state.reset(); });
    }
    return *state;
}

bool MayStandTwice(PopupID id) {
    return id == PopupID::Monolog || id == PopupID::Dialog || id == PopupID::ChestPopup;
}

void ShowHead() {
    auto& s = State();
    if (!s.queue.empty())
        s.onOpen.SafeInvoke(s.queue.front().id());
}

} // namespace

void PopupManager::Open(PopupID popupId, std::shared_ptr<Marvolt::UI::ViewParam> viewParam) {
    if (IsExistOnQueue(popupId))
        return;
    auto& s = State();
    s.queue.emplace_back(popupId, std::move(viewParam));
    if (s.queue.size() == 1)
        ShowHead();
}

void PopupManager::CloseLast() {
    auto& s = State();
    if (s.queue.empty())
        return;
    PopupID id = s.queue.front().id();
    s.onClose.SafeInvoke(id);
    s.queue.pop_front();
    s.onCloseComplete.SafeInvoke(id);
    ShowHead();
}

bool PopupManager::IsExistOnQueue(PopupID popupId) {
    if (MayStandTwice(popupId))
        return false;
    for (const PopupContainer& entry : State().queue)
        if (entry.id() == popupId)
            return true;
    return false;
}

bool PopupManager::IsQueueEmpty() { return State().queue.empty(); }

int PopupManager::QueueCount() { return static_cast<int>(State().queue.size()); }

PopupID PopupManager::Opened() { return IsQueueEmpty() ? PopupID::Unregistered : State().queue.front().id(); }

bool PopupManager::IsChest() { return !IsQueueEmpty() && State().queue.front().id() == PopupID::ChestPopup; }

PopupContainer PopupManager::Head() { return IsQueueEmpty() ? PopupContainer() : State().queue.front(); }

Marvolt::Event<PopupID>& PopupManager::OnOpen() { return State().onOpen; }
Marvolt::Event<PopupID>& PopupManager::OnClose() { return State().onClose; }
Marvolt::Event<PopupID>& PopupManager::OnCloseComplete() { return State().onCloseComplete; }
