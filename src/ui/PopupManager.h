#pragma once
// The popup queue: popups are shown one at a time, first in first out; a popup asked for
// while another is shown waits until every one before it has been shown and closed. An id
// stands in the queue at most once, except Monolog, Dialog and ChestPopup.
//
// Until the popup screens themselves exist the head counts as shown as soon as it heads
// the queue, and closing it is immediate: CloseLast raises OnClose, removes the head,
// raises OnCloseComplete and shows the next one. What a dialog or monolog does on closing
// (its answer's callback, the monolog's close callbacks) belongs to that screen.
// Main thread only.

#include "foundation/Event.h"
#include "ui/PopupContainer.h"
#include "ui/PopupID.h"
#include "ui/ViewParam.h"

#include <memory>

class PopupManager {
public:
    static void Open(PopupID popupId, std::shared_ptr<Marvolt::UI::ViewParam> viewParam);
    // Closes the head popup; nothing when the queue is empty.
    static void CloseLast();

    // False for Monolog, Dialog and ChestPopup whatever the queue holds.
    static bool IsExistOnQueue(PopupID popupId);
    static bool IsQueueEmpty();
    static int QueueCount();
    // The head's id while it is shown, else Unregistered.
    static PopupID Opened();
    static bool IsChest();
    // The head of the queue; an empty entry (Unregistered) when there is none.
    static PopupContainer Head();

    // A popup starts showing / is told to close / has closed and left the queue.
    static Marvolt::Event<PopupID>& OnOpen();
    static Marvolt::Event<PopupID>& OnClose();
    static Marvolt::Event<PopupID>& OnCloseComplete();
};
