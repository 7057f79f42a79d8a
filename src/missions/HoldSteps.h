#pragma once
// Hold N steps in one game: counts the player's steps (not the first step of a game nor
// one an undo made), an undo takes one back, a new game starts the count over.

#include "missions/CountingMission.h"

namespace Missions {

class HoldSteps : public CountingMission {
public:
    HoldSteps() = default;
    HoldSteps(int totalCount, ::Missions::Difficulty difficulty) : CountingMission(totalCount, difficulty) {}

    std::string Description() const override;
    std::string TechDescription() const override;
    bool IsComplete() const override { return _currentCount == _totalCount; }
    void Run() override;

    NRBF_RECORD("Missions.HoldSteps")
    template <class F> static void NrbfFields(F& f) {
        f.template Base<Mission>();
        f("_totalCount", &HoldSteps::_totalCount);
        f("_currentCount", &HoldSteps::_currentCount);
        f("_difficulty", &HoldSteps::_difficulty);
    }

protected:
    void Unsubscribe() override;
};

} // namespace Missions
