#pragma once
// The player's stored switches as a screens test keeps them: each answer is the test's
// function, and one the test leaves unset answers as the game's defaults do.

#include "foundation/GameAnswers.h"

#include <functional>

struct TestSwitches : Marvolt::GameAnswers {
    std::function<bool()> muteSound, muteMusic, isShowMentorAll, showWindowRateMe;
    std::function<void(bool)> setMuteSound, setMuteMusic, setIsShowMentorAll, setShowWindowRateMe;
    bool MuteSound() override { return muteSound ? muteSound() : false; }
    void SetMuteSound(bool v) override { Set(setMuteSound, v); }
    bool MuteMusic() override { return muteMusic ? muteMusic() : false; }
    void SetMuteMusic(bool v) override { Set(setMuteMusic, v); }
    bool IsShowMentorAll() override { return isShowMentorAll ? isShowMentorAll() : true; }
    void SetIsShowMentorAll(bool v) override { Set(setIsShowMentorAll, v); }
    bool ShowWindowRateMe() override { return showWindowRateMe ? showWindowRateMe() : true; }
    void SetShowWindowRateMe(bool v) override { Set(setShowWindowRateMe, v); }
    static void Set(const std::function<void(bool)>& set, bool v) {
        if (set)
            set(v);
    }
};
