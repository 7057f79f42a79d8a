#include "foundation/TimeManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resettable.h"
#include "foundation/Http.h"
#include "foundation/HttpSettings.h"
#include "foundation/MainThreadHelper.h"
#include "foundation/TickTimer.h"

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

int IndexOf(std::string_view name, const auto& names) {
    for (size_t i = 0; i < names.size(); ++i)
        if (name == names[i])
            return static_cast<int>(i);
    return -1;
}

// Digits at [at, at + count) as a number, or -1.
int Number(std::string_view s, size_t at, size_t count) {
    int n = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (s[i] < '0' || s[i] > '9')
            return -1;
        n = n * 10 + (s[i] - '0');
    }
    return n;
}

DateTime BuildDay() {
    // __DATE__ is "Mmm dd yyyy", the day of the build.
    const char* built = __DATE__;
    std::string_view s(built);
    int month = IndexOf(s.substr(0, 3), MonthNames);
    int day = s[4] == ' ' ? Number(s, 5, 1) : Number(s, 4, 2);
    int year = Number(s, 7, 4);
    if (month < 0 || day < 1 || year < 0)
        return DateTime{};
    sys_days d =
        year_month_day{std::chrono::year(year), std::chrono::month(month + 1), std::chrono::day(day)};
    return DateTime(d) - days(1);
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
    DateTime earliest = BuildDay();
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

void Fetch(HttpRequest request, DateTime earliest, State* s) {
    request.cancel = &s->cancel;
    HttpResponse response = Http::Get(request);
    std::string failure;
    std::optional<DateTime> date;
    if (!response.completed) {
        failure = response.error;
    } else if (!response.Succeeded()) {
        failure = "status " + std::to_string(response.status);
    } else if (auto header = response.Header("date"); !header) {
        failure = "the answer has no Date header";
    } else if (!(date = TimeManager::ParseHttpDate(*header))) {
        failure = "the Date header \"" + header->substr(0, 64) + "\" is not an HTTP date";
    } else if (*date < earliest) {
        failure = "the Date header \"" + *header + "\" is before the build date";
    }
    const uint64_t generation = s->generation;
    if (failure.empty()) {
        {
            std::lock_guard lock(s->mutex);
            s->time = *date;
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

std::optional<DateTime> TimeManager::ParseHttpDate(std::string_view s) {
    // ddd, dd MMM yyyy HH:mm:ss 'GMT'
    if (s.size() != 29 || s.substr(3, 2) != ", " || s[7] != ' ' || s[11] != ' ' || s[16] != ' ' ||
        s[19] != ':' || s[22] != ':' || s.substr(25) != " GMT")
        return std::nullopt;
    int weekday = IndexOf(s.substr(0, 3), DayNames);
    int day = Number(s, 5, 2);
    int month = IndexOf(s.substr(8, 3), MonthNames);
    int year = Number(s, 12, 4);
    int hour = Number(s, 17, 2);
    int minute = Number(s, 20, 2);
    int second = Number(s, 23, 2);
    if (weekday < 0 || month < 0 || day < 1 || year < 1 || hour < 0 || hour > 23 || minute < 0 ||
        minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    year_month_day ymd{std::chrono::year(year), std::chrono::month(month + 1), std::chrono::day(day)};
    if (!ymd.ok())
        return std::nullopt;
    sys_days d(ymd);
    if (std::chrono::weekday(d).c_encoding() != static_cast<unsigned>(weekday))
        return std::nullopt;
    return DateTime(d) + hours(hour) + minutes(minute) + seconds(second);
}

DateTime TimeManager::EarliestPlausibleDate() { return S().earliest; }
void TimeManager::SetEarliestPlausibleDate(DateTime date) { S().earliest = date; }

} // namespace Marvolt
