/*
 * Fills in what a monolog shows: each constructor with arguments here first runs the default one,
 * which fetches the sound clip, then sets just the fields it was given.
 */
#include "ui/MonologData.h"

#include "engine/Audio.h"

#include <utility>

namespace Marvolt::UI {

MonologData::MonologData() : SoundUp(engine::Audio::Clip("mentorUp")) {}

// The field is assigned in the body because a delegating constructor may not list member
// initialisers as well.
MonologData::MonologData(MentorEmotion emotion) : MonologData() { Emotion = emotion; }

MonologData::MonologData(MentorEmotion emotion, MentorAlign align) : MonologData() {
    Emotion = emotion;
    Align = align;
}

MonologData::MonologData(std::string message) : MonologData() { Message = std::move(message); }

MonologData::MonologData(std::string message, MentorEmotion emotion) : MonologData() {
    Message = std::move(message);
    Emotion = emotion;
}

MonologData::MonologData(std::string message, MentorEmotion emotion, MentorAlign align) : MonologData() {
    Message = std::move(message);
    Emotion = emotion;
    Align = align;
}

MonologData::MonologData(std::string message, MentorAlign align) : MonologData() {
    Message = std::move(message);
    Align = align;
}

MonologData::MonologData(MentorAlign align) : MonologData() { Align = align; }

void MonologData::SetAlignByIndexCell(int indexAlign) {
    constexpr int CellOnTheLeft = 1;
    // Center never results: 1 gives Right, while 0 and a value such as -1 both give Left.
    Align = indexAlign == CellOnTheLeft ? MentorAlign::Right : MentorAlign::Left;
}

} // namespace Marvolt::UI
