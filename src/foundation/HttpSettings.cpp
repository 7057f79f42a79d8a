/*
 * Loads the two network endpoints on first access and hands out references to them. Load starts
 * from the built-in values, ReadEndpoint lays each valid JSON field over them, and the offline
 * switch then blanks both addresses. The result stays in one optional slot, so changes made
 * through the references last until the reset callback empties it. The next access then reads the
 * asset and the environment again, and references taken before the reset must not be used any
 * more.
 */
#include "foundation/HttpSettings.h"

#include "engine/Log.h"
#include "engine/Resettable.h"
#include "engine/Resources.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace Marvolt {

namespace {

constexpr double MaxTimeoutSeconds = 120;

struct State {
    HttpEndpoint timeServer;
    HttpEndpoint remoteSettings;
};

// Reads one endpoint's entry over the built-in values; urlMayBeEmpty: an empty address means
// "make no request" rather than a mistake.
void ReadEndpoint(const nlohmann::json& root, const char* name, bool urlMayBeEmpty, HttpEndpoint& endpoint) {
    auto it = root.find(name);
    if (it == root.end())
        return;
    const std::string where = std::string(HttpSettings::AssetName) + "." + name;
    if (!it->is_object()) {
        engine::Log::Warning(where + " is not an object; using the built-in settings");
        return;
    }
    const nlohmann::json& e = *it;
    // The empty address is tested before the https prefix, which it would fail. Where empty is not
    // allowed, it falls through to that prefix test, and the address already held stays.
    if (auto u = e.find("url"); u != e.end()) {
        if (!u->is_string())
            engine::Log::Warning(where + ".url is not a text; using " +
                                 (endpoint.url.empty() ? "none" : endpoint.url));
        else if (u->get<std::string>().empty() && urlMayBeEmpty)
            endpoint.url.clear();
        else if (!u->get<std::string>().starts_with("https://"))
            engine::Log::Warning(where + ".url is not an https address; using " +
                                 (endpoint.url.empty() ? "none" : endpoint.url));
        else
            endpoint.url = u->get<std::string>();
    }
    if (auto c = e.find("caFile"); c != e.end()) {
        if (c->is_string())
            endpoint.caFile = c->get<std::string>();
        else
            engine::Log::Warning(where + ".caFile is not a text; using the system's certificate authorities");
    }
    // Converts seconds to whole milliseconds, so 2.5 becomes 2500. Zero and negative values are
    // refused, 120 is still accepted, and a refused value leaves ms as it was. A tiny value such
    // as 0.0005 truncates to 0, which Http::Get raises to 1.
    auto seconds = [&](const char* key, int& ms) {
        auto s = e.find(key);
        if (s == e.end())
            return;
        if (!s->is_number() || s->get<double>() <= 0 || s->get<double>() > MaxTimeoutSeconds) {
            engine::Log::Warning(where + "." + key + " is not a number of seconds between 0 and 120; using " +
                                 std::to_string(ms / 1000));
            return;
        }
        ms = static_cast<int>(s->get<double>() * 1000);
    };
    seconds("connectTimeoutSeconds", endpoint.connectTimeoutMs);
    seconds("timeoutSeconds", endpoint.totalTimeoutMs);
}

State Load() {
    State s;
    // Only the time server has a built-in address; remoteSettings starts empty and so makes no
    // request until the asset or a caller names one.
    s.timeServer.url = HttpSettings::DefaultTimeServerUrl;
    if (!engine::Resources::Exists(HttpSettings::AssetName))
        return s;
    auto json = engine::Resources::LoadJson(HttpSettings::AssetName);
    if (!json || !json->is_object()) {
        engine::Log::Warning(std::string(HttpSettings::AssetName) +
                             " is damaged; using the built-in network settings");
        return s;
    }
    ReadEndpoint(*json, "timeServer", false, s.timeServer);
    ReadEndpoint(*json, "remoteSettings", true, s.remoteSettings);
    return s;
}

// Test runs and offline machines set BRICKMOOR_OFFLINE: the game then makes no request at all
// (the network clock falls back to the device clock) unless a caller sets an address itself.
State LoadWithOfflineSwitch() {
    State s = Load();
    // Applied after Load so that it also overrides addresses from the asset; certificate files and
    // time-outs are kept.
    if (HttpSettings::Offline()) {
        s.timeServer.url.clear();
        s.remoteSettings.url.clear();
    }
    return s;
}

std::optional<State>& Slot() {
    static std::optional<State> state;
    return state;
}

State& S() {
    auto& slot = Slot();
    if (!slot) {
        slot = LoadWithOfflineSwitch();
        // Emptying the slot is enough for a reset, because an empty slot is what makes S load
        // again.
        engine::Resettable::Register([] { Slot().reset(); });
    }
    return *slot;
}

} // namespace

HttpRequest HttpEndpoint::Request() const {
    // The body limit and the cancel pointer are not part of an endpoint, so they keep the
    // HttpRequest defaults; a caller can set them on the returned copy.
    HttpRequest r;
    r.url = url;
    r.caFile = caFile;
    r.connectTimeoutMs = connectTimeoutMs;
    r.totalTimeoutMs = totalTimeoutMs;
    return r;
}

bool HttpSettings::Offline() {
    const char* offline = std::getenv("BRICKMOOR_OFFLINE");
    // Unset, empty and exactly "0" mean online; any other text, even "false", means offline.
    return offline && *offline && std::string(offline) != "0";
}

HttpEndpoint& HttpSettings::TimeServer() { return S().timeServer; }
HttpEndpoint& HttpSettings::RemoteSettings() { return S().remoteSettings; }

} // namespace Marvolt
