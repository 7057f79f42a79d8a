#pragma once
// Stored preferences: integers, floats and strings by key, kept in "prefs.json" in the
// data folder. Every change is written at once (to a temporary file renamed over the old).

#include <string>

namespace engine {

class PlayerPrefs {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();

    // Engine side: read the file of the current data folder (a damaged file is set aside).
    static void Load();
    static void Reset();
};

} // namespace engine
