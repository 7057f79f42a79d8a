#pragma once
// The scene objects of the shared frames and of the general dialog, as the runtime scenes
// "Window" and "Popup" hold them: the window frame (a paper panel under a wooden title band
// with its close button), the popup frame (the message box with the mentor standing on it)
// and the dialog with its message and its two answers. They are drawn on the render layer
// "Popup", windows on the sorting layer "Window" below the popups on "Popup". Each is also
// a pool template: "BackgroundWindow", "BackgroundPopup" and "Dialog". A builder sets its
// object up inactive and activates it last, so that its components wake fully set (under
// the pool's inactive template holder they wake in their copies).
//
// Popup frame, in its own units (its origin is the bottom of the message box, which stands
// at the frame's open position):
//   message box   width 10.4, height from PopupSettings in box units of 0.04
//   mentor        behind the top of the box, his forearms lying on it
//   dialog        message around y 4, answers at y 1.25

#include "engine/GameObject.h"
#include "engine/Transform.h"

#include <string>

class Checkbox;
class TouchItem;

namespace Marvolt {
class Text;
} // namespace Marvolt

namespace engine {
class SpriteRenderer;
} // namespace engine

namespace Marvolt::UI {

struct ScreenFrames {
    static constexpr float BoxWidth = 10.4f;
    // World units per unit of the message box heights the popup looks use.
    static constexpr float BoxUnit = 0.04f;
    // Where the mentor's skeleton root stands above the bottom of the box.
    static constexpr float MentorRootY = 6.71f;
    // Where the window's close button stands on the window frame.
    static constexpr float CloseButtonX = 4.45f;
    static constexpr float CloseButtonY = 7.55f;

    static engine::GameObject* BuildWindowFrame(engine::Transform* parent);
    static engine::GameObject* BuildPopupFrame(engine::Transform* parent);
    // The general message dialog (PopupID Dialog), to be shown in the popup frame.
    static engine::GameObject* BuildDialog(engine::Transform* parent);
    // An answer button: the sliced green or red picture (4.1 x 1.45 unless given), its touch
    // area and its label showing the text key, on the popups' sorting layer unless given.
    static TouchItem* AnswerButton(engine::GameObject* parent, const char* name, const char* sprite,
                                   const char* key, engine::Vector3 at, engine::Vector2 size = {4.1f, 1.45f},
                                   const char* layer = "Popup");
    // The do-not-ask-again tick box, the object "CheckBox" at the given place: the box picture
    // at the sorting order, the tick one above it (the picture the owner shows and hides), a
    // touch area of 0.8 x 0.8 and, at labelAt, the label "button_mentor_dont_ask_label" one
    // above the tick, in the dialogs' ink.
    struct TickBoxParts {
        Checkbox* box;
        engine::SpriteRenderer* tick;
    };
    static TickBoxParts TickBox(engine::GameObject* parent, engine::Vector3 at, int order,
                                engine::Vector3 labelAt, const char* layer = "Popup");
    // The paper of a window that draws its own (the frame's reward look): the panel "Panel",
    // the white title "Title" on its band (the key's text; none without a key) and the close
    // button "CloseButton". Returns the title's label and the close button's touch item.
    struct PaperWindowParts {
        Marvolt::Text* title;
        TouchItem* close;
    };
    static PaperWindowParts PaperWindow(engine::GameObject* root, const std::string& titleKey,
                                        const char* layer = "Window");
    // The round close button "CloseButton" (the picture at the sorting order, a touch area of
    // 1.2 x 1.2), by default in the window panel's top right corner. Returns its touch item.
    static TouchItem* CloseButton(engine::GameObject* parent, int order, const char* layer,
                                  engine::Vector3 at = {CloseButtonX, CloseButtonY, -0.2f});
    // The render layer "Popup" for the object and everything under it.
    static void PutOnPopupLayer(engine::GameObject* object);
};

} // namespace Marvolt::UI
