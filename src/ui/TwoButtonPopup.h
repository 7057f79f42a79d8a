#pragma once
// What the popups with a yes and a no button share (the general dialogs, the exit popup, the
// update warning): the two buttons' clicks wired to the popup's answers while it lives and
// let go when it goes, and their marks: the click effect on both, "click" on yes and
// "click_back" on no, and for a dialog both also go back.

#include "engine/Ref.h"
#include "ui/Popup.h"

#include <functional>

class TouchItem;

namespace Marvolt::UI {

class MarkedFields;

class TwoButtonPopup : public Popup {
protected:
    // Either button may be missing: it is then skipped.
    void WireAnswers(TouchItem* yes, TouchItem* no, std::function<void()> onYes, std::function<void()> onNo);
    void UnwireAnswers(TouchItem* yes, TouchItem* no);
    static void MarkAnswers(MarkedFields& fields, engine::Ref<TouchItem>& yes, engine::Ref<TouchItem>& no,
                            bool goBack);
};

} // namespace Marvolt::UI
