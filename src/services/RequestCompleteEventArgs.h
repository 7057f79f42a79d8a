#pragma once
// What a finished request of the request layer would report: its name, address and the
// player's country, and how long it took, timed from the record's creation. Nothing makes
// one, as no request is sent.

#include "engine/Clock.h"

#include <string>
#include <utility>

namespace Services {

class RequestCompleteEventArgs {
public:
    std::string Name;
    std::string Url;
    std::string CountryCode;

    RequestCompleteEventArgs(std::string name, std::string url, std::string countryCode)
        : Name(std::move(name)), Url(std::move(url)), CountryCode(std::move(countryCode)),
          started_(engine::Clock::MonotonicSeconds()) {}

    // Milliseconds since the record was made, or until StopTimer.
    long Duration() const {
        const double end = stopped_ ? stoppedAt_ : engine::Clock::MonotonicSeconds();
        return static_cast<long>((end - started_) * 1000.0);
    }
    void StopTimer() {
        if (!stopped_)
            stoppedAt_ = engine::Clock::MonotonicSeconds();
        stopped_ = true;
    }

private:
    double started_;
    double stoppedAt_ = 0;
    bool stopped_ = false;
};

} // namespace Services
