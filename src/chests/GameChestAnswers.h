#pragma once
// The chests' answers to the game's parts beneath them (ChestAnswers): the chest opener, the
// owed chests and the roulette as they are; and the chests' events that the analytics report.

namespace Services {
class AnalyticsCollector;
}

// Installs the chests' answers; every program that builds the game runs it once as it starts.
// It may be called again.
void InstallChestAnswers();

// Subscribes the collector's report to the extra chest's cancel (the collector its owner), and
// removes the owner's handler from it.
void SubscribeChestAnalytics(Services::AnalyticsCollector& collector);
void UnsubscribeChestAnalytics(const void* owner);
