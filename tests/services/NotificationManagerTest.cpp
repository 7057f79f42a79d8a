// The player's local reminders: planned only with consent, never due before eight in the
// morning, and their ids kept so that the next start cancels them.

#include "services/NotificationManager.h"
#include "engine/PlayerPrefs.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

using Marvolt::NotificationManager;

namespace {

class NotificationManagerTest : public testing_support::EngineFixture {};

TEST_F(NotificationManagerTest, AReminderDueBeforeEightIsMovedToEight) {
    struct Case {
        const char* name;
        int64_t seconds;
        int hour, minute;
        int64_t delay;
    };
    const Case cases[] = {
        {"a day from ten in the morning", 86400, 10, 0, 86400},
        {"three hours from eleven at night", 3 * 3600, 23, 0, 9 * 3600},
        {"at once at half past seven", 0, 7, 30, 1800},
        {"at once at eight", 0, 8, 0, 0},
        {"a week from eight in the evening", 604800, 20, 0, 604800},
        {"three days from midnight", 259200, 0, 0, 259200 + 8 * 3600},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NotificationManager::DelayNotBeforeEight(c.seconds, c.hour, c.minute), c.delay) << c.name;
}

TEST_F(NotificationManagerTest, WithConsentAStartCancelsTheEarlierRemindersAndPlansThreeAndKeepsTheirIds) {
    NotificationManager::Initialize();
    EXPECT_TRUE(NotificationManager::LocalNotifications().empty()) << "nothing is planned without consent";

    NotificationManager::SetCanShowNotification(true);
    engine::PlayerPrefs::SetString(NotificationManager::NotificationsKey, "12,13,40,");
    NotificationManager::Initialize();
    ASSERT_EQ(NotificationManager::LocalNotifications().size(), 3u) << "the three come-back reminders";
    std::string kept;
    for (const auto& reminder : NotificationManager::LocalNotifications())
        kept += std::to_string(reminder.id) + ",";
    EXPECT_EQ(engine::PlayerPrefs::GetString(NotificationManager::NotificationsKey), kept)
        << "the earlier ids are gone, the new ones kept for the next start";

    NotificationManager::Initialize();
    EXPECT_EQ(NotificationManager::LocalNotifications().size(), 3u) << "once per run";
}

} // namespace
