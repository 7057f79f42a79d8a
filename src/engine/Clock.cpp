/*
 * Answers wall-clock time, local offset and monotonic seconds, each from the system unless an
 * override is set. The overrides are optionals shared by the static methods under one mutex, and
 * an empty one means the system's value counts. Freeze, the advances and SetLocalOffset fill them;
 * Reset empties all three.
 */
#include "engine/Clock.h"

#include <ctime>
#include <mutex>
#include <optional>

namespace engine {

namespace {
std::mutex mutex;
std::optional<Clock::TimePoint> frozen;
std::optional<std::chrono::seconds> offset;
std::optional<double> frozenMonotonic;
const auto monotonicStart = std::chrono::steady_clock::now();
} // namespace

Clock::TimePoint Clock::UtcNow() {
    std::lock_guard lock(mutex);
    return frozen ? *frozen : std::chrono::system_clock::now();
}

int64_t Clock::UnixSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(UtcNow().time_since_epoch()).count();
}

std::chrono::seconds Clock::LocalOffset() {
    {
        // The lock covers only the override; the time zone lookup runs without it.
        std::lock_guard lock(mutex);
        if (offset)
            return *offset;
    }
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

void Clock::Freeze(TimePoint utc) {
    std::lock_guard lock(mutex);
    frozen = utc;
    // A monotonic count already set is kept, so freezing again moves the wall clock without
    // turning monotonic time back.
    if (!frozenMonotonic)
        frozenMonotonic = 0.0;
}

bool Clock::IsFrozen() {
    std::lock_guard lock(mutex);
    return frozen.has_value();
}

void Clock::Advance(std::chrono::milliseconds by) {
    std::lock_guard lock(mutex);
    if (!frozen)
        frozen = std::chrono::system_clock::now();
    *frozen += by;
    // From an unset count, 1500 ms gives 1.5; later calls add to it.
    frozenMonotonic = frozenMonotonic.value_or(0.0) + by.count() / 1000.0;
}

void Clock::SetLocalOffset(std::chrono::seconds o) {
    std::lock_guard lock(mutex);
    offset = o;
}

void Clock::Reset() {
    std::lock_guard lock(mutex);
    frozen.reset();
    offset.reset();
    frozenMonotonic.reset();
}

double Clock::MonotonicSeconds() {
    std::lock_guard lock(mutex);
    if (frozenMonotonic)
        return *frozenMonotonic;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - monotonicStart).count();
}

void Clock::AdvanceMonotonic(double seconds) {
    std::lock_guard lock(mutex);
    frozenMonotonic = frozenMonotonic.value_or(0.0) + seconds;
}

} // namespace engine
