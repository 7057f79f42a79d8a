#pragma once
// One entry of the developers' on-screen analytics log: a label of the event's text, in the
// base colour or the changed one, and as high as its lines need ((lines + 1) × 0.8 units),
// 10 units wide. The plate keeps its entries and hands them out again; an entry given back
// empties its label and takes the base colour again.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "text/Text.h"

#include <string>

class DebugLogElement : public engine::Component {
public:
    static constexpr Marvolt::Color32 BaseColor{138, 66, 1, 255};
    static constexpr Marvolt::Color32 ChangedColor{77, 43, 10, 255};
    // The label's width and the height of one line, in the plate's units.
    static constexpr float Width = 10.0f;
    static constexpr float LineHeight = 0.8f;

    engine::Ref<Marvolt::Text> Text;

    void SetText(const std::string& text, bool changeColor);
    // Back to the plate: an empty label in the base colour.
    void OnReturnToPool();
    // Takes the label's lines as laid out (a label under a hidden plate lays itself out
    // when the plate shows).
    void Measure();
    // Width and height of the entry.
    engine::Vector2 Size() const { return _sizeVector; }

    static DebugLogElement* Build(engine::Transform* parent, const char* layer);

private:
    engine::Vector2 _sizeVector{10, 2};
};
