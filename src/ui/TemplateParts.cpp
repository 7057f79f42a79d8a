/*
 * Assembles the small objects that templates are made of. Each helper adds components to a given
 * object, or makes a child, and returns the result for the caller to adjust further. Sliced builds
 * on Picture, so layer and order are set in one place for both.
 */
#include "ui/TemplateParts.h"

#include "engine/Physics.h"
#include "text/MVLTextLocalizer.h"
#include "ui/TouchItem.h"

namespace Marvolt::UI::TemplateParts {

engine::GameObject* Child(engine::GameObject* parent, const char* name, engine::Vector3 at) {
    auto* go = engine::GameObject::Create(name, parent->transform());
    // The position is relative to the parent, so the child moves and scales with it.
    go->transform()->SetLocalPosition(at);
    return go;
}

engine::SpriteRenderer* Picture(engine::GameObject* go, const std::string& sprite, int order,
                                const char* layer) {
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->sortingLayerName = layer;
    renderer->sortingOrder = order;
    return renderer;
}

engine::SpriteRenderer* Sliced(engine::GameObject* go, const std::string& sprite, engine::Vector2 size,
                               int order, const char* layer) {
    auto* renderer = Picture(go, sprite, order, layer);
    renderer->drawMode = engine::SpriteDrawMode::Sliced;
    renderer->size = size;
    return renderer;
}

TouchItem* TouchArea(engine::GameObject* go, engine::Vector2 size) {
    // The flat size gets a fixed depth: {3.4, 1.7} becomes a box of 3.4 by 1.7 by 0.2.
    go->AddComponent<engine::BoxCollider>()->size = {size.x, size.y, 0.2f};
    return go->AddComponent<TouchItem>();
}

Marvolt::Text* Label(engine::GameObject* go, float size, Color32 color, int order, float wrap,
                     const std::string& key, const char* layer) {
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->sortingLayerName = layer;
    renderer->sortingOrder = order;
    auto* label = go->AddComponent<Marvolt::Text>();
    label->size = size;
    label->anchor = 4;
    label->color = color;
    // A wrap of zero or less switches wrapping off and leaves breakText untouched.
    if (wrap > 0) {
        label->autoWrap = wrap;
        label->breakText = false;
    } else {
        label->isWparText = false;
    }
    // Without a key no localizer is added, and the text is left to the caller.
    if (!key.empty()) {
        auto* localizer = go->AddComponent<Localization::MVLTextLocalizer>();
        localizer->textMesh = label;
        localizer->key = key;
    }
    return label;
}

} // namespace Marvolt::UI::TemplateParts
