/*
 * Works out the caps by the first rule that applies: opening moves, unfinished tutorial, then
 * rewards, league and move count.
 */
#include "board/SpawnCaps.h"

#include <algorithm>

SpawnCaps SpawnCaps::After(const Rules& rules) {
    if (rules.moves < 3)
        return {2, 2};
    if (!rules.tutorialComplete)
        return {2, rules.maxLevel};
    const bool highestCap = rules.easyMatching || rules.highBuildingFromDealer;
    // Integer division adds one level per full 100 moves: 250 moves give 5, and from 600 on the
    // cap stays 9.
    const int maxLevel = highestCap ? 9 : std::clamp(rules.moves / 100 + 3, 2, 9);
    if (rules.league == LeagueType::Quella && rules.maxGroupLevel) {
        const bool third = !rules.easyMatching && !rules.easyMatchingFromDealer && *rules.maxGroupLevel >= 14;
        return {third ? 3 : 2, maxLevel};
    }
    const bool third =
        !rules.easyMatching && !rules.easyMatchingFromDealer && rules.moves >= rules.easyMatchingCount;
    return {third ? 3 : 2, maxLevel};
}
