#include "tournament/RestLeaderboard.h"

#include "engine/Resettable.h"
#include "heroes/HeroesController.h"
#include "tutorials/Tutorial.h"

#include <algorithm>

LeagueType RestLeaderboard::GetNowLeagueType() {
    const auto& row = Data().PlayerToday;
    return row ? row->LeagueType : LeagueType::Bootcamp;
}

int RestLeaderboard::GetPromouteScoreForLeague() {
    switch (GetNowLeagueType()) {
    case LeagueType::Quella:
        return 4'000'000;
    case LeagueType::Medieval:
        return 17'000'000;
    case LeagueType::Modern:
        return 40'000'000;
    case LeagueType::Hitech:
        return 45'000'000;
    default:
        return 999'999'999;
    }
}

float RestLeaderboard::GetNowLeagueScoreCoff() {
    switch (GetNowLeagueType()) {
    case LeagueType::Medieval:
        return 0.046f;
    case LeagueType::Modern:
        return 5.0f;
    case LeagueType::Hitech:
        return 7.0f;
    case LeagueType::Ultimate:
        return 9.0f;
    default:
        return 0.023f;
    }
}

int RestLeaderboard::PlayerPrestigeValue() {
    const auto& row = Data().PlayerToday;
    return row ? row->Prestige() : 0;
}

void RestLeaderboard::NotActiveBotAdded() {
    --Data().NotActiveBots;
    Save();
}

void RestLeaderboard::SuperBotsAdded() {
    --Data().SuperBots;
    Save();
}

void RestLeaderboard::CreateTutorialData() {
    using Marvolt::Brickmoor::Tutorials::Tutorial;
    if (Tutorial::TournamentDataCreated())
        return;
    auto& data = Data();
    data.PrevLeagueType = LeagueType::Bootcamp;
    data.Today = {std::make_shared<LeaderboardData>(1, "mentor", "Stone Bob", 10000,
                                                    std::make_shared<Heroes>(3), true)};
    auto lineUp = std::make_shared<Heroes>();
    lineUp->SetHeroes(HeroesController::Instance().EquippedHeroes());
    auto player = std::make_shared<LeaderboardData>(0, "0", "you", 0, lineUp, "default");
    player->IsBot = false;
    player->LeagueType = LeagueType::Bootcamp;
    data.PlayerToday = player;
    UpdateTodayTournament();
    Tutorial::SetTournamentDataCreated(true);
}

void RestLeaderboard::UpdateTodayTournament() {
    auto& data = Data();
    if (data.PlayerToday) {
        auto& today = data.Today;
        auto own = std::find_if(today.begin(), today.end(), [&](const auto& row) {
            return row && row->UserId == data.PlayerToday->UserId;
        });
        if (own != today.end())
            today.erase(own);
        today.push_back(data.PlayerToday);
    }
    TodayTournamentSort(data.Today, [this] {
        Save();
        TournamentTodayUpdated().SafeInvoke();
    });
}

void RestLeaderboard::TodayTournamentSort(std::vector<std::shared_ptr<LeaderboardData>> list,
                                          const std::function<void()>& complete) {
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a->Score() > b->Score(); });
    uint32_t rank = 1;
    for (const auto& row : list)
        row->Rank = rank++;
    Data().Today = std::move(list);
    if (complete)
        complete();
}

Marvolt::Event<>& RestLeaderboard::TournamentTodayUpdated() {
    static Marvolt::Event<> event;
    static bool registered = false;
    if (!registered) {
        registered = true;
        engine::Resettable::Register([] {
            event.Clear();
            registered = false;
        });
    }
    return event;
}
