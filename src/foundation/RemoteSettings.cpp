#include "foundation/RemoteSettings.h"

#include "engine/DurableFile.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Resettable.h"
#include "foundation/Http.h"
#include "foundation/HttpSettings.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <cmath>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace Marvolt {

namespace {

struct Refresher {
    std::thread thread;
    std::atomic<bool> running{false};
    std::mutex endMutex; // running goes false under it, and ended is told then
    std::condition_variable ended;
    std::atomic<bool> cancel{false};
    int quitHook = 0;

    void Join() {
        cancel = true;
        if (thread.joinable())
            thread.join();
        if (quitHook)
            engine::Engine::RemoveHook(quitHook);
        quitHook = 0;
        cancel = false;
    }
};

struct State {
    std::mutex mutex;
    bool loaded = false;
    nlohmann::json values = nlohmann::json::object(); // this run's values
    Refresher refresher;
};

State*& Current() {
    static State* state = nullptr;
    return state;
}

State& S() {
    auto& s = Current();
    if (!s) {
        s = new State();
        engine::Resettable::Register([] {
            State* old = Current();
            Current() = nullptr;
            old->refresher.Join();
            delete old;
        });
    }
    return *s;
}

fs::path CachePath() {
    return fs::path(engine::Platform::persistentDataPath()) / RemoteSettings::CacheFileName;
}

// The kept document is no larger than an answer may be (an HTTP request's body limit).
const uintmax_t MaxCacheBytes = HttpRequest{}.maxBodyBytes;

// The settings are a flat table: one object of key to value.
constexpr size_t FlatTableDepth = 1;

// Whether the JSON text nests arrays and objects deeper than the flat table, counted over its
// characters without parsing it, so that nothing recursive ever meets a deep answer.
bool NestedDeeperThanATable(std::string_view text) {
    size_t depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > FlatTableDepth)
                return true;
        } else if ((c == '}' || c == ']') && depth > 0) {
            --depth;
        }
    }
    return false;
}

// The values kept by the last refresh; a damaged file gives none.
nlohmann::json ReadCache() {
    fs::path path = CachePath();
    std::error_code ec;
    if (engine::Platform::persistentDataPath().empty())
        return nlohmann::json::object();
    // A refresh cut short leaves its temporary file: it is no cache.
    fs::remove(engine::DurableFile::TempPath(path.string()), ec);
    auto read = engine::DurableFile::Read(path.string(), MaxCacheBytes);
    if (read.outcome == engine::DurableFile::ReadResult::Outcome::Missing ||
        read.outcome == engine::DurableFile::ReadResult::Outcome::NoFolder)
        return nlohmann::json::object();
    const std::string text(read.bytes.begin(), read.bytes.end());
    nlohmann::json doc =
        read.outcome != engine::DurableFile::ReadResult::Outcome::Read || NestedDeeperThanATable(text)
            ? nlohmann::json(nullptr)
            : nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::Log::Warning("Remote settings cache is damaged; using the built-in defaults");
        return nlohmann::json::object();
    }
    return doc;
}

const nlohmann::json* Find(const std::string& key) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    if (!s.loaded) {
        s.values = ReadCache();
        s.loaded = true;
    }
    auto it = s.values.find(key);
    return it == s.values.end() ? nullptr : &*it;
}

template <class T> T WrongType(const std::string& key, const char* type, T defaultValue) {
    engine::Log::Warning("Remote setting " + key + " is not " + type + "; using its default");
    return defaultValue;
}

// Replaces the cache whole and durably, as save files are written.
bool WriteCache(const fs::path& path, const std::string& text) {
    try {
        engine::DurableFile::Write(path.string(),
                                   std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
        return true;
    } catch (const engine::FileError&) {
        return false;
    }
}

void Fetch(HttpRequest request, fs::path cache, Refresher* refresher) {
    request.cancel = &refresher->cancel;
    HttpResponse response = Http::Get(request);
    std::string failure;
    nlohmann::json doc;
    if (!response.completed)
        failure = response.error;
    else if (!response.Succeeded())
        failure = "status " + std::to_string(response.status);
    else if (NestedDeeperThanATable(response.body)) {
        // Refused before anything parses it: an answer that is no table of values.
        engine::Log::Warning(
            "Remote settings refresh refused: the settings document nests values deeper than a "
            "table of values; the kept values and the defaults stay");
        failure = "the settings document is nested";
    } else {
        doc = nlohmann::json::parse(response.body, nullptr, false);
        if (doc.is_discarded() || !doc.is_object())
            failure = "the settings document is not a JSON object";
    }
    if (failure.empty() && !WriteCache(cache, doc.dump()))
        failure = "the settings cannot be kept in the data folder";
    if (failure.empty())
        engine::Log::Info("Remote settings refreshed (" + std::to_string(doc.size()) +
                          " values); they apply from the next launch");
    else
        engine::Log::Info("Remote settings refresh failed: " + failure);
    std::lock_guard lock(refresher->endMutex);
    refresher->running = false;
    refresher->ended.notify_all();
}

} // namespace

int RemoteSettings::GetInt(const std::string& key, int defaultValue) {
    const nlohmann::json* v = Find(key);
    if (!v)
        return defaultValue;
    if (v->is_number_integer() || v->is_number_unsigned()) {
        if (v->is_number_unsigned()
                ? v->get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max())
                : (v->get<int64_t>() >= std::numeric_limits<int>::min() &&
                   v->get<int64_t>() <= std::numeric_limits<int>::max()))
            return static_cast<int>(v->get<int64_t>());
    } else if (v->is_number_float()) {
        // Checked before any conversion: a double beyond int's range has no int.
        const double d = v->get<double>();
        if (std::isfinite(d) && d >= std::numeric_limits<int>::min() &&
            d <= std::numeric_limits<int>::max() && d == std::trunc(d))
            return static_cast<int>(d);
    }
    return WrongType(key, "a whole number", defaultValue);
}

float RemoteSettings::GetFloat(const std::string& key, float defaultValue) {
    const nlohmann::json* v = Find(key);
    if (!v)
        return defaultValue;
    if (v->is_number_integer() || v->is_number_unsigned())
        return v->get<float>();
    if (v->is_number_float()) {
        // A double beyond float's range has no float.
        const double d = v->get<double>();
        if (std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max())
            return static_cast<float>(d);
    }
    return WrongType(key, "a number", defaultValue);
}

bool RemoteSettings::GetBool(const std::string& key, bool defaultValue) {
    const nlohmann::json* v = Find(key);
    if (!v)
        return defaultValue;
    if (v->is_boolean())
        return v->get<bool>();
    return WrongType(key, "true or false", defaultValue);
}

std::string RemoteSettings::GetString(const std::string& key, const std::string& defaultValue) {
    const nlohmann::json* v = Find(key);
    if (!v)
        return defaultValue;
    if (v->is_string())
        return v->get<std::string>();
    return WrongType(key, "a text", defaultValue);
}

bool RemoteSettings::HasKey(const std::string& key) { return Find(key) != nullptr; }

void RemoteSettings::Refresh() {
    HttpEndpoint endpoint = HttpSettings::RemoteSettings();
    if (endpoint.url.empty())
        return;
    // This run keeps the values it started with, whenever the refresh ends.
    Find("");
    State& s = S();
    Refresher& r = s.refresher;
    if (r.running)
        return;
    if (r.thread.joinable())
        r.thread.join();
    r.running = true;
    r.cancel = false;
    if (!r.quitHook)
        r.quitHook = engine::Engine::AddQuitHook([&r] {
            r.cancel = true;
            if (r.thread.joinable())
                r.thread.join();
        });
    r.thread = std::thread(Fetch, endpoint.Request(), CachePath(), &r);
}

bool RemoteSettings::IsRefreshing() { return Current() && Current()->refresher.running; }

bool RemoteSettings::WaitForRefresh(std::chrono::milliseconds within) {
    State* s = Current();
    if (!s)
        return true;
    Refresher& r = s->refresher;
    std::unique_lock lock(r.endMutex);
    return r.ended.wait_for(lock, within, [&] { return !r.running; });
}

} // namespace Marvolt
