#pragma once
// Stored preferences: integers, floats and strings by key, kept in "prefs.json" in the
// data folder. Every change is written at once and whole (flushed to disk and renamed over
// the old file). A damaged file is set aside under a new name and the defaults are used; a
// file that cannot be read is left as it is and nothing is written over it in that run.

#include <string>

namespace engine {

class PlayerPrefs {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    // A value that is not finite is not stored (a warning says so).
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();

    // Engine side: read the file of the current data folder.
    static void Load();
    static void Reset();
};

} // namespace engine
