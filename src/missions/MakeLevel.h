#pragma once
// Make a piece of level L: the level of the last merge is kept, and a merge to L completes
// the mission. Without a progress record.

#include "missions/Mission.h"

namespace Missions {

class MakeLevel : public Mission {
public:
    MakeLevel() = default;
    MakeLevel(int targetLevel, ::Missions::Difficulty difficulty);

    std::string Description() const override;
    std::string TechDescription() const override;
    bool IsComplete() const override { return targetLevel == currentLevel; }
    ::Missions::Difficulty Difficulty() const override { return difficulty; }
    void Run() override;
    void Complete() override;
    void Reset() override;

    int32_t CurrentLevel() const { return currentLevel; }
    int32_t TargetLevel() const { return targetLevel; }

    NRBF_RECORD("Missions.MakeLevel")
    template <class F> static void NrbfFields(F& f) {
        f.template Base<Mission>();
        f("targetLevel", &MakeLevel::targetLevel);
        f("currentLevel", &MakeLevel::currentLevel);
        f("difficulty", &MakeLevel::difficulty);
    }

protected:
    void StopListening() override;

private:
    int32_t targetLevel = 0;
    int32_t currentLevel = 0;
    ::Missions::Difficulty difficulty = ::Missions::Difficulty::Easy;
    bool listening_ = false;
};

} // namespace Missions
