#include "services/StatisticsData.h"

#include "foundation/TimeManager.h"

StatisticsData::StatisticsData() {
    const auto now = Marvolt::Nrbf::DateTime::FromTimePoint(Marvolt::TimeManager::GetCurrentDateTime());
    LastVisit = now;
    SubscriberLastGiveTime = now;
}

void StatisticsData::UseShuffle() {
    ++_useShuffleInOneGame;
    ++_useShuffleTotal;
}

void StatisticsData::UseChange() {
    ++_useChangeInOneGame;
    ++_useChangeTotal;
}

void StatisticsData::UseDestroy() {
    ++_useDestroyInOneGame;
    ++_useDestroyTotal;
    _usingDestroy = true;
}
