#pragma once
// The HUD's move counter: a small panel with the moves of the current game in short form
// ("1.2K" from a thousand on). A tap on it does nothing; hiding it hides its panel and
// switches its touch area off.

#include "engine/Math.h"
#include "engine/Ref.h"
#include "screens/PanelIndicator.h"

namespace engine {
class Transform;
}

class StepsIndicator : public PanelIndicator<int> {
public:
    void SetValue(int value) override;

    // The panel with its icon and label, showing 0, at a local position.
    static StepsIndicator* Build(engine::Transform* parent, engine::Vector3 at);
};
