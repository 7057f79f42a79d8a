/*
 * Puts Settings, when there are any, back to their defaults before each Popup::Open, and marks
 * touchArea as a back button with a sound.
 */
#include "store/UndoNothingMonolog.h"

#include "ui/MarkedFields.h"
#include "ui/ScreenRegistry.h"

BRICKMOOR_SCREEN(UndoNothingMonolog, PopupRegisterAttribute(PopupID::UndoNothingMonolog))

void UndoNothingMonolog::Open(Marvolt::UI::ViewParamPtr viewParam) {
    if (Settings)
        Settings->SetDefault();
    Popup::Open(std::move(viewParam));
}

void UndoNothingMonolog::DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) {
    fields.Add(touchArea, Marvolt::UI::BackButtonAttribute(), Marvolt::UI::FeedbackSoundAttribute());
    Popup::DeclareMarkedFields(fields);
}
