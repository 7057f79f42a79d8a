#pragma once
// A bar with a "current/target" label: mission views bind a mission's progress record to
// it. The fill is drawn sliced, and its width in its own units is the percentage (a full bar
// is 100 wide: the fill's object is scaled to the bar). Without a record the bar and its
// label are not drawn.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "gameui/Progress.h"

#include <optional>
#include <string>

namespace engine {
class SpriteRenderer;
}
namespace Marvolt {
class Text;
}

class ProgressBar : public engine::Component {
public:
    // Scene data.
    engine::Ref<engine::SpriteRenderer> spriteBackground;
    engine::Ref<engine::SpriteRenderer> spriteProgress;
    engine::Ref<Marvolt::Text> text;
    // 0..100.
    float Percent = 0;

    // A record shows its percentage and "ValueCurrent/ValueDo"; none hides the bar.
    virtual void SetProgress(std::optional<Missions::Progress> value);
    virtual const std::optional<Missions::Progress>& Progress() const { return ProgressValue; }
    // Clamped to 0..100 and kept as Percent; the fill keeps its height and is that wide.
    virtual void SetValue(float value);
    virtual float Value() const { return Percent; }

    bool Enabled() const { return _enabled; }
    // The background, the fill and the label are drawn or not, together.
    void SetEnabled(bool value);
    // The label's text; none without a label.
    std::optional<std::string> Text() const;

protected:
    std::optional<Missions::Progress> ProgressValue;
    bool _enabled = true;
};
