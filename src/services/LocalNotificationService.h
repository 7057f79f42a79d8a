#pragma once
// The device's local notifications as the game uses them: a channel, reminders planned for a
// time (each gets an id of the service's own), their cancelling, and the player's answer to
// whether the game may show them. The desktop's one is services/ReminderFile.

#include "foundation/TimeManager.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Services {

class LocalNotificationService {
public:
    using DateTime = Marvolt::TimeManager::DateTime;

    virtual ~LocalNotificationService() = default;
    virtual void RegisterChannel(const std::string& id, const std::string& name,
                                 const std::string& description) = 0;
    // Plans a reminder on the channel for fireTime (UTC); returns its id.
    virtual int32_t Schedule(const std::string& channel, const std::string& title, const std::string& text,
                             DateTime fireTime) = 0;
    virtual void Cancel(int32_t id) = 0;
    virtual void CancelAll() = 0;
    // Asks whether reminders may be shown; answer runs with the answer (maybe within the call).
    // The game calls it once the player has said yes in its own window.
    virtual void RequestPermission(std::function<void(bool granted)> answer) = 0;
    // Asks the player through the system's own prompt, where the device has one; a service
    // without one answers no at once, asking nothing.
    virtual void AskPlayer(std::function<void(bool granted)> answer) {
        if (answer)
            answer(false);
    }
};

} // namespace Services
