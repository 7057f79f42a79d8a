#pragma once
// The game's local reminders, planned only once the player has agreed: at start the earlier
// reminders are cancelled and three come-back reminders planned (in 1, 3 and 7 days); when
// the game quits, the end of the running tournament and the three-day bonus are planned.
// No reminder fires between 00:00 and 08:00: it is moved to 08:00. The ids of the planned
// reminders are kept in the stored preference "Notifications" ("12,13,40,"), so the next
// start can cancel them. A desktop has no notification service: the planned reminders are
// kept in LocalNotifications for the run and logged.

#include "foundation/Manager.h"
#include "foundation/TimeManager.h"
#include "services/NotificationData.h"

#include <chrono>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace Marvolt {

class NotificationManager : public Manager<NotificationManager, NotificationData> {
public:
    static constexpr const char* NotificationChannelId = "NotificationChannel";
    static constexpr const char* NotificationsKey = "Notifications";

    // One reminder as the device's notification service holds it.
    struct Reminder {
        int32_t id = 0;
        std::string title;
        std::string text;
        TimeManager::DateTime fireTime{};
    };
    // The device's notification service: the reminders planned and not cancelled.
    static std::vector<Reminder>& LocalNotifications();

    // The player's consent; the setter saves.
    static bool CanShowNotification();
    static void SetCanShowNotification(bool value);

    // Once per run, with consent: the saved ids are read, every earlier reminder cancelled,
    // the three come-back reminders planned, and the away reminders left for the quit.
    static void Initialize();
    // Consent given: saved, and the three-day reminder planned.
    static void RequestNotificationPermission();
    // Plans one reminder in seconds (moved to 08:00 when it would fire before).
    static void PlaneLocalNotification(const std::string& text, int64_t seconds, const std::string& title);
    // At quit: the tournament's end (and half an hour before it) while it runs, and the
    // three-day bonus.
    static void PlaneNotification();
    static void ClearLocalNotifications();
    static void ReadNotifications();
    static void WriteNotifications();
    // The ids planned and not cancelled.
    static const std::set<int32_t>& NotificationIds();

    // The delay that makes a reminder due in seconds from the local time of day fire no
    // earlier than 08:00.
    static int64_t DelayNotBeforeEight(int64_t seconds, int hour, int minute);

    ~NotificationManager() override;

private:
    friend class Manager<NotificationManager, NotificationData>;
    NotificationManager() = default;
};

} // namespace Marvolt
