/*
 * Builds the credits window and steers its rolling list through the stages of opening and closing.
 * Build lays out the objects and fills the list from the Credits table, so a change to the table
 * needs no change in the layout code. The rolling itself is left to CreditsScroll, which gets the
 * container, the mentor's picture and the limits of the band. The window only rewinds it, shows it
 * and starts or stops it, and each override has its fixed place before or after the base call.
 */
#include "screens/UICredits.h"

#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "foundation/Links.h"
#include "foundation/PoolObjects.h"
#include "foundation/Version.h"
#include "screens/CreditsScroll.h"
#include "text/Text.h"
#include "ui/MarkedFields.h"
#include "ui/ScreenFrames.h"
#include "ui/ScreenRegistry.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"

#include <string>
#include <vector>

BRICKMOOR_SCREEN(Marvolt::Brickmoor::UI::UICredits, WindowRegisterAttribute(WindowID::Credits))

namespace Marvolt::Brickmoor::UI {

namespace {

using Marvolt::UI::TemplateParts::Child;
using Marvolt::UI::TemplateParts::Label;
using Marvolt::UI::TemplateParts::Picture;
using Marvolt::UI::TemplateParts::TouchArea;

constexpr const char* Layer = "Window";
const Marvolt::Color32 Ink{74, 52, 40, 255};
const Marvolt::Color32 Brown{150, 86, 40, 255};

// The band of the list, as heights in the scroll's object, which stands at its top.
constexpr float BandTop = 0.3f;
// Together with BandTop this serves both the touch collider and the scroll's limits, so the two
// stay equal when the band is changed.
constexpr float BandBottom = -9.6f;
constexpr float LineStep = 1.0f;
// The space after each category, so that the last lines stand in the band at the end.
constexpr float CategoryGap = 2.5f;

// The list: each category's heading (a text key) with the people in it.
struct Category {
    // Passed to the label as a text key, whereas the names below are shown exactly as written.
    const char* key;
    std::vector<const char*> names;
};
// The lines appear in the order of this table. A new category needs a key that the game's texts
// contain.
const std::vector<Category> Credits = {
    {"credits_category_producer", {"Mira Holt"}},
    {"credits_category_game_design", {"Tobias Wren", "Ada Kessel"}},
    {"credits_category_lead_programmer", {"Jonas Vale"}},
    {"credits_category_programming", {"Iris Calloway", "Pavel Dorn", "Lena Marsh"}},
    {"credits_category_lead_artist", {"Nora Quill"}},
    {"credits_category_graphics", {"Felix Brandt", "Yara Stone"}},
    {"credits_category_animation", {"Oskar Lind"}},
    {"credits_category_ui_design", {"Elise Fontaine"}},
    {"credits_category_musick_and_sound", {"Rafael Moreau"}},
    {"credits_category_lead_qa", {"Greta Sand"}},
    {"credits_category_qa", {"Milo Hart", "Sofia Reyes", "Anton Weiss", "Clara Dunn"}},
};

// Fills the list's container from its top down.
void FillLines(engine::GameObject* container) {
    // Heights run downwards from here and are shared by all calls of next, which captures y and
    // line by reference. The title stands at -0.6, the first heading at -2.6 and its first name at
    // -3.6; with one name in that category, the second heading follows at -7.1.
    float y = -0.6f;
    int line = 0;
    auto next = [&](const std::string& key, const std::string& text, float size, Marvolt::Color32 color) {
        // The running number gives each line object a name of its own.
        auto* go = Child(container, ("Line" + std::to_string(line++)).c_str(), {0, y, -0.05f});
        Marvolt::Text* label = Label(go, size, color, 22, 7.0f, key, Layer);
        // With a key given, the text argument is not used and the label takes its words from the
        // key. Callers therefore fill one of the two and leave the other empty.
        if (key.empty())
            label->SetTextValue(text);
        y -= LineStep;
    };
    next({}, "Brickmoor", 0.9f, Brown);
    // Leaves one empty line between the title and the first category.
    y -= LineStep;
    for (const Category& category : Credits) {
        next(category.key, {}, 0.55f, Brown);
        for (const char* name : category.names)
            next({}, name, 0.5f, Ink);
        // Comes on top of the step already taken after the last name, so the next heading stands
        // 3.5 below that name. It also follows the last category and sets the closing lines apart.
        y -= CategoryGap;
    }
    next({}, "Marvolt", 0.6f, Brown);
    next("credits_all_rights_reserved", {}, 0.45f, Ink);
}

} // namespace

void UICredits::DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) {
    fields.Add(marvoltButton, Marvolt::UI::FeedbackFXAttribute(), Marvolt::UI::FeedbackSoundAttribute());
    fields.Add(facebookButton, Marvolt::UI::FeedbackFXAttribute(), Marvolt::UI::FeedbackSoundAttribute());
    Window::DeclareMarkedFields(fields);
}

void UICredits::Awake() {
    Window::Awake();
    if (Marvolt::Text* version = versionTextMesh.get())
        version->SetTextValue("v. " + Version::ApplicationVersion());
    if (TouchItem* site = marvoltButton.get())
        site->OnClick.Add(engine::WhileAlive(this, &UICredits::OnClickMarvoltButton), this);
    if (TouchItem* social = facebookButton.get())
        social->OnClick.Add(engine::WhileAlive(this, &UICredits::OnClickFacebookButton), this);
    // Keeps the list hidden until OnOpen, so it is not seen while the window is still on its way
    // in.
    if (CreditsScroll* scroll = creditsScroll.get())
        scroll->ActiveList(false);
}

void UICredits::OnDestroy() {
    // Handlers were added with this window as owner, and that is how they are found again here.
    if (TouchItem* site = marvoltButton.get())
        site->OnClick.RemoveOwner(this);
    if (TouchItem* social = facebookButton.get())
        social->OnClick.RemoveOwner(this);
    Window::OnDestroy();
}

void UICredits::Open(Marvolt::UI::ViewParamPtr viewParam) {
    Window::Open(std::move(viewParam));
    // Rewinds while the list is still switched off, so a second opening does not flash the place
    // where the last one stopped.
    if (CreditsScroll* scroll = creditsScroll.get())
        scroll->Reset();
}

void UICredits::OnOpen() {
    Window::OnOpen();
    if (CreditsScroll* scroll = creditsScroll.get()) {
        // The list is made visible first and then set rolling.
        scroll->ActiveList(true);
        scroll->SetEnable(true);
    }
}

void UICredits::Close() {
    // Stops the rolling before the base starts to close. The lines stay visible at rest during the
    // closing and are hidden in OnClose.
    if (CreditsScroll* scroll = creditsScroll.get())
        scroll->SetEnable(false);
    Window::Close();
}

void UICredits::OnClose() {
    Window::OnClose();
    if (CreditsScroll* scroll = creditsScroll.get())
        scroll->ActiveList(false);
}

// The target is named by page, and the address behind it is resolved in Links.
void UICredits::OnClickMarvoltButton() { Marvolt::Links::Open(Marvolt::LinkPage::MakerSite); }

void UICredits::OnClickFacebookButton() { Marvolt::Links::Open(Marvolt::LinkPage::SocialPage); }

engine::GameObject* UICredits::Build(engine::Transform* parent) {
    using Marvolt::UI::ScreenFrames;
    auto* root = engine::GameObject::Create("Credits", parent, false);
    Label(Child(root, "Title", {0, ScreenFrames::CloseButtonY, -0.1f}), 0.8f, {255, 255, 255, 255}, 22, 0,
          "credits_label", Layer);
    TouchItem* closeItem = Marvolt::UI::ScreenFrames::CloseButton(root, 23, Layer);
    Marvolt::Text* version = Label(Child(root, "Version", {0, 6.25f, -0.1f}), 0.45f, Ink, 22, 0, {}, Layer);

    // The list rolls up inside the band between the version and the buttons.
    auto* scrollObject = Child(root, "CreditsScroll", {0, 5.6f, -0.1f});
    auto* collider = scrollObject->AddComponent<engine::BoxCollider>();
    // The object stands near the band's top, so the collider has to be moved down to cover it: its
    // centre is at (0.3 - 9.6) / 2 = -4.65 and its height is 9.9.
    collider->center = {0, (BandTop + BandBottom) / 2, 0};
    collider->size = {9.0f, BandTop - BandBottom, 0.1f};
    scrollObject->AddComponent<TouchItem>();
    // Two nested objects, because the scroll takes them separately: the outer one as its canvas,
    // the inner one as the container of the lines.
    auto* lines = Child(scrollObject, "Lines");
    auto* container = Child(lines, "ListContainer");
    FillLines(container);

    auto* mentorObject = Child(root, "Mentor", {-3.1f, -6.9f, -0.15f});
    // The head's renderer is kept because the scroll needs it; the face, eyes and hat are its
    // children and follow it. Face and eyes share order 24 and differ only in depth.
    engine::SpriteRenderer* mentor = Picture(mentorObject, "UI/Mentor/head", 23, Layer);
    Picture(Child(mentorObject, "Face", {0, 0, -0.01f}), "UI/Mentor/face_skin_1", 24, Layer);
    Picture(Child(mentorObject, "Eyes", {0, 0, -0.02f}), "UI/Mentor/eyes_skin_1", 24, Layer);
    Picture(Child(mentorObject, "Hat", {0, 1.58f, -0.03f}), "UI/Mentor/hat", 25, Layer);

    auto* site = Child(root, "MakerSiteButton", {1.2f, -6.6f, -0.1f});
    Picture(site, "SmallWindows/button_site", 23, Layer);
    TouchItem* siteItem = TouchArea(site, {1.6f, 1.6f});
    auto* social = Child(root, "SocialPageButton", {3.2f, -6.6f, -0.1f});
    Picture(social, "SmallWindows/button_social", 23, Layer);
    TouchItem* socialItem = TouchArea(social, {1.6f, 1.6f});

    auto* scroll = scrollObject->AddComponent<CreditsScroll>();
    scroll->listContainerTransform = container->transform();
    scroll->canvas = lines;
    scroll->mentor = mentor;
    scroll->bandTop = BandTop;
    scroll->bandBottom = BandBottom;

    auto* window = root->AddComponent<UICredits>();
    window->closeButton = closeItem;
    window->versionTextMesh = version;
    window->marvoltButton = siteItem;
    window->facebookButton = socialItem;
    window->creditsScroll = scroll;
    // Switched on last, after the references are set: Awake writes the version, wires the buttons
    // and hides the list through them.
    root->SetActive(true);
    return root;
}

void UICredits::Register() {
    Marvolt::PoolObjects::RegisterTemplate("Credits",
                                           [](engine::Transform* parent) { return Build(parent); });
}

} // namespace Marvolt::Brickmoor::UI
