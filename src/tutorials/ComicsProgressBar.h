#pragma once
// The intro comics' progress bar: a row of segments (ComicsProgressBarElement) and a label
// with the percentage of the comics seen.

#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>
#include <vector>

namespace Marvolt {
class Text;
}

namespace Marvolt::Brickmoor::Tutorials {

class ComicsProgressBarElement;

class ComicsProgressBar : public engine::Component {
public:
    std::vector<engine::Ref<ComicsProgressBarElement>> _elements;
    engine::Ref<Marvolt::Text> _progressText;

    bool IsVisible() const { return _isVisible; }
    void SetIsVisible(bool value) { _isVisible = value; }

    // Faded out at once.
    void Init();
    // Every segment and the label to the alpha over the seconds.
    void MakeFade(float value, float duration);
    // current of total segments full at once, the label at current × 100 / total per cent
    // (1 to 100).
    void SetImmediately(int current, int total);
    // A step from currentOld to currentNew segments over the seconds: the label counts to
    // its new value (95 where that is exactly 100, so the last step never reads done), and
    // each segment between fills (or, backwards, empties) in turn.
    void SetTween(int currentOld, int currentNew, int total, float duration);

    // The label's value shown for a step to current of total: 95 for exactly 100, at most 100.
    static int StepTarget(int current, int total);

private:
    void ShowPercent(int value);

    bool _isVisible = false;
};

} // namespace Marvolt::Brickmoor::Tutorials
