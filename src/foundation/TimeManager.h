#pragma once
// The current time for everything that must not move when the player changes the device
// clock (daily reward, roulette, tournament, statistics, analytics): fetched once from the
// Date header of an HTTPS answer of the time server, on a thread of its own, and from then on
// counted on the engine's monotonic clock, which keeps running while the game is in the
// background. Until a fetch has succeeded the device clock answers. Times are UTC; ToLocal
// converts one for display.

#include "engine/Clock.h"
#include "foundation/Event.h"

#include <chrono>
#include <optional>
#include <string_view>

namespace Marvolt {

class TimeManager {
public:
    using DateTime = engine::Clock::TimePoint; // UTC

    // Seconds between two folds of the counted seconds into Time.
    static constexpr float CountdownSeconds = 1200;

    // The device's time while no fetch has succeeded, else Time plus the seconds since.
    static DateTime GetCurrentDateTime();
    static DateTime ToLocal(DateTime utc);
    // The fetched time; the zero date-time until a fetch has succeeded.
    static DateTime Time();
    static bool IsTimeKnown() { return Time() != DateTime{}; }

    // Starts a fetch unless one is running.
    static void CheckDateTimeDistinction();
    static bool CheckInProgress();

    // Raised on the main thread after a fetch.
    static Event<>& LoadTimeComplete();
    static Event<>& LoadTimeFailure();

    // "Tue, 15 Nov 1994 08:12:31 GMT" exactly (the HTTP date), as UTC; nothing for anything
    // else, and for a date a DateTime cannot hold.
    static std::optional<DateTime> ParseHttpDate(std::string_view text);
    // No time server can answer with a day before this version of the game was written.
    static constexpr DateTime EarliestPlausibleDefault{
        std::chrono::sys_days{std::chrono::year{2026} / std::chrono::December / 28}};
    // An answer dated before this is not believed: EarliestPlausibleDefault unless set otherwise.
    static DateTime EarliestPlausibleDate();
    static void SetEarliestPlausibleDate(DateTime date);
    // Nor one dated after this, fifty years after the earliest plausible day.
    static constexpr DateTime LatestPlausibleDate{
        std::chrono::sys_days{std::chrono::year{2076} / std::chrono::December / 28}};
};

} // namespace Marvolt
