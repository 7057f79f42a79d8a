#include "store/ConverterDialog.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "gameui/ScreenAnswers.h"
#include "services/AnalyticsCollector.h"
#include "text/Text.h"
#include "ui/ScreenRegistry.h"
#include "ui/TouchItem.h"

BRICKMOOR_SCREEN(ConverterDialog, PopupRegisterAttribute(PopupID::ConvertDialog))

void ConverterDialog::Awake() {
    DialogBase::Awake();
    if (!Message)
        engine::Log::Warning("Message is missing");
    if (TouchItem* positive = positiveButton.get()) {
        engine::Ref<TouchItem> button(positive);
        positive->OnClick.Add(
            [button] {
                if (button)
                    ScreenAnswers::Current().ClickFX(button->transform()->position());
            },
            this);
    }
}

void ConverterDialog::Open(Marvolt::UI::ViewParamPtr viewParam) {
    DialogBase::Open(viewParam);
    if (Settings)
        Settings->SetConverterDialogState();
    Services::AnalyticsCollector::Instance().GlobalConvertationShowed();
    if (!viewParam)
        return;
    if (viewParam->ContainsKey("hardCount")) {
        _hardCount = viewParam->Get<int>("hardCount");
        if (TouchItem* positive = positiveButton.get())
            positive->SetText(std::to_string(_hardCount) + "<q=crystal>");
    }
    if (viewParam->Dialog())
        if (Marvolt::Text* message = Message.get())
            message->SetTextValue(viewParam->Dialog()->Message);
}
