#pragma once
// The wall clock as the game sees it. Tests freeze and move it; game code never reads
// the system clock directly.

#include <chrono>
#include <cstdint>

namespace engine {

class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    // Current UTC time: the frozen time when one is set, else the system clock.
    static TimePoint UtcNow();
    // Seconds since the Unix epoch, UTC.
    static int64_t UnixSeconds();
    // Offset of the device's local time from UTC (system time zone unless set).
    static std::chrono::seconds LocalOffset();
    static TimePoint LocalNow() { return UtcNow() + LocalOffset(); }

    static void Freeze(TimePoint utc);
    // True while a frozen time is set: time then moves only when it is advanced.
    static bool IsFrozen();
    static void Advance(std::chrono::milliseconds by);
    static void SetLocalOffset(std::chrono::seconds offset);
    static void Reset();

    // Monotonic seconds that keep counting while the application is in the background.
    static double MonotonicSeconds();
    static void AdvanceMonotonic(double seconds); // only while frozen
};

} // namespace engine
