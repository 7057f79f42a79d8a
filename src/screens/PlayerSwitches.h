#pragma once
// What the settings window, the main menu and the rate-me window ask of the player's
// settings: the sound, music and mentor switches and whether the rate-me window may come
// again, as stored, and storing a change (the stored sound and music setters mute or unmute
// the audio). Start-up connects them to the saved settings; unset, every switch
// reads as on (nothing muted, the mentor shown) and a change is not kept.

#include <functional>

namespace Marvolt::Brickmoor {

struct PlayerSwitches {
    static inline std::function<bool()> MuteSound;
    static inline std::function<void(bool)> SetMuteSound;
    static inline std::function<bool()> MuteMusic;
    static inline std::function<void(bool)> SetMuteMusic;
    // Reads the mentor-shown flag; the setter takes a switch's report (true = switched off)
    // and stores its negation.
    static inline std::function<bool()> IsShowMentorAll;
    static inline std::function<void(bool)> SetIsShowMentorAll;
    // Whether the rate-me window may be shown again.
    static inline std::function<bool()> ShowWindowRateMe;
    static inline std::function<void(bool)> SetShowWindowRateMe;

    static bool Read(const std::function<bool()>& get, bool unset) { return get ? get() : unset; }
    static void Write(const std::function<void(bool)>& set, bool value) {
        if (set)
            set(value);
    }
};

} // namespace Marvolt::Brickmoor
