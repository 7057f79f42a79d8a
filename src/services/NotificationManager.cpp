#include "services/NotificationManager.h"

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resettable.h"
#include "foundation/Application.h"
#include "localization/Texts.h"
#include "tournament/Tournament.h"

#include <cmath>
#include <memory>
#include <sstream>

namespace Marvolt {

namespace {

struct Planner {
    std::set<int32_t> ids;
    std::vector<NotificationManager::Reminder> planned;
    int32_t nextId = 1;
    bool initialized = false;
    HandlerId quitHandler = 0;
};

Planner& P() {
    static std::unique_ptr<Planner> planner;
    if (!planner) {
        planner = std::make_unique<Planner>();
        engine::Resettable::Register([] { planner.reset(); });
    }
    return *planner;
}

std::string Title() { return engine::Engine::config().title; }

} // namespace

NotificationManager::~NotificationManager() = default;

std::vector<NotificationManager::Reminder>& NotificationManager::LocalNotifications() { return P().planned; }
const std::set<int32_t>& NotificationManager::NotificationIds() { return P().ids; }

bool NotificationManager::CanShowNotification() { return Instance().Data().CanShowNotification; }
void NotificationManager::SetCanShowNotification(bool value) {
    Instance().Data().CanShowNotification = value;
    Instance().Save();
}

void NotificationManager::Initialize() {
    Planner& p = P();
    if (!CanShowNotification() || p.initialized)
        return;
    p.initialized = true;
    ReadNotifications();
    ClearLocalNotifications();
    PlaneLocalNotification(Localization::Texts::GetTextByKey("notification_daily"), 86400, Title());
    PlaneLocalNotification(Localization::Texts::GetTextByKey("notification_daily"), 259200, Title());
    PlaneLocalNotification(Localization::Texts::GetTextByKey("notification_7day_1"), 604800, Title());
    auto& app = *Brickmoor::App::Application::Instance();
    app.Quit.Remove(p.quitHandler);
    p.quitHandler = app.Quit.Add([] { PlaneNotification(); });
}

void NotificationManager::RequestNotificationPermission() {
    SetCanShowNotification(true);
    PlaneLocalNotification(Localization::Texts::GetTextByKey("notifications_day3"), 259200, Title());
}

int64_t NotificationManager::DelayNotBeforeEight(int64_t seconds, int hour, int minute) {
    const float t = static_cast<float>(seconds + hour * 3600 + minute * 60) / 3600.0f;
    const float hourOfDay = std::fmod(t, 24.0f);
    if (hourOfDay < 8)
        seconds += static_cast<int64_t>((8 - hourOfDay) * 3600);
    return seconds;
}

void NotificationManager::PlaneLocalNotification(const std::string& text, int64_t seconds,
                                                 const std::string& title) {
    engine::Log::Info("Plane notification: " + text);
    const auto local = engine::Clock::LocalNow();
    const auto sinceMidnight = local - std::chrono::floor<std::chrono::days>(local);
    const int hour = static_cast<int>(std::chrono::duration_cast<std::chrono::hours>(sinceMidnight).count());
    const int minute =
        static_cast<int>(std::chrono::duration_cast<std::chrono::minutes>(sinceMidnight).count() % 60);
    seconds = DelayNotBeforeEight(seconds, hour, minute);
    Planner& p = P();
    Reminder reminder{p.nextId++, title, text, engine::Clock::UtcNow() + std::chrono::seconds(seconds)};
    p.planned.push_back(reminder);
    p.ids.insert(reminder.id);
    WriteNotifications();
}

void NotificationManager::PlaneNotification() {
    Tournament& tournament = Tournament::Instance();
    const float left = tournament.SecondsLeft();
    if (!tournament.IsTournamentEnded() && left > 0) {
        PlaneLocalNotification(Localization::Texts::GetTextByKey("notification_tournamentComplete"),
                               static_cast<int64_t>(left), Title());
        if (left > 1800)
            PlaneLocalNotification(Localization::Texts::GetTextByKey("notification_tournament30min"),
                                   static_cast<int64_t>(left - 1800), Title());
    }
    PlaneLocalNotification(Localization::Texts::GetTextByKey("notification_3daysBonus"), 259200, Title());
}

void NotificationManager::ClearLocalNotifications() {
    Planner& p = P();
    p.planned.clear();
    p.ids.clear();
    engine::PlayerPrefs::SetString(NotificationsKey, "");
}

void NotificationManager::ReadNotifications() {
    if (!engine::PlayerPrefs::HasKey(NotificationsKey))
        return;
    std::stringstream in(engine::PlayerPrefs::GetString(NotificationsKey));
    std::string part;
    while (std::getline(in, part, ',')) {
        try {
            size_t used = 0;
            long id = std::stol(part, &used);
            if (used == part.size() && id >= INT32_MIN && id <= INT32_MAX)
                P().ids.insert(static_cast<int32_t>(id));
        } catch (const std::exception&) {
        }
    }
}

void NotificationManager::WriteNotifications() {
    std::string text;
    for (int32_t id : P().ids)
        text += std::to_string(id) + ",";
    engine::PlayerPrefs::SetString(NotificationsKey, text);
}

} // namespace Marvolt
