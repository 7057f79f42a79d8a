/*
 * Hands the message, emotion and alignment to the base in each combination callers use. No
 * constructor sets a callback, so whoever builds the data assigns the ones it needs before the
 * dialog opens.
 */
#include "ui/DialogData.h"

#include <utility>

namespace Marvolt::UI {

DialogData::DialogData() = default;

DialogData::DialogData(MentorEmotion emotion) : MonologData(emotion) {}

DialogData::DialogData(MentorEmotion emotion, MentorAlign align) : MonologData(emotion, align) {}

DialogData::DialogData(std::string message) : MonologData(std::move(message)) {}

DialogData::DialogData(std::string message, MentorEmotion emotion)
    : MonologData(std::move(message), emotion) {}

DialogData::DialogData(std::string message, MentorEmotion emotion, MentorAlign align)
    : MonologData(std::move(message), emotion, align) {}

} // namespace Marvolt::UI
