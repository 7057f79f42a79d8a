#pragma once
// The pieces the templates of widgets and screen frames are built from: a child object, a
// picture (as it is, or sliced to a size in world units), a touch area and a label,
// optionally showing a text key.

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Rendering.h"
#include "text/Text.h"

#include <string>

class TouchItem;

namespace Marvolt::UI::TemplateParts {

// The sorting layer of widgets unless a template names another.
inline constexpr const char* Layer = "Default";

engine::GameObject* Child(engine::GameObject* parent, const char* name, engine::Vector3 at = {});
engine::SpriteRenderer* Picture(engine::GameObject* go, const std::string& sprite, int order,
                                const char* layer = Layer);
// A picture drawn sliced to the given size in world units.
engine::SpriteRenderer* Sliced(engine::GameObject* go, const std::string& sprite, engine::Vector2 size,
                               int order, const char* layer = Layer);
// A box collider of the size and a touch item on the object.
TouchItem* TouchArea(engine::GameObject* go, engine::Vector2 size);
// A centred label; wrapped at wrap units when wrap is above zero. With a key, the label shows
// that key's text and follows language changes.
Marvolt::Text* Label(engine::GameObject* go, float size, Color32 color, int order, float wrap = 0,
                     const std::string& key = {}, const char* layer = Layer);

} // namespace Marvolt::UI::TemplateParts
