#pragma once
// The player's lifetime play statistics for the whole run (saved in StatisticsData): so far
// the uses of the Shuffle, Change and Destroy boosters, counted in this game and in all
// games, which decide when the boosters' confirmation dialogs stop being asked, and when the
// member's Subscription chest was last given. The visit
// check, the achievements and the other counters are not kept yet.

#include "foundation/Manager.h"
#include "foundation/TimeManager.h"
#include "services/StatisticsData.h"

class StatisticsController : public Marvolt::Manager<StatisticsController, StatisticsData> {
public:
    ~StatisticsController() override;

    // Reads the statistics file now, then counts every Shuffle and Change the store spends
    // and every piece the Destroy booster removes (each saves the record).
    void Preload() override;

    // Lifetime uses of each booster.
    int UseDestroyTotalCount() { return Data().UseDestroyTotalCount(); }
    int UseChangeTotalCount() { return Data().UseChangeTotalCount(); }
    int UseShuffleTotalCount() { return Data().UseShuffleTotalCount(); }

    // When the member's Subscription chest was last given; setting it saves the statistics.
    Marvolt::TimeManager::DateTime SubscriberLastGiveTime() {
        return Data().SubscriberLastGiveTime.ToTimePoint();
    }
    void SetSubscriberLastGiveTime(Marvolt::TimeManager::DateTime time) {
        Data().SubscriberLastGiveTime = Marvolt::Nrbf::DateTime::FromTimePoint(time);
        Save();
    }

    // Called when the saved data is to be wiped; the statistics keep nothing of their own
    // to clear.
    void OnClearData() {}

private:
    friend class Marvolt::Manager<StatisticsController, StatisticsData>;
    StatisticsController() = default;

    bool listening_ = false;
};
