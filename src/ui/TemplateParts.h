#pragma once
// The pieces the widget templates are built from: a child object, a picture (drawn at a
// given size in world units), a touch area and a label, optionally showing a text key.

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Rendering.h"
#include "text/Text.h"

#include <string>

class TouchItem;

namespace Marvolt::UI::TemplateParts {

// The sorting layer of widgets; a screen moves them to its own with LayerHelper.
inline constexpr const char* Layer = "Default";

engine::GameObject* Child(engine::GameObject* parent, const char* name, engine::Vector3 at = {});
// A picture of the given size in world units.
engine::SpriteRenderer* Picture(engine::GameObject* go, const std::string& sprite, engine::Vector2 size,
                                int order);
// A box collider of the size and a touch item on the object.
TouchItem* TouchArea(engine::GameObject* go, engine::Vector2 size);
// A centred label; wrapped at wrap units when wrap is above zero. With a key, the label shows
// that key's text and follows language changes.
Marvolt::Text* Label(engine::GameObject* go, float size, Color32 color, int order, float wrap = 0,
                     const std::string& key = {});

} // namespace Marvolt::UI::TemplateParts
