#pragma once
// The window tests' online tournament: the network time from the loopback time server of
// the tests, and a league table with the player at a chosen place.

#include "engine/Platform.h"
#include "foundation/HttpSettings.h"
#include "foundation/MainThreadHelper.h"
#include "foundation/NetworkTestServer.h"
#include "foundation/TimeManager.h"
#include "tournament/RestLeaderboard.h"

#include <chrono>
#include <functional>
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

// Fetches the network time, stepping frames until it is known (true) or a few fetches have
// failed (false). A fetch started before the server was served (a start's own, towards the
// time server of the device) may still be running: its failure comes first, and the next
// fetch asks the served one. Waiting for the first action the workers post is not enough, as
// another may come before the fetch's.
inline bool FetchNetworkTime(const std::function<void()>& step) {
    using namespace std::chrono_literals;
    for (int attempt = 0; attempt < 20 && !Marvolt::TimeManager::IsTimeKnown(); ++attempt) {
        if (!Marvolt::TimeManager::CheckInProgress())
            Marvolt::TimeManager::CheckDateTimeDistinction();
        Marvolt::MainThreadHelper::WaitForActions(5s);
        step();
    }
    return Marvolt::TimeManager::IsTimeKnown();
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
