#pragma once
// A small hero roster and a player's row in a chosen league, so that a test's line-ups and
// score ranges are its own.

#include "tournament/LeaderboardData.h"
#include "tournament/RestLeaderboard.h"
#include "tournament/Tournament.h"

#include "heroes/HeroesController.h"
#include "heroes/HeroesSettings.h"

#include <memory>
#include <vector>

namespace tournament_testing {

inline std::shared_ptr<HeroInfo> MakeHero(HeroId id, bool available = true,
                                          BonusHeroProperties bonus = BonusHeroProperties::None) {
    auto info = std::make_shared<HeroInfo>();
    info->heroId = id;
    info->Available = available ? HeroAvailable::True : HeroAvailable::False;
    info->BonusHero = bonus != BonusHeroProperties::None;
    info->BonusProperties = bonus;
    return info;
}

// Hero01..Hero06 available and unmarked, Hero07 not available, Hero08 granted by the
// prestige reset, Hero09 by the Quella era; the heroes controller started on them.
inline void UseRoster() {
    auto& heroes = HeroesSettings::Instance().heroes;
    heroes.clear();
    for (HeroId id :
         {HeroId::Hero01, HeroId::Hero02, HeroId::Hero03, HeroId::Hero04, HeroId::Hero05, HeroId::Hero06})
        heroes.push_back(MakeHero(id));
    heroes.push_back(MakeHero(HeroId::Hero07, false));
    heroes.push_back(MakeHero(HeroId::Hero08, true, BonusHeroProperties::Reset));
    heroes.push_back(MakeHero(HeroId::Hero09, true, BonusHeroProperties::Quella));
    HeroesController::Instance().Initialize();
}

// The player's row, in the given league with the given prestige, in today's table.
inline std::shared_ptr<LeaderboardData> UsePlayer(LeagueType league, int prestige = 0) {
    auto& data = RestLeaderboard::Instance().Data();
    if (!data.PlayerToday) {
        data.PlayerToday = std::make_shared<LeaderboardData>();
        data.PlayerToday->IsBot = false;
        data.PlayerToday->UserId = "0";
        data.PlayerToday->DisplayedName = "you";
        data.PlayerToday->SetScore(0);
        data.Today.push_back(data.PlayerToday);
    }
    data.PlayerToday->LeagueType = league;
    data.PlayerToday->SetPrestige(prestige);
    return data.PlayerToday;
}

// Today's table finished with the player at rank (the opponents' scores fixed around the
// player's), and the tournament ended. A rank beyond the opponents puts the player last.
inline void PlaceThePlayer(uint32_t rank) {
    auto& data = RestLeaderboard::Instance().Data();
    int score = 100000;
    uint32_t place = 1;
    for (const auto& row : data.Today) {
        if (row == data.PlayerToday)
            continue;
        row->StopTimer();
        if (place == rank) {
            data.PlayerToday->SetScore(score);
            score -= 100;
        }
        row->SetScore(score);
        score -= 100;
        ++place;
    }
    if (place <= rank)
        data.PlayerToday->SetScore(1);
    RestLeaderboard::Instance().UpdateTodayTournament();
    Tournament::Instance().SetIsTournamentEnded(true);
}

} // namespace tournament_testing
