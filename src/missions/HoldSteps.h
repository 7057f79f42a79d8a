#pragma once
// Hold N steps in one game: counts the player's steps (not the first step of a game nor
// one an undo made), an undo takes one back, a new game starts the count over.

#include "missions/Mission.h"

namespace Missions {

class HoldSteps : public Mission {
public:
    HoldSteps() = default;
    HoldSteps(int totalCount, Missions::Difficulty difficulty);

    std::string Description() const override;
    std::string TechDescription() const override;
    bool IsComplete() const override { return _currentCount == _totalCount; }
    Missions::Difficulty Difficulty() const override { return _difficulty; }
    void Run() override;
    void Complete() override;
    void Reset() override;

    int32_t CurrentCount() const { return _currentCount; }
    int32_t TotalCount() const { return _totalCount; }

    NRBF_RECORD("Missions.HoldSteps")
    template <class F> static void NrbfFields(F& f) {
        f.template Base<Mission>();
        f("_totalCount", &HoldSteps::_totalCount);
        f("_currentCount", &HoldSteps::_currentCount);
        f("_difficulty", &HoldSteps::_difficulty);
    }

protected:
    void StopListening() override;

private:
    int32_t _totalCount = 0;
    int32_t _currentCount = 0;
    Missions::Difficulty _difficulty = Missions::Difficulty::Easy;
    bool listening_ = false;
};

} // namespace Missions
