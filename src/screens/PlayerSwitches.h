#pragma once
// What the settings window, the main menu and the rate-me window ask of the player's
// settings: the sound, music and mentor switches and whether the rate-me window may come
// again, as stored, and storing a change (the stored sound and music setters mute or unmute
// the audio). They are the game's answers (foundation/GameAnswers), which start-up connects
// to the saved settings; until then every switch reads as on (nothing muted, the mentor
// shown) and a change is not kept.

#include "foundation/GameAnswers.h"

namespace Marvolt::Brickmoor {

struct PlayerSwitches {
    static bool MuteSound() { return GameAnswers::Current().MuteSound(); }
    static void SetMuteSound(bool value) { GameAnswers::Current().SetMuteSound(value); }
    static bool MuteMusic() { return GameAnswers::Current().MuteMusic(); }
    static void SetMuteMusic(bool value) { GameAnswers::Current().SetMuteMusic(value); }
    // Reads the mentor-shown flag; the setter takes a switch's report (true = switched off)
    // and stores its negation.
    static bool IsShowMentorAll() { return GameAnswers::Current().IsShowMentorAll(); }
    static void SetIsShowMentorAll(bool switchedOff) {
        GameAnswers::Current().SetIsShowMentorAll(switchedOff);
    }
    // Whether the rate-me window may be shown again.
    static bool ShowWindowRateMe() { return GameAnswers::Current().ShowWindowRateMe(); }
    static void SetShowWindowRateMe(bool value) { GameAnswers::Current().SetShowWindowRateMe(value); }
};

} // namespace Marvolt::Brickmoor
