#pragma once
// The events of the parts above the analytics that they report: the main menu's toggles and
// buttons, the language window's unsupported language and the rate-me window's answers, the
// missions' grants, completions, claims and free chests, the league's change and the prestige
// reset, and the extra chest's cancel. The analytics stand beneath them, so
// the screens subscribe the collector's reports to them through this interface, which they
// install as every program that links the game starts (InstallScreenAnswers); until then the
// collector hears none of them.

#include "engine/Installable.h"

namespace Services {

class AnalyticsCollector;

class AnalyticsScreenEvents : public engine::Installable<AnalyticsScreenEvents> {
public:
    virtual ~AnalyticsScreenEvents() = default;

    // Subscribes the collector's reports (its UIMain_, UILanguage_ and UIRateMe_ handlers and
    // TutorialWindowOpened), the collector their owner.
    virtual void Subscribe(AnalyticsCollector& collector) {}
    // Removes the owner's handlers from those events.
    virtual void Unsubscribe(const void* owner) {}

    // Subscribes the collector's reports of the missions (its Missions_ handlers), and removes
    // them (Missions::SubscribeAnalytics).
    virtual void SubscribeMissions(AnalyticsCollector& collector) {}
    virtual void UnsubscribeMissions(const void* owner) {}
    // Subscribes the collector's level-up report to the league's change, and its prestige
    // report to the reset window's start; removes both (SubscribeLeagueAnalytics and the others).
    virtual void SubscribeLeague(AnalyticsCollector& collector) {}
    virtual void SubscribePrestigeReset(AnalyticsCollector& collector) {}
    virtual void UnsubscribeTournament(const void* owner) {}
    // Subscribes the collector's report to the extra chest's cancel, and removes it
    // (SubscribeChestAnalytics).
    virtual void SubscribeChests(AnalyticsCollector& collector) {}
    virtual void UnsubscribeChests(const void* owner) {}
};

} // namespace Services
