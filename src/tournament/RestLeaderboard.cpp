#include "tournament/RestLeaderboard.h"

LeagueType RestLeaderboard::GetNowLeagueType() {
    const auto& row = Data().PlayerToday;
    return row ? row->LeagueType : LeagueType::Bootcamp;
}
