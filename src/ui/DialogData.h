#pragma once
// A dialog's data: what the mentor says, plus the callbacks of the two answers, of the
// dialog's opening and of its being skipped.

#include "ui/MonologData.h"

#include <string>

namespace Marvolt::UI {

class DialogData : public MonologData {
public:
    // Becomes the dialog's positive callback at open.
    Callback ClickPositive;
    // Becomes the dialog's negative callback at open; also runs when the dialog closes
    // without a choice.
    Callback ClickNegative;
    // Runs when the dialog starts to open.
    Callback OnOpened;
    // Runs when the dialog is skipped instead of shown.
    Callback OnSkip;

    DialogData();
    explicit DialogData(MentorEmotion emotion);
    DialogData(MentorEmotion emotion, MentorAlign align);
    explicit DialogData(std::string message);
    DialogData(std::string message, MentorEmotion emotion);
    DialogData(std::string message, MentorEmotion emotion, MentorAlign align);
};

} // namespace Marvolt::UI
