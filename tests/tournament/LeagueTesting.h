#pragma once
// A league test's world: the engine with its global tick, a small hero roster, the network
// clock at a chosen moment, the tutorial flags of a player past the tutorial tournament (or
// in it), and the checks every table must pass.

#include "TournamentTesting.h"

#include "tournament/RestLeaderboard.h"
#include "tournament/Tournament.h"

#include "engine/Clock.h"
#include "engine/Platform.h"
#include "foundation/Application.h"
#include "foundation/GlobalTimer.h"
#include "foundation/HttpSettings.h"
#include "foundation/MainThreadHelper.h"
#include "foundation/NetworkTestServer.h"
#include "support/EngineFixture.h"
#include "tutorials/Tutorial.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace tournament_testing {

using Clock = std::chrono::system_clock;

// 2026-03-01 at the given hour, minute and second, UTC.
inline Clock::time_point MarchFirst(int hour, int minute = 0, int second = 0) {
    using namespace std::chrono;
    return sys_days{year{2026} / March / 1} + hours(hour) + minutes(minute) + seconds(second);
}

inline void SetReachable(bool reachable) {
    engine::Platform::SetInternetReachability(reachable
                                                  ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                  : engine::NetworkReachability::NotReachable);
}

// The network time comes from a loopback time server, fetched with the fixture's frames
// (step); online from then on while the server is kept.
inline std::unique_ptr<network_test::TestServer> GoOnline(const std::function<void()>& step) {
    using namespace std::chrono_literals;
    auto server = std::make_unique<network_test::TestServer>("server", [](const std::string&) {
        return network_test::Answer(200, "Date: Sun, 01 Mar 2026 10:00:00 GMT\r\n");
    });
    auto& endpoint = Marvolt::HttpSettings::TimeServer();
    endpoint.url = server->Url();
    endpoint.caFile = network_test::DataFile("ca.pem");
    Marvolt::TimeManager::SetEarliestPlausibleDate(Marvolt::TimeManager::DateTime{});
    SetReachable(true);
    Marvolt::TimeManager::CheckDateTimeDistinction();
    EXPECT_TRUE(Marvolt::MainThreadHelper::WaitForActions(30s));
    step();
    EXPECT_TRUE(Marvolt::TimeManager::IsTimeKnown());
    EXPECT_TRUE(Marvolt::Brickmoor::App::Application::CheckInternetConnection());
    return server;
}

// A league's world on a started engine: the main thread's dispatcher, the global tick, the
// test roster, and no network.
inline void StartOfflineLeague() {
    Marvolt::MainThreadHelper::Instance()->Init();
    Marvolt::GlobalTimer::Start();
    UseRoster();
    SetReachable(false);
}

class LeagueFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        StartOfflineLeague();
    }
    static void At(Clock::time_point time) { engine::Clock::Freeze(time); }
    static Clock::time_point Now() { return Marvolt::TimeManager::GetCurrentDateTime(); }
    static RestLeaderboard& League() { return RestLeaderboard::Instance(); }
    static RestLeaderBoardCache& Cache() { return RestLeaderboard::Instance().Data(); }
    // The flags of a player whose tutorial tournament is over and its gift given.
    static void PastTheTutorial() {
        using Marvolt::Brickmoor::Tutorials::Tutorial;
        Tutorial::SetIsGiftGiven(true);
        Tutorial::SetIsTournamentComplete(true);
        Tutorial::SetIsCompleted(true);
    }
    // The tutorial table, then the first Quella table built at the given moment.
    static void FirstLeague(Clock::time_point time) {
        At(time);
        League().CreateTutorialData();
        PastTheTutorial();
        League().CreateFirstData(false);
    }

    // Every id of 2..399 sits in exactly one of the pools, the opponents and the named
    // opponents waiting to come back.
    static void ExpectEveryIdOnce(const std::string& when) {
        auto& cache = Cache();
        std::map<int, int> seen;
        for (int id : cache.IdList)
            ++seen[id];
        for (int id : cache.NotAuthorizeID)
            ++seen[id];
        for (const auto* rows : {&cache.Users, &cache.CachedUsers})
            for (const auto& row : *rows)
                ++seen[std::stoi(row->UserId)];
        for (int id = 2; id <= 399; ++id) {
            EXPECT_EQ(seen[id], 1) << when << ": id " << id;
        }
        EXPECT_EQ(seen.size(), 398u) << when << ": ids outside 2..399";
    }
    // Every opponent's timer counts from a moment of this tournament's era, none from year 1.
    static void ExpectEveryRowTimed(const std::string& when) {
        auto& cache = Cache();
        const auto era = MarchFirst(0) - std::chrono::hours(24 * 365);
        for (const auto* rows : {&cache.Today, &cache.Users, &cache.CachedUsers, &cache.Yesterday})
            for (const auto& row : *rows)
                if (row->IsBot) {
                    EXPECT_GT(row->StartTimerTime(), era) << when << ": row " << row->ToString();
                }
    }
};

} // namespace tournament_testing
