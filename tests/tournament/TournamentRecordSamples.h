#pragma once
// Sample records of the league's saved classes, for their golden files and round trips: a
// not-logged-in opponent in the middle of a game, with a prestige line-up and the member
// badge; a saved tournament; and a saved league whose table holds the player's own row and
// that opponent, with yesterday's table, a named opponent waiting to come back and the pools.

#include "tournament/Heroes.h"
#include "tournament/LeaderboardData.h"
#include "tournament/RestLeaderBoardCache.h"
#include "tournament/TournamentData.h"

#include <chrono>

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

// The player in second place behind the opponent; the player's row is the very row of the
// table, as the league keeps it.
inline std::shared_ptr<RestLeaderBoardCache> MakeSampleRestLeaderBoardCache() {
    auto cache = std::make_shared<RestLeaderBoardCache>();
    auto player = std::make_shared<LeaderboardData>();
    player->LeagueType = LeagueType::Medieval;
    player->Rank = 2;
    player->UserId = "0";
    player->DisplayedName = "Me";
    player->IsBot = false;
    player->Heroes = std::make_shared<Heroes>();
    player->Heroes->SetHeroes({HeroId::Hero01});
    player->SetMaxScore(9000);
    player->SetScore(9000);
    auto opponent = MakeSampleLeaderboardData();
    opponent->Rank = 1;
    auto yesterday = std::make_shared<LeaderboardData>();
    yesterday->Rank = 1;
    yesterday->UserId = "7";
    yesterday->DisplayedName = "Halmaette Rookford";
    yesterday->Heroes = MakeSampleHeroes();
    yesterday->SetMaxScore(30000);
    yesterday->SetScore(24000);
    auto waiting = std::make_shared<LeaderboardData>();
    waiting->UserId = "9";
    waiting->DisplayedName = "Iria Stonewell";
    waiting->Heroes = std::make_shared<Heroes>();
    waiting->Heroes->SetHeroes({HeroId::Hero02, HeroId::Hero03});
    waiting->SetMaxScore(12000);
    cache->PlayerToday = player;
    cache->Yesterday = {yesterday};
    cache->Today = {opponent, player};
    cache->TodayResult = {};
    cache->TodayTournament = std::make_shared<TournamentData>();
    cache->TodayTournament->TournamentId = 0;
    cache->Users = {opponent};
    cache->CachedUsers = {waiting};
    cache->NewPlayers = {};
    cache->PrevLeagueType = LeagueType::Quella;
    cache->NotActiveBots = 3;
    cache->SuperBots = 1;
    cache->IdList = {2, 3, 4, 5, 6, 8};
    cache->NotAuthorizeID = {121, 122, 399};
    return cache;
}

// A registered player in the second tournament after the tutorial, with the tutorial's place.
inline std::shared_ptr<TournamentData> MakeSampleTournamentData() {
    using namespace std::chrono;
    auto data = std::make_shared<TournamentData>();
    data->PlayerId = "0";
    data->TournamentId = 0;
    data->TournamentIdCompleted = std::nullopt;
    data->IsTournamentEnded = true;
    data->StartTime = Marvolt::Nrbf::DateTime::FromTimePoint(sys_days{year{2026} / March / 1} + hours(18));
    data->CompletedTournamentPlaceList = {1, 4};
    return data;
}

} // namespace tournament_testing
