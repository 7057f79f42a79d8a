#pragma once
// The player's lifetime play statistics as they are saved: the last visit, the member's last
// daily chest, the booster uses of the current game and of all games, the games started,
// retried and finished, and the eras and piece levels ever reached.

#include "foundation/Data.h"
#include "foundation/Nrbf.h"

#include <cstdint>
#include <functional>
#include <vector>

// A count of the current game and of all games.
template <class T> struct OnceTotal {
    T Once{};
    T Total{};
};

// What a move tells of the game: the era of its highest level, that era again when it is
// reached for the first time (else 0), whether a Destroy was used; Scores stays 0.
struct MoveData {
    int32_t Age = 0;
    int32_t MaxAge = 0;
    int32_t Scores = 0;
    bool UsingDestroy = false;
};

class StatisticsData : public Marvolt::Data::Data {
public:
    // Saved fields, in their saved order.
    Marvolt::Nrbf::DateTime LastVisit;
    Marvolt::Nrbf::DateTime SubscriberLastGiveTime;
    int32_t _maxAge = 0;
    int32_t _unlockedCharacters = 0;
    int32_t _useUndoInOneGame = 0;
    int32_t _useUndoTotal = 0;
    int32_t _useShuffleInOneGame = 0;
    int32_t _useShuffleTotal = 0;
    int32_t _useDestroyInOneGame = 0;
    int32_t _useDestroyTotal = 0;
    int32_t _useChangeInOneGame = 0;
    int32_t _useChangeTotal = 0;
    bool _usingDestroy = false;
    int32_t _startSessionsCount = 0;
    int32_t _resetSessionsCount = 0;
    int32_t _endSessionsCount = 0;
    std::vector<int32_t> _openAges;
    std::vector<int32_t> _openLevels;

    // Every count 0, both lists empty, both times the game clock's now.
    StatisticsData();

    // Not saved: told of every building level (10 or more) SetOpenLevels adds.
    std::function<void(int)> BuildUnlocked;

    // One more use in this game and in all games; the counts after it.
    OnceTotal<int> UseUndo();
    OnceTotal<int> UseShuffle();
    OnceTotal<int> UseChange();
    // Also marks that a Destroy was used in this game.
    OnceTotal<int> UseDestroy();

    // Appends every level not yet kept, in the given order; a new building level is told.
    void SetOpenLevels(const std::vector<int>& levels);
    const std::vector<int32_t>& GetOpenLevels() const { return _openLevels; }

    // The era of maxLevel becomes the current one, and is kept when new (nothing calls it yet).
    MoveData Move(int scores, int maxLevel);
    // Keeps and returns the count of unlocked characters (nothing calls it yet).
    int32_t UnlockCharacter(int32_t countTotal) { return _unlockedCharacters = countTotal; }

    int32_t UseDestroyTotalCount() const { return _useDestroyTotal; }
    int32_t UseChangeTotalCount() const { return _useChangeTotal; }
    int32_t UseShuffleTotalCount() const { return _useShuffleTotal; }

    NRBF_RECORD("StatisticsData")
    template <class F> static void NrbfFields(F& f) {
        f("LastVisit", &StatisticsData::LastVisit);
        f("SubscriberLastGiveTime", &StatisticsData::SubscriberLastGiveTime);
        f("_maxAge", &StatisticsData::_maxAge);
        f("_unlockedCharacters", &StatisticsData::_unlockedCharacters);
        f("_useUndoInOneGame", &StatisticsData::_useUndoInOneGame);
        f("_useUndoTotal", &StatisticsData::_useUndoTotal);
        f("_useShuffleInOneGame", &StatisticsData::_useShuffleInOneGame);
        f("_useShuffleTotal", &StatisticsData::_useShuffleTotal);
        f("_useDestroyInOneGame", &StatisticsData::_useDestroyInOneGame);
        f("_useDestroyTotal", &StatisticsData::_useDestroyTotal);
        f("_useChangeInOneGame", &StatisticsData::_useChangeInOneGame);
        f("_useChangeTotal", &StatisticsData::_useChangeTotal);
        f("_usingDestroy", &StatisticsData::_usingDestroy);
        f("_startSessionsCount", &StatisticsData::_startSessionsCount);
        f("_resetSessionsCount", &StatisticsData::_resetSessionsCount);
        f("_endSessionsCount", &StatisticsData::_endSessionsCount);
        f("_openAges", &StatisticsData::_openAges);
        f("_openLevels", &StatisticsData::_openLevels);
    }
};
