#pragma once
// Sample records of the league's saved classes, for their golden files and round trips: a
// not-logged-in opponent in the middle of a game, with a prestige line-up and the member
// badge.

#include "tournament/Heroes.h"
#include "tournament/LeaderboardData.h"

#include <memory>

namespace tournament_testing {

inline std::shared_ptr<Heroes> MakeSampleHeroes() {
    auto heroes = std::make_shared<Heroes>();
    heroes->SetHeroes({HeroId::Hero04, HeroId::Hero11, HeroId::Hero22});
    heroes->PrestigePlayer = true;
    return heroes;
}

inline std::shared_ptr<LeaderboardData> MakeSampleLeaderboardData() {
    auto row = std::make_shared<LeaderboardData>();
    row->PhotoUrl = "default";
    row->LeagueType = LeagueType::Medieval;
    row->Rank = 3;
    row->UserId = "120";
    row->DisplayedName = "player 14760";
    row->IsBot = true;
    row->SuperBotsCoff = 5;
    row->IsSubscribed = true;
    row->SetPrestige(2); // before the line-up, which is marked already
    row->Heroes = MakeSampleHeroes();
    row->SetMaxScore(16000);
    row->SetScore(15000);
    row->SetNowScore(4200);
    return row;
}

} // namespace tournament_testing
