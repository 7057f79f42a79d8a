#pragma once
// The missions' answers to the game's parts beneath them (MissionAnswers): the flags of the
// missions' pack and the facts of the free chest track and the slots, as they are; and the
// missions' events that the analytics report.

#include "services/AnalyticsCollector.h"

namespace Missions {

class Mission;

// Installs the missions' answers; every program that builds the game runs it once as it
// starts. It may be called again.
void InstallMissionAnswers();

// A mission as the analytics' reports name it.
Services::MissionReport AnalyticsReport(const Mission& mission);

// Subscribes the collector's reports to the missions' grants, completions, free chests and
// claims (the collector their owner), and removes the owner's handlers from them.
void SubscribeAnalytics(Services::AnalyticsCollector& collector);
void UnsubscribeAnalytics(const void* owner);

} // namespace Missions
