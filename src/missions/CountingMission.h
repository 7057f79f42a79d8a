#pragma once
// What the missions that count one at a time toward a total share (hold steps, destroy pieces
// of a level, use a booster): the count, the total and the difficulty, a progress record
// that follows the count, and the listening that starts with Run and stops at the total, on
// a finish or when the mission goes back to its pool. Each kind names its events and lists
// its saved fields in its own order.

#include "missions/Mission.h"

namespace Missions {

class CountingMission : public Mission {
public:
    ::Missions::Difficulty Difficulty() const override { return _difficulty; }
    void Complete() override {
        Mission::Complete();
        StopListening();
    }
    void Reset() override {
        Mission::Reset();
        SetCount(_currentCount, 0);
    }

    int32_t CurrentCount() const { return _currentCount; }
    int32_t TotalCount() const { return _totalCount; }

protected:
    CountingMission() = default;
    CountingMission(int totalCount, ::Missions::Difficulty difficulty)
        : _totalCount(totalCount), _currentCount(0), _difficulty(difficulty) {
        Progress = std::make_shared<::Missions::Progress>(0, totalCount, 0);
    }

    // True when the kind is to subscribe now: not complete, not finished, not listening yet.
    bool StartListening() {
        if (IsComplete() || IsFinished || listening_)
            return false;
        listening_ = true;
        return true;
    }
    void StopListening() final {
        if (!listening_)
            return;
        listening_ = false;
        Unsubscribe();
    }
    // Drops what the kind subscribed.
    virtual void Unsubscribe() = 0;
    // One more: the count and its record, Updated, and the completion at the total.
    void CountOne() {
        SetCount(_currentCount, _currentCount + 1);
        Update();
        if (_currentCount >= _totalCount)
            Complete();
    }

    int32_t _totalCount = 0;
    int32_t _currentCount = 0;
    ::Missions::Difficulty _difficulty = ::Missions::Difficulty::Easy;

private:
    bool listening_ = false;
};

} // namespace Missions
