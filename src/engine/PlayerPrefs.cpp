#include "engine/PlayerPrefs.h"

#include "engine/Log.h"
#include "engine/Platform.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

namespace fs = std::filesystem;

namespace engine {

namespace {
std::recursive_mutex mutex;
nlohmann::json values = nlohmann::json::object();

fs::path FilePath() { return fs::path(Platform::persistentDataPath()) / "prefs.json"; }

void WriteFile() {
    if (Platform::persistentDataPath().empty())
        return;
    std::error_code ec;
    fs::create_directories(Platform::persistentDataPath(), ec);
    fs::path tmp = FilePath();
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) {
            Log::Warning("Preferences could not be written to " + tmp.string());
            return;
        }
        out << values.dump(1);
        out.flush();
        if (!out) {
            Log::Warning("Preferences could not be written to " + tmp.string());
            return;
        }
    }
    fs::rename(tmp, FilePath(), ec);
    if (ec)
        Log::Warning("Preferences could not be saved: " + ec.message());
}
} // namespace

int PlayerPrefs::GetInt(const std::string& key, int def) {
    std::lock_guard lock(mutex);
    auto it = values.find(key);
    return it != values.end() && it->is_number_integer() ? it->get<int>() : def;
}
void PlayerPrefs::SetInt(const std::string& key, int value) {
    std::lock_guard lock(mutex);
    values[key] = value;
    WriteFile();
}
float PlayerPrefs::GetFloat(const std::string& key, float def) {
    std::lock_guard lock(mutex);
    auto it = values.find(key);
    return it != values.end() && it->is_number() ? it->get<float>() : def;
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    std::lock_guard lock(mutex);
    values[key] = value;
    WriteFile();
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& def) {
    std::lock_guard lock(mutex);
    auto it = values.find(key);
    return it != values.end() && it->is_string() ? it->get<std::string>() : def;
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    std::lock_guard lock(mutex);
    values[key] = value;
    WriteFile();
}
bool PlayerPrefs::HasKey(const std::string& key) {
    std::lock_guard lock(mutex);
    return values.contains(key);
}
void PlayerPrefs::DeleteKey(const std::string& key) {
    std::lock_guard lock(mutex);
    values.erase(key);
    WriteFile();
}
void PlayerPrefs::DeleteAll() {
    std::lock_guard lock(mutex);
    values = nlohmann::json::object();
    WriteFile();
}
void PlayerPrefs::Save() {
    std::lock_guard lock(mutex);
    WriteFile();
}

void PlayerPrefs::Load() {
    std::lock_guard lock(mutex);
    values = nlohmann::json::object();
    std::error_code ec;
    if (Platform::persistentDataPath().empty() || !fs::exists(FilePath(), ec))
        return;
    std::ifstream in(FilePath(), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    try {
        auto parsed = nlohmann::json::parse(ss.str());
        if (!parsed.is_object())
            throw std::runtime_error("not an object");
        values = std::move(parsed);
    } catch (const std::exception& e) {
        fs::path aside = FilePath();
        aside += ".damaged";
        fs::rename(FilePath(), aside, ec);
        Log::Warning(
            std::string(
                "Preferences file is damaged, starting with defaults (kept as prefs.json.damaged): ") +
            e.what());
    }
}

void PlayerPrefs::Reset() {
    std::lock_guard lock(mutex);
    values = nlohmann::json::object();
}

} // namespace engine
