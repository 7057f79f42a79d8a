#include "services/AnalyticsScreenEvents.h"

#include <utility>

namespace Services {

namespace {

std::shared_ptr<AnalyticsScreenEvents>& Slot() {
    static std::shared_ptr<AnalyticsScreenEvents> installed;
    return installed;
}

} // namespace

AnalyticsScreenEvents& AnalyticsScreenEvents::Current() {
    static AnalyticsScreenEvents defaults;
    return Slot() ? *Slot() : defaults;
}

// The screens' subscriptions hold no state of their own, so a test's reset keeps them.
void AnalyticsScreenEvents::Install(std::shared_ptr<AnalyticsScreenEvents> events) {
    Slot() = std::move(events);
}

} // namespace Services
