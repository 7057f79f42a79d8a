#pragma once
// The mentor's monologs of the tutorials: the text of a key with a mood, opened through the
// popup queue; with its tap area off it cannot be tapped away and closes only when a lesson
// closes it.

#include "ui/MentorEmotion.h"

#include <functional>

namespace Marvolt::Brickmoor::Tutorials::Monologs {

// onOpen runs once the monolog has opened, onClose once it has closed (either may be none).
void Show(const char* key, MentorEmotion emotion, bool tapArea, std::function<void()> onOpen,
          std::function<void()> onClose);

} // namespace Marvolt::Brickmoor::Tutorials::Monologs
