#pragma once
// The general message dialog: shows the message of its dialog data in its label.

#include "engine/Ref.h"
#include "ui/DialogBase.h"

namespace Marvolt {
class Text;
}

namespace Marvolt::UI {

class Dialog : public DialogBase {
public:
    engine::Ref<Marvolt::Text> message;

    // Warns "Message is missing" when the label is not set.
    void Start() override;
    void Open(ViewParamPtr viewParam) override;
};

} // namespace Marvolt::UI
