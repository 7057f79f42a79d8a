/*
 * Carries a monolog's data from opening to closing: Open applies its look and stores it, OnOpen
 * takes the result callback from it, and OnClose runs that callback after the data's own.
 */
#include "ui/MonologBase.h"

namespace Marvolt::UI {

void MonologBase::DeclareMarkedFields(MarkedFields& fields) {
    fields.Add(touchArea, BackButtonAttribute(), FeedbackSoundAttribute());
    Popup::DeclareMarkedFields(fields);
}

void MonologBase::Open(ViewParamPtr viewParam) {
    Popup::Open(viewParam);
    if (!viewParam || !viewParam->Monolog())
        return;
    const auto& data = viewParam->Monolog();
    if (Settings) {
        Settings->SetMentorAlign(data->Align);
        Settings->SetMentorEmotion(data->Emotion);
    }
    MonologData = data;
}

void MonologBase::OnOpen() {
    Popup::OnOpen();
    if (!MonologData)
        return;
    // The data keeps its own copy, so a monolog opened again without new data still has its
    // callback.
    ResultCallback = MonologData->OnClickTapToContinue;
    if (MonologData->OnOpen)
        MonologData->OnOpen();
}

void MonologBase::OnClose() {
    Popup::OnClose();
    if (MonologData && MonologData->OnClose)
        MonologData->OnClose();
    ViewParam::RunOnce(ResultCallback);
}

} // namespace Marvolt::UI
