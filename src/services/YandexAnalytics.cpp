/*
 * Writes each analytics event as one JSON line to the log; a quit event takes the same path and is
 * followed by a second line marking the buffer report.
 */
#include "services/YandexAnalytics.h"

#include "services/AnalyticsLog.h"

namespace Services {

void YandexAnalytics::SendCustomEvent(const std::string& eventName, const AnalyticsParams* param) {
    nlohmann::ordered_json line{{"backend", Name}, {"event", eventName}};
    // Null parameters leave the key out, while an empty set still writes an empty object.
    if (param) {
        line["params"] = nlohmann::ordered_json::object();
        for (const auto& [key, value] : *param)
            line["params"][key] = AnalyticsLog::AsJson(value);
    }
    log_.Write(line);
}

void YandexAnalytics::SendQuitCustomEvent(const std::string& eventName, const AnalyticsParams* eventParams) {
    SendCustomEvent(eventName, eventParams);
    log_.Write({{"backend", Name}, {"report", "SendEventsBuffer"}});
}

} // namespace Services
