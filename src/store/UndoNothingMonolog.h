#pragma once
// The mentor's remark that there is nothing to undo yet, opened by the HUD's Undo button when
// the board has no step to go back to. A tap anywhere closes it.

#include "engine/Ref.h"
#include "ui/Popup.h"

class TouchItem;

class UndoNothingMonolog : public Marvolt::UI::Popup {
public:
    static constexpr const char* TemplateName = "UndoNothingMonolog";

    engine::Ref<TouchItem> touchArea;

    // The mentor in his usual look over the message box.
    void Open(Marvolt::UI::ViewParamPtr viewParam) override;

protected:
    // The tap area goes back with "click".
    void DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) override;
};
