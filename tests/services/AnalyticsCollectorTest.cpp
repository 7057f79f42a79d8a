// What analytics reports and how: a launch (the launch counter when loading starts, how long
// loading took, the very first launch), the two back ends' lines in the analytics log with
// their conversions, the best score, the screen on a pause, the session's end and the closing
// flush, the tutorial's own events, a failing back end, the log's rotation, the social
// login's hashed id, and the store's and the heroes' reports once loading has completed.

#include "services/AnalyticsCollector.h"

#include "board/GameOverEventArgs.h"
#include "board/SessionController.h"
#include "engine/Clock.h"
#include "engine/Platform.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "foundation/Application.h"
#include "foundation/Loading.h"
#include "foundation/Storage.h"
#include "heroes/Hero.h"
#include "heroes/HeroServices.h"
#include "missions/MakeLevel.h"
#include "missions/MissionSpecialReward.h"
#include "missions/Missions.h"
#include "missions/UISideMissions.h"
#include "services/AnalyticsLog.h"
#include "services/DevToDevAnalytics.h"
#include "services/SocialManager.h"
#include "services/YandexAnalytics.h"
#include "store/ConsumableExpendedDialog.h"
#include "store/SpecialOffers.h"
#include "store/Store.h"
#include "support/EngineFixture.h"
#include "tutorials/TutorialAnalytics.h"
#include "ui/WindowManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

using Marvolt::Brickmoor::Loading::Loading;
using Services::AnalyticsCollector;

namespace {

class AnalyticsCollectorTest : public testing_support::EngineFixture {
protected:
    // Flattens each report to its name followed by key=value pairs, as in "global_session_start
    // session number=1", where the key itself has a space. A report without parameters and one
    // with an empty set look the same here, so tests that care about the difference look at the
    // report itself.
    static std::vector<std::string> Sent() {
        std::vector<std::string> lines;
        for (const auto& r : AnalyticsCollector::Instance().Sent()) {
            std::string line = r.name;
            for (const auto& [key, value] : r.params)
                line += " " + key + "=" + Services::ToString(value);
            lines.push_back(line);
        }
        return lines;
    }
    // A launch as start-up runs it, loading taking the given seconds.
    void Launch(std::chrono::milliseconds loading) {
        // Called two times on purpose: the second call must add nothing. The count of nine log
        // lines in the quit test would not hold otherwise.
        AnalyticsCollector::Instance().Initialize();
        AnalyticsCollector::Instance().Initialize();
        Loading::OnStarted();
        SessionController::Instance().Data();
        // The loading time is the engine clock's advance between OnStarted and OnComplete, so the
        // test sets it exactly and does not wait.
        engine::Clock::Advance(loading);
        Loading::OnComplete();
    }
    // The analytics log's lines of one back end ("DevToDevAnalytics", "YandexAnalytics",
    // "Attribution"), as JSON.
    static std::vector<nlohmann::ordered_json>
    LogLines(const std::string& backEnd, const std::string& file = Services::AnalyticsLog::FileName) {
        // The ordered kind of JSON keeps the keys as they were written, which lets the tests
        // compare a dump with a literal text.
        std::vector<nlohmann::ordered_json> lines;
        // A file that cannot be opened gives no lines and so an empty result. Callers that take
        // front or back rely on at least one line being there.
        std::ifstream in(std::filesystem::path(engine::Platform::persistentDataPath()) / file);
        for (std::string line; std::getline(in, line);) {
            // Parsing is told not to throw. A broken line becomes a discarded value, which fails
            // the test by name while the remaining lines are still read.
            auto json = nlohmann::ordered_json::parse(line, nullptr, false);
            EXPECT_FALSE(json.is_discarded()) << "not a JSON line: " << line;
            if (!json.is_discarded() && json.value("backend", "") == backEnd)
                lines.push_back(json);
        }
        return lines;
    }
    static nlohmann::ordered_json LastEvent(const std::string& backEnd) {
        auto lines = LogLines(backEnd);
        // Searched from the end, since lines with a "report" key, such as a tutorial step or a
        // flush, can follow the last event.
        for (auto it = lines.rbegin(); it != lines.rend(); ++it)
            if (it->contains("event"))
                return *it;
        // Without an event the result is a null value, which contains no key and so fails the
        // comparisons instead of stopping the test.
        return {};
    }
};

TEST_F(AnalyticsCollectorTest, ALaunchIsCountedWhenLoadingStartsAndTimedWhenItCompletes) {
    // 2346 ms is reported as 2.35 s, rounded to two decimals; the further zeros in the expected
    // text come from turning the number into text.
    Launch(std::chrono::milliseconds(2346));
    EXPECT_EQ(Sent(),
              (std::vector<std::string>{"global_session_start session number=1", "global_firsttime_launch",
                                        "splash_loader_loading duration=2.350000"}));
    const auto& first = AnalyticsCollector::Instance().Sent().front();
    // The flattened text would read the same for any integer kind, so the stored type is checked
    // on its own.
    EXPECT_TRUE(std::holds_alternative<int32_t>(first.params[0].second)) << "the launch counter is an int32";
    EXPECT_FALSE(AnalyticsCollector::Instance().Sent()[1].hasParams) << "the first launch has no parameters";
    EXPECT_EQ(LogLines("DevToDevAnalytics").front().value("report", ""), "Initialize");
    EXPECT_EQ(
        LogLines("YandexAnalytics").front().dump(),
        R"({"backend":"YandexAnalytics","event":"global_session_start","params":{"session number":1}})");

    // The launch's own writes are let through first, then the session is saved and waited for
    // again. A restart before the counter reached the disk would count the second launch as 1.
    ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
    SessionController::Instance().Save();
    ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
    Restart();
    Launch(std::chrono::milliseconds(500));
    EXPECT_EQ(Sent(), (std::vector<std::string>{"global_session_start session number=2",
                                                "splash_loader_loading duration=0.500000"}))
        << "a later launch counts on and is no first launch";
}

TEST_F(AnalyticsCollectorTest, TheFirstBackEndTakesItsKindsOnlyAndTheSecondEveryKindAsItCame) {
    AnalyticsCollector& analytics = AnalyticsCollector::Instance();
    analytics.Initialize();
    // One value of each kind, with both truth values. The 64-bit one is 2 to the power of 40, too
    // large for 32 bits, so a narrowing on the way would show.
    const AnalyticsCollector::Params params{{"text", std::string("a")},
                                            {"int", int32_t{-3}},
                                            {"int64", int64_t{1} << 40},
                                            {"double", 0.25},
                                            {"float", 2.35f},
                                            {"bool", true},
                                            {"off", false},
                                            {"uint64", uint64_t{1001}},
                                            {"uint32", uint32_t{7}},
                                            {"null", std::monostate{}}};
    analytics.SendCustomEvent("kinds", &params);
    // The unsigned numbers and the null are left out here and truth values become the words True
    // and False. The float is widened to a double, so 2.35 shows as 2.3499999046325684.
    EXPECT_EQ(
        LastEvent("DevToDevAnalytics").dump(),
        R"({"backend":"DevToDevAnalytics","event":"kinds","params":{"text":"a","int":-3,)"
        R"("int64":1099511627776,"double":0.25,"float":2.3499999046325684,"bool":"True","off":"False"}})");
    // The second back end gets all ten values: the float stays 2.35, truth values stay truth
    // values and null is written as null.
    EXPECT_EQ(LastEvent("YandexAnalytics").dump(),
              R"({"backend":"YandexAnalytics","event":"kinds","params":{"text":"a","int":-3,)"
              R"("int64":1099511627776,"double":0.25,"float":2.35,"bool":true,"off":false,"uint64":1001,)"
              R"("uint32":7,"null":null}})");

    // A null pointer and an empty set are different things: the first leaves "params" out of the
    // line, the second writes it as {}.
    analytics.SendCustomEvent("none", nullptr);
    EXPECT_FALSE(LastEvent("DevToDevAnalytics").contains("params")) << "no parameters, no set";
    analytics.GlobalAdsInterstitialShown();
    EXPECT_EQ(LastEvent("YandexAnalytics").dump(),
              R"({"backend":"YandexAnalytics","event":"global_ads_interstitial","params":{}})")
        << "the interstitial's report goes with an empty dictionary";
}

TEST_F(AnalyticsCollectorTest, ANewBestScoreIsReportedAndKeptOnlyWhenAboveTheBest) {
    AnalyticsCollector& analytics = AnalyticsCollector::Instance();
    // Sets the mark both cases are measured against: 1000 equals it and is no new best, 1001 is
    // above it by one.
    analytics.Data().BestScore = 1000;
    struct Case {
        uint64_t score;
        std::vector<std::string> sent;
        float best;
    };
    // The cases build on each other. The second expects a last best of 1000, which holds only if
    // the first left the record alone.
    const Case cases[] = {
        {1000, {"game_restart_success current max level=12 steps=40 score=1000"}, 1000},
        {1001,
         {"game_restart_success current max level=12 steps=40 score=1001",
          "new_best_score last best score=1000 new best score=1001"},
         1001},
    };
    for (const Case& c : cases) {
        // Reports pile up over the cases, so the count beforehand marks where this case's own
        // begin.
        const size_t before = analytics.Sent().size();
        GameOverEventArgs args;
        args.Scores = c.score;
        args.MaxLevel = 12;
        args.Steps = 40;
        analytics.Board_GameFinished(args);
        const auto all = Sent();
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(before), all.end()), c.sent)
            << "score " << c.score;
        EXPECT_EQ(analytics.Data().BestScore, c.best) << "score " << c.score;
    }
    // The test never saves by itself, so the end of the game must have started the write that is
    // waited for here.
    ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
    Restart();
    EXPECT_EQ(AnalyticsCollector::Instance().Data().BestScore, 1001) << "the new best is saved";
}

TEST_F(AnalyticsCollectorTest, QuitEndsTheSessionAndClosesThroughTheFlushUnheardLocally) {
    Launch(std::chrono::milliseconds(100));
    std::vector<std::string> heard;
    // Added after the launch, so the list starts with the quit's own events.
    const auto listener = AnalyticsCollector::NewAnalyticsCreated().Add(
        [&heard](const std::string& name, const AnalyticsCollector::Params&) { heard.push_back(name); });
    // 25 h 3 min is one day and 01:03, and only the 01:03 is to appear in the report.
    engine::Clock::Advance(std::chrono::hours(25) + std::chrono::minutes(3));
    auto* app = Marvolt::Brickmoor::App::Application::Instance();
    ASSERT_NE(app, nullptr);
    app->Quit.SafeInvoke();
    // The signal is static and the listener refers to a local list, so it has to be removed before
    // that list goes out of scope.
    AnalyticsCollector::NewAnalyticsCreated().Remove(listener);

    const auto all = Sent();
    ASSERT_GE(all.size(), 2u);
    // Finding the text at position 0 means the line starts with it. The end of the line is left
    // open, because it holds a soft count that this test does not fix.
    EXPECT_EQ(all[all.size() - 2].rfind("global_session_finish session duration=01:03 soft count=", 0), 0u)
        << all[all.size() - 2] << ": 25 h 3 min shows the hours within the day; no board, no score count";
    EXPECT_EQ(all.back(), "global_app_closed reason=IDK screen=Gameplay popup=empty");
    EXPECT_EQ(heard, std::vector<std::string>{"global_session_finish"})
        << "the closing event is not announced";
    std::vector<std::string> last;
    for (const char* backEnd : {"DevToDevAnalytics", "YandexAnalytics"}) {
        auto lines = LogLines(backEnd);
        ASSERT_GE(lines.size(), 2u) << backEnd;
        // The flush must be the very last line and the closing event the one before it. The empty
        // defaults turn a line of the wrong kind into a mismatch and not an exception.
        last.push_back(lines[lines.size() - 2].value("event", "") + " " + lines.back().value("report", ""));
    }
    EXPECT_EQ(last, (std::vector<std::string>{"global_app_closed SendBufferedEvents",
                                              "global_app_closed SendEventsBuffer"}))
        << "both services' buffers are sent right after the closing event, and only then";
    // The list holds only if the second Initialize in Launch writes no line of its own.
    EXPECT_EQ(LogLines("DevToDevAnalytics").size(), 9u)
        << "Initialize, StartSession, three events, EndSession, the session finish, the closing event and "
           "its flush: "
        << LogLines("DevToDevAnalytics").size() << " lines";
}

TEST_F(AnalyticsCollectorTest, CoinsAndCrystalsSpentNameWhatTheyPaidFor) {
    Launch(std::chrono::milliseconds(100));
    Store& store = Store::Instance();
    // Stocks both currencies first, so that the two spends below can succeed.
    store.BuyCoins(500, "test", true, AccrualType::Earned);
    store.BuyCrystal(20, "test", AccrualType::Earned);
    ASSERT_TRUE(store.UseCoins(300, "buyChange 1"));
    ASSERT_TRUE(store.UseCrystals(10, "X2GameOverRes"));
    ASSERT_FALSE(store.UseCoins(1000, "too dear"));
    const auto all = Sent();
    // The last two reports are taken, so whatever the launch and the purchases sent stays out of
    // the way. A report for the refused spend would push the first one out and fail the
    // comparison.
    EXPECT_EQ(std::vector<std::string>(all.end() - 2, all.end()),
              (std::vector<std::string>{"soft_spent itemType=buyChange 1 cost=300",
                                        "hard_spent itemType=X2GameOverRes cost=10"}))
        << "a spend that did not happen is not reported";
}

TEST_F(AnalyticsCollectorTest, APauseNamesTheWindowAndPopupOnTopOrEmpty) {
    Launch(std::chrono::milliseconds(100));
    auto* app = Marvolt::Brickmoor::App::Application::Instance();
    ASSERT_NE(app, nullptr);
    // The same signal serves both directions: true on leaving gives status=True, false on return
    // gives status=False.
    app->Paused.SafeInvoke(true);
    app->Paused.SafeInvoke(false);
    const auto all = Sent();
    EXPECT_EQ(std::vector<std::string>(all.end() - 2, all.end()),
              (std::vector<std::string>{"global_app_minimized status=True screen=Gameplay popup=empty",
                                        "global_app_minimized status=False screen=Gameplay popup=empty"}));
}

TEST_F(AnalyticsCollectorTest, TheTutorialsWindowEventsFollowThePermanentOnesUntilTheTutorialEnds) {
    Launch(std::chrono::milliseconds(100));
    AnalyticsCollector& analytics = AnalyticsCollector::Instance();
    ASSERT_TRUE(analytics.ListensToTheTutorial()) << "a first launch is in the tutorial";
    // Opens two windows and returns only the reports they caused. The first has a report of its
    // own at all times; the second is known only to the tutorial's catch-all event.
    auto opened = [&] {
        const size_t before = analytics.Sent().size();
        WindowManager::OnOpenWindow().SafeInvoke(WindowID::TournamentCurrentInfo);
        WindowManager::OnOpenWindow().SafeInvoke(WindowID::Languages);
        const auto all = Sent();
        return std::vector<std::string>(all.begin() + static_cast<long>(before), all.end());
    };
    // The permanent report comes before the tutorial's for the same window, and the window without
    // a tutorial event of its own is reported by name.
    EXPECT_EQ(opened(), (std::vector<std::string>{"tournament_shown", "onboarding_tournam_shown",
                                                  "onboarding_notSpectatedWindowOpened window=Languages"}));
    analytics.TutorialFinish();
    EXPECT_FALSE(analytics.ListensToTheTutorial());
    EXPECT_EQ(Sent().back(), "onboarding_tutorial_finish");
    // The end of the tutorial goes to the first back end as step -2, next to the -1 for its start
    // and the page number for a page.
    EXPECT_EQ(LogLines("DevToDevAnalytics").back().dump(),
              R"({"backend":"DevToDevAnalytics","report":"TutorialStep","step":-2})");
    // The same two windows now give one report, which shows that the tutorial's listeners are gone
    // while the permanent one stays.
    EXPECT_EQ(opened(), std::vector<std::string>{"tournament_shown"}) << "after the tutorial, only the first";
}

TEST_F(AnalyticsCollectorTest, TheTutorialsReportsReachTheCollectorFromTheSplashOn) {
    using Marvolt::Brickmoor::Tutorials::TutorialAnalytics;
    AnalyticsCollector::Instance().Initialize(); // the splash: loading has not started
    // Neither OnStarted nor OnComplete has run, so these listeners must have been added by
    // Initialize.
    TutorialAnalytics::TutorialStarted().SafeInvoke();
    TutorialAnalytics::PageContinued(2);
    const auto all = Sent();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0], "onboarding_tutorial_start");
    EXPECT_EQ(all[1], "onboarding_tutorial_step step_number=2");
    // Only the start is compared, because the line ends with a time that the test does not fix.
    // Continuing a page gives two reports, the step and this one.
    EXPECT_EQ(all[2].rfind("tutorial_analytics_with_time type=TutorialContinueClicked2 time=", 0), 0u)
        << all[2];
    std::vector<int> steps;
    for (const auto& line : LogLines("DevToDevAnalytics"))
        if (line.value("report", "") == "TutorialStep")
            steps.push_back(line.value("step", 0));
    EXPECT_EQ(steps, (std::vector<int>{-1, 2})) << "the start and the step go to the first back end too";
}

// A first back end that fails on every event.
class FailingBackEnd : public Services::DevToDevAnalytics {
public:
    using DevToDevAnalytics::DevToDevAnalytics;
    // Only events fail; the other calls, such as Initialize, are inherited and work as usual.
    void SendCustomEvent(const std::string&, const Services::AnalyticsParams*) override {
        throw std::runtime_error("the service is down");
    }
};

TEST_F(AnalyticsCollectorTest, AFailingBackEndIsOneErrorLineAndTheReportGoesOn) {
    AnalyticsCollector& analytics = AnalyticsCollector::Instance();
    // Put in place before Initialize, so the failing back end is the one that gets initialized.
    // Both write to the collector's own log, where LastEvent looks.
    analytics.SetBackEnds(std::make_unique<FailingBackEnd>(analytics.Log()),
                          std::make_unique<Services::YandexAnalytics>(analytics.Log()));
    analytics.Initialize();
    int heard = 0;
    const auto listener = AnalyticsCollector::NewAnalyticsCreated().Add(
        [&heard](const std::string&, const AnalyticsCollector::Params&) { ++heard; });
    // The exception must stop at the collector, since the player's press on retry is what raised
    // the report.
    EXPECT_NO_THROW(analytics.GameOverPopupRetryClicked());
    AnalyticsCollector::NewAnalyticsCreated().Remove(listener);
    // The line names the back end, the event and the exception's text, and it must come just once.
    EXPECT_EQ(logs->Count(engine::LogLevel::Error,
                          "Analytics: DevToDevAnalytics failed on gmover_retry_pressed: "
                          "the service is down"),
              1);
    EXPECT_EQ(LastEvent("YandexAnalytics").value("event", ""), "gmover_retry_pressed")
        << "the second still hears";
    EXPECT_EQ(heard, 1) << "and the local listeners";
}

TEST_F(AnalyticsCollectorTest, TheLogKeepsOneOlderFileWhenItReachesOneMebibyte) {
    Services::AnalyticsLog log;
    const std::string filler(1000, 'x');
    int written = 0;
    const auto older = std::filesystem::path(engine::Platform::persistentDataPath()) / "analytics.log.1";
    // Each line is a little over 1000 bytes, so about a thousand of them fill one mebibyte. The
    // limit of 5000 ends the loop if the log never rotates, and the assertion after it then fails.
    while (!std::filesystem::exists(older) && written < 5000) {
        log.Write({{"n", written}, {"filler", filler}});
        ++written;
    }
    ASSERT_TRUE(std::filesystem::exists(older)) << "no rotation after " << written << " lines";
    // The old file must not exceed the limit, yet it must be nearly full. A line is shorter than
    // 1100 bytes, so a larger gap would mean that the log rotated too early.
    EXPECT_LE(std::filesystem::file_size(older), Services::AnalyticsLog::MaxBytes);
    EXPECT_GT(std::filesystem::file_size(older), Services::AnalyticsLog::MaxBytes - 1100);
    // Called for its check that each line is valid JSON; the lines it returns are not needed.
    const auto newer = LogLines("", "analytics.log");
    (void)newer;
    std::ifstream current(std::filesystem::path(engine::Platform::persistentDataPath()) / "analytics.log");
    std::string line;
    ASSERT_TRUE(std::getline(current, line));
    // The counter is raised after each write, so the line that caused the rotation carries written
    // - 1.
    EXPECT_EQ(nlohmann::json::parse(line)["n"], written - 1)
        << "the new file starts with the line that overflowed";
    // A second rotation replaces the older file: never more than two.
    for (int i = 0; i < written; ++i)
        log.Write({{"n", written + i}, {"filler", filler}});
    // As many lines again, on top of the one already in the new file, are enough to overflow it a
    // second time.
    int files = 0;
    // Counts by the start of the name, so a further numbered file would be found as well and make
    // it 3.
    for (const auto& entry : std::filesystem::directory_iterator(engine::Platform::persistentDataPath()))
        files += entry.path().filename().string().rfind("analytics.log", 0) == 0;
    EXPECT_EQ(files, 2);
}

TEST_F(AnalyticsCollectorTest, ALogThatCannotBeWrittenWarnsOnceAndPlayGoesOn) {
    // The folder in this path does not exist, so the file cannot be opened.
    Services::AnalyticsLog log(
        (std::filesystem::path(engine::Platform::persistentDataPath()) / "no-folder" / "a.log").string());
    log.Write({{"a", 1}});
    // The second failure must stay silent, or a log that cannot be written would add a warning for
    // each event.
    log.Write({{"a", 2}});
    EXPECT_EQ(logs->Count(engine::LogLevel::Warning, "The analytics log cannot be written"), 1);
}

TEST_F(AnalyticsCollectorTest, TheSocialLoginSendsOnlyASaltedHashOfTheId) {
    Services::UserInfoModel profile;
    // Both ids hold the same digits, so a leak of either one is caught by the same search below.
    profile.openid = "1234567890";
    profile.nickname = "Player";
    profile.city = "Town";
    profile.country = "Land";
    profile.sex = 1;
    profile.unionid = "1234567890";
    AnalyticsCollector::Instance().Initialize();
    AnalyticsCollector::Instance().OnWeChatLoginSuccess(profile);
    const auto& sent = AnalyticsCollector::Instance().Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].name, "tournament_wechat_login_success");
    // The profile has six fields filled, but the report may carry one value only, and that one
    // hashed.
    ASSERT_EQ(sent[0].params.size(), 1u) << "only the id";
    EXPECT_EQ(sent[0].params[0].first, "id");
    const std::string hashed = Services::ToString(sent[0].params[0].second);
    EXPECT_EQ(hashed.size(), 64u);
    // A hash of the right length could still have the id inside it, so that is ruled out
    // separately.
    EXPECT_EQ(hashed.find(profile.openid), std::string::npos);
    EXPECT_EQ(sent[1].name, "z3fy8g") << "then the social-login attribution event";
    // The whole logged line is searched and not only its parameters, so a personal detail under
    // any key would be found.
    const std::string line = LastEvent("YandexAnalytics").dump();
    for (const char* detail : {"1234567890", "Player", "Town", "Land"})
        EXPECT_EQ(line.find(detail), std::string::npos) << detail << " left the device: " << line;

    // The same hash after a restart shows that the salt is kept and not drawn anew for each run.
    Restart();
    EXPECT_EQ(AnalyticsCollector::HashedUserId(profile.openid), hashed) << "the same over a relaunch";
    // A wipe takes effect at a later start, whose random source is seeded anew.
    engine::PlayerPrefs::DeleteAll();
    // With the random source at the same seed, the new salt could come out like the old one and
    // the hashes would match by accident.
    engine::Random::InitState(20261230);
    EXPECT_NE(AnalyticsCollector::HashedUserId(profile.openid), hashed) << "a wipe draws a new salt";
}

TEST_F(AnalyticsCollectorTest, TheMembershipOfferShownNamesItsReasonAndWindow) {
    // Called without Initialize: the report is recorded all the same.
    AnalyticsCollector::Instance().OnSubscriptionWindowShowed("special_offer", WindowID::MembershipPropose);
    EXPECT_EQ(Sent(),
              std::vector<std::string>{"sub_view_shown reason=special_offer window=MembershipPropose"});
}

} // namespace

TEST_F(AnalyticsCollectorTest, TheMissionsEventsAreReportedOnceLoadingHasCompleted) {
    using MissionsController = ::Missions::Missions;
    ::Missions::MakeLevel mission(15, ::Missions::Difficulty::Hard);
    ::Missions::MissionSpecialReward reward(ChestType::Envelope);
    // Raises each signal in a fixed order and returns only the reports that followed, so it can be
    // run before and after loading and compared.
    auto raiseAll = [&] {
        const size_t before = AnalyticsCollector::Instance().Sent().size();
        MissionsController::Granted().SafeInvoke(&mission);
        // A grant without a mission is allowed and must give the bare event, with no difficulty
        // and no type.
        MissionsController::Granted().SafeInvoke(nullptr);
        MissionsController::Completed().SafeInvoke(mission);
        UISideMissions::Claimed().SafeInvoke(mission, 2);
        // The signals count chests from 0 and the reports from 1, so 0 is expected as index=1 and
        // the next line's 1 as index=2.
        MissionsController::SpecialRewardAvailable().SafeInvoke(0, reward);
        MissionsController::SpecialRewardClaimed().SafeInvoke(1, reward);
        const auto all = Sent();
        return std::vector<std::string>(all.begin() + static_cast<long>(before), all.end());
    };
    // Initialize alone does not subscribe to these signals. Raising them now must therefore add
    // nothing, and only the Launch below, which completes loading, makes them heard.
    AnalyticsCollector::Instance().Initialize();
    EXPECT_TRUE(raiseAll().empty()) << "nothing is heard before loading completes";
    Launch(std::chrono::milliseconds(100));
    // The description is asked of the mission itself, so a change in its wording does not break
    // this test.
    const std::string type = "type=" + mission.TechDescription();
    EXPECT_EQ(raiseAll(), (std::vector<std::string>{
                              "mission_mission_granted difficulty=Hard " + type, "mission_mission_granted",
                              "mission_mission_finished difficulty=Hard " + type,
                              "mission_mission_reward_collected difficulty=Hard " + type,
                              "mission_free_chest_available index=1 type=Envelope",
                              "mission_free_chest_collected index=2 type=Envelope"}));
}

TEST_F(AnalyticsCollectorTest, TheStoresAndTheHeroesReportsAreHeardOnceLoadingHasCompleted) {
    using Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem::SpecialOfferPriceType;
    using Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem::SpecialOffers;
    auto raiseAll = [] {
        const size_t before = AnalyticsCollector::Instance().Sent().size();
        Store::AnalyticsShuffleGained().SafeInvoke(2, "Chest");
        Store::AnalyticsProductBought().SafeInvoke("shuffle", 3, 900, "soft");
        // Offer 1 is reported as specoffer2, the crystals as the hard currency, and 65 seconds as
        // 00:01, in whole minutes.
        SpecialOffers::ClaimedAnalytics().SafeInvoke(1, 30, SpecialOfferPriceType::Crystals, 65.0f);
        ConsumableExpendedDialog::CancelClicked().SafeInvoke("hand");
        // This one signal gives two reports, the upgrade and a progress report, so six signals
        // make seven reports.
        Hero::Upgraded().SafeInvoke(HeroId::Hero03);
        HeroServices::AddCard().SafeInvoke(HeroId::Hero02, 4);
        const auto all = Sent();
        return std::vector<std::string>(all.begin() + static_cast<long>(before), all.end());
    };
    AnalyticsCollector::Instance().Initialize();
    EXPECT_TRUE(raiseAll().empty()) << "nothing is heard before loading completes";
    Launch(std::chrono::milliseconds(100));
    const auto heard = raiseAll();
    // The store and the heroes subscribe them through the answers they install.
    ASSERT_EQ(heard.size(), 7u);
    EXPECT_EQ(
        std::vector<std::string>(heard.begin(), heard.begin() + 5),
        (std::vector<std::string>{
            "shuffle_gained reason of gain=Chest value=2",
            "global_item_purchased item name=shuffle count=3 cost=900 currency=soft",
            "global_spoff_purchased item name=specoffer2 cost=30 currency=hard time to end=00:01",
            "gmpage_bonus_popup_canceled type=hand", "hero_upgraded name=Hero03 upgrade_lvl=0 cost=0"}));
    // Only part of this report is compared, its character and level, so the check does not hang on
    // the event's name or on its other values.
    EXPECT_NE(heard[5].find(" character=Hero03 cha_level=1"), std::string::npos)
        << "the upgrade's progress report, by its token: " << heard[5];
    EXPECT_EQ(heard[6], "card_collected name=Hero02 count=4");
}
