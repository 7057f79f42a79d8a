/*
 * Writes each analytics report as one JSON object to the shared log format instead of sending it.
 * Custom events carry an "event" key and optional converted parameters, while the other reports
 * start from Line and carry a "report" key with their own fields added. Every path ends in
 * log_.Write, which handles opening, rotation and failures, so no method here reports an error.
 */
#include "services/DevToDevAnalytics.h"

#include "services/AnalyticsLog.h"

#include <type_traits>

namespace Services {

namespace {

using Json = nlohmann::ordered_json;

// The ordered JSON keeps keys as they were added, so the backend and report names come first and a
// caller's fields follow.
Json Line(const char* report) { return Json{{"backend", DevToDevAnalytics::Name}, {"report", report}}; }

// The service's parameter set: the kinds it takes, a bool as text; the rest left out.
Json Converted(const AnalyticsParams& params) {
    // Made an object explicitly, since a default JSON value is null: an empty parameter list is
    // then written as {}.
    Json set = Json::object();
    for (const auto& [key, value] : params)
        std::visit(
            [&set, &key = key](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // Null, uint32_t and uint64_t match no branch, so their keys are absent from the
                // line. A float is widened as it is, unlike in AnalyticsLog::AsJson: 2.35f becomes
                // about 2.3499999.
                if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, int32_t> ||
                              std::is_same_v<T, int64_t> || std::is_same_v<T, double>)
                    set[key] = v;
                else if constexpr (std::is_same_v<T, float>)
                    set[key] = static_cast<double>(v);
                else if constexpr (std::is_same_v<T, bool>)
                    set[key] = v ? "True" : "False";
            },
            value);
    return set;
}

} // namespace

void DevToDevAnalytics::Initialize() {
    // The service's account needs no credentials on a desktop, where nothing is sent.
    log_.Write(Line("Initialize"));
}

void DevToDevAnalytics::SendCustomEvent(const std::string& eventName, const AnalyticsParams* param) {
    Json line{{"backend", Name}, {"event", eventName}};
    // A null param leaves the "params" key out altogether, which keeps it distinct from an empty
    // list.
    if (param)
        line["params"] = Converted(*param);
    log_.Write(line);
}

void DevToDevAnalytics::SendQuitCustomEvent(const std::string& eventName,
                                            const AnalyticsParams* eventParams) {
    // The event goes first so that the flush report after it covers it.
    SendCustomEvent(eventName, eventParams);
    log_.Write(Line("SendBufferedEvents"));
}

void DevToDevAnalytics::TutorialStep(int tutorialStep) {
    Json line = Line("TutorialStep");
    line["step"] = tutorialStep;
    log_.Write(line);
}

void DevToDevAnalytics::LevelUp(int level, const std::map<std::string, int>& resources) {
    Json line = Line("LevelUp");
    line["level"] = level;
    // Set before the loop so that a level-up without resources still shows {}; the map then adds
    // them in name order.
    line["resources"] = Json::object();
    for (const auto& [name, count] : resources)
        line["resources"][name] = count;
    log_.Write(line);
}

void DevToDevAnalytics::CurrencyAccrual(int amount, const std::string& currencyName,
                                        AccrualType accrualType) {
    Json line = Line("CurrencyAccrual");
    line["amount"] = amount;
    line["currency"] = currencyName;
    // Any type other than Purchased is written as "Earned", so a new AccrualType value would need
    // its own case here.
    line["accrualType"] = accrualType == AccrualType::Purchased ? "Purchased" : "Earned";
    log_.Write(line);
}

void DevToDevAnalytics::SocialNetworkPost(const std::string& reason) {
    Json line = Line("SocialNetworkPost");
    line["network"] = "IDK";
    line["reason"] = reason;
    log_.Write(line);
}

void DevToDevAnalytics::StartSession() { log_.Write(Line("StartSession")); }

void DevToDevAnalytics::EndSession() { log_.Write(Line("EndSession")); }

} // namespace Services
