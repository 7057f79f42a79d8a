/*
 * Builds a text bubble and switches it on and off through its renderers. Show and Hide both go
 * through SetShown, which leaves the object itself active, so SetText works on a hidden bubble
 * too.
 */
#include "ui/Description.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "text/Text.h"
#include "ui/TemplateParts.h"

void Description::SetText(const std::string& value) {
    Marvolt::Text* label = text.get();
    if (!label) {
        engine::Log::Error("[Description] Text is missing");
        return;
    }
    label->SetTextValue(value);
}

void Description::Show() { SetShown(true); }

void Description::Hide() { SetShown(false); }

void Description::SetShown(bool value) {
    // Either part may be missing; the other is still switched.
    if (engine::SpriteRenderer* sprite = background.get())
        sprite->SetEnabled(value);
    if (Marvolt::Text* label = text.get())
        if (auto* renderer = label->gameObject()->GetComponent<engine::Renderer>())
            renderer->SetEnabled(value);
}

Description* Description::Build(engine::Transform* parent) {
    using namespace Marvolt::UI::TemplateParts;
    // Created inactive and activated last, so that the background and label are already set when
    // the component goes live.
    auto* root = engine::GameObject::Create("Description", parent, false);
    auto* description = root->AddComponent<Description>();
    description->background = Sliced(root, "UI/description_bubble", {4, 2.2f}, 10);
    description->text = Label(Child(root, "Text", {0, 0.3f, -0.05f}), 0.4f, {58, 42, 34, 255}, 11, 3.4f);
    root->SetActive(true);
    return description;
}
