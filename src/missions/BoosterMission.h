#pragma once
// What the four booster missions share (use Undo, Shuffle, Destroy or Change N times): each
// use the store reports counts one, the total completes the mission. Each kind names its
// store event and its text key and lists the saved fields in its own order.

#include "missions/Mission.h"

#include "store/Store.h"

#include <string_view>

namespace Missions {

template <class UsedArgs> class BoosterMission : public Mission {
public:
    using UsedEvent = Store::StoreEvent<UsedArgs>& (*)();

    std::string Description() const override { return Text(key_, {std::to_string(_totalCount)}); }
    std::string TechDescription() const override { return EnglishText(key_, {std::to_string(_totalCount)}); }
    bool IsComplete() const override { return _currentCount >= _totalCount; }
    Missions::Difficulty Difficulty() const override { return _difficulty; }

    void Run() override {
        if (IsComplete() || IsFinished || listening_)
            return;
        listening_ = true;
        used_().Add(
            [this](const UsedArgs&) {
                SetCount(_currentCount, _currentCount + 1);
                Update();
                if (_currentCount >= _totalCount)
                    Complete();
            },
            this);
    }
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
    BoosterMission(UsedEvent used, std::string_view key) : used_(used), key_(key) {}
    BoosterMission(UsedEvent used, std::string_view key, int totalCount, Missions::Difficulty difficulty)
        : _totalCount(totalCount), _currentCount(0), _difficulty(difficulty), used_(used), key_(key) {
        Progress = std::make_shared<Missions::Progress>(0, totalCount, 0);
    }

    void StopListening() override {
        if (!listening_)
            return;
        listening_ = false;
        used_().RemoveOwner(this);
    }

    int32_t _totalCount = 0;
    int32_t _currentCount = 0;
    Missions::Difficulty _difficulty = Missions::Difficulty::Easy;

private:
    UsedEvent used_;
    std::string_view key_;
    bool listening_ = false;
};

} // namespace Missions
