#pragma once
// The local notifications of a desktop, which has no notification service and shows no
// reminder: what is planned is kept in "reminders.json" in the data folder (id, channel, due
// time, title, text), written through the storage writer like the saved records, and each
// planned or cancelled reminder is logged. Ids go on from the file's next id, so they stay
// unique over relaunches. A damaged file is set aside (a warning names it) and the service
// starts with nothing planned and ids past any the preference still names; one that cannot be
// read at all is left as it is (an error) and not written over in this run. There is no
// system prompt to ask: a permission request is granted at once, the player's own answer
// being the game's window. Main thread only.

#include "services/LocalNotificationService.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Services {

class ReminderFile : public LocalNotificationService {
public:
    static constexpr const char* FileName = "reminders.json";
    // Larger files are taken as damaged.
    static constexpr uintmax_t MaxFileBytes = 1 << 20;

    struct Reminder {
        int32_t id = 0;
        std::string channel;
        std::string title;
        std::string text;
        DateTime fireTime{};
    };

    // Reads the file of the data folder; firstFreeId: the least id a damaged or missing file
    // lets the service hand out.
    explicit ReminderFile(int32_t firstFreeId = 1);

    static std::string FilePath();
    // "2026-12-31 08:00:00 UTC".
    static std::string FormatUtc(DateTime time);

    void RegisterChannel(const std::string& id, const std::string& name,
                         const std::string& description) override;
    int32_t Schedule(const std::string& channel, const std::string& title, const std::string& text,
                     DateTime fireTime) override;
    void Cancel(int32_t id) override;
    void CancelAll() override;
    void RequestPermission(std::function<void(bool granted)> answer) override;

    const std::vector<Reminder>& Planned() const { return planned_; }
    int32_t NextId() const { return nextId_; }

private:
    void Read(int32_t firstFreeId);
    void Write() const;

    std::vector<Reminder> planned_;
    int32_t nextId_ = 1;
    bool writable_ = true;
};

} // namespace Services
