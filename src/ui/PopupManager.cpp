/*
 * Shows popups one after another from a first-in, first-out queue whose front is the one on
 * screen. Open settles skips and redirects, appends an entry and shows it at once if it stands
 * alone. CloseLast starts the close of the front entry, which stays in the queue until
 * CloseComplete removes it and calls ShowHead for the next. An id without a popup can queue as a
 * bare entry: it is announced through the events but has nothing to animate. All state is shared
 * by the whole process.
 */
#include "ui/PopupManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Resettable.h"
#include "engine/World.h"
#include "foundation/PoolObjects.h"
#include "ui/Popup.h"
#include "ui/ScreenTable.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <vector>

namespace {

using Marvolt::UI::Popup;

struct PopupQueue {
    Marvolt::UI::ScreenTable<PopupID, Popup> popups;
    std::deque<PopupContainer> queue;
    // The head has been shown (told to open, or announced as a bare entry).
    bool headShown = false;
    // The first popup registered as exit dialog; later ones are reported and do not replace it.
    std::optional<PopupID> exitPopupId;
    Marvolt::Event<PopupID> opening, onOpen, onClose, onCloseComplete;
};

// Process-wide; a test's reset empties the queue and forgets the popups and listeners.
PopupQueue& State() { return engine::ProcessWide<PopupQueue>(); }

Popup* Registered(PopupID id) { return State().popups.Find(id); }

// These ids may wait several times, for example two monologs in a row; the others are queued once.
bool MayStandTwice(PopupID id) {
    return id == PopupID::Monolog || id == PopupID::Dialog || id == PopupID::ChestPopup;
}

// Opens a registered popup at the head of the queue and raises its events.
void ShowPopup(Popup* popup, PopupID id, const std::shared_ptr<Marvolt::UI::ViewParam>& param) {
    // Set before any listener runs, so a ShowHead called from within does not show the same entry
    // again.
    State().headShown = true;
    engine::Ref<Popup> shown(popup);
    // Added before Open, so that an open that ends at once still sets the state. Until then the
    // popup is Opening, and CloseLast ignores it.
    popup->AddOnOpenComplete([shown] {
        if (shown)
            shown->state = ViewState::Open;
    });
    popup->Open(param);
    // Both events are raised as soon as Open returns, without waiting for the appear animation.
    State().opening.SafeInvoke(id);
    State().onOpen.SafeInvoke(id);
}

} // namespace

void PopupManager::Registration(Popup* popup, const Marvolt::UI::PopupRegisterAttribute* registerData) {
    if (!popup || !registerData)
        return;
    PopupQueue& s = State();
    if (!s.popups.Register(registerData->id, popup,
                           "Popup already registered, id - " + ToString(registerData->id)))
        return;
    if (!registerData->isExitDialog)
        return;
    if (!s.exitPopupId)
        s.exitPopupId = registerData->id;
    else
        engine::Log::Warning("Exit popup already registered, id - " + ToString(registerData->id));
}

// Unlike Registered, which just looks the id up, this can also bring in a popup from the pool's
// list.
Popup* PopupManager::Get(PopupID popupId) {
    return State().popups.FindOrPreload(popupId, Marvolt::PoolObjects::Instance().PopupList);
}

Popup* PopupManager::PreloadPopup(PopupID popupId) {
    return State().popups.Preload(popupId, Marvolt::PoolObjects::Instance().PopupList);
}

void PopupManager::Open(PopupID popupId, std::shared_ptr<Marvolt::UI::ViewParam> viewParam) {
    PopupQueue& s = State();
    Popup* popup = Get(popupId);
    if (!popup) {
        // A bare entry: the popup's screen does not exist yet.
        if (IsExistOnQueue(popupId))
            return;
        s.queue.emplace_back(popupId, std::move(viewParam));
        // Alone in the queue means nothing is on screen, so the entry is announced now; otherwise
        // it waits its turn.
        if (s.queue.size() == 1)
            ShowHead();
        return;
    }
    // The exit dialog does not wait in line: it opens on an empty queue or the request is dropped.
    if (s.exitPopupId && popupId == *s.exitPopupId && !s.queue.empty())
        return;
    if (popup->IsSkip()) {
        popup->Skip(viewParam);
        return;
    }
    // Redirect by id: follow the chain to a popup that redirects no further.
    PopupID chosen = popupId;
    // Holds the ids visited so far. With A to B and B back to A, the second step finds A in the
    // chain, logs the loop and stays with B.
    std::vector<PopupID> chain{popupId};
    while (auto next = popup->RedirectedID()) {
        if (std::find(chain.begin(), chain.end(), *next) != chain.end()) {
            engine::Log::Error("Popup redirect loop at " + ToString(*next));
            break;
        }
        Popup* target = Registered(*next);
        if (!target) {
            engine::Log::Warning("Unregistered popup " + ToString(*next));
            // A missing target discards the whole chain: if A leads to B and B to an unregistered
            // C, A is shown, not B.
            popup = Registered(popupId);
            chosen = popupId;
            break;
        }
        chain.push_back(*next);
        popup = target;
        chosen = *next;
    }
    // The requested popup was asked before the redirects, so the question is repeated just for a
    // different one.
    if (chosen != popupId && popup->IsSkip()) {
        popup->Skip(viewParam);
        return;
    }
    // Redirect by data: another popup with other parameters.
    if (auto data = popup->RedirectedData()) {
        if (Popup* target = Registered(data->popupId())) {
            popup = target;
            chosen = data->popupId();
        } else {
            engine::Log::Warning("Unregistered popup " + ToString(data->popupId()));
        }
        if (popup->IsSkip()) {
            popup->Skip(viewParam);
            return;
        }
        viewParam = data->viewParam();
    }
    if (popup->IsSkip()) {
        popup->Skip(viewParam);
        return;
    }
    // Tests the id after redirects, so two requests that end at the same popup make one entry,
    // unless that id may stand twice.
    if (IsExistOnQueue(chosen))
        return;
    s.queue.emplace_back(chosen, viewParam);
    if (s.queue.size() > 1)
        return;
    ShowPopup(popup, chosen, viewParam);
}

void PopupManager::ShowHead() {
    PopupQueue& s = State();
    if (s.queue.empty())
        return;
    if (s.headShown)
        return;
    // A copy, because listeners called below may change the queue and remove the entry.
    const PopupContainer head = s.queue.front();
    Popup* popup = Registered(head.id());
    if (!popup) {
        s.headShown = true;
        s.onOpen.SafeInvoke(head.id());
        return;
    }
    // A popup still in use is not opened a second time; the entry stays at the front unshown.
    if (popup->state != ViewState::Close)
        return;
    ShowPopup(popup, head.id(), head.param());
}

void PopupManager::CloseLast() {
    PopupQueue& s = State();
    if (s.queue.empty())
        return;
    PopupID id = s.queue.front().id();
    Popup* popup = Registered(id);
    if (!popup) {
        // A bare entry has no animation to wait for, so both close events follow directly and the
        // queue moves on.
        s.onClose.SafeInvoke(id);
        CloseComplete(id);
        return;
    }
    if (popup->state == ViewState::Close) {
        engine::Log::Info("Popup " + ToString(id) + " already closed");
        return;
    }
    // A popup still opening cannot be closed; the request is dropped, not remembered.
    if (popup->state != ViewState::Open)
        return;
    // Set before the animation, so a second call while it runs ends at the check above and does
    // not remove another entry.
    popup->state = ViewState::Close;
    popup->AddOnCloseComplete([id] { CloseComplete(id); });
    popup->Close();
    s.onClose.SafeInvoke(id);
}

void PopupManager::CloseComplete(PopupID id) {
    PopupQueue& s = State();
    if (!s.queue.empty())
        s.queue.pop_front();
    // Cleared before the listeners run. One that opens a popup on the now empty queue shows it at
    // once and sets the flag again, and ShowHead below then leaves it alone.
    s.headShown = false;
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

PopupID PopupManager::Opened() {
    if (IsQueueEmpty())
        return PopupID::Unregistered;
    PopupID head = State().queue.front().id();
    Popup* popup = Registered(head);
    // A bare entry counts as opened, having no state to wait for; a registered popup counts once
    // it is fully open.
    return !popup || popup->state == ViewState::Open ? head : PopupID::Unregistered;
}

bool PopupManager::IsChest() { return !IsQueueEmpty() && State().queue.front().id() == PopupID::ChestPopup; }

// Returns a copy, which stays valid after the queue moves on; for an empty queue its id is
// Unregistered.
PopupContainer PopupManager::Head() { return IsQueueEmpty() ? PopupContainer() : State().queue.front(); }

std::vector<Popup*> PopupManager::RegisteredPopups() { return State().popups.Screens(); }

std::string PopupManager::StackToString() {
    // Ids are collected from the front, so the popup on screen comes first and the waiting ones
    // follow.
    std::vector<PopupID> ids;
    for (const PopupContainer& entry : State().queue)
        ids.push_back(entry.id());
    return State().popups.Dump(ids);
}

std::string PopupManager::DictionaryToString() { return State().popups.Dump(); }

Marvolt::Event<PopupID>& PopupManager::Opening() { return State().opening; }
Marvolt::Event<PopupID>& PopupManager::OnOpen() { return State().onOpen; }
Marvolt::Event<PopupID>& PopupManager::OnClose() { return State().onClose; }
Marvolt::Event<PopupID>& PopupManager::OnCloseComplete() { return State().onCloseComplete; }
