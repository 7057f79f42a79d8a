#pragma once
// The player's lifetime play statistics for the whole run (saved in StatisticsData): booster
// uses, games started, retried and finished, every piece level that has stood on the board;
// the achievements they unlock through the game-services account; and the visit check of a
// run. The first game start of a run opens in turn the push reward, the daily reward, a
// member's daily chest and the back-home reward as they are due, each continuing the check
// when it has closed (a window not built yet lets it go on at once); then GameStart is
// raised, and from then on at every game start. Main thread only.

#include "engine/Ref.h"
#include "foundation/Event.h"
#include "foundation/Manager.h"
#include "foundation/TimeManager.h"
#include "services/StatisticsData.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Board;
namespace Marvolt::UI {
class Popup;
}
class GameStartEventArgs;

// The daily reward as the visit check reads it; the daily reward installs it. Without one
// nothing is ever due.
class IDailyRewardCheck {
public:
    virtual ~IDailyRewardCheck() = default;
    // When the last daily reward was claimed (game clock).
    virtual Marvolt::TimeManager::DateTime LastTimeGiveReward() const = 0;
    // The calendar starts again at its first day.
    virtual void SetCurrentDayIndex(int index) = 0;
    virtual void MakeInit() = 0;
};

// The achievements, in the order of the game-services settings ("GameServices").
enum class Achievement {
    Moves1,
    Moves2,
    Moves3,
    TopLevel,
    TenGreen,
    TenYellow,
    TenWhite,
    Destroy1,
    Destroy2,
    Destroy3,
    Change1,
    Change2,
    Change3,
    Shuffle1,
    Shuffle2,
    Shuffle3
};

class StatisticsController : public Marvolt::Manager<StatisticsController, StatisticsData> {
public:
    using DateTime = Marvolt::TimeManager::DateTime;
    ~StatisticsController() override;

    // A game has started and the visit check is complete.
    static Marvolt::Event<>& GameStart();
    // A building level stood on the board for the first time.
    Marvolt::Event<int> BuildingUnlocked;

    // Reads the statistics file now, then listens to the store's booster uses, the board's
    // game starts (the counters, then the visit check), finished games, settled steps, the
    // move count, retries and merges, and the Destroy booster's removals.
    void Preload() override;

    const std::vector<int32_t>& GetOpenLevels() { return Data().GetOpenLevels(); }
    int UseDestroyTotalCount() { return Data().UseDestroyTotalCount(); }
    int UseChangeTotalCount() { return Data().UseChangeTotalCount(); }
    int UseShuffleTotalCount() { return Data().UseShuffleTotalCount(); }

    // The last completed visit check; setting it saves the statistics.
    DateTime LastVisit() { return Data().LastVisit.ToTimePoint(); }
    void SetLastVisit(DateTime time);
    // When the member's Subscription chest was last given; setting it saves the statistics.
    DateTime SubscriberLastGiveTime() { return Data().SubscriberLastGiveTime.ToTimePoint(); }
    void SetSubscriberLastGiveTime(DateTime time);

    // Called when the saved data is to be wiped; the statistics keep nothing of their own
    // to clear.
    void OnClearData() {}

    // The push reward window opens at the visit check while this is set (nothing sets it yet).
    bool NeedGivePushReward = false;
    std::string PushRewardParams;

    // The daily reward the visit check reads; none: nothing is due.
    static void InstallDailyReward(std::shared_ptr<IDailyRewardCheck> dailyReward);
    // The installed daily reward, or null.
    static std::shared_ptr<IDailyRewardCheck> DailyReward();

    // The platform id of an achievement ("GameServices": ios and android), empty when the
    // settings have none.
    static std::string AchievementId(Achievement achievement, bool ios);
    // Unlocks it through the game-services account on the two phone platforms; elsewhere not.
    static void Unlock(Achievement achievement);

    // The visit check (also run again after each window it opened has closed).
    void CheckLastVisit();
    bool IsCheckLastVisitComplete() const { return _checkLastVisitComplete; }

private:
    friend class Marvolt::Manager<StatisticsController, StatisticsData>;
    StatisticsController() = default;

    void OnGameStart(const GameStartEventArgs& args);
    void ListenToBoard(Board& board);
    void DropGameOverWaiters();
    void CompleteCheck();

    bool listening_ = false;
    engine::Ref<Board> board_;
    bool _subscriptionGiftGiven = false;
    bool _dailyRewardOffered = false;
    bool _checkLastVisitComplete = false;
    bool checkListening_ = false;
    std::chrono::seconds _time{0};
    Marvolt::HandlerId dialogWaiter_ = 0, stepWaiter_ = 0, checkHandler_ = 0;
    engine::Ref<Marvolt::UI::Popup> waitedDialog_; // the no-moves dialog waited on
};
