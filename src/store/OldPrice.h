#pragma once
// The struck-through old price an offer shows beside its own: a sliced strike picture over a
// price label, both set by the template.

#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>

namespace engine {
class SpriteRenderer;
}
namespace Marvolt {
class Text;
}

class OldPrice : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> _sprite;
    engine::Ref<Marvolt::Text> _oldPrice;

    // The label's text; empty without a label.
    std::string OldPriceValue() const;
    void SetOldPriceValue(const std::string& value);
};
