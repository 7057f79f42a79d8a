/*
 * Keeps preferences as one JSON object in memory and rewrites the whole file after each change.
 * Load should run once the data folder is set and before the first setter, since a setter called
 * earlier writes a file without the stored values. One mutex guards both the values and keepFile,
 * and the public functions take it before they touch either. While keepFile is set, changes live
 * in memory only.
 */
#include "engine/PlayerPrefs.h"

#include "engine/DurableFile.h"
#include "engine/Log.h"
#include "engine/Platform.h"

#include <nlohmann/json.hpp>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <mutex>

namespace fs = std::filesystem;

namespace engine {

namespace {
std::recursive_mutex mutex;
nlohmann::json values = nlohmann::json::object();
// Set when the file could not be read: it is kept as it is, so nothing is written over it.
bool keepFile = false;

fs::path FilePath() { return fs::path(Platform::persistentDataPath()) / "prefs.json"; }

// The caller must hold the mutex. A failed write is logged and not passed on, so the new value
// still holds for this run.
void WriteFile() {
    if (Platform::persistentDataPath().empty() || keepFile)
        return;
    std::error_code ec;
    fs::create_directories(Platform::persistentDataPath(), ec);
    std::string text = values.dump(1);
    try {
        DurableFile::Write(FilePath().string(),
                           std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    } catch (const std::exception& e) {
        Log::Warning(std::string("Preferences could not be saved: ") + e.what());
    }
}

// Preferences hold numbers and texts by key, nothing nested.
nlohmann::json ParsePreferences(const std::string& text) {
    auto parsed = nlohmann::json::parse(text);
    if (!parsed.is_object())
        throw std::runtime_error("not an object");
    // One bad entry rejects the whole file: {"coins": 5, "on": true} throws because of the
    // boolean, and Load then treats the file as damaged.
    for (const auto& [key, value] : parsed.items())
        if (!value.is_number() && !value.is_string())
            throw std::runtime_error("\"" + key + "\" is neither a number nor a text");
    return parsed;
}
} // namespace

int PlayerPrefs::GetInt(const std::string& key, int def) {
    std::lock_guard lock(mutex);
    auto it = values.find(key);
    // A number stored by SetFloat counts as a float even when it is whole, so after SetFloat(key,
    // 3) this returns def. GetFloat is looser and reads an integer 3 as 3.0.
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
    // JSON has no NaN or infinity; the library would write null, which ParsePreferences rejects
    // together with all other preferences. The earlier value stays in place.
    if (!std::isfinite(value)) {
        // The file could not hold it: it would read back as damage.
        Log::Warning("Preference \"" + key + "\" is not set: it is not a finite number");
        return;
    }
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
    // Starts from an empty set, so each early return below leaves the defaults in force. Clearing
    // keepFile gives a newly chosen folder a fresh try.
    values = nlohmann::json::object();
    keepFile = false;
    if (Platform::persistentDataPath().empty())
        return;
    const std::string path = FilePath().string();
    // What a write cut short by a crash left; the file itself is whole.
    std::string temp = DurableFile::TempPath(path);
    struct stat st;
    // lstat does not follow a symbolic link, so only a regular file of that name is removed; a
    // link or a folder stays.
    if (::lstat(temp.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        ::unlink(temp.c_str());

    using Outcome = DurableFile::ReadResult::Outcome;
    DurableFile::ReadResult read = DurableFile::Read(path);
    // No file yet is the normal first run: keepFile stays false, so the first setter creates it.
    if (read.outcome == Outcome::Missing || read.outcome == Outcome::NoFolder)
        return;
    if (read.outcome != Outcome::Read) {
        keepFile = true;
        Log::Error("Preferences file " + path + " could not be read (" + read.failure +
                   "); it is kept as it is and preferences are not saved in this run");
        return;
    }
    try {
        // ParsePreferences throws before the assignment happens, so a damaged file leaves values
        // empty and never half filled.
        values = ParsePreferences(std::string(read.bytes.begin(), read.bytes.end()));
    } catch (const std::exception& e) {
        try {
            // Moving the damaged file away keeps the next write from replacing it. If that fails,
            // keepFile protects it instead.
            std::string aside = DurableFile::SetAside(path);
            Log::Warning("Preferences file is damaged, starting with defaults (kept as " +
                         fs::path(aside).filename().string() + "): " + e.what());
        } catch (const std::exception& moved) {
            keepFile = true;
            Log::Error(std::string("Preferences file is damaged and could not be set aside (") +
                       moved.what() + "); it is kept as it is and preferences are not saved in this run");
        }
    }
}

// Forgets the values in memory and leaves the file alone, unlike DeleteAll, which also writes the
// empty set out.
void PlayerPrefs::Reset() {
    std::lock_guard lock(mutex);
    values = nlohmann::json::object();
    keepFile = false;
}

} // namespace engine
