#pragma once
// The text bubble of a store product: a label over a background picture.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/Transform.h"

#include <string>

namespace Marvolt {
class Text;
}

class Description : public engine::Component {
public:
    Description() = default;
    Description(const Description& other)
        : Component(other), background(other.background), text(other.text) {}

    engine::Ref<engine::SpriteRenderer> background;
    engine::Ref<Marvolt::Text> text;

    // Without a label: an error line and nothing else.
    void SetText(const std::string& value);
    void Show();
    void Hide();

    // The bubble with its label, shown.
    static Description* Build(engine::Transform* parent);

private:
    void SetShown(bool value);
};
