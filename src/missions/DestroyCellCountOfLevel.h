#pragma once
// Destroy N pieces of level L with the Destroy booster: counts each piece of the level the
// booster is about to destroy.

#include "missions/Mission.h"

namespace Missions {

class DestroyCellCountOfLevel : public Mission {
public:
    DestroyCellCountOfLevel() = default;
    DestroyCellCountOfLevel(int totalCount, int level, Missions::Difficulty difficulty);

    std::string Description() const override;
    std::string TechDescription() const override;
    bool IsComplete() const override { return _currentCount == _totalCount; }
    Missions::Difficulty Difficulty() const override { return _difficulty; }
    void Run() override;
    void Complete() override;
    void Reset() override;

    int32_t CurrentCount() const { return _currentCount; }
    int32_t TotalCount() const { return _totalCount; }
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
    void StopListening() override;

private:
    int32_t _totalCount = 0;
    int32_t _currentCount = 0;
    int32_t _level = 0;
    Missions::Difficulty _difficulty = Missions::Difficulty::Easy;
    bool listening_ = false;
};

} // namespace Missions
