#pragma once
// Destroy N pieces of level L with the Destroy booster: counts each piece of the level the
// booster is about to destroy.

#include "missions/CountingMission.h"

namespace Missions {

class DestroyCellCountOfLevel : public CountingMission {
public:
    DestroyCellCountOfLevel() = default;
    DestroyCellCountOfLevel(int totalCount, int level, ::Missions::Difficulty difficulty)
        : CountingMission(totalCount, difficulty), _level(level) {}

    std::string Description() const override;
    std::string TechDescription() const override;
    bool IsComplete() const override { return _currentCount == _totalCount; }
    void Run() override;

    int32_t Level() const { return _level; }

    NRBF_RECORD("Missions.DestroyCellCountOfLevel")
    template <class F> static void NrbfFields(F& f) {
        f.template Base<Mission>();
        f("_totalCount", &DestroyCellCountOfLevel::_totalCount);
        f("_currentCount", &DestroyCellCountOfLevel::_currentCount);
        f("_level", &DestroyCellCountOfLevel::_level);
        f("_difficulty", &DestroyCellCountOfLevel::_difficulty);
    }

protected:
    void Unsubscribe() override;

private:
    int32_t _level = 0;
};

} // namespace Missions
