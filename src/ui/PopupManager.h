#pragma once
// The popup queue: popups are shown one at a time, first in first out; a popup asked for
// while another is shown waits until every one before it has been shown and closed. An id
// stands in the queue at most once, except Monolog, Dialog and ChestPopup. Popups register
// when they are created and are made on their first open from the pool's popup templates
// (named like their ids). A popup may decline to be shown (IsSkip: its Skip runs instead) or
// hand the request to another popup (RedirectedID, RedirectedData); a redirect chain that
// comes back to a popup already on it stops there with an error line. The exit popup is shown
// only when nothing else is queued.
//
// Until every popup screen exists, an id that has neither a registered popup nor a template
// still takes its place in the queue as a bare entry: it counts as shown as soon as it heads
// the queue (OnOpen) and closing it is immediate (OnClose, out of the queue,
// OnCloseComplete, the next one shows). What such a dialog or monolog would do on closing
// belongs to that screen. Main thread only.

#include "foundation/Event.h"
#include "ui/PopupContainer.h"
#include "ui/PopupID.h"
#include "ui/RegisterAttributes.h"
#include "ui/ViewParam.h"

#include <memory>
#include <string>
#include <vector>

namespace Marvolt::UI {
class Popup;
}

class PopupManager {
public:
    using Popup = Marvolt::UI::Popup;

    static void Registration(Popup* popup, const Marvolt::UI::PopupRegisterAttribute* registerData);
    static void Open(PopupID popupId, std::shared_ptr<Marvolt::UI::ViewParam> viewParam);
    // Closes the head popup once it is fully open; nothing when the queue is empty.
    static void CloseLast();

    // The registered popup, else one made from its template; null when neither exists.
    static Popup* Get(PopupID popupId);
    template <class T> static T* Get(PopupID popupId) { return dynamic_cast<T*>(Get(popupId)); }
    // The first registered popup that is a T; makes none.
    template <class T> static T* Get() {
        for (Popup* popup : RegisteredPopups())
            if (T* found = dynamic_cast<T*>(popup))
                return found;
        return nullptr;
    }
    static Popup* PreloadPopup(PopupID popupId);

    // False for Monolog, Dialog and ChestPopup whatever the queue holds.
    static bool IsExistOnQueue(PopupID popupId);
    static bool IsQueueEmpty();
    static int QueueCount();
    // The head's id while it is fully open (a bare entry as soon as it heads the queue), else
    // Unregistered.
    static PopupID Opened();
    static bool IsChest();
    // The head of the queue; an empty entry (Unregistered) when there is none.
    static PopupContainer Head();
    // Debug dumps: "Dialog[Open]" per queued request from the head, or per registered popup,
    // each followed by a line break.
    static std::string StackToString();
    static std::string DictionaryToString();

    // A popup was told to open / starts showing / is told to close / has closed and left the
    // queue.
    static Marvolt::Event<PopupID>& Opening();
    static Marvolt::Event<PopupID>& OnOpen();
    static Marvolt::Event<PopupID>& OnClose();
    static Marvolt::Event<PopupID>& OnCloseComplete();

private:
    static std::vector<Popup*> RegisteredPopups();
    static void ShowHead();
    static void CloseComplete(PopupID id);
};
