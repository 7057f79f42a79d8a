/*
 * Plans and cancels the game's reminders through a replaceable notification service and remembers
 * their ids across runs. Every reminder passes through PlaneLocalNotification, which shifts it out
 * of the night, schedules it and writes the grown id set to the preferences. Initialize needs
 * saved consent and works once per run: it cancels what earlier runs left, plans the come-back
 * reminders and hooks the quit. At quit, ReadAwayFacts gathers the timers and AwayReminders turns
 * them into delays without touching the game, so the rules can be tried on plain values. The
 * static methods share one Planner.
 */
#include "services/NotificationManager.h"

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resettable.h"
#include "foundation/Application.h"
#include "foundation/RemoteData.h"
#include "gameui/ChestAnswers.h"
#include "gameui/MissionAnswers.h"
#include "gameui/TournamentAnswers.h"
#include "localization/Texts.h"
#include "services/HeroAnswers.h"
#include "services/ReminderFile.h"
#include "services/StatisticsController.h"
#include "services/StoreAnswers.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>

namespace Marvolt {

namespace {

struct Planner {
    Event<> requestNotificationPermissions;
    // Mirrors the stored preference once ReadNotifications has run; PlaneLocalNotification and
    // ClearLocalNotifications change both together.
    std::set<int32_t> ids;
    std::unique_ptr<Services::LocalNotificationService> service;
    bool initialized = false;
    // 0 means that no quit handler is registered.
    HandlerId quitHandler = 0;
};

Planner& P() { return engine::ProcessWide<Planner>(); }

std::string Title() { return engine::Engine::config().title; }

// Every part of the text that is a whole int32 number; the others are skipped.
std::set<int32_t> ParseIds(const std::string& text) {
    std::set<int32_t> ids;
    std::stringstream in(text);
    std::string part;
    // The list's closing comma yields no extra part: "12,13,40," gives three ids. A part such as
    // "12x" is dropped because only two of its three characters are used, and text that is no
    // number or is too large for stoll throws and is skipped by the catch.
    while (std::getline(in, part, ',')) {
        try {
            size_t used = 0;
            long long id = std::stoll(part, &used);
            if (used == part.size() && id >= INT32_MIN && id <= INT32_MAX)
                ids.insert(static_cast<int32_t>(id));
        } catch (const std::exception&) {
        }
    }
    return ids;
}

// The largest id the preference names, 0 for none.
int32_t LargestKeptId() {
    const auto ids = ParseIds(engine::PlayerPrefs::GetString(NotificationManager::NotificationsKey));
    // The set is sorted, so its last element is the largest; max keeps a negative id from lowering
    // the result below 0.
    return ids.empty() ? 0 : std::max(0, *ids.rbegin());
}

void Plan(const std::string& key, int64_t seconds) {
    NotificationManager::PlaneLocalNotification(Localization::Texts::GetTextByKey(key), seconds, Title());
}

void StopPlanningAtQuit() {
    // Does nothing when no handler is registered, so it can be called before each Add and again
    // when the data is wiped.
    Planner& p = P();
    if (p.quitHandler != 0)
        Brickmoor::App::Application::Instance()->Quit.Remove(p.quitHandler);
    p.quitHandler = 0;
}

} // namespace

NotificationManager::~NotificationManager() = default;

Event<>& NotificationManager::RequestNotificationPermissions() { return P().requestNotificationPermissions; }

Services::LocalNotificationService& NotificationManager::Service() {
    Planner& p = P();
    // Created at first use. Numbering starts above the ids kept from earlier runs, so with
    // "12,13,40," stored the file is given 41 and new reminders do not share an id with old ones.
    if (!p.service)
        p.service = std::make_unique<Services::ReminderFile>(LargestKeptId() + 1);
    return *p.service;
}

void NotificationManager::SetService(std::unique_ptr<Services::LocalNotificationService> service) {
    // Passing null brings the reminder file back at the next Service call. Ids already planned
    // stay in the set.
    P().service = std::move(service);
}

Services::ReminderFile* NotificationManager::DesktopReminders() {
    // Goes through Service, so asking for the reminder file also creates it when no service exists
    // yet.
    return dynamic_cast<Services::ReminderFile*>(&Service());
}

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
    // The order matters: the saved ids must be read before the clear, which cancels by id and then
    // empties the preference, and the clear must precede the planning below, or it would cancel
    // the new reminders too.
    ReadNotifications();
    Service().RegisterChannel(NotificationChannelId, Title(), Title());
    ClearLocalNotifications();
    Plan("notification_daily", 86400);
    Plan("notification_daily", 259200);
    Plan("notification_7day_1", 604800);
    // Removes an earlier handler first, so one quit does not plan the away reminders twice.
    StopPlanningAtQuit();
    p.quitHandler = Brickmoor::App::Application::Instance()->Quit.Add([] { PlaneNotification(); });
}

void NotificationManager::RequestNotificationPermission() {
    Service().RequestPermission([](bool granted) {
        // Saved for both answers, so a refusal here overrides a yes given in the game's own
        // window.
        SetCanShowNotification(granted);
        if (!granted) {
            engine::Log::Info("The player keeps reminders off");
            return;
        }
        RequestNotificationPermissions().SafeInvoke();
        Plan("notifications_day3", 259200);
    });
}

void NotificationManager::AskPlayerForPermission() {
    Service().AskPlayer([](bool granted) {
        if (!granted) {
            engine::Log::Info(
                "Reminders were not allowed at the prompt; they stay as the settings have them");
            return;
        }
        SetCanShowNotification(true);
        RequestNotificationPermissions().SafeInvoke();
        Plan("notifications_day3", 259200);
        Initialize();
    });
}

int64_t NotificationManager::DelayNotBeforeEight(int64_t seconds, int hour, int minute) {
    // The hour of the day at which the reminder would fire. At 03:30 with a delay of 86400, t is
    // 27.5 and the hour 3.5, so 4.5 hours (16200 seconds) are added and the reminder fires at
    // 08:00 the next day.
    const float t = static_cast<float>(seconds + hour * 3600 + minute * 60) / 3600.0f;
    const float hourOfDay = std::fmod(t, 24.0f);
    if (hourOfDay < 8)
        seconds += static_cast<int64_t>((8 - hourOfDay) * 3600);
    return seconds;
}

void NotificationManager::PlaneLocalNotification(const std::string& text, int64_t seconds,
                                                 const std::string& title) {
    engine::Log::Info("Plane notification: " + text);
    // The local time serves only to find the hour of the day; the moment handed to the service is
    // counted from UTC.
    const auto local = engine::Clock::LocalNow();
    const auto sinceMidnight = local - std::chrono::floor<std::chrono::days>(local);
    const int hour = static_cast<int>(std::chrono::duration_cast<std::chrono::hours>(sinceMidnight).count());
    const int minute =
        static_cast<int>(std::chrono::duration_cast<std::chrono::minutes>(sinceMidnight).count() % 60);
    seconds = DelayNotBeforeEight(seconds, hour, minute);
    const int32_t id = Service().Schedule(NotificationChannelId, title, text,
                                          engine::Clock::UtcNow() + std::chrono::seconds(seconds));
    P().ids.insert(id);
    // Written after each reminder rather than once at the end, so the ids planned so far are on
    // record if the run stops.
    WriteNotifications();
}

NotificationManager::AwayFacts NotificationManager::ReadAwayFacts() {
    AwayFacts f;
    TournamentAnswers& tournament = TournamentAnswers::Current();
    f.tournamentEnded = tournament.IsTournamentEnded();
    f.tournamentSecondsLeft = tournament.SecondsLeft();

    MissionAnswers& missions = MissionAnswers::Current();
    f.freeChestAvailable = missions.FreeChestAvailable();
    f.freeChestSecondsLeft = missions.FreeChestSecondsLeft();
    f.missionsComingSoon = missions.HasComingSoonMissions();
    f.longestMissionWait = missions.LongestMissionWaitingTime();

    f.freeGiftSecondsLeft = Services::StoreAnswers::Current().FreeGiftSecondsLeft();

    Services::HeroAnswers& heroes = Services::HeroAnswers::Current();
    f.heroCardsBought = heroes.HeroCardsBought();
    f.heroSaleSecondsLeft = heroes.HeroSaleSecondsLeft();

    ChestAnswers& roulette = ChestAnswers::Current();
    f.spinsLeft = roulette.RouletteSpinsForAds();
    f.spinsMost = static_cast<int>(RemoteData::SpinRouleteAdsCount);
    f.spinRestoreHours = static_cast<int>(RemoteData::SpinRouleteAdsRestoreTime);
    f.now = TimeManager::GetCurrentDateTime();
    f.secondsSinceRouletteReward =
        std::chrono::duration<double>(f.now - roulette.RouletteLastReward()).count();

    // Without a daily reward the claim stays unset and AwayReminders leaves that reminder out.
    if (auto daily = StatisticsController::DailyReward())
        f.lastDailyClaim = daily->LastTimeGiveReward();
    return f;
}

std::vector<NotificationManager::AwayReminder> NotificationManager::AwayReminders(const AwayFacts& f) {
    std::vector<AwayReminder> out;
    // Drops timers that have already run out, so the callers below need not test for zero or
    // negative delays.
    auto plan = [&out](const char* key, double seconds) {
        if (seconds > 0)
            out.push_back({key, static_cast<int64_t>(seconds)});
    };
    if (!f.tournamentEnded && f.tournamentSecondsLeft > 0) {
        plan("notification_tournamentComplete", f.tournamentSecondsLeft);
        // With 3600 seconds left both reminders are planned, at 3600 and 1800; with 1800 or fewer
        // only the one for the end.
        if (f.tournamentSecondsLeft > 1800)
            plan("notification_tournament30min", f.tournamentSecondsLeft - 1800);
    }
    if (!f.freeChestAvailable)
        plan("notification_freeChest", f.freeChestSecondsLeft);
    if (f.missionsComingSoon)
        plan("notification_allMissionAvailable", f.longestMissionWait);
    // Rounded down before the test, so less than a whole second left plans nothing.
    plan("notification_movieComplete", std::floor(f.freeGiftSecondsLeft));
    if (f.heroCardsBought)
        plan("notification_storeHeroCards", f.heroSaleSecondsLeft);
    if (f.spinsLeft < f.spinsMost) {
        // The spin being restored now, then one whole period for each further missing spin.
        const double period = f.spinRestoreHours * 3600.0;
        // Aims at the moment when the last missing spin is back. With 3 of 5 spins left, a 4-hour
        // period and the last reward 1 hour ago, one further spin is missing: 4 - 1 + 4 = 7 hours,
        // or 25200 seconds.
        const int furtherMissing = f.spinsMost - 1 - f.spinsLeft;
        plan("notification_roulleteAvailable",
             period - f.secondsSinceRouletteReward + furtherMissing * period);
    }
    if (f.lastDailyClaim) {
        // Due at 21:00 local time on the day after the claim, whatever the hour of the claim.
        // Claimed on Monday at 10:00 and quit on Monday at 20:00, it is 25 hours away.
        const auto claimDay = std::chrono::floor<std::chrono::days>(TimeManager::ToLocal(*f.lastDailyClaim));
        const auto due = claimDay + std::chrono::days(1) + std::chrono::hours(21);
        plan("notification_dailyRewardAvailable",
             std::chrono::duration<double>(due - TimeManager::ToLocal(f.now)).count());
    }
    out.push_back({"notification_3daysBonus", 259200});
    return out;
}

void NotificationManager::PlaneNotification() {
    for (const AwayReminder& reminder : AwayReminders(ReadAwayFacts()))
        Plan(reminder.key, reminder.seconds);
}

void NotificationManager::ClearLocalNotifications() {
    Planner& p = P();
    Service().CancelAll();
    // The ids are cancelled one by one as well, which covers those read back from an earlier run.
    for (int32_t id : p.ids)
        Service().Cancel(id);
    p.ids.clear();
    engine::PlayerPrefs::SetString(NotificationsKey, "");
}

void NotificationManager::ApplicationChangeFocus(bool focus) {
    if (focus)
        ClearLocalNotifications();
    else
        PlaneNotification();
}

void NotificationManager::ClearDataSuccess() { StopPlanningAtQuit(); }

void NotificationManager::ReadNotifications() {
    if (!engine::PlayerPrefs::HasKey(NotificationsKey))
        return;
    // Adds to the set instead of replacing it, so ids planned before the read are kept.
    P().ids.merge(ParseIds(engine::PlayerPrefs::GetString(NotificationsKey)));
}

void NotificationManager::WriteNotifications() {
    std::string text;
    for (int32_t id : P().ids)
        text += std::to_string(id) + ",";
    engine::PlayerPrefs::SetString(NotificationsKey, text);
}

} // namespace Marvolt
