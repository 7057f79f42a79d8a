#pragma once
// The first analytics service's adapter. It takes parameters of the kinds text, int, int64,
// double and float (as a double); a bool goes as the text "True" or "False", and any other
// kind (null, uint32, uint64) is left out of the event. Besides the events it takes the typed
// reports: tutorial steps, league level-ups with resources, currency accruals, social posts
// and the session's start and end. This desktop has no such service: each report is a line
// of the analytics log, as the service would have been handed it, and nothing is sent.

#include "common/AccrualType.h"
#include "services/BaseAnalytics.h"

#include <map>
#include <string>

namespace Services {

class AnalyticsLog;

class DevToDevAnalytics : public BaseAnalytics {
public:
    static constexpr const char* Name = "DevToDevAnalytics";

    explicit DevToDevAnalytics(AnalyticsLog& log) : log_(log) {}

    void Initialize() override;
    void SendCustomEvent(const std::string& eventName, const AnalyticsParams* param) override;
    void SendQuitCustomEvent(const std::string& eventName, const AnalyticsParams* eventParams) override;
    // -1 the tutorial started, -2 it finished, else the step's number.
    virtual void TutorialStep(int tutorialStep);
    virtual void LevelUp(int level, const std::map<std::string, int>& resources);
    virtual void CurrencyAccrual(int amount, const std::string& currencyName, AccrualType accrualType);
    virtual void SocialNetworkPost(const std::string& reason);
    virtual void StartSession();
    virtual void EndSession();

private:
    AnalyticsLog& log_;
};

} // namespace Services
