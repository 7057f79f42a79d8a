#pragma once
// Sample records of the services' saved classes, for their golden files and round trips.

#include "services/AdvertisementData.h"
#include "services/AnalyticsData.h"
#include "services/NotificationData.h"
#include "services/RestData.h"
#include "services/StatisticsData.h"

#include <memory>

namespace services_testing {

// A player four games in, who has used boosters in this game and before, and reached two
// eras and the levels up to a first building.
inline std::shared_ptr<StatisticsData> MakeSampleStatisticsData() {
    auto data = std::make_shared<StatisticsData>();
    data->LastVisit = {639080424000000000LL, Marvolt::Nrbf::DateTime::Kind::Utc};
    data->SubscriberLastGiveTime = {639071784000000000LL, Marvolt::Nrbf::DateTime::Kind::Utc};
    data->_maxAge = 2;
    data->_unlockedCharacters = 1;
    data->_useUndoInOneGame = 1;
    data->_useUndoTotal = 6;
    data->_useShuffleInOneGame = 2;
    data->_useShuffleTotal = 5;
    data->_useDestroyTotal = 3;
    data->_useChangeInOneGame = 1;
    data->_useChangeTotal = 1;
    data->_usingDestroy = true;
    data->_startSessionsCount = 4;
    data->_resetSessionsCount = 1;
    data->_endSessionsCount = 3;
    data->_openAges = {1, 2};
    data->_openLevels = {1, 2, 3, 5, 4, 10};
    return data;
}

// The twelfth launch of a player whose best game scored 48,210.5.
inline std::shared_ptr<AnalyticsData> MakeSampleAnalyticsData() {
    auto data = std::make_shared<AnalyticsData>();
    data->BestScore = 48210.5f;
    data->SessionNumber = 12;
    return data;
}

// A player who agreed to reminders.
inline std::shared_ptr<NotificationData> MakeSampleNotificationData() {
    auto data = std::make_shared<NotificationData>();
    data->CanShowNotification = true;
    return data;
}

// A player three games in who has paid, whose last game started on the device clock at
// 2026-03-01 11:00 local time.
inline std::shared_ptr<Marvolt::Advertisement::AdvertisementData> MakeSampleAdvertisementData() {
    auto data = std::make_shared<Marvolt::Advertisement::AdvertisementData>();
    data->SessionEndedCount = 3;
    data->IAPBought = true;
    data->TimeStartGame = {639079596000000000LL, Marvolt::Nrbf::DateTime::Kind::Local};
    return data;
}

// A player in Berlin; only the place and the country are saved.
inline std::shared_ptr<RestData> MakeSampleRestData() {
    auto data = std::make_shared<RestData>();
    data->latitude = 52.52f;
    data->longitude = 13.405f;
    data->CountryCode = "DE";
    return data;
}

} // namespace services_testing
