// The player's local reminders: planned only with consent, never due before eight in the
// morning, their ids kept so that the next start cancels them, the away reminders a quit
// plans from the game's timers, and the desktop's file that keeps them over a relaunch.

#include "services/NotificationManager.h"

#include "engine/Clock.h"
#include "engine/PlayerPrefs.h"
#include "foundation/Storage.h"
#include "localization/Texts.h"
#include "services/ReminderFile.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using Marvolt::NotificationManager;
using Services::ReminderFile;

namespace {

using Seconds = std::chrono::seconds;

// What the recording service was asked; it outlives the service (a restart drops the service).
struct Recorded {
    // One Schedule call: the id is the one handed back to the manager, and the title is not kept.
    struct Planned {
        int32_t id;
        std::string text;
        engine::Clock::TimePoint fireTime;
    };
    // All kinds of call share one sequence, which lets a test check that cancelling came before
    // planning.
    std::vector<std::string> calls;
    std::vector<Planned> planned;
    // Starting at 40 keeps new ids apart from the 12 and 13 that a test puts in the preference.
    int32_t next = 40;
};

// A notification service that records what it was asked.
class RecordingService : public Services::LocalNotificationService {
public:
    // The manager takes ownership of the service, so the record is shared with the fixture and
    // calls made while a restart tears things down can still be read.
    RecordingService(std::shared_ptr<Recorded> record, bool grants)
        : r_(std::move(record)), grants_(grants) {}

    void RegisterChannel(const std::string& id, const std::string&, const std::string&) override {
        r_->calls.push_back("channel " + id);
    }
    int32_t Schedule(const std::string& channel, const std::string&, const std::string& text,
                     DateTime fireTime) override {
        r_->calls.push_back("schedule on " + channel);
        r_->planned.push_back({r_->next, text, fireTime});
        // The id returned is the one just stored, and the counter moves on afterwards: three calls
        // give 40, 41 and 42.
        return r_->next++;
    }
    void Cancel(int32_t id) override { r_->calls.push_back("cancel " + std::to_string(id)); }
    void CancelAll() override { r_->calls.push_back("cancel all"); }
    // The answer comes within the call, so a test can check its effects right after the request.
    void RequestPermission(std::function<void(bool)> answer) override {
        r_->calls.push_back("ask");
        answer(grants_);
    }

private:
    std::shared_ptr<Recorded> r_;
    bool grants_;
};

// The fixture offers two ways to watch the manager. Record puts a recording service in place and
// shows the calls made to it, while tests that skip it, or go on after a restart, use the
// desktop's reminder file and read it back with FileOnDisk.
class NotificationManagerTest : public testing_support::EngineFixture {
protected:
    // Each call makes a fresh record and hands the manager a new service. The returned reference
    // lives as long as the fixture holds that record, so it ends with the next call to Record.
    Recorded& Record(bool grants = true) {
        record = std::make_shared<Recorded>();
        NotificationManager::SetService(std::make_unique<RecordingService>(record, grants));
        return *record;
    }
    std::shared_ptr<Recorded> record;
    static std::string Text(const char* key) { return Marvolt::Localization::Texts::GetTextByKey(key); }
    static nlohmann::json FileOnDisk() {
        // Writes may still be under way, so reading the file before they finish could show an
        // older or partial state.
        EXPECT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(10)));
        std::ifstream in(ReminderFile::FilePath());
        // With exceptions off, unreadable JSON comes back as a discarded value, which a caller can
        // catch by checking for an object.
        return nlohmann::json::parse(in, nullptr, false);
    }
    // Tests compare fire times with this for exact equality, so they rely on the engine's clock
    // standing still between planning and checking.
    static const engine::Clock::TimePoint Now() { return engine::Clock::UtcNow(); }
};

TEST_F(NotificationManagerTest, AReminderDueBeforeEightIsMovedToEight) {
    struct Case {
        const char* name;
        int64_t seconds;
        int hour, minute;
        int64_t delay;
    };
    // The hour that counts is the one the reminder falls due, not the present one. Two hours from
    // 23:30 is 01:30, so six and a half hours are added and the delay becomes 30600 seconds; a day
    // from 22:00 is 22:00 again and stays as it is. Exactly eight is already late enough.
    const Case cases[] = {
        {"a day from ten in the morning", 86400, 10, 0, 86400},
        {"two hours from half past eleven at night", 7200, 23, 30, 8 * 3600 + 1800},
        {"a minute from 07:59, due at eight", 60, 7, 59, 60},
        {"a day from ten at night", 86400, 22, 0, 86400},
        {"three hours from eleven at night", 3 * 3600, 23, 0, 9 * 3600},
        {"at once at half past seven", 0, 7, 30, 1800},
        {"at once at eight", 0, 8, 0, 0},
        {"a week from eight in the evening", 604800, 20, 0, 604800},
        {"three days from midnight", 259200, 0, 0, 259200 + 8 * 3600},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NotificationManager::DelayNotBeforeEight(c.seconds, c.hour, c.minute), c.delay) << c.name;
}

TEST_F(NotificationManagerTest, APlannedReminderFiresAtEightOfTheDevicesLocalMorning) {
    Recorded& service = Record();
    engine::Clock::SetLocalOffset(Seconds(13 * 3600 + 1800)); // 10:00 UTC is 23:30 here
    // No consent is set here and the reminder is still planned: this call does not check consent
    // itself, its callers do. Due at 01:30 local time, it moves to 08:00, eight and a half hours
    // from now.
    NotificationManager::PlaneLocalNotification("late", 7200, "Brickmoor");
    ASSERT_EQ(service.planned.size(), 1u);
    EXPECT_EQ(service.planned[0].fireTime, Now() + Seconds(8 * 3600 + 1800)) << "08:00 the next morning";
    EXPECT_TRUE(logs->Has(engine::LogLevel::Info, "Plane notification: late"));
}

TEST_F(NotificationManagerTest, ThePreferenceKeepsOnlyTheWholeNumbers) {
    // The text holds a word, an empty entry and a trailing comma, none of which may become an id
    // or stop the reading of the numbers after them.
    engine::PlayerPrefs::SetString(NotificationManager::NotificationsKey, "x,12,,13,");
    NotificationManager::ReadNotifications();
    EXPECT_EQ(NotificationManager::NotificationIds(), (std::set<int32_t>{12, 13}));
}

TEST_F(NotificationManagerTest, WithoutConsentNothingIsPlannedAtStartOrAtQuit) {
    Recorded& service = Record();
    NotificationManager::Initialize();
    // The record outlives the restart, so anything the quit asked of the service would show in the
    // calls. Even a cancel or a channel registration would fail the check.
    Restart(); // the quit
    EXPECT_TRUE(service.calls.empty());
    EXPECT_FALSE(std::filesystem::exists(ReminderFile::FilePath()));
}

TEST_F(NotificationManagerTest, AStartCancelsTheEarlierRemindersThenPlansThreeKeptInTheFileOverARelaunch) {
    // These stand for ids left by an earlier run, which the start has to cancel one by one.
    engine::PlayerPrefs::SetString(NotificationManager::NotificationsKey, "x,12,,13,");
    Recorded& recorded = Record();
    // Consent has to be saved before Initialize, which plans nothing without it.
    NotificationManager::SetCanShowNotification(true);
    NotificationManager::Initialize();
    EXPECT_EQ(
        std::vector<std::string>(recorded.calls.begin(), recorded.calls.begin() + 4),
        (std::vector<std::string>{"channel NotificationChannel", "cancel all", "cancel 12", "cancel 13"}))
        << "the earlier reminders are cancelled before anything is planned";
    ASSERT_EQ(recorded.planned.size(), 3u);
    // One, three and seven days. Now is ten in the morning, so whole days land at ten again and
    // the eight o'clock rule adds nothing.
    const int64_t due[] = {86400, 259200, 604800};
    const char* keys[] = {"notification_daily", "notification_daily", "notification_7day_1"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(recorded.planned[i].fireTime, Now() + Seconds(due[i])) << i;
        EXPECT_EQ(recorded.planned[i].text, Text(keys[i])) << i;
    }
    // The new ids replace 12 and 13 in the preference, each followed by a comma.
    EXPECT_EQ(engine::PlayerPrefs::GetString(NotificationManager::NotificationsKey), "40,41,42,");
    NotificationManager::Initialize();
    EXPECT_EQ(recorded.planned.size(), 3u) << "once per run";

    // The desktop's own service, over two runs.
    Restart();
    ASSERT_TRUE(NotificationManager::CanShowNotification()) << "the consent is saved";
    // Ids in the preference push the numbering of the reminder file on, so those of the recording
    // service are cleared before the desktop's service starts.
    engine::PlayerPrefs::SetString(NotificationManager::NotificationsKey, "");
    NotificationManager::Initialize();
    ReminderFile* desktop = NotificationManager::DesktopReminders();
    ASSERT_NE(desktop, nullptr);
    ASSERT_EQ(desktop->Planned().size(), 3u);
    // The ids are collected, not assumed, to be compared after the relaunch.
    std::vector<int32_t> firstIds;
    for (const auto& r : desktop->Planned())
        firstIds.push_back(r.id);
    nlohmann::json file = FileOnDisk();
    ASSERT_TRUE(file.is_object());
    ASSERT_EQ(file["reminders"].size(), 3u);
    EXPECT_EQ(file["reminders"][2]["text"], Text("notification_7day_1"));
    EXPECT_EQ(file["reminders"][2]["dueUnixSeconds"], engine::Clock::UnixSeconds() + 604800);
    // Seven days after 10:00 on 1 March 2026, the time at which the engine's clock stands in this
    // test.
    EXPECT_EQ(file["reminders"][2]["due"], "2026-03-08 10:00:00 UTC");
    EXPECT_TRUE(logs->Has(engine::LogLevel::Info,
                          "planned for 2026-03-08 10:00:00 UTC: " + Text("notification_7day_1")));

    Restart(); // the quit plans the away reminders into the file
    {
        // A separate object reads the file from disk, so this shows what was saved and not what
        // the manager holds in memory. Its scope ends before the manager starts again.
        ReminderFile reread;
        // How many away reminders the quit adds depends on the game's timers, so only a lower
        // bound is checked; the bonus comes last in any case.
        ASSERT_GE(reread.Planned().size(), 4u) << "the three, and at least the three-day bonus";
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(reread.Planned()[i].id, firstIds[i]) << "kept over the relaunch";
        EXPECT_EQ(reread.Planned().back().text, Text("notification_3daysBonus"));
    }
    NotificationManager::Initialize();
    // The restart dropped the earlier service, so the pointer has to be fetched again.
    desktop = NotificationManager::DesktopReminders();
    ASSERT_EQ(desktop->Planned().size(), 3u) << "the next start cancelled the earlier ones first";
    std::string kept;
    for (const auto& r : desktop->Planned()) {
        // The quit used at least one id after the first three. Had those been 1, 2 and 3, the
        // bonus would have taken 4 or later, so the new ids must be above 4.
        EXPECT_GT(r.id, firstIds.back() + 1) << "ids are not used twice over relaunches";
        kept += std::to_string(r.id) + ",";
    }
    EXPECT_EQ(engine::PlayerPrefs::GetString(NotificationManager::NotificationsKey), kept);
    EXPECT_EQ(FileOnDisk()["reminders"].size(), 3u);
}

TEST_F(NotificationManagerTest, ADamagedReminderFileIsSetAsideAndIdsGoOnPastThePreference) {
    { std::ofstream(ReminderFile::FilePath()) << "{\"nextId\": 3, \"reminders\": [ {\"id\": "; }
    // The broken file names 3 as its next id, but the preference shows that 9 was already given
    // out, so numbering has to go on at 10.
    engine::PlayerPrefs::SetString(NotificationManager::NotificationsKey, "7,9,");
    NotificationManager::PlaneLocalNotification("after the damage", 3600, "Brickmoor");
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "The reminders file"));
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "set aside as"));
    int aside = 0;
    // Only the start of the name is matched, as the rest of it is not fixed by this test.
    for (const auto& entry : std::filesystem::directory_iterator(dataDir->path()))
        aside += entry.path().filename().string().starts_with("reminders.json.damaged-");
    EXPECT_EQ(aside, 1) << "the damaged file is kept beside";
    ASSERT_EQ(NotificationManager::DesktopReminders()->Planned().size(), 1u);
    EXPECT_EQ(NotificationManager::DesktopReminders()->Planned()[0].id, 10);
    // The old ids 7 and 9 only served to choose the number; the saved list holds just the new
    // reminder.
    EXPECT_EQ(engine::PlayerPrefs::GetString(NotificationManager::NotificationsKey), "10,");
}

TEST_F(NotificationManagerTest, OnlyTheServicesYesIsSavedAsConsent) {
    for (bool yes : {false, true}) {
        Restart();
        Recorded& service = Record(yes);
        // Starting from the opposite value shows that both answers are written, a refusal as well
        // as a yes.
        NotificationManager::SetCanShowNotification(!yes);
        int raised = 0;
        // The handler is added before the request, because the recording service answers during
        // it.
        NotificationManager::RequestNotificationPermissions().Add([&raised] { ++raised; });
        NotificationManager::RequestNotificationPermission();
        EXPECT_EQ(NotificationManager::CanShowNotification(), yes) << yes;
        EXPECT_EQ(raised, yes ? 1 : 0) << yes;
        // A yes plans one reminder, due in three days; a refusal plans none and raises no event.
        ASSERT_EQ(service.planned.size(), yes ? 1u : 0u) << yes;
        if (yes) {
            EXPECT_EQ(service.planned[0].text, Text("notifications_day3"));
            EXPECT_EQ(service.planned[0].fireTime, Now() + Seconds(259200));
        }
    }
}

TEST_F(NotificationManagerTest, FocusAndTheDataResetDecideWhatIsPlannedAway) {
    Recorded& service = Record();
    NotificationManager::SetCanShowNotification(true);
    NotificationManager::Initialize();
    NotificationManager::ApplicationChangeFocus(false);
    EXPECT_EQ(service.planned.back().text, Text("notification_3daysBonus")) << "to the background";
    NotificationManager::ApplicationChangeFocus(true);
    EXPECT_TRUE(NotificationManager::NotificationIds().empty()) << "back in front: all cancelled";
    // The newest reminder's cancel is the very last call, so returning to the front plans nothing
    // after the cancelling.
    EXPECT_EQ(service.calls.back(), "cancel " + std::to_string(service.planned.back().id));
    EXPECT_EQ(engine::PlayerPrefs::GetString(NotificationManager::NotificationsKey), "");

    // The count is taken after the return to the front, so a single reminder planned by the quit
    // would change it.
    const size_t before = service.planned.size();
    NotificationManager::ClearDataSuccess();
    Restart();
    EXPECT_EQ(service.planned.size(), before) << "a quit after the data reset plans nothing";
}

// The base from which each case departs: the tournament is over, the chest is already there and no
// spin is missing. Fields not set here keep their defaults, so a case changes only what its own
// timer needs.
NotificationManager::AwayFacts NothingRuns() {
    NotificationManager::AwayFacts f;
    f.tournamentEnded = true;
    f.freeChestAvailable = true;
    f.spinsLeft = f.spinsMost = 3;
    f.spinRestoreHours = 4;
    return f;
}

// The facts are passed in as plain values, so no real timer or clock is involved. A running
// tournament gives a reminder at its end and another thirty minutes before it: with 2400 seconds
// left they come at 2400 and 600, while with 1200 left the earlier moment has passed and only the
// end remains.
TEST_F(NotificationManagerTest, TheAwayRemindersFollowTheTimersThatRunOutWhileThePlayerIsAway) {
    using Reminders = std::vector<NotificationManager::AwayReminder>;
    // The bonus closes every expected list, including the one where nothing runs.
    const NotificationManager::AwayReminder bonus{"notification_3daysBonus", 259200};
    const auto claim = std::chrono::sys_days{std::chrono::year{2026} / 3 / 1} + std::chrono::hours(10);
    // The roulette reminder waits until all missing spins are back, less the time since the last
    // reward. One of three spins after an hour gives 2 x 4 - 1 = 7 hours, and one of five gives
    // 15. Two of three after five hours gives less than zero, so no reminder is planned.
    struct Case {
        const char* name;
        std::function<void(NotificationManager::AwayFacts&)> set;
        // The daily reward falls due at 21:00 on the day after the claim, 35 hours after a claim
        // at ten. An hour later 34 remain, and after three days the moment has passed and the
        // reminder is left out. Fractions of a second are cut off, so 90.7 becomes 90.
        Reminders expected;
    } cases[] = {
        {"nothing runs", [](auto&) {}, {bonus}},
        {"tournament, 40 minutes left",
         [](auto& f) { f.tournamentEnded = false, f.tournamentSecondsLeft = 2400; },
         {{"notification_tournamentComplete", 2400}, {"notification_tournament30min", 600}, bonus}},
        {"tournament, 20 minutes left",
         [](auto& f) { f.tournamentEnded = false, f.tournamentSecondsLeft = 1200; },
         {{"notification_tournamentComplete", 1200}, bonus}},
        {"tournament ended", [](auto& f) { f.tournamentSecondsLeft = 2400; }, {bonus}},
        {"free chest in 2 hours",
         [](auto& f) { f.freeChestAvailable = false, f.freeChestSecondsLeft = 7200; },
         {{"notification_freeChest", 7200}, bonus}},
        {"a mission back in an hour",
         [](auto& f) { f.missionsComingSoon = true, f.longestMissionWait = 3600; },
         {{"notification_allMissionAvailable", 3600}, bonus}},
        {"free gift in 90.7 s",
         [](auto& f) { f.freeGiftSecondsLeft = 90.7; },
         {{"notification_movieComplete", 90}, bonus}},
        {"hero cards bought, sale ends in 5 hours",
         [](auto& f) { f.heroCardsBought = true, f.heroSaleSecondsLeft = 18000; },
         {{"notification_storeHeroCards", 18000}, bonus}},
        {"no hero card bought", [](auto& f) { f.heroSaleSecondsLeft = 18000; }, {bonus}},
        {"roulette, 1 of 3 spins, last reward an hour ago",
         [](auto& f) { f.spinsLeft = 1, f.secondsSinceRouletteReward = 3600; },
         {{"notification_roulleteAvailable", 7 * 3600}, bonus}},
        {"roulette, 1 of 5 spins: every missing spin counts",
         [](auto& f) { f.spinsLeft = 1, f.spinsMost = 5, f.secondsSinceRouletteReward = 3600; },
         {{"notification_roulleteAvailable", 15 * 3600}, bonus}},
        {"roulette, 2 of 3, the period long over",
         [](auto& f) { f.spinsLeft = 2, f.secondsSinceRouletteReward = 5 * 3600; },
         {bonus}},
        {"daily reward claimed today at ten, due at 21:00 tomorrow",
         [claim](auto& f) { f.lastDailyClaim = claim, f.now = claim + std::chrono::hours(1); },
         {{"notification_dailyRewardAvailable", 34 * 3600}, bonus}},
        {"daily reward claimed three days ago",
         [claim](auto& f) { f.lastDailyClaim = claim, f.now = claim + std::chrono::hours(72); },
         {bonus}},
        {"everything, in order",
         [claim](auto& f) {
             // All timers run at once to fix the order of the list, which follows the kind of
             // reminder and not its due time: 2400 seconds stands before 100.
             f.tournamentEnded = false, f.tournamentSecondsLeft = 2400;
             f.freeChestAvailable = false, f.freeChestSecondsLeft = 100;
             f.missionsComingSoon = true, f.longestMissionWait = 200;
             f.freeGiftSecondsLeft = 300;
             f.heroCardsBought = true, f.heroSaleSecondsLeft = 400;
             // One spin is missing and an hour has passed, which leaves 4 - 1 = 3 hours.
             f.spinsLeft = 2, f.secondsSinceRouletteReward = 3600;
             f.lastDailyClaim = claim, f.now = claim;
         },
         {{"notification_tournamentComplete", 2400},
          {"notification_tournament30min", 600},
          {"notification_freeChest", 100},
          {"notification_allMissionAvailable", 200},
          {"notification_movieComplete", 300},
          {"notification_storeHeroCards", 400},
          {"notification_roulleteAvailable", 3 * 3600},
          {"notification_dailyRewardAvailable", 35 * 3600},
          bonus}},
    };
    for (const Case& c : cases) {
        // Fresh facts for every case keep one case's changes out of the next.
        NotificationManager::AwayFacts facts = NothingRuns();
        c.set(facts);
        const Reminders got = NotificationManager::AwayReminders(facts);
        // A differing size ends the test here, before the loop could index past the end of the
        // expected list.
        ASSERT_EQ(got.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].key, c.expected[i].key) << c.name << " #" << i;
            EXPECT_EQ(got[i].seconds, c.expected[i].seconds) << c.name << " #" << i;
        }
    }
}

} // namespace
