#pragma once
// The game's HTTP client: one blocking GET over HTTPS with the server's certificate and
// host name verified, and connect and total time-outs. Callers run it on a worker thread.

#include <atomic>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Marvolt {

struct HttpRequest {
    std::string url;
    int connectTimeoutMs = 5000;
    int totalTimeoutMs = 10000;
    // Certificate authorities to trust, as a PEM file; empty: the system's store.
    std::string caFile;
    // Answers larger than this fail the request.
    size_t maxBodyBytes = 1 << 20;
    // Another thread sets it to abort the transfer.
    const std::atomic<bool>* cancel = nullptr;
};

struct HttpResponse {
    // The transfer completed and a status line arrived (whatever the status).
    bool completed = false;
    long status = 0;
    // Why the transfer failed; empty when it completed.
    std::string error;
    // Headers of the final answer, in order, names as sent.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // The last header of that name, matched without regard to case.
    std::optional<std::string> Header(std::string_view name) const;
    bool Succeeded() const { return completed && status >= 200 && status < 400; }
};

class Http {
public:
    // Only https addresses are fetched; anything else fails without a request.
    static HttpResponse Get(const HttpRequest& request);
};

} // namespace Marvolt
