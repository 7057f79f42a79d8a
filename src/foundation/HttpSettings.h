#pragma once
// Where the game's two network requests go and how long they may take: the time server and
// the remote-settings document. Read from the build's "NetworkSettings" asset at first use;
// a missing or wrong entry is logged and the built-in value is used.

#include "foundation/Http.h"

#include <string>

namespace Marvolt {

struct HttpEndpoint {
    std::string url; // empty: no request is made
    // Certificate authorities to trust (PEM); empty: the system's store.
    std::string caFile;
    int connectTimeoutMs = 5000;
    int totalTimeoutMs = 10000;

    HttpRequest Request() const;
};

class HttpSettings {
public:
    static constexpr const char* AssetName = "NetworkSettings";
    static constexpr const char* DefaultTimeServerUrl = "https://www.google.com/generate_204";

    // Both may be changed by the caller for the rest of the run (tests point them at a local server).
    // Test runs and offline machines set BRICKMOOR_OFFLINE (not "0"): the game's own requests
    // are then not made.
    static bool Offline();
    static HttpEndpoint& TimeServer();
    static HttpEndpoint& RemoteSettings();
};

} // namespace Marvolt
