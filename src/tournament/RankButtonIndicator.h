#pragma once
// The HUD's tournament rank button: a small plate with the cup and the player's place ("#12",
// or "-" before a place is known). A tap raises Click; the HUD decides what it opens.

#include "engine/Math.h"
#include "engine/Ref.h"
#include "foundation/Event.h"
#include "gameui/Indicator.h"

#include <cstdint>

namespace engine {
class Transform;
}
class TouchItem;

class RankButtonIndicator : public Indicator<uint32_t> {
public:
    // Scene data: the plate's touch area.
    engine::Ref<TouchItem> item;

    Marvolt::Event<> Click;

    // The place, shown at once.
    void SetValue(uint32_t value) override;
    void Show();
    void Hide();

    // The plate with its cup and label, showing "-", at a local position.
    static RankButtonIndicator* Build(engine::Transform* parent, engine::Vector3 at);

    void Awake() override;
    void OnDestroy() override;
};
