#pragma once
// What the four booster missions share (use Undo, Shuffle, Destroy or Change N times): each
// use the store reports counts one, the total completes the mission. Each kind names its
// store event and its text key and lists the saved fields in its own order.

#include "missions/CountingMission.h"

#include "store/Store.h"

#include <string_view>

namespace Missions {

template <class UsedArgs> class BoosterMission : public CountingMission {
public:
    using UsedEvent = Store::StoreEvent<UsedArgs>& (*)();

    std::string Description() const override { return Text(key_, {std::to_string(_totalCount)}); }
    std::string TechDescription() const override { return EnglishText(key_, {std::to_string(_totalCount)}); }
    bool IsComplete() const override { return _currentCount >= _totalCount; }

    void Run() override {
        if (StartListening())
            used_().Add([this](const UsedArgs&) { CountOne(); }, this);
    }

protected:
    BoosterMission(UsedEvent used, std::string_view key) : used_(used), key_(key) {}
    BoosterMission(UsedEvent used, std::string_view key, int totalCount, ::Missions::Difficulty difficulty)
        : CountingMission(totalCount, difficulty), used_(used), key_(key) {}

    void Unsubscribe() override { used_().RemoveOwner(this); }

private:
    UsedEvent used_;
    std::string_view key_;
};

} // namespace Missions
