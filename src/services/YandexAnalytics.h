#pragma once
// The second analytics service's adapter: it hands the service each event with its
// parameters unchanged, every kind included (the service converts them itself). This desktop
// has no such service: each event is a line of the analytics log and nothing is sent.

#include "services/BaseAnalytics.h"

#include <map>
#include <string>

namespace Services {

class AnalyticsLog;

class YandexAnalytics : public BaseAnalytics {
public:
    static constexpr const char* Name = "YandexAnalytics";

    explicit YandexAnalytics(AnalyticsLog& log) : log_(log) {}

    // The service is set up by the application, not here.
    void Initialize() override {}
    void SendCustomEvent(const std::string& eventName, const AnalyticsParams* param) override;
    void SendQuitCustomEvent(const std::string& eventName, const AnalyticsParams* eventParams) override;
    // The one pair (value, value).
    static std::map<std::string, std::string> SetEmptyEvent(const std::string& value) {
        return {{value, value}};
    }

private:
    AnalyticsLog& log_;
};

} // namespace Services
