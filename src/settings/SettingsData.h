#pragma once
// The player's choices that outlive a run, as they are saved: sound and music muted, the
// booster and rate-me dialogs allowed, the notification consent flags, a few one-time flags,
// and the counts of new games that pace the rate-me and membership windows.

#include "foundation/Data.h"
#include "foundation/Nrbf.h"

#include <cstdint>
#include <optional>
#include <string>

class SettingsData : public Marvolt::Data::Data {
public:
    // Saved fields, in their saved order; the values are those of a fresh record.
    bool MuteSound = false;
    bool MuteMusic = false;
    bool ShowDialog = true;
    bool ShowDialogRateMe = true;
    // Stored flags that nothing reads.
    bool ShowMonologRewardForSteps = false;
    bool ShowMonologRewardForHightLevel = false;
    std::optional<std::string> LeaderboardUserId;
    bool IsRewardedForLoginFacebook = false;
    // New games started after the tutorial.
    int32_t NewGameCount = 0;
    bool IsNotificationDialogShowed = false;
    bool IsNotificationSubscribe = false;
    // When the membership offer was last shown; a fresh record dates it three days back.
    Marvolt::Nrbf::DateTime LastSubscriptionShowTime;
    // New games counted toward the membership offer since it was last shown.
    int32_t GameCountToShowSubscription = 0;

    // LastSubscriptionShowTime is the game clock's now minus three days.
    SettingsData();

    NRBF_RECORD("SettingsData")
    template <class F> static void NrbfFields(F& f) {
        f("MuteSound", &SettingsData::MuteSound);
        f("MuteMusic", &SettingsData::MuteMusic);
        f("ShowDialog", &SettingsData::ShowDialog);
        f("ShowDialogRateMe", &SettingsData::ShowDialogRateMe);
        f("ShowMonologRewardForSteps", &SettingsData::ShowMonologRewardForSteps);
        f("ShowMonologRewardForHightLevel", &SettingsData::ShowMonologRewardForHightLevel);
        f("LeaderboardUserId", &SettingsData::LeaderboardUserId);
        f("IsRewardedForLoginFacebook", &SettingsData::IsRewardedForLoginFacebook);
        f("NewGameCount", &SettingsData::NewGameCount);
        f("IsNotificationDialogShowed", &SettingsData::IsNotificationDialogShowed);
        f("IsNotificationSubscribe", &SettingsData::IsNotificationSubscribe);
        f("LastSubscriptionShowTime", &SettingsData::LastSubscriptionShowTime);
        f("GameCountToShowSubscription", &SettingsData::GameCountToShowSubscription);
    }
};
