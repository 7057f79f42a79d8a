/*
 * Drives the network clock through whole fetches from an in-process test server, with a frozen
 * device clock beside it. A test points the time endpoint at its server, starts a check, waits
 * until the result is queued for the main thread and steps a frame to have it delivered to the
 * listeners. Clock, settings and listeners are shared static state, so tests that fetch in several
 * cases restart the engine before each case. Further tests cover the date parser, the connectivity
 * handlers in Application and the reading of the network settings.
 */
#include "foundation/TimeManager.h"
#include "foundation/Application.h"
#include "foundation/GlobalTimer.h"
#include "foundation/HttpSettings.h"
#include "foundation/MainThreadHelper.h"
#include "foundation/NetworkTestServer.h"
#include "support/EngineFixture.h"

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/Resources.h"

#include <cstdlib>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

using engine::LogLevel;
using Marvolt::GlobalTimer;
using Marvolt::HttpSettings;
using Marvolt::MainThreadHelper;
using Marvolt::TimeManager;
using Marvolt::Brickmoor::App::Application;
using network_test::Answer;
using network_test::Reply;
using network_test::TestServer;
using namespace std::chrono;
using namespace std::chrono_literals;

namespace {

using DateTime = TimeManager::DateTime;

// The calendar day becomes a DateTime before the time of day is added, so the sum keeps the
// resolution of DateTime.
DateTime Utc(int y, unsigned mo, unsigned d, int h, int mi, int s) {
    return DateTime(sys_days(year_month_day{year(y), month(mo), day(d)})) + hours(h) + minutes(mi) +
           seconds(s);
}

// Writes a time as "2026-03-01 09:00:00", so that a failed comparison prints something readable.
// Fractions of a second are dropped, and two times within the same second give the same text.
std::string Text(DateTime t) {
    auto secs = floor<seconds>(t);
    // Flooring, unlike a plain cast, also finds the right day for times before 1970, where the
    // count is negative.
    auto day = floor<days>(secs);
    year_month_day ymd(day);
    hh_mm_ss hms(secs - day);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u %02lld:%02lld:%02lld", int(ymd.year()),
                  unsigned(ymd.month()), unsigned(ymd.day()), static_cast<long long>(hms.hours().count()),
                  static_cast<long long>(hms.minutes().count()),
                  static_cast<long long>(hms.seconds().count()));
    return buffer;
}

// The HTTP date of a UTC time, written by the C library.
std::string HttpText(DateTime t) {
    // The type is spelled in full because the variable declared on this line already hides the
    // shorter name seconds.
    const std::time_t seconds = system_clock::to_time_t(floor<std::chrono::seconds>(t));
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[40];
    // The names of day and month come out in English in the C locale. The text has 29 characters,
    // so 40 leave room for the closing null.
    std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &utc);
    return text;
}

const char* ServerDate = "Sun, 01 Mar 2026 09:00:00 GMT"; // an hour before the frozen device clock

// Counts completed and failed fetches through listeners of its own. Because its completion
// listener stays subscribed, the tests expect a listener count of 1, not 0, once everything else
// has unsubscribed.
class TimeManagerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Prepare();
    }

    // What start-up does before the network clock is used; again after every Restart.
    void Prepare() {
        MainThreadHelper::Instance()->Init();
        GlobalTimer::Start();
        // The frozen day of the tests lies before the earliest plausible day of the game.
        TimeManager::SetEarliestPlausibleDate(Utc(2026, 1, 1, 0, 0, 0));
        // Tests that loop over cases call this several times on one fixture object, so the counts
        // start again from zero along with the new listeners.
        completes = failures = 0;
        TimeManager::LoadTimeComplete().Add([this] { ++completes; });
        TimeManager::LoadTimeFailure().Add([this] { ++failures; });
    }

    // The time-outs are only a safety net for a server that answers: a busy machine can take
    // seconds over the handshake, and a fetch cut short there would fail a test that means
    // to succeed. The time-out test passes its own short bound.
    void UseServer(const TestServer& server, int totalTimeoutMs = 20000) {
        // A reference to the shared endpoint: the writes below take effect for the next fetch.
        // After a Restart the settings are read anew, so this has to be called again.
        auto& endpoint = HttpSettings::TimeServer();
        endpoint.url = server.Url();
        endpoint.caFile = network_test::DataFile("ca.pem");
        // The connection may not be given more time than the whole fetch: the default of 20000
        // gives 10000 here, a total of 800 gives 800.
        endpoint.connectTimeoutMs = std::min(10000, totalTimeoutMs);
        endpoint.totalTimeoutMs = totalTimeoutMs;
    }

    // Waits for the running fetch to hand its result to the main thread, then runs the frame
    // that delivers it. The wait ends on that hand-over; its bound is only a safety net.
    void FinishFetch() {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(MainThreadHelper::WaitForActions(30s)) << "the fetch did not end";
        // The mark of a running fetch has to be cleared before the result is queued. A listener
        // that starts another check during the step below would otherwise be turned away as a
        // second check.
        EXPECT_FALSE(TimeManager::CheckInProgress()) << "a result while the fetch still runs";
        // Listeners run inside this frame, so the counts of completes and failures change here and
        // not earlier.
        Step();
    }

    void Fetch() {
        TimeManager::CheckDateTimeDistinction();
        FinishFetch();
    }

    int completes = 0;
    int failures = 0;
};

// Answer takes raw header lines, so the line has to bring its own CRLF.
Reply WithDate(const std::string& date) { return Answer(200, "Date: " + date + "\r\n"); }

} // namespace

// Accepts just the fixed-width form of an HTTP date. Other spellings, a blank at either end, a
// missing leading zero and a weekday that does not match the date are all turned down.
TEST_F(TimeManagerTest, HttpDatesAreReadExactly) {
    struct Case {
        const char* text;
        bool valid;
        DateTime utc;
    };
    // 31 Nov 1994 carries the weekday of 1 December, the day it would roll over to, so the weekday
    // alone would not give it away. The dates of 2262 and 9999 are well formed with their right
    // weekdays and fail only by their range: a signed 64-bit count of nanoseconds from 1970 ends
    // on 11 April 2262.
    const Case cases[] = {
        {"Tue, 15 Nov 1994 08:12:31 GMT", true, Utc(1994, 11, 15, 8, 12, 31)},
        {"Thu, 29 Feb 2024 23:59:59 GMT", true, Utc(2024, 2, 29, 23, 59, 59)},
        {"Tue, 15 Nov 1994 08:12:31 UTC", false, {}},
        {"Wed, 15 Nov 1994 08:12:31 GMT", false, {}}, // the wrong day of the week
        {"Tue, 5 Nov 1994 08:12:31 GMT", false, {}},
        {"Tuesday, 15-Nov-94 08:12:31 GMT", false, {}},
        {"Tue Nov 15 08:12:31 1994", false, {}},
        {"Fri, 29 Feb 2023 08:12:31 GMT", false, {}},
        {"Tue, 15 Nov 1994 24:12:31 GMT", false, {}},
        {"tue, 15 nov 1994 08:12:31 GMT", false, {}},
        {"Thu, 31 Nov 1994 08:12:31 GMT", false, {}}, // November has 30 days
        {"Tue, 15 Nov 1994 08:12:60 GMT", false, {}},
        {"Tue, 15 Nov 1994 08:12:31 +0000", false, {}},
        {"Tue, 15 Nov 1994 08:12:31 GMT ", false, {}},
        {" Tue, 15 Nov 1994 08:12:31 GMT", false, {}},
        {"Tue, 15 Nov 1994 8:12:31 GMT", false, {}},
        {"Tue, 15 Nov 94 08:12:31 GMT", false, {}},
        {"Thu, 01 Jan 1970 00:00:00 GMT", true, Utc(1970, 1, 1, 0, 0, 0)},
        {"Fri, 01 Jan 2100 00:00:00 GMT", true, Utc(2100, 1, 1, 0, 0, 0)},
        {"Sun, 01 Mar 2026 09:00:00 GMT", true, Utc(2026, 3, 1, 9, 0, 0)},
        {"Sat, 12 Apr 2262 00:00:00 GMT", false, {}}, // beyond what a DateTime holds
        {"Fri, 31 Dec 9999 23:59:59 GMT", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        auto parsed = TimeManager::ParseHttpDate(c.text);
        // An ASSERT, because the text comparison below reads the value and must not be reached
        // with an empty optional.
        ASSERT_EQ(parsed.has_value(), c.valid) << "'" << c.text << "'";
        if (c.valid) {
            EXPECT_EQ(Text(*parsed), Text(c.utc)) << "'" << c.text << "'";
        }
    }
}

TEST_F(TimeManagerTest, ADateOf1994OnADeviceTwoHoursEastShowsTenTwelveLocal) {
    TestServer server("server", [](const std::string&) { return WithDate("Tue, 15 Nov 1994 08:12:31 GMT"); });
    UseServer(server);
    // The fixture's bound of 1 January 2026 would turn the answer of 1994 down, so it is lowered
    // before the fetch.
    TimeManager::SetEarliestPlausibleDate(Utc(1990, 1, 1, 0, 0, 0));
    // Only ToLocal may apply the offset: 08:12:31 stays the stored time, and plus two hours it
    // reads 10:12:31.
    engine::Clock::SetLocalOffset(2h);
    Fetch();
    ASSERT_EQ(completes, 1);
    EXPECT_EQ(Text(TimeManager::Time()), "1994-11-15 08:12:31") << "kept in UTC";
    EXPECT_EQ(Text(TimeManager::ToLocal(TimeManager::Time())), "1994-11-15 10:12:31");
}

// A failed fetch has to leave no trace but one log entry and one failure call: the time stays
// unknown, the device clock goes on answering and no extra listener remains.
TEST_F(TimeManagerTest, AnAnswerWithoutAPlausibleDateIsAFailedFetch) {
    struct Case {
        const char* name;
        Reply reply;
        const char* logged; // empty: the fetch succeeds
    };
    // The latest date does not move with the fixture's earliest one: fifty years after 1 January
    // 2026 would be 1 January 2076, but the log names 28 December 2076. The date of 9999 does not
    // fit a DateTime, yet it has to be reported as too late and not as a malformed date.
    const Case cases[] = {
        {"a good date", WithDate(ServerDate), ""},
        {"the header name in lower case", Answer(200, std::string("date: ") + ServerDate + "\r\n"), ""},
        {"no Date header", Answer(200, ""), "Network time fetch failed: the answer has no Date header"},
        {"a date in another form", WithDate("Sun, 01 Mar 2026 09:00:00 UTC"), "is not an HTTP date"},
        {"a date before the earliest plausible one", WithDate("Tue, 15 Nov 1994 08:12:31 GMT"),
         "\"Tue, 15 Nov 1994 08:12:31 GMT\" is before the earliest plausible date Thu, 01 Jan 2026 00:00:00 "
         "GMT"},
        {"a date in 2200", WithDate("Wed, 01 Jan 2200 00:00:00 GMT"),
         "\"Wed, 01 Jan 2200 00:00:00 GMT\" is after the latest plausible date Mon, 28 Dec 2076 00:00:00 "
         "GMT"},
        {"the last day of 9999", WithDate("Fri, 31 Dec 9999 23:59:59 GMT"),
         "\"Fri, 31 Dec 9999 23:59:59 GMT\" is after the latest plausible date"},
        {"an error status", Answer(503, std::string("Date: ") + ServerDate + "\r\n"),
         "Network time fetch failed: status 503"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives the case a clock without a known time, so that a success in an earlier case cannot
        // hide a failure in this one.
        Restart();
        Prepare();
        TestServer server("server", [&](const std::string&) { return c.reply; });
        UseServer(server);
        // Read before the fetch, for the comparison in the success branch: the device says 10:00
        // and the server 09:00, so a result below this value can only come from the network.
        const DateTime device = engine::Clock::UtcNow();
        Fetch();
        EXPECT_FALSE(TimeManager::CheckInProgress()) << c.name;
        if (*c.logged) {
            EXPECT_EQ(failures, 1) << c.name;
            EXPECT_EQ(completes, 0) << c.name;
            EXPECT_EQ(logs->Count(LogLevel::Info, c.logged), 1) << c.name;
            EXPECT_FALSE(TimeManager::IsTimeKnown()) << c.name;
            // Both sides are read within the same frame, so exact equality can be asked for.
            EXPECT_EQ(TimeManager::GetCurrentDateTime(), engine::Clock::UtcNow())
                << c.name << ": the device clock";
            EXPECT_EQ(TimeManager::LoadTimeComplete().Count(), 1u)
                << c.name << ": no completion handler left behind";
        } else {
            EXPECT_EQ(failures, 0) << c.name;
            EXPECT_EQ(completes, 1) << c.name;
            EXPECT_EQ(Text(TimeManager::Time()), "2026-03-01 09:00:00") << c.name;
            EXPECT_LT(TimeManager::GetCurrentDateTime(), device)
                << c.name << ": the network's time, not the device's";
        }
    }
}

// A date counts only when it comes over HTTPS from a server whose certificate names the right host
// and leads to a trusted authority. In all cases the server would answer with a good date, so it
// is the connection that makes the fetch fail.
TEST_F(TimeManagerTest, OnlyAVerifiedHttpsServerIsBelieved) {
    struct Case {
        const char* name;
        const char* certificate; // empty: plain HTTP
        bool trustTestAuthority;
        int connections; // the client gives up at the handshake or does not connect at all
    };
    // With a bad certificate the client connects once and breaks off in the handshake, before any
    // request is sent. A plain HTTP address is refused before a connection is opened, hence 0.
    const Case cases[] = {
        {"a certificate no trusted authority signed", "untrusted", true, 1},
        {"a certificate for another host", "wronghost", true, 1},
        {"the test server without trusting its authority", "server", false, 1},
        {"plain HTTP", "", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Prepare();
        TestServer server(c.certificate, [](const std::string&) { return WithDate(ServerDate); });
        UseServer(server);
        if (!c.trustTestAuthority) {
            // Has to follow UseServer, which sets the matching authority file.
            HttpSettings::TimeServer().caFile = network_test::DataFile("untrusted.pem");
        }
        Fetch();
        EXPECT_EQ(failures, 1) << c.name;
        EXPECT_FALSE(TimeManager::IsTimeKnown()) << c.name;
        EXPECT_EQ(server.RequestCount(), 0) << c.name;
        EXPECT_EQ(server.ConnectionCount(), c.connections) << c.name;
        EXPECT_TRUE(logs->Has(LogLevel::Info, "Network time fetch failed")) << c.name;
    }
}

// While a fetch runs, a further check does nothing, whether it comes straight from TimeManager or
// through Application. One connection, one request and one result have to be left at the end.
TEST_F(TimeManagerTest, ASecondCheckDuringAFetchMakesNoRequest) {
    TestServer server("server", [](const std::string&) {
        Reply r = WithDate(ServerDate);
        // The server keeps its answer back until Release, so the first fetch is certain to be
        // running during the checks below.
        r.holdUntilReleased = true;
        return r;
    });
    UseServer(server);
    TimeManager::CheckDateTimeDistinction();
    // From here on the request has reached the server, and the counts below no longer depend on
    // how fast the fetch thread got going.
    ASSERT_TRUE(server.WaitForRequests(1));
    EXPECT_TRUE(TimeManager::CheckInProgress());
    TimeManager::CheckDateTimeDistinction();
    // The time is not known yet, so this returns false. It would start a fetch of its own if none
    // were running.
    EXPECT_FALSE(Application::CheckInternetConnection());
    EXPECT_TRUE(TimeManager::CheckInProgress());
    EXPECT_EQ(MainThreadHelper::PendingCount(), 0u) << "no result before the answer";
    EXPECT_EQ(server.ConnectionCount(), 1);
    server.Release();
    FinishFetch();
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(failures, 0);
    EXPECT_FALSE(TimeManager::CheckInProgress()) << "no second fetch is under way";
    EXPECT_EQ(MainThreadHelper::PendingCount(), 0u) << "no second result";
    EXPECT_EQ(server.RequestCount(), 1);
}

TEST_F(TimeManagerTest, AServerThatNeverAnswersFailsWithinTheTimeOutAndClearsTheMark) {
    int requests = 0;
    TestServer server("server", [&](const std::string&) {
        // The first request is left hanging and later ones get a date. The counter is raised here,
        // so the next line already compares the new value.
        Reply r = ++requests == 1 ? Reply{} : WithDate(ServerDate);
        r.hang = requests == 1;
        return r;
    });
    // 800 ms bound both the connection and the whole fetch, which keeps the test short.
    UseServer(server, 800);
    Fetch();
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(TimeManager::CheckInProgress());
    EXPECT_TRUE(logs->Has(LogLevel::Info, "Network time fetch failed: Operation timed out after"))
        << "ended by the time-out";

    // The mark is gone, so the next check fetches again.
    Fetch();
    // Two requests show that the second check was not swallowed by a leftover mark.
    EXPECT_EQ(server.RequestCount(), 2);
    EXPECT_EQ(completes, 1);
}

// A successful fetch starts a countdown that listens to the tick and moves the network time on. If
// failed attempts left countdowns behind, a single tick would be counted several times.
TEST_F(TimeManagerTest, ThreeFailuresThenASuccessLeaveExactlyOneCountdown) {
    int served = 0;
    // Requests 1 to 3 get an answer without a Date header and fail; the fourth brings the date.
    TestServer server(
        "server", [&](const std::string&) { return ++served <= 3 ? Answer(200, "") : WithDate(ServerDate); });
    UseServer(server);
    for (int i = 0; i < 4; ++i)
        Fetch();
    ASSERT_EQ(failures, 3);
    ASSERT_EQ(completes, 1);
    EXPECT_EQ(GlobalTimer::Tick().Count(), 1u) << "countdowns listening to the tick";
    EXPECT_EQ(TimeManager::LoadTimeComplete().Count(), 1u) << "only the test's own listener is left";

    int ticks = 0;
    // Added only after the listener count was checked, since it would raise that count to 2.
    GlobalTimer::Tick().Add([&] { ++ticks; });
    DateTime before = TimeManager::GetCurrentDateTime();
    for (int second = 1; second <= 3; ++second) {
        // Four frames of a quarter second make one tick. 0.25 is exact in binary, so no rounding
        // shifts the tick to another frame.
        Advance(1.0f, 0.25f);
        EXPECT_EQ(ticks, second);
        EXPECT_EQ(TimeManager::GetCurrentDateTime() - before, seconds(second)) << "after tick " << second;
    }
}

// Time() is the stored base, and GetCurrentDateTime adds the seconds counted since. At 1200
// counted seconds they are moved into the base, and the sum of both must not show it.
TEST_F(TimeManagerTest, TheCountedSecondsFoldIntoTheTimeWithoutAJump) {
    TestServer server("server", [](const std::string&) { return WithDate(ServerDate); });
    UseServer(server);
    Fetch();
    DateTime before = TimeManager::GetCurrentDateTime();
    // One second short of the fold: the base still reads 09:00:00 although the current time has
    // moved on.
    Advance(1199.0f, 1.0f);
    EXPECT_EQ(TimeManager::Time(), Utc(2026, 3, 1, 9, 0, 0)) << "no fold before 1200 seconds";
    // Goes past the fold, to 1201 seconds in all.
    Advance(2.0f, 1.0f);
    EXPECT_GT(TimeManager::Time(), Utc(2026, 3, 1, 9, 0, 0)) << "folded at 1200 seconds";
    // Seconds lost in the fold would make this smaller than 1201, and seconds left in the counter
    // after being folded would make it larger.
    EXPECT_EQ(TimeManager::GetCurrentDateTime() - before, 1201s);
    // The fold has to go on with the same countdown and not add a second one.
    EXPECT_EQ(GlobalTimer::Tick().Count(), 1u);
}

TEST_F(TimeManagerTest, TheNetworkClockKeepsRunningThroughAPauseAndIgnoresTheDeviceClock) {
    TestServer server("server", [](const std::string&) { return WithDate(ServerDate); });
    UseServer(server);
    Fetch();
    DateTime before = TimeManager::GetCurrentDateTime();

    engine::Engine::SetPaused(true);
    // Time passes here without a frame being stepped, so ticks alone could not account for it.
    engine::Clock::Advance(300s); // five minutes in the background
    engine::Engine::SetPaused(false);
    Step(1, 0.25f);
    // 300 s of pause and one frame of 0.25 s make 300250 ms.
    EXPECT_EQ(TimeManager::GetCurrentDateTime() - before, 300250ms) << "the pause is not lost";

    // The player moves the device clock a day ahead: the network clock does not follow.
    DateTime network = TimeManager::GetCurrentDateTime();
    // Freeze sets the device clock to another date, whereas Advance above lets time pass. The
    // network clock follows the second and has to ignore the first.
    engine::Clock::Freeze(engine::Clock::UtcNow() + 24h);
    EXPECT_EQ(TimeManager::GetCurrentDateTime(), network);
}

// Checks the built-in bounds themselves, then fetches dates on and just beyond them. Both bounds
// are inclusive: the exact second is believed, and one second outside is not.
TEST_F(TimeManagerTest, AnswersAreBelievedFromTheEarliestPlausibleDayOn) {
    Restart(); // without the test's own earliest date
    const DateTime earliest = TimeManager::EarliestPlausibleDate();
    EXPECT_EQ(earliest, TimeManager::EarliestPlausibleDefault);
    EXPECT_GT(earliest, Utc(2025, 1, 1, 0, 0, 0));
    // Compared with the real clock of the machine, not the frozen one: the built-in day has to be
    // at least a day in the past when the test runs.
    EXPECT_LE(earliest, std::chrono::system_clock::now() - 24h);
    EXPECT_EQ(earliest, floor<days>(earliest)) << "a whole day";
    // Adding calendar years keeps month and day, however many leap days lie between. Only the days
    // are compared, not the time of day.
    EXPECT_EQ(year_month_day(floor<days>(TimeManager::LatestPlausibleDate)),
              year_month_day(floor<days>(earliest)) + years(50))
        << "fifty years after the earliest";

    struct Case {
        const char* name;
        DateTime answer;
        bool believed;
    };
    const Case cases[] = {
        {"the earliest plausible second", earliest, true},
        {"a second before it", earliest - 1s, false},
        {"a year after it", earliest + days(365), true},
        {"the latest plausible second", TimeManager::LatestPlausibleDate, true},
        {"a second after it", TimeManager::LatestPlausibleDate + 1s, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // The fixture's Prepare would set the earliest date to 1 January 2026 and spoil the cases
        // around the built-in one. Its other steps are therefore repeated here, with local counts.
        MainThreadHelper::Instance()->Init();
        GlobalTimer::Start();
        int done = 0, failed = 0;
        TimeManager::LoadTimeComplete().Add([&] { ++done; });
        TimeManager::LoadTimeFailure().Add([&] { ++failed; });
        // HTTP dates carry whole seconds, so a step of one second is the smallest that can tell
        // the two sides of a bound apart.
        const std::string date = HttpText(c.answer);
        TestServer server("server", [&](const std::string&) { return WithDate(date); });
        UseServer(server);
        Fetch();
        EXPECT_EQ(done, c.believed ? 1 : 0) << c.name << " " << date;
        EXPECT_EQ(failed, c.believed ? 0 : 1) << c.name << " " << date;
    }
}

// Without a network time nothing is remembered: a device clock set to 2030 shows at once, unlike
// after a successful fetch.
TEST_F(TimeManagerTest, BeforeAnyFetchTheDeviceClockAnswersIncludingItsChanges) {
    EXPECT_FALSE(TimeManager::IsTimeKnown());
    EXPECT_EQ(TimeManager::GetCurrentDateTime(), engine::Clock::UtcNow());
    engine::Clock::Freeze(Utc(2030, 6, 1, 12, 0, 0));
    EXPECT_EQ(TimeManager::GetCurrentDateTime(), Utc(2030, 6, 1, 12, 0, 0));
}

TEST_F(TimeManagerTest, CheckInternetConnectionBeforeAndAfterTheTimeIsKnown) {
    TestServer server("server", [](const std::string&) { return WithDate(ServerDate); });
    UseServer(server);
    int online = 0;
    Application::HasInternet().Add([&] { ++online; });

    // An unreachable network ends the check before any fetch is started.
    engine::Platform::SetInternetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_FALSE(Application::CheckInternetConnection());
    EXPECT_FALSE(TimeManager::CheckInProgress()) << "no fetch without a network";

    engine::Platform::SetInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    // False only means that the time is not known yet; the same call has started the fetch that
    // will find it.
    EXPECT_FALSE(Application::CheckInternetConnection());
    EXPECT_TRUE(TimeManager::CheckInProgress());
    FinishFetch();
    EXPECT_EQ(server.RequestCount(), 1);
    // The arrival of the time does not raise HasInternet by itself. It takes another check, which
    // then answers from the known time.
    EXPECT_EQ(online, 0);

    EXPECT_TRUE(Application::CheckInternetConnection());
    EXPECT_EQ(online, 1);
    EXPECT_EQ(server.RequestCount(), 1) << "a known time is not fetched again";
}

// The first fetch and five retries make six requests. Failures 1 to 5 raise the count and start
// the next fetch from inside the handler; the sixth sets the count back to 0 and starts none.
TEST_F(TimeManagerTest, TheFailureHandlerRetriesFiveTimesThenResets) {
    TestServer server("server", [](const std::string&) { return Answer(200, ""); });
    UseServer(server);
    // Subscribes the handler under its owner, and the loop does so again after each failure to
    // have it in place for the next one.
    auto subscribe = [] {
        TimeManager::LoadTimeFailure().Add(&Application::LoadTimeFailure,
                                           Application::ConnectivityRetryOwner);
    };
    subscribe();
    Application::CheckInternetConnection();
    for (int failure = 1; failure <= 6; ++failure) {
        FinishFetch(); // the handler runs and, below six, checks again
        EXPECT_EQ(server.RequestCount(), failure);
        EXPECT_EQ(Application::CountLoadFailure(), failure < 6 ? failure : 0) << "after failure " << failure;
        EXPECT_EQ(TimeManager::CheckInProgress(), failure < 6) << "after failure " << failure;
        subscribe();
    }
    EXPECT_FALSE(TimeManager::CheckInProgress()) << "no seventh fetch is under way";
    EXPECT_EQ(MainThreadHelper::PendingCount(), 0u);
    EXPECT_EQ(server.RequestCount(), 6);
}

// The first check returns false and starts the fetch. Its completion runs the handler, which
// checks again with the time now known and so raises HasInternet once, within the same frame.
TEST_F(TimeManagerTest, TheCompletionHandlerChecksAgainOnce) {
    TestServer server("server", [](const std::string&) { return WithDate(ServerDate); });
    UseServer(server);
    int online = 0;
    Application::HasInternet().Add([&] { ++online; });
    TimeManager::LoadTimeComplete().Add(&Application::CheckInternetConnectionAfterLoadTime,
                                        Application::ConnectivityRetryOwner);
    EXPECT_FALSE(Application::CheckInternetConnection());
    FinishFetch();
    EXPECT_EQ(online, 1);
    // The one listener left is the fixture's own.
    EXPECT_EQ(TimeManager::LoadTimeComplete().Count(), 1u) << "the handler removed itself";
}

// Reading the settings as a player's game does: without the test runs' offline switch.
struct OnlineSettings {
    OnlineSettings() { ::unsetenv("BRICKMOOR_OFFLINE"); }
    // Runs also when a test leaves early through an ASSERT, so the tests that follow in this
    // process are offline again.
    ~OnlineSettings() { ::setenv("BRICKMOOR_OFFLINE", "1", 1); }
};

// A bad entry costs a warning, not the clock: address and time-outs all come back as the built-in
// ones, even where only one entry was wrong.
TEST_F(TimeManagerTest, WrongNetworkSettingsAreLoggedAndTheBuiltInOnesUsed) {
    OnlineSettings online;
    struct Case {
        const char* name;
        const char* asset;
        const char* warning;
    };
    const Case cases[] = {
        {"plain HTTP address", R"({"timeServer": {"url": "http://time.example.invalid/"}})",
         "NetworkSettings.timeServer.url is not an https address; using https://www.google.com/generate_204"},
        {"address that is not a text", R"({"timeServer": {"url": 7}})",
         "NetworkSettings.timeServer.url is not a text"},
        {"negative time-out", R"({"timeServer": {"timeoutSeconds": -1}})",
         "NetworkSettings.timeServer.timeoutSeconds is not a number of seconds between 0 and 120; using 10"},
        {"entry that is not an object", R"({"timeServer": 5})",
         "NetworkSettings.timeServer is not an object"},
        {"damaged file", R"({"timeServer": )",
         "NetworkSettings is damaged; using the built-in network settings"},
    };
    // Kept so that the root can be put back after each case, before its temporary folder is
    // deleted.
    const std::string root = engine::Resources::Root();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempDir assets;
        // The unnamed stream is closed at the end of this statement, so the whole text is on disk
        // before the settings are read.
        std::ofstream(assets.path() / "NetworkSettings.json") << c.asset;
        // Drops the settings already read, so that TimeServer below has to read the case's file.
        Restart();
        engine::Resources::SetRoot(assets.str());
        // Leaves only what the read below logs.
        logs->Clear();
        // A copy, taken while the root points at the temporary folder. The root is restored before
        // anything is checked.
        const Marvolt::HttpEndpoint endpoint = HttpSettings::TimeServer();
        engine::Resources::SetRoot(root);
        EXPECT_TRUE(logs->Has(LogLevel::Warning, c.warning)) << c.name;
        EXPECT_EQ(endpoint.url, HttpSettings::DefaultTimeServerUrl) << c.name;
        // The built-in 10 seconds in milliseconds; the connection gets half of them.
        EXPECT_EQ(endpoint.totalTimeoutMs, 10000) << c.name;
        EXPECT_EQ(endpoint.connectTimeoutMs, 5000) << c.name;
    }
}

// Reads the settings file found under the normal resource root. A single warning, whatever its
// entry, fails the test.
TEST_F(TimeManagerTest, TheShippedNetworkSettingsAreClean) {
    OnlineSettings online;
    const Marvolt::HttpEndpoint time = HttpSettings::TimeServer();
    const Marvolt::HttpEndpoint remote = HttpSettings::RemoteSettings();
    EXPECT_TRUE(logs->Texts(LogLevel::Warning).empty());
    EXPECT_EQ(time.url, HttpSettings::DefaultTimeServerUrl);
    EXPECT_TRUE(time.caFile.empty());
    EXPECT_GT(time.totalTimeoutMs, 0);
    EXPECT_TRUE(remote.url.empty()) << "no remote-settings address by default";
}

// The fetching tests still reach their servers because UseServer writes an address over the empty
// one.
TEST_F(TimeManagerTest, TheOfflineSwitchLeavesEveryAddressEmpty) {
    // The fixture runs with the switch on, as every test run does.
    EXPECT_TRUE(HttpSettings::TimeServer().url.empty());
    EXPECT_TRUE(HttpSettings::RemoteSettings().url.empty());
}
