#pragma once
// Sample record of the player settings, for its golden file and round trips.

#include "settings/SettingsData.h"

#include <memory>

namespace startup_testing {

// A player who muted the music, switched the booster dialogs off, subscribed to
// notifications and has played 14 games, 3 of them since the membership offer was shown on
// 2026-02-20 10:00 UTC.
inline std::shared_ptr<SettingsData> MakeSampleSettingsData() {
    auto data = std::make_shared<SettingsData>();
    data->MuteMusic = true;
    data->ShowDialog = false;
    data->ShowMonologRewardForHightLevel = true;
    data->LeaderboardUserId = "player-42";
    data->NewGameCount = 14;
    data->IsNotificationDialogShowed = true;
    data->IsNotificationSubscribe = true;
    data->LastSubscriptionShowTime = {639071784000000000LL, Marvolt::Nrbf::DateTime::Kind::Utc};
    data->GameCountToShowSubscription = 3;
    return data;
}

} // namespace startup_testing
