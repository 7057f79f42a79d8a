#pragma once
// The popup in which the store's conversion offer asks whether to turn crystals into the coins
// a price lacks. It answers the wallet's request (store/ConvertOffer, installed by
// InstallConvertOfferDialog) and opens with the dialog data (the question and both answers,
// which the dialog base runs once it has closed) and "hardCount", the crystals the offer
// spends, which the positive button shows. The mentor stands cunning in the middle without a
// message box; each opening is reported to analytics.

#include "engine/Ref.h"
#include "ui/DialogBase.h"

namespace Marvolt {
class Text;
}

class ConverterDialog : public Marvolt::UI::DialogBase {
public:
    static constexpr const char* TemplateName = "ConvertDialog";

    engine::Ref<Marvolt::Text> Message;

    // Warns "Message is missing" without its label; the positive button's tap also plays
    // the click effect at the button.
    void Awake() override;
    void Open(Marvolt::UI::ViewParamPtr viewParam) override;

    int HardCount() const { return _hardCount; }

private:
    int _hardCount = 0;
};

// Answers the wallet's conversion offers with this dialog: the question with the coins the
// price lacks; a yes converts if the crystals are there still (then Positive), else the mentor
// says how many are missing (then NotEnough with that count); a no runs Negative.
// InstallStoreAnswers runs it.
void InstallConvertOfferDialog();
