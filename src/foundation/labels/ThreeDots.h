#pragma once
// Trailing dots after a waiting label's text ("Loading", "Loading.", "Loading...", and back),
// one change every 0.2 s while the component is enabled.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/RunState.h"

#include <string>

namespace Marvolt {
class Text;
}

struct ThreeDotsState {
    bool _isActive = false;
};

struct ThreeDotsRun {
    engine::RoutineHandle _run;
};

class ThreeDots : public engine::Component,
                  public engine::RunState<ThreeDotsState>,
                  private engine::RunState<ThreeDotsRun> {
public:
    static constexpr float StepSeconds = 0.2f;

    ThreeDots() = default;
    // A copy takes the label only; it starts its own cycle when enabled.
    ThreeDots(const ThreeDots&) = default;

    engine::Ref<Marvolt::Text> Text;

    // Empty without a label; set changes the label only for a different text.
    std::string TextValue() const;
    void SetTextValue(const std::string& value);

    void OnEnable() override;
    void OnDisable() override;

    // The text one step later: "." after a text without trailing dots, ".." after one or two,
    // and the three removed after three. A text shorter than three counts as a whole.
    static std::string NextText(const std::string& text);

private:
    static engine::Routine Dots(engine::Ref<ThreeDots> dots);
};
