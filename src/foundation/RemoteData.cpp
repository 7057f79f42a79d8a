#include "foundation/RemoteData.h"

#include "engine/Resettable.h"
#include "foundation/RemoteSettings.h"

#include <atomic>
#include <mutex>

namespace Marvolt {

#define MARVOLT_REMOTE_DATA_DEFINE(field, key, type, defaultValue) RemoteValue<type> RemoteData::field;
MARVOLT_REMOTE_DATA_TABLE(MARVOLT_REMOTE_DATA_DEFINE)
#undef MARVOLT_REMOTE_DATA_DEFINE

namespace {

std::atomic<bool> loaded{false};
std::mutex loadMutex;

int Read(const char* key, int defaultValue) { return RemoteSettings::GetInt(key, defaultValue); }
float Read(const char* key, float defaultValue) { return RemoteSettings::GetFloat(key, defaultValue); }
bool Read(const char* key, bool defaultValue) { return RemoteSettings::GetBool(key, defaultValue); }
std::string Read(const char* key, const std::string& defaultValue) {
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
    // In table order, each with its typed read and its default.
#define MARVOLT_REMOTE_DATA_READ(field, key, type, defaultValue) field.value_ = Read(key, type(defaultValue));
    MARVOLT_REMOTE_DATA_TABLE(MARVOLT_REMOTE_DATA_READ)
#undef MARVOLT_REMOTE_DATA_READ
}

} // namespace Marvolt
