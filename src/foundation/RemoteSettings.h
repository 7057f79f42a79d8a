#pragma once
// The remote-settings service: typed values by key with a default. A run uses the values
// kept from the last refresh of an earlier run (in the data folder); a refresh fetches the
// settings document (a JSON object of key to value) from the configured address in the
// background and keeps it for the next launch. With no address set, a refresh does nothing
// and every read gives its default. Values are never logged.

#include <chrono>
#include <string>

namespace Marvolt {

class RemoteSettings {
public:
    static constexpr const char* CacheFileName = "remote_settings.json";

    // The default when the key is missing or holds another type (logged as a warning).
    static int GetInt(const std::string& key, int defaultValue);
    static float GetFloat(const std::string& key, float defaultValue);
    static bool GetBool(const std::string& key, bool defaultValue);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static bool HasKey(const std::string& key);

    // Starts a background fetch unless one is running or no address is set; what arrives
    // takes effect at the next launch.
    static void Refresh();
    static bool IsRefreshing();
    // Waits for a running refresh to end; false when it is still running after the time.
    static bool WaitForRefresh(std::chrono::milliseconds within);
};

} // namespace Marvolt
