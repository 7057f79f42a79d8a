#pragma once
// One tip card of the designed set shown beside the board: its picture and its labels, which
// show their texts in the player's language.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"

#include <vector>

namespace Marvolt {
class Text;
}

class ReferenceItem : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> Sprite;
    std::vector<engine::Ref<Marvolt::Text>> TextList;
};
