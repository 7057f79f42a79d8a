#include "gameui/ScreenAnswers.h"

#include <utility>

namespace {

std::shared_ptr<ScreenAnswers>& Slot() {
    static std::shared_ptr<ScreenAnswers> installed;
    return installed;
}

} // namespace

ScreenAnswers& ScreenAnswers::Current() {
    static ScreenAnswers defaults;
    return Slot() ? *Slot() : defaults;
}

// The screens' answers hold no state of their own (they ask the scene as it is), so a test's
// reset keeps them.
void ScreenAnswers::Install(std::shared_ptr<ScreenAnswers> answers) { Slot() = std::move(answers); }
