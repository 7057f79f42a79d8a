/*
 * Puts the wallet's conversion offer to the player and carries the answer back. Ask packs the
 * offer into dialog data and a "hardCount" parameter and opens the popup, whose Open reads both
 * back into the message and the positive button. The answers run long after Ask has returned, so
 * they hold copies of what they need from the offer. They end in Positive, NotEnough or Negative.
 */
#include "store/ConverterDialog.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "gameui/ScreenAnswers.h"
#include "localization/Texts.h"
#include "services/AnalyticsCollector.h"
#include "store/ConvertOffer.h"
#include "store/Store.h"
#include "text/Text.h"
#include "ui/DialogData.h"
#include "ui/MonologData.h"
#include "ui/PopupManager.h"
#include "ui/ScreenRegistry.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"

#include <memory>

BRICKMOOR_SCREEN(ConverterDialog, PopupRegisterAttribute(PopupID::ConvertDialog))

void ConverterDialog::Awake() {
    DialogBase::Awake();
    if (!Message)
        engine::Log::Warning("Message is missing");
    if (TouchItem* positive = positiveButton.get()) {
        // The handler holds a Ref, not the bare pointer, so it can tell when the button is gone
        // and plays no effect then.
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
    // An opening without this key leaves the count and the button's text as they were.
    if (viewParam->ContainsKey("hardCount")) {
        _hardCount = viewParam->Get<int>("hardCount");
        if (TouchItem* positive = positiveButton.get())
            positive->SetText(std::to_string(_hardCount) + "<q=crystal>");
    }
    if (viewParam->Dialog())
        if (Marvolt::Text* message = Message.get())
            message->SetTextValue(viewParam->Dialog()->Message);
}

namespace {

class ConvertOfferDialog final : public ConvertOfferAnswers {
public:
    void Ask(const ConvertOffer& offer) override {
        using Marvolt::UI::DialogData;
        using Marvolt::UI::MonologData;
        using Marvolt::UI::ViewParam;
        auto dialog =
            std::make_shared<DialogData>(Marvolt::Localization::Texts::Store_convert_hard(offer.missingCoins),
                                         MentorEmotion::Cunning, MentorAlign::Center);
        // The answer is decided when it is given: the crystals may have changed meanwhile.
        dialog->ClickPositive = [hardCount = offer.hardCount, Positive = offer.Positive,
                                 NotEnough = offer.NotEnough] {
            Store& store = Store::Instance();
            // With an offer of 30 crystals, a wallet holding 30 converts; one holding 12 goes on
            // to the message with 18 missing.
            if (store.AllCrystal() >= hardCount) {
                // The conversion comes before Positive, so the continuation finds the new coins
                // already in the wallet.
                store.ConvertHardToSoft(hardCount);
                Marvolt::SafeInvoke(Positive);
                return;
            }
            int missing = hardCount - store.AllCrystal();
            auto monolog = std::make_shared<MonologData>(
                Marvolt::Localization::Texts::Store_convert_notEnoughCrystal(missing),
                MentorEmotion::Cunning);
            // NotEnough waits for the monolog to close, so whatever it opens comes after the
            // player has had the message.
            monolog->OnClose = [NotEnough, missing] {
                Marvolt::SafeInvoke(NotEnough, missing);
            };
            PopupManager::Open(PopupID::Monolog, std::make_shared<ViewParam>(monolog));
        };
        dialog->ClickNegative = [Negative = offer.Negative] {
            Marvolt::SafeInvoke(Negative);
        };
        auto param = std::make_shared<ViewParam>(dialog);
        param->Add("hardCount", offer.hardCount);
        PopupManager::Open(PopupID::ConvertDialog, param);
    }
};

} // namespace

void InstallConvertOfferDialog() { ConvertOfferAnswers::Install(std::make_shared<ConvertOfferDialog>()); }
