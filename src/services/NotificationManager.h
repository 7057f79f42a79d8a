#pragma once
// The game's local reminders, planned only once the player has agreed: at start the earlier
// reminders are cancelled and three come-back reminders planned (in 1, 3 and 7 days); when
// the game quits, one reminder for each timer that runs out while the player is away (the
// tournament's end and its last half hour, the free chest, the missions, the free gift, the
// hero-card sale, the roulette's spins, the daily reward) and the three-day bonus. No
// reminder fires between 00:00 and 08:00: it is moved to 08:00. The ids of the planned
// reminders are kept in the stored preference "Notifications" ("12,13,40,"), so the next
// start can cancel them. Reminders go to the device's notification service
// (services/LocalNotificationService); the desktop's keeps them in a file and shows none.
//
// Consent is the player's answer: a yes in the notify-me window or to the service's request
// sets it, a no clears it.

#include "foundation/Event.h"
#include "foundation/Manager.h"
#include "foundation/TimeManager.h"
#include "services/LocalNotificationService.h"
#include "services/NotificationData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Services {
class ReminderFile;
}

namespace Marvolt {

class NotificationManager : public Manager<NotificationManager, NotificationData> {
public:
    static constexpr const char* NotificationChannelId = "NotificationChannel";
    static constexpr const char* NotificationsKey = "Notifications";

    // Raised when the player's consent is given.
    static Event<>& RequestNotificationPermissions();

    // The device's notification service: the desktop's reminder file unless one was set.
    static Services::LocalNotificationService& Service();
    static void SetService(std::unique_ptr<Services::LocalNotificationService> service);
    // The desktop's reminder file when it is the service, else null.
    static Services::ReminderFile* DesktopReminders();

    // The player's consent; the setter saves.
    static bool CanShowNotification();
    static void SetCanShowNotification(bool value);

    // Once per run, with consent: the saved ids are read, the channel registered, every
    // earlier reminder cancelled, the three come-back reminders planned, and the away
    // reminders left for the quit.
    static void Initialize();
    // Asks the service whether reminders may be shown: a yes is saved as consent, raises
    // RequestNotificationPermissions and plans the three-day reminder; a no saves no consent.
    static void RequestNotificationPermission();
    // Asks the player through the service's own prompt (the first-run tutorial's request): a
    // yes is saved as consent, plans as RequestNotificationPermission does and initializes; a
    // no leaves the consent as the player's settings have it.
    static void AskPlayerForPermission();
    // Plans one reminder in seconds (moved to 08:00 when it would fire before).
    static void PlaneLocalNotification(const std::string& text, int64_t seconds, const std::string& title);
    // At quit: the away reminders.
    static void PlaneNotification();
    static void ClearLocalNotifications();
    static void ReadNotifications();
    static void WriteNotifications();
    // Back in front: the reminders are cancelled; to the background: the away reminders.
    static void ApplicationChangeFocus(bool focus);
    // The player's data is being wiped: nothing more is planned at quit.
    static void ClearDataSuccess();
    // The ids planned and not cancelled.
    static const std::set<int32_t>& NotificationIds();

    // The delay that makes a reminder due in seconds from the local time of day fire no
    // earlier than 08:00.
    static int64_t DelayNotBeforeEight(int64_t seconds, int hour, int minute);

    // What the away reminders are planned from, read at quit.
    struct AwayFacts {
        bool tournamentEnded = true;
        double tournamentSecondsLeft = 0;
        bool freeChestAvailable = false;
        double freeChestSecondsLeft = 0; // the track's active chest
        bool missionsComingSoon = false;
        int longestMissionWait = 0;
        double freeGiftSecondsLeft = 0;
        bool heroCardsBought = false;
        double heroSaleSecondsLeft = 0;
        int spinsLeft = 0;
        int spinsMost = 0;
        int spinRestoreHours = 0;
        double secondsSinceRouletteReward = 0;
        // The last daily reward's claim, and now, on the game clock; none: no daily reward.
        std::optional<TimeManager::DateTime> lastDailyClaim;
        TimeManager::DateTime now{};
    };
    struct AwayReminder {
        std::string key; // the text's key
        int64_t seconds = 0;
        bool operator==(const AwayReminder&) const = default;
    };
    static AwayFacts ReadAwayFacts();
    // The away reminders of the facts, in the order they are planned.
    static std::vector<AwayReminder> AwayReminders(const AwayFacts& facts);

    ~NotificationManager() override;

private:
    friend class Manager<NotificationManager, NotificationData>;
    NotificationManager() = default;
};

} // namespace Marvolt
