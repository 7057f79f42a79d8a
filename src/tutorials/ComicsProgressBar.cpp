/*
 * Shows progress, given as a current step out of a total, as a percent text and a row of filled
 * segments. SetImmediately sets both at once and SetTween moves both over one duration. Init makes
 * them transparent through MakeFade, and neither progress method changes that, so a fade in has to
 * come from the caller.
 */
#include "tutorials/ComicsProgressBar.h"

#include "engine/Tweens.h"
#include "text/Text.h"
#include "text/TextTweenExtensions.h"
#include "tutorials/ComicsProgressBarElement.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Marvolt::Brickmoor::Tutorials {

void ComicsProgressBar::Init() { MakeFade(0, 0); }

void ComicsProgressBar::MakeFade(float value, float duration) {
    for (auto& element : _elements)
        if (element)
            element->DoFade(value, duration);
    if (Marvolt::Text* text = _progressText.get()) {
        // Without a duration the alpha is written directly, rounded from 0..1 to 0..255: 0.5
        // becomes 128.
        if (duration <= 0) {
            Marvolt::Color32 color = text->GetColor32();
            color.a = static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
            text->Recolor(color);
        } else {
            Marvolt::TextTweenExtensions::Fade(text, value, duration);
        }
    }
}

void ComicsProgressBar::SetImmediately(int current, int total) {
    for (auto& element : _elements)
        if (element)
            element->SetProgress(0);
    const int percent = total > 0 ? current * 100 / total : 0;
    // The text never falls below 1%, so 0 of 8 shows 1% with all segments empty.
    ShowPercent(std::clamp(percent, 1, 100));
    for (size_t i = 0; i < _elements.size(); ++i)
        if (_elements[i])
            _elements[i]->SetProgress(static_cast<int>(i) < current ? 1.0f : 0.0f);
}

int ComicsProgressBar::StepTarget(int current, int total) {
    const int value = total > 0 ? current * 100 / total : 0;
    // An animated count stops at 95 when the last step is reached: 4 of 4 gives 95, 3 of 4 gives
    // 75.
    return value == 100 ? 95 : std::min(value, 100);
}

void ComicsProgressBar::SetTween(int currentOld, int currentNew, int total, float duration) {
    if (currentOld == currentNew || total <= 0)
        return;
    engine::Tweens::Kill(this);
    auto shown = std::make_shared<int>(currentOld * 100 / total);
    engine::Ref<ComicsProgressBar> self(this);
    engine::Tweens::ToInt([shown] { return *shown; },
                          [shown, self](int value) {
                              *shown = value;
                              if (ComicsProgressBar* bar = self.get())
                                  bar->ShowPercent(value);
                          },
                          StepTarget(currentNew, total), duration)
        .SetTarget(this);
    const int steps = std::abs(currentNew - currentOld);
    // Equal steps were ruled out above, so the divisor is not zero. From 2 to 4 in 1 second,
    // segments 2 and 3 get 0.5 seconds each, with offsets 0 and 0.5; from 4 to 2, segments 3 and 2
    // empty in that order.
    const float segmentDuration = std::abs(duration / static_cast<float>(currentNew - currentOld));
    for (int i = 0; i < steps; ++i) {
        const bool forward = currentNew > currentOld;
        const int index = forward ? currentOld + i : currentOld - 1 - i;
        if (index < 0 || index >= static_cast<int>(_elements.size()) || !_elements[index])
            continue;
        _elements[index]->MakeProgress(forward ? 1.0f : 0.0f, segmentDuration, segmentDuration * i);
    }
}

void ComicsProgressBar::ShowPercent(int value) {
    if (Marvolt::Text* text = _progressText.get())
        text->SetTextValue(std::to_string(value) + "%");
}

} // namespace Marvolt::Brickmoor::Tutorials
