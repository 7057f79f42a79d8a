/*
 * Builds in code the object trees for the window frame, the popup frame and the yes/no dialog,
 * which the pool makes on request by template name. Smaller builders supply answer buttons, a
 * paper window, a close button and a tick box, and return the parts their caller has to wire up.
 * Each of the three templates follows the same order: an inactive root, its children, the
 * components with their references, the "Popup" layer, and activation at the end. What the frames
 * do once shown lies in the attached components.
 */
#include "ui/ScreenFrames.h"

#include "engine/Animation.h"
#include "engine/AnimationAnimator.h"
#include "engine/AnimationSkeleton.h"
#include "engine/Layers.h"
#include "engine/Physics.h"
#include "engine/Rendering.h"
#include "foundation/PoolObjects.h"
#include "foundation/SceneObjectExtention.h"
#include "text/Text.h"
#include "ui/Checkbox.h"
#include "ui/Dialog.h"
#include "ui/MentorFigure.h"
#include "ui/PopupContent.h"
#include "ui/PopupSettings.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"
#include "ui/WindowContent.h"
#include "ui/WindowSettings.h"

namespace Marvolt::UI {

namespace {

using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Picture;
using TemplateParts::Sliced;
using TemplateParts::TouchArea;

const engine::Vector3 FarAway{1000, 1000, 1000};

// "Dialog" has to match the popup's id, since a popup is made from the template named like its id.
const bool templatesRegistered = [] {
    PoolObjects::RegisterTemplate("BackgroundWindow", &ScreenFrames::BuildWindowFrame);
    PoolObjects::RegisterTemplate("BackgroundPopup", &ScreenFrames::BuildPopupFrame);
    PoolObjects::RegisterTemplate("Dialog", &ScreenFrames::BuildDialog);
    return true;
}();

// A full-screen touch area behind a shown window or popup, parked out of reach.
TouchItem* BlockingCollider(engine::GameObject* parent) {
    auto* go = Child(parent, "BlockingCollider");
    auto* collider = go->AddComponent<engine::BoxCollider>();
    // Far larger than the 10.8 by 19.2 units of the portrait screen, so it covers the whole of it
    // once it is moved into place.
    collider->size = {30, 40, 0.1f};
    auto* item = go->AddComponent<TouchItem>();
    // Set in world space, so the area is out of reach wherever the frame itself stands. The caller
    // must keep the returned item, as the frame needs it to bring the area back.
    go->transform()->SetPosition(FarAway);
    return item;
}

} // namespace

TouchItem* ScreenFrames::AnswerButton(engine::GameObject* parent, const char* name, const char* sprite,
                                      const char* key, engine::Vector3 at, engine::Vector2 size,
                                      const char* layer) {
    auto* go = Child(parent, name, at);
    Sliced(go, sprite, size, 20, layer);
    TouchItem* item = TouchArea(go, size);
    // The label's sorting order is one above the picture's, 21 over 20, so the text is drawn on
    // top of the button.
    item->text = Label(Child(go, "Label", {0, 0.1f, -0.05f}), 0.62f, {255, 255, 255, 255}, 21, 0, key, layer);
    return item;
}

// The panel, title and close button take sorting orders 20, 22 and 23 on the given layer. The
// title and the button are returned because nothing is attached to them here: the caller decides
// what closing does.
ScreenFrames::PaperWindowParts ScreenFrames::PaperWindow(engine::GameObject* root,
                                                         const std::string& titleKey, const char* layer) {
    Picture(Child(root, "Panel", {0, 0, 0}), "Settings/panel", 20, layer);
    Marvolt::Text* title =
        Label(Child(root, "Title", {0, 3.94f, -0.1f}), 0.8f, {255, 255, 255, 255}, 22, 0, titleKey, layer);
    return {title, CloseButton(root, 23, layer, {3.95f, 4.3f, -0.2f})};
}

TouchItem* ScreenFrames::CloseButton(engine::GameObject* parent, int order, const char* layer,
                                     engine::Vector3 at) {
    auto* close = Child(parent, "CloseButton", at);
    Picture(close, "UI/close_button", order, layer);
    return TouchArea(close, {1.2f, 1.2f});
}

// The tick and the label are drawn one order above the box. The Checkbox is given its label alone;
// the tick's renderer is returned beside it for the caller to use.
ScreenFrames::TickBoxParts ScreenFrames::TickBox(engine::GameObject* parent, engine::Vector3 at, int order,
                                                 engine::Vector3 labelAt, const char* layer) {
    auto* go = Child(parent, "CheckBox", at);
    Picture(go, "UI/checkbox_box", order, layer);
    engine::SpriteRenderer* tick =
        Picture(Child(go, "Tick", {0, 0, -0.02f}), "UI/checkbox_tick", order + 1, layer);
    // The touch area is the 0.8 unit square around the box and does not stretch to the label.
    TouchArea(go, {0.8f, 0.8f});
    auto* box = go->AddComponent<Checkbox>();
    box->text = Label(Child(go, "Label", labelAt), 0.5f, {74, 52, 40, 255}, order + 1, 0,
                      "button_mentor_dont_ask_label", layer);
    return {box, tick};
}

void ScreenFrames::PutOnPopupLayer(engine::GameObject* object) {
    EngineExtention::SceneObjectExtention::SetLayer(object, engine::LayerMask::NameToLayer("Popup"));
}

engine::GameObject* ScreenFrames::BuildWindowFrame(engine::Transform* parent) {
    auto* root = engine::GameObject::Create("BackgroundWindow", parent, false);
    root->transform()->SetLocalPosition({0, 0, -1});
    // The touch area hangs on the root, beside "Frame", so the show and hide animations do not
    // scale it along with the window.
    TouchItem* collider = BlockingCollider(root);
    // The show and hide animations grow and shrink this part.
    auto* shown = Child(root, "Frame");
    auto* container = Child(shown, "WindowContainer");
    // Local z falls from 0.2 for the background through 0.1 for the close button to -0.5 for the
    // content, which keeps the content in front.
    auto* background = Child(container, "Background", {0, 0, 0.2f});
    auto* panel = Sliced(background, "UI/window_panel", {10.3f, 16.6f}, 0, "Window");
    auto* close = Child(container, "CloseButton", {CloseButtonX, CloseButtonY, 0.1f});
    // Order 30 draws the button over the panel at 0 and over content on the "Window" layer with a
    // lower order.
    auto* closePicture = Picture(close, "UI/close_button", 30, "Window");
    auto* content = Child(container, "ContentParent", {0, 0, -0.5f});

    auto* settings = root->AddComponent<WindowSettings>();
    settings->BackgroundSprite = panel;
    settings->BackgroundCloseButton = closePicture;
    root->AddComponent<engine::Animator>()->controller = "WindowContent";
    auto* frame = root->AddComponent<WindowContent>();
    frame->BlockingCollider = collider;
    frame->WindowContainer = container->transform();
    frame->ContentParent = content->transform();
    PutOnPopupLayer(root);
    // Activated only now, so the components start with their references already set.
    root->SetActive(true);
    return root;
}

engine::GameObject* ScreenFrames::BuildPopupFrame(engine::Transform* parent) {
    auto* root = engine::GameObject::Create("BackgroundPopup", parent, false);
    // The frame starts at PopupContent's parked height, not where it is shown.
    root->transform()->SetPosition({0, PopupContent::ParkedPositionY, -3});
    TouchItem* collider = BlockingCollider(root);
    // The clips "mentor_appear" and "mentor_disappear" grow and shrink this part.
    auto* shown = Child(root, "Frame");
    auto* box = Child(shown, "MessageBox", {0, 0, 0.2f});
    // Starts at the height SetDefault gives, 156.5 box units, so the first return to the default
    // look does not resize the box.
    auto* boxSprite =
        Sliced(box, "UI/popup_box", {BoxWidth, 156.5f * BoxUnit}, MentorFigure::BoxOrder, "Popup");
    auto* mentorRoot = Child(shown, "MentorRoot", {0, MentorRootY, 0.3f});
    // PopupSettings moves this child and leaves MentorRoot alone, so the heights in its presets
    // count from MentorRootY: a preset height of 1.13 puts the mentor at MentorRootY + 1.13 within
    // the frame. The -1.95 here is the default preset's height.
    auto* mentor = Child(mentorRoot, "Mentor", {0, -1.95f, 0});
    auto* skeleton = mentor->AddComponent<engine::SkeletonAnimation>();
    skeleton->skeletonDataAsset = "Mentor";
    // The skin of the Normal mood, in line with SetDefault.
    skeleton->initialSkin = "skin_1";
    MentorFigure::Build(mentor, "Popup");
    auto* container = Child(shown, "PopupContainer", {0, 0, -0.5f});

    auto* settings = root->AddComponent<PopupSettings>();
    settings->mentor = mentor->transform();
    settings->animationMentor = skeleton;
    settings->spriteMessageBox = boxSprite;
    // Must be the factor used for the box sprite above; with another one, the first preset to set
    // a height would change the box's proportions.
    settings->boxUnit = BoxUnit;
    root->AddComponent<engine::Animation>();
    auto* frame = root->AddComponent<PopupContent>();
    frame->BlockingCollider = collider;
    frame->PopupContainer = container->transform();
    PutOnPopupLayer(root);
    root->SetActive(true);
    return root;
}

// The dialog brings just its text and two buttons; the box behind them is part of the popup frame.
// Its parts use orders 20 and 21 on the "Popup" layer.
engine::GameObject* ScreenFrames::BuildDialog(engine::Transform* parent) {
    auto* root = engine::GameObject::Create("Dialog", parent, false);
    auto* text = Child(root, "Message", {0, 4.05f, -0.1f});
    // Built with an empty text key, unlike the button labels, which get theirs through
    // AnswerButton.
    auto* message = Label(text, 0.58f, {74, 52, 40, 255}, 20, 9.0f, {}, "Popup");
    TouchItem* yes =
        AnswerButton(root, "PositiveButton", "UI/button_green", "dialog_yes", {2.35f, 1.3f, -0.1f});
    // Mirrors the positive button across the middle, at -2.35 against 2.35, on the same height.
    TouchItem* no = AnswerButton(root, "NegativeButton", "UI/button_red", "dialog_no", {-2.35f, 1.3f, -0.1f});
    auto* dialog = root->AddComponent<Dialog>();
    dialog->message = message;
    dialog->positiveButton = yes;
    dialog->negativeButton = no;
    PutOnPopupLayer(root);
    root->SetActive(true);
    return root;
}

} // namespace Marvolt::UI
