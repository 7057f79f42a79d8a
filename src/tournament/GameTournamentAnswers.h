#pragma once
// The tournament's answers to the game's parts beneath it (TournamentAnswers): the
// tournament, the account's login and the league as they are; and the tournament's events that
// the analytics report.

namespace Services {
class AnalyticsCollector;
}

// Installs the tournament's answers; every program that builds the game runs it once as it
// starts. It may be called again.
void InstallTournamentAnswers();

// Subscribes the collector's level-up report to the league's change, and its prestige report
// to the reset window's start (the collector their owner); removes the owner's handlers from
// both.
void SubscribeLeagueAnalytics(Services::AnalyticsCollector& collector);
void SubscribePrestigeResetAnalytics(Services::AnalyticsCollector& collector);
void UnsubscribeTournamentAnalytics(const void* owner);
