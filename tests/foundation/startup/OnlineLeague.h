#pragma once
// The window tests' online tournament: the network time from the loopback time server of
// the tests, and a league table with the player at a chosen place.

#include "engine/Platform.h"
#include "foundation/HttpSettings.h"
#include "foundation/NetworkTestServer.h"
#include "foundation/TimeManager.h"
#include "tournament/RestLeaderboard.h"

#include <memory>
#include <string>

namespace startup_testing {

// Serves the network time of 2026-03-01 10:00 while kept; the device is reachable.
inline std::unique_ptr<network_test::TestServer> ServeNetworkTime() {
    auto server = std::make_unique<network_test::TestServer>("server", [](const std::string&) {
        return network_test::Answer(200, "Date: Sun, 01 Mar 2026 10:00:00 GMT\r\n");
    });
    auto& endpoint = Marvolt::HttpSettings::TimeServer();
    endpoint.url = server->Url();
    endpoint.caFile = network_test::DataFile("ca.pem");
    Marvolt::TimeManager::SetEarliestPlausibleDate(Marvolt::TimeManager::DateTime{});
    engine::Platform::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    return server;
}

// The player at the place in today's table: every opponent's score fixed (100,000, then 100
// less each), the player's between those of the places around it.
inline void PlayerAtPlace(int place) {
    RestLeaderboard& league = RestLeaderboard::Instance();
    auto& data = league.Data();
    int score = 100000;
    for (const auto& row : data.Today)
        if (row != data.PlayerToday) {
            row->StopTimer();
            row->SetScore(score);
            score -= 100;
        }
    data.PlayerToday->SetScore(100000 - 100 * (place - 1) + 50);
    league.UpdateTodayTournament();
}

} // namespace startup_testing
