#include "foundation/TimeManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resettable.h"
#include "foundation/Http.h"
#include "foundation/HttpSettings.h"
#include "foundation/MainThreadHelper.h"
#include "foundation/TickTimer.h"

#include <curl/curl.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

namespace Marvolt {

namespace {

using DateTime = TimeManager::DateTime;
using namespace std::chrono;

constexpr std::array<const char*, 7> DayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<const char*, 12> MonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The HTTP date form of a UTC time: "Tue, 15 Nov 1994 08:12:31 GMT".
std::string HttpDate(sys_seconds secs) {
    const sys_days day = floor<days>(secs);
    const year_month_day ymd(day);
    const hh_mm_ss hms(secs - day);
    char text[40];
    std::snprintf(text, sizeof text, "%s, %02u %s %04d %02d:%02d:%02d GMT",
                  DayNames[weekday(day).c_encoding()], unsigned(ymd.day()),
                  MonthNames[unsigned(ymd.month()) - 1], int(ymd.year()), int(hms.hours().count()),
                  int(hms.minutes().count()), int(hms.seconds().count()));
    return text;
}

struct State {
    // Written by the fetch thread, read on the main thread.
    std::mutex mutex;
    DateTime time{};        // the fetched time, UTC
    double countedFrom = 0; // monotonic seconds at which time was right
    std::atomic<bool> checkInProgress{false};
    std::atomic<bool> cancel{false};

    // Main thread only.
    float timePassed = 0;
    std::unique_ptr<TickTimer> tickTimer;
    std::unique_ptr<TickTimer> finishedTimer; // the one whose completion is running
    HandlerId completionHandler = 0;
    std::thread thread;
    Event<> loadTimeComplete;
    Event<> loadTimeFailure;
    DateTime earliest = TimeManager::EarliestPlausibleDefault;
    uint64_t generation = 0;

    void JoinFetch() {
        if (!thread.joinable())
            return;
        cancel = true;
        thread.join();
        cancel = false;
    }
};

std::atomic<uint64_t> generations{0};

State*& Current() {
    static State* state = nullptr;
    return state;
}

State& S() {
    auto& s = Current();
    if (!s) {
        s = new State();
        s->generation = ++generations;
        engine::Resettable::Register([] {
            State* old = Current();
            Current() = nullptr;
            old->JoinFetch();
            delete old;
        });
    }
    return *s;
}

// Runs on the main thread for the run that posted it; a later run ignores it.
void Post(uint64_t generation, std::function<void(State&)> action) {
    MainThreadHelper::Run([generation, action = std::move(action)] {
        State* s = Current();
        if (s && s->generation == generation)
            action(*s);
    });
}

void StartCounting(State& s);

void Fold(State& s) {
    {
        std::lock_guard lock(s.mutex);
        double now = engine::Clock::MonotonicSeconds();
        s.time += duration_cast<DateTime::duration>(duration<double>(now - s.countedFrom));
        s.countedFrom = now;
    }
    // The countdown that completed is still in its completion: it is let go at the next fold.
    s.finishedTimer = std::move(s.tickTimer);
    StartCounting(s);
}

void StartCounting(State& s) {
    s.timePassed = 0;
    if (s.tickTimer)
        s.tickTimer->Stop();
    s.tickTimer = std::make_unique<TickTimer>(
        TimeManager::CountdownSeconds, [&s] { Fold(s); },
        [&s](float) {
            std::lock_guard lock(s.mutex);
            s.timePassed = static_cast<float>(engine::Clock::MonotonicSeconds() - s.countedFrom);
        });
    s.tickTimer->Start();
}

void OnComplete(State& s) {
    s.loadTimeComplete.Remove(s.completionHandler);
    s.completionHandler = 0;
    StartCounting(s);
}

std::string HttpDate(DateTime t) { return HttpDate(floor<seconds>(t)); }

// "Tue, 15 Nov 1994 08:12:31 GMT" exactly, in whole seconds, which hold any year an HTTP date
// can name (a DateTime's nanoseconds end in 2262).
std::optional<sys_seconds> ParseHttpSeconds(std::string_view text) {
    // libcurl reads the date; it takes several forms and is lenient about weekdays and day
    // numbers, so only a date that reads back as the very same text is an HTTP date.
    const std::string copy(text);
    const time_t parsed = curl_getdate(copy.c_str(), nullptr);
    if (parsed == -1)
        return std::nullopt;
    const sys_seconds date{seconds(parsed)};
    if (HttpDate(date) != text)
        return std::nullopt;
    return date;
}

void Fetch(HttpRequest request, DateTime earliest, State* s) {
    request.cancel = &s->cancel;
    HttpResponse response = Http::Get(request);
    std::string failure;
    std::optional<sys_seconds> date;
    if (!response.completed) {
        failure = response.error;
    } else if (!response.Succeeded()) {
        failure = "status " + std::to_string(response.status);
    } else if (auto header = response.Header("date"); !header) {
        failure = "the answer has no Date header";
    } else if (!(date = ParseHttpSeconds(*header))) {
        failure = "the Date header \"" + header->substr(0, 64) + "\" is not an HTTP date";
    } else if (*date < floor<seconds>(earliest)) {
        failure =
            "the Date header \"" + *header + "\" is before the earliest plausible date " + HttpDate(earliest);
    } else if (*date > floor<seconds>(TimeManager::LatestPlausibleDate)) {
        // Refused in seconds, before a DateTime could overflow.
        failure = "the Date header \"" + *header + "\" is after the latest plausible date " +
                  HttpDate(TimeManager::LatestPlausibleDate);
    }
    const uint64_t generation = s->generation;
    if (failure.empty()) {
        {
            std::lock_guard lock(s->mutex);
            s->time = time_point_cast<DateTime::duration>(*date);
            s->countedFrom = engine::Clock::MonotonicSeconds();
        }
        s->checkInProgress = false;
        Post(generation, [](State& st) { st.loadTimeComplete.SafeInvoke(); });
    } else {
        engine::Log::Info("Network time fetch failed: " + failure);
        s->checkInProgress = false;
        Post(generation, [](State& st) {
            // The completion handler waits for the next fetch's own.
            st.loadTimeComplete.Remove(st.completionHandler);
            st.completionHandler = 0;
            st.loadTimeFailure.SafeInvoke();
        });
    }
}

} // namespace

DateTime TimeManager::GetCurrentDateTime() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    if (s.time == DateTime{})
        return engine::Clock::UtcNow();
    double passed = engine::Clock::MonotonicSeconds() - s.countedFrom;
    return s.time + duration_cast<DateTime::duration>(duration<double>(passed));
}

DateTime TimeManager::ToLocal(DateTime utc) { return utc + engine::Clock::LocalOffset(); }

DateTime TimeManager::Time() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    return s.time;
}

bool TimeManager::CheckInProgress() { return S().checkInProgress; }

void TimeManager::CheckDateTimeDistinction() {
    State& s = S();
    if (s.checkInProgress)
        return;
    HttpEndpoint endpoint = HttpSettings::TimeServer();
    s.checkInProgress = true;
    if (s.tickTimer) {
        s.tickTimer->Stop();
        s.tickTimer.reset();
    }
    if (!s.completionHandler)
        s.completionHandler = s.loadTimeComplete.Add([&s] { OnComplete(s); });
    // The previous fetch has cleared its mark, so its thread is at its end.
    if (s.thread.joinable())
        s.thread.join();
    s.thread = std::thread(Fetch, endpoint.Request(), s.earliest, &s);
}

Event<>& TimeManager::LoadTimeComplete() { return S().loadTimeComplete; }
Event<>& TimeManager::LoadTimeFailure() { return S().loadTimeFailure; }

std::optional<DateTime> TimeManager::ParseHttpDate(std::string_view text) {
    std::optional<sys_seconds> date = ParseHttpSeconds(text);
    // A date a DateTime cannot hold is no DateTime.
    constexpr auto latest = floor<seconds>(DateTime::max()), earliest = ceil<seconds>(DateTime::min());
    if (!date || *date > latest || *date < earliest)
        return std::nullopt;
    return time_point_cast<DateTime::duration>(*date);
}

DateTime TimeManager::EarliestPlausibleDate() { return S().earliest; }
void TimeManager::SetEarliestPlausibleDate(DateTime date) { S().earliest = date; }

} // namespace Marvolt
