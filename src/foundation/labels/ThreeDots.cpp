/*
 * Each run of Dots changes the label once, waits, then starts the next run and keeps its handle in
 * _run. No step counter exists: NextText works out the next step from the label's current text.
 * Disabling only clears _isActive, which a waiting run notices when it wakes.
 */
#include "foundation/labels/ThreeDots.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "text/Text.h"

#include <algorithm>

std::string ThreeDots::TextValue() const {
    if (Marvolt::Text* label = Text.get())
        return label->TextValue();
    return {};
}

void ThreeDots::SetTextValue(const std::string& value) {
    Marvolt::Text* label = Text.get();
    if (label && label->TextValue() != value)
        label->SetTextValue(value);
}

void ThreeDots::OnEnable() {
    _isActive = true;
    if (!Text) {
        engine::Log::Warning("[ThreeDots] Text component is missing on " + gameObject()->name());
        return;
    }
    // A run still waiting from before a quick disable would make a second cycle.
    _run.Stop();
    _run = engine::StartRoutine(this, Dots(this));
}

void ThreeDots::OnDisable() { _isActive = false; }

std::string ThreeDots::NextText(const std::string& text) {
    const size_t tail = std::min<size_t>(3, text.size());
    const auto dots = std::count(text.end() - static_cast<std::ptrdiff_t>(tail), text.end(), '.');
    if (dots == 0)
        return text + ".";
    if (dots < 3)
        return text + "..";
    // Three dots counted means the text has at least three characters, so the subtraction cannot
    // wrap.
    return text.substr(0, text.size() - 3);
}

engine::Routine ThreeDots::Dots(engine::Ref<ThreeDots> dots) {
    ThreeDots* self = dots.get();
    if (!self || !self->_isActive)
        co_return;
    self->SetTextValue(NextText(self->TextValue()));
    co_await engine::WaitForSeconds(StepSeconds);
    // The component may be destroyed or disabled during the wait, so the reference is read again.
    self = dots.get();
    if (self && self->_isActive)
        self->_run = engine::StartRoutine(self, Dots(dots));
}
