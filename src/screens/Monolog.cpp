/*
 * Fills the mentor's popup from the monolog data after the base class has opened it. The tap
 * area's state is kept both in the scene object and in a flag, which CanCloseOpen reads.
 */
#include "screens/Monolog.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "text/Text.h"
#include "ui/ScreenFrames.h"
#include "ui/ScreenRegistry.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"

BRICKMOOR_SCREEN(Monolog, PopupRegisterAttribute(PopupID::Monolog))

namespace {

using Marvolt::UI::ScreenFrames;
using namespace Marvolt::UI::TemplateParts;

// In the popup's units: its origin is the bottom of the message box.
constexpr float MessageY = 3.45f;
constexpr float MessageWidth = 9.0f;
constexpr float HintY = 0.85f;
// The tap area covers the whole screen wherever the frame stands.
constexpr float TouchAreaY = 8;

} // namespace

void Monolog::Start() {
    if (!message)
        engine::Log::Warning("Message is missing");
    MonologBase::Start();
}

void Monolog::Open(Marvolt::UI::ViewParamPtr viewParam) {
    MonologBase::Open(viewParam);
    if (!viewParam || !viewParam->Monolog())
        return;
    const auto& data = viewParam->Monolog();
    // Kept as well as applied: hiding the area alone would stop taps on it, but CanCloseOpen would
    // still allow the other ways of closing.
    tapAreaActive_ = data->TouchAreaIsActive;
    if (TouchItem* area = touchArea.get())
        area->gameObject()->SetActive(tapAreaActive_);
    if (Marvolt::Text* label = message.get())
        label->SetTextValue(data->Message);
}

engine::GameObject* Monolog::BuildTemplate(engine::Transform* parent) {
    auto* root = engine::GameObject::Create(TemplateName, parent, false);
    auto* label = Label(Child(root, "Message", {0, MessageY, -0.1f}), 0.6f, {74, 52, 40, 255}, 20,
                        MessageWidth, {}, "Popup");
    auto* area = Child(root, "TouchArea", {0, TouchAreaY, -0.05f});
    TouchItem* item = TouchArea(area, {30, 40});
    // The hint is a child of the tap area, so it goes away together with it. Its y is relative to
    // the area: 0.85 - 8 = -7.15 there, which is 0.85 in the popup's units.
    Label(Child(area, "TapToContinue", {0, HintY - TouchAreaY, -0.05f}), 0.42f, {150, 104, 70, 255}, 20, 0,
          "monolog_description_continue", "Popup");

    auto* monolog = root->AddComponent<Monolog>();
    monolog->message = label;
    monolog->touchArea = item;
    ScreenFrames::PutOnPopupLayer(root);
    // Comes last, once the component holds its label and tap area, which Start and Open look for.
    root->SetActive(true);
    return root;
}
