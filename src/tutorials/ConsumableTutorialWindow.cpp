#include "tutorials/ConsumableTutorialWindow.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Rendering.h"
#include "foundation/PoolObjects.h"
#include "text/MVLTextLocalizer.h"
#include "text/Text.h"
#include "ui/ScreenFrames.h"
#include "ui/ScreenRegistry.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"

#include <algorithm>
#include <array>
#include <cctype>

BRICKMOOR_SCREEN(ConsumableTutorialWindow, WindowRegisterAttribute(WindowID::ConsumableTutorialWindow))

namespace {

using Marvolt::UI::TemplateParts::Child;
using Marvolt::UI::TemplateParts::Label;
using Marvolt::UI::TemplateParts::TouchArea;

constexpr std::array<const char*, 4> Pages{"Change", "Shuffle", "Undo", "Destroy"};

void ShowKey(Marvolt::Text* label, const std::string& key) {
    if (!label)
        return;
    if (auto* localizer = label->gameObject()->GetComponent<Marvolt::Localization::MVLTextLocalizer>())
        localizer->SetKey(key);
}

} // namespace

void ConsumableTutorialWindow::Open(Marvolt::UI::ViewParamPtr viewParam) {
    std::string name = viewParam && viewParam->ContainsKey("consumable")
                           ? viewParam->Get<std::string>("consumable")
                           : std::string();
    if (std::find(Pages.begin(), Pages.end(), name) == Pages.end()) {
        engine::Log::Warning("No booster help page named \"" + name + "\"");
    } else {
        page_ = name;
        std::string lower = name;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        ShowKey(Title.get(), "tutorial_" + lower + "_1");
        ShowKey(FirstLine.get(), "tutorial_" + lower + "_2");
        ShowKey(SecondLine.get(), "tutorial_" + lower + "_3");
        if (Picture)
            Picture->sprite = "UI/booster_help_" + name;
    }
    Window::Open(std::move(viewParam));
}

engine::GameObject* ConsumableTutorialWindow::Build(engine::Transform* parent) {
    auto* root = engine::GameObject::Create("ConsumableTutorialWindow", parent, false);
    const Marvolt::Color32 ink{74, 52, 40, 255};
    auto* title = Label(Child(root, "Title", {0, 7.55f, -0.1f}), 0.8f, {255, 255, 255, 255}, 22, 0,
                        "tutorial_change_1", "Window");
    auto* pictureObject = Child(root, "Picture", {0, 3.2f, -0.1f});
    auto* picture =
        Marvolt::UI::TemplateParts::Picture(pictureObject, "UI/booster_help_Change", 21, "Window");
    auto* first =
        Label(Child(root, "FirstLine", {0, 0.4f, -0.1f}), 0.6f, ink, 22, 8.4f, "tutorial_change_2", "Window");
    auto* second = Label(Child(root, "SecondLine", {0, -1.6f, -0.1f}), 0.6f, ink, 22, 8.4f,
                         "tutorial_change_3", "Window");
    TouchItem* closeItem = Marvolt::UI::ScreenFrames::CloseButton(root, 23, "Window");

    auto* window = root->AddComponent<ConsumableTutorialWindow>();
    window->Title = title;
    window->FirstLine = first;
    window->SecondLine = second;
    window->Picture = picture;
    window->closeButton = closeItem;
    root->SetActive(true);
    return root;
}

void ConsumableTutorialWindow::Register() {
    Marvolt::PoolObjects::RegisterTemplate("ConsumableTutorialWindow",
                                           [](engine::Transform* parent) { return Build(parent); });
}
