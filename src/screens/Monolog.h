#pragma once
// The mentor's general monolog: he says the message of the monolog data from the popup
// frame, and a tap anywhere goes on ("Tap to continue" under the message), which closes the
// monolog and runs the data's tap-to-continue callback. Each opening with data takes its
// message and whether the tap area is on; with the tap area off nothing the player taps
// closes it (neither the popup nor the screen around it): the opener closes it. An opening
// without data keeps the text and the tap area of the one before.

#include "engine/Ref.h"
#include "ui/MonologBase.h"

namespace Marvolt {
class Text;
}

class Monolog : public Marvolt::UI::MonologBase {
public:
    static constexpr const char* TemplateName = "Monolog";

    engine::Ref<Marvolt::Text> message;

    // Warns "Message is missing" without its label.
    void Start() override;
    void Open(Marvolt::UI::ViewParamPtr viewParam) override;
    // Only while the tap area is on.
    bool CanCloseOpen() const override { return tapAreaActive_; }

    // The template: the message in the message box and the tap area over the whole screen.
    static engine::GameObject* BuildTemplate(engine::Transform* parent);

private:
    bool tapAreaActive_ = true;
};
