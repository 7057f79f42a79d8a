#pragma once
// What the analytics collector hands every analytics service: its start-up and one named
// event, with its parameters or none (null).

#include "services/AnalyticsValue.h"

#include <string>

namespace Services {

class BaseAnalytics {
public:
    virtual ~BaseAnalytics() = default;
    virtual void Initialize() = 0;
    virtual void SendCustomEvent(const std::string& eventName, const AnalyticsParams* param) = 0;
    // The event, then the service's buffer sent at once (the application is closing).
    virtual void SendQuitCustomEvent(const std::string& eventName, const AnalyticsParams* eventParams) = 0;
};

} // namespace Services
