/*
 * Keeps the saved play counters: a booster use raises its count for the game and for all games in
 * one step, and piece levels and eras are kept once each, in the order they were first reached.
 */
#include "services/StatisticsData.h"

#include "board/LevelInfo.h"
#include "foundation/TimeManager.h"

#include <algorithm>

StatisticsData::StatisticsData() {
    const auto now = Marvolt::Nrbf::DateTime::FromTimePoint(Marvolt::TimeManager::GetCurrentDateTime());
    LastVisit = now;
    SubscriberLastGiveTime = now;
}

namespace {
// Both counts are raised before they are returned: from 0 and 4 it gives {1, 5}.
OnceTotal<int> OneMore(int32_t& once, int32_t& total) { return {++once, ++total}; }
} // namespace

OnceTotal<int> StatisticsData::UseUndo() { return OneMore(_useUndoInOneGame, _useUndoTotal); }
OnceTotal<int> StatisticsData::UseShuffle() { return OneMore(_useShuffleInOneGame, _useShuffleTotal); }
OnceTotal<int> StatisticsData::UseChange() { return OneMore(_useChangeInOneGame, _useChangeTotal); }

OnceTotal<int> StatisticsData::UseDestroy() {
    _usingDestroy = true;
    return OneMore(_useDestroyInOneGame, _useDestroyTotal);
}

void StatisticsData::SetOpenLevels(const std::vector<int>& levels) {
    for (int level : levels) {
        if (std::find(_openLevels.begin(), _openLevels.end(), level) != _openLevels.end())
            continue;
        _openLevels.push_back(level);
        // Told after the append, so a listener already finds the level in the list; level 9 is
        // kept silently, 10 is told.
        if (level >= 10 && BuildUnlocked)
            BuildUnlocked(level);
    }
}

MoveData StatisticsData::Move(int, int maxLevel) {
    MoveData move;
    move.Age = LevelInfo(maxLevel).Age;
    _maxAge = move.Age;
    if (std::find(_openAges.begin(), _openAges.end(), move.Age) == _openAges.end()) {
        _openAges.push_back(move.Age);
        move.MaxAge = move.Age;
    }
    move.UsingDestroy = _usingDestroy;
    return move;
}
