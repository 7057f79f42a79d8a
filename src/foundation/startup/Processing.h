#pragma once
// The loading hints under the logo of the loading screen: a random hint of the 14 on the
// first frame, then another every 2 s of game time.

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Marvolt {
class Text;
}

namespace Marvolt::Brickmoor::Loading {

class Processing : public engine::Component {
public:
    static constexpr float timerConst = 2.0f;

    // Set by the scene.
    engine::Ref<Marvolt::Text> textMesh;
    float timer = 0;

    void Update() override;
    // A new random hint, shown for timerConst seconds.
    void ChangeProcessingText();
};

} // namespace Marvolt::Brickmoor::Loading
