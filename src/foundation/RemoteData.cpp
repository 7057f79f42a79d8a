#include "foundation/RemoteData.h"

#include "engine/Log.h"
#include "engine/Resettable.h"
#include "foundation/RemoteSettings.h"

#include <atomic>
#include <mutex>
#include <string>

namespace Marvolt {

#define MARVOLT_REMOTE_DATA_DEFINE(field, key, type, defaultValue, lowest, highest)                          \
    RemoteValue<type> RemoteData::field;
MARVOLT_REMOTE_DATA_TABLE(MARVOLT_REMOTE_DATA_DEFINE)
#undef MARVOLT_REMOTE_DATA_DEFINE

namespace {

std::atomic<bool> loaded{false};

std::string Bound(double bound) { return std::to_string(static_cast<long long>(bound)); }
std::mutex loadMutex;

// The remote value, or the default (with a warning) when it lies outside the key's range.
template <class T> T InRange(const char* key, T value, T defaultValue, double lowest, double highest) {
    if (value >= lowest && value <= highest)
        return value;
    engine::Log::Warning(std::string("Remote setting ") + key + " is outside its range (" + Bound(lowest) +
                         " to " + Bound(highest) + "); using its default");
    return defaultValue;
}

int Read(const char* key, int defaultValue, double lowest, double highest) {
    return InRange(key, RemoteSettings::GetInt(key, defaultValue), defaultValue, lowest, highest);
}
float Read(const char* key, float defaultValue, double lowest, double highest) {
    return InRange(key, RemoteSettings::GetFloat(key, defaultValue), defaultValue, lowest, highest);
}
bool Read(const char* key, bool defaultValue, double, double) {
    return RemoteSettings::GetBool(key, defaultValue);
}
std::string Read(const char* key, const std::string& defaultValue, double, double) {
    return RemoteSettings::GetString(key, defaultValue);
}

} // namespace

void RemoteData::EnsureLoaded() {
    if (loaded.load(std::memory_order_acquire))
        return;
    std::lock_guard lock(loadMutex);
    if (loaded.load(std::memory_order_relaxed))
        return;
    Load();
    loaded.store(true, std::memory_order_release);
    // The next run (or test) reads the values again.
    engine::Resettable::Register([] {
        std::lock_guard relock(loadMutex);
        loaded.store(false);
    });
}

void RemoteData::Load() {
    // In table order, each with its typed read, its default and its range.
    using namespace RemoteDataRange;
#define MARVOLT_REMOTE_DATA_READ(field, key, type, defaultValue, lowest, highest)                            \
    field.value_ = Read(key, type(defaultValue), lowest, highest);
    MARVOLT_REMOTE_DATA_TABLE(MARVOLT_REMOTE_DATA_READ)
#undef MARVOLT_REMOTE_DATA_READ
}

} // namespace Marvolt
