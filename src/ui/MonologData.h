#pragma once
// What the mentor says in a monolog: the text, the mentor's mood and side, and the callbacks
// the monolog runs when it has opened, after each close and once the player has tapped on.

#include "engine/AudioClip.h"
#include "ui/MentorAlign.h"
#include "ui/MentorEmotion.h"

#include <functional>
#include <string>

namespace Marvolt::UI {

class MonologData {
public:
    using Callback = std::function<void()>;

    // Becomes the monolog's result callback once its open has ended; runs once after the
    // monolog has closed, whatever closed it.
    Callback OnClickTapToContinue;
    // Runs after every close of the monolog; never cleared.
    Callback OnClose;
    Callback Open;
    // Runs when the monolog's open has ended.
    Callback OnOpen;
    // Whether a tap anywhere on the monolog counts.
    bool TouchAreaIsActive = true;
    // Empty when the monolog says nothing.
    std::string Message;
    float DurationFadeIn = 0;
    float DurationFadeOut = 0;
    std::string SpriteName;
    MentorEmotion Emotion = MentorEmotion::Normal;
    MentorAlign Align = MentorAlign::Center;
    // The sound bank's "mentorUp" unless a caller picks another clip.
    engine::AudioClipPtr SoundUp;

    MonologData();
    explicit MonologData(MentorEmotion emotion);
    MonologData(MentorEmotion emotion, MentorAlign align);
    explicit MonologData(std::string message);
    MonologData(std::string message, MentorEmotion emotion);
    MonologData(std::string message, MentorEmotion emotion, MentorAlign align);
    MonologData(std::string message, MentorAlign align);
    explicit MonologData(MentorAlign align);
    MonologData(const MonologData&) = default;
    MonologData(MonologData&&) = default;
    MonologData& operator=(const MonologData&) = default;
    MonologData& operator=(MonologData&&) = default;
    virtual ~MonologData() = default;

    // Puts the mentor on the side away from a board cell, given as the board numbers the
    // sides (Index::Align: Right 0, Left 1): a cell on the left gives the right side, any
    // other value the left.
    void SetAlignByIndexCell(int indexAlign);
};

} // namespace Marvolt::UI
