/*
 * Builds a window that holds one hidden page for each name in Pages, and shows the page whose
 * object name matches the "consumable" parameter. Register hands Build to the object pool; Build
 * makes all the pages up front, so Open only has to switch one on. Open and OnClose work as a pair
 * through _currentPage: the page one activates, the other hides, which leaves the window ready for
 * another name. The match is exact and case-sensitive, so callers must pass a name just as Pages
 * spells it.
 */
#include "tutorials/ConsumableTutorialWindow.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Rendering.h"
#include "foundation/PoolObjects.h"
#include "text/Text.h"
#include "tutorials/TutorialPage.h"
#include "ui/MarkedFields.h"
#include "ui/ScreenFrames.h"
#include "ui/ScreenRegistry.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"
#include "ui/WindowContent.h"
#include "ui/WindowSettings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

BRICKMOOR_SCREEN(ConsumableTutorialWindow, WindowRegisterAttribute(WindowID::ConsumableTutorialWindow))

using Marvolt::Brickmoor::Tutorials::TutorialPage;

namespace {

using Marvolt::UI::TemplateParts::Child;
using Marvolt::UI::TemplateParts::Label;

// Each name serves three times: as the page's object name that Open looks for, as the end of its
// picture's path and, in lower case, inside its text keys. Renaming one therefore means renaming
// its picture and texts too.
constexpr std::array<const char*, 4> Pages{"Change", "Shuffle", "Undo", "Destroy"};

std::string Lower(std::string name) {
    // std::tolower needs a value that fits an unsigned char, so each character comes in as one; a
    // negative char would be undefined behaviour.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

// A booster's page: its picture, its name on the band and two lines of help under it.
TutorialPage* BuildPage(engine::GameObject* root, const char* name) {
    const Marvolt::Color32 ink{74, 52, 40, 255};
    // For "Shuffle" the keys are tutorial_shuffle_1 for the title, then tutorial_shuffle_2 and
    // tutorial_shuffle_3 for the help lines.
    const std::string key = "tutorial_" + Lower(name) + "_";
    auto* go = Child(root, name, {0, 0, -0.1f});
    auto* page = go->AddComponent<TutorialPage>();
    page->SpriteList.push_back(Marvolt::UI::TemplateParts::Picture(
        Child(go, "Picture", {0, 1.7f, 0}), std::string("Tutorial/booster_") + name, 21, "Window"));
    page->TextList.push_back(
        Label(Child(go, "Title", {0, 5.55f, -0.1f}), 0.8f, {255, 255, 255, 255}, 22, 0, key + "1", "Window"));
    page->TextList.push_back(
        Label(Child(go, "FirstLine", {0, -1.6f, -0.1f}), 0.55f, ink, 22, 8, key + "2", "Window"));
    page->TextList.push_back(
        Label(Child(go, "SecondLine", {0, -3.1f, -0.1f}), 0.55f, ink, 22, 8, key + "3", "Window"));
    go->SetActive(false);
    return page;
}

} // namespace

void ConsumableTutorialWindow::Open(Marvolt::UI::ViewParamPtr viewParam) {
    if (WindowContent)
        if (auto* settings = WindowContent->Settings())
            settings->SetReward();
    Window::Open(viewParam);
    std::string name = viewParam && viewParam->ContainsKey("consumable")
                           ? viewParam->Get<std::string>("consumable")
                           : std::string();
    auto found = std::find_if(_pageList.begin(), _pageList.end(), [&](const engine::Ref<TutorialPage>& page) {
        return page && page->gameObject()->name() == name;
    });
    // The base window is already open at this point, so returning early leaves it up with its two
    // buttons and the player can still go back.
    if (found == _pageList.end()) {
        engine::Log::Warning("No booster help page named \"" + name + "\"");
        return;
    }
    _currentPage = *found;
    _currentPage->gameObject()->SetActive(true);
}

void ConsumableTutorialWindow::OnClose() {
    Window::OnClose();
    if (TutorialPage* page = _currentPage.get())
        page->gameObject()->SetActive(false);
    // Cleared so that CurrentPage is null between showings, also when the next Open finds no page.
    _currentPage = nullptr;
}

void ConsumableTutorialWindow::DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) {
    fields.Add(_continueButton, Marvolt::UI::BackButtonAttribute(), Marvolt::UI::FeedbackFXAttribute(),
               Marvolt::UI::FeedbackSoundAttribute());
    Window::DeclareMarkedFields(fields);
}

engine::GameObject* ConsumableTutorialWindow::Build(engine::Transform* parent) {
    auto* root = engine::GameObject::Create("ConsumableTutorialWindow", parent, false);
    Marvolt::UI::TemplateParts::Picture(Child(root, "Panel", {0, 0, 0}), "Tutorial/panel_booster", 20,
                                        "Window");
    // The window's fields are filled while the root is still inactive; it is activated only once
    // the pages and buttons are in place.
    auto* window = root->AddComponent<ConsumableTutorialWindow>();
    for (const char* name : Pages)
        window->_pageList.push_back(BuildPage(root, name));
    window->_continueButton = Marvolt::UI::ScreenFrames::AnswerButton(
        root, "ContinueButton", "UI/button_green", "button_text_continue", {0, -5.2f, -0.1f}, {4.1f, 1.45f},
        "Window");
    window->closeButton = Marvolt::UI::ScreenFrames::CloseButton(root, 23, "Window", {3.95f, 5.35f, -0.2f});
    root->SetActive(true);
    return root;
}

void ConsumableTutorialWindow::Register() {
    Marvolt::PoolObjects::RegisterTemplate("ConsumableTutorialWindow",
                                           [](engine::Transform* parent) { return Build(parent); });
}
