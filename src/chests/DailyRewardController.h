#pragma once
// The daily reward's seven-day calendar: the table of each day's rewards, the saved day to
// be claimed next with the time of the last claim (network clock, file MD5("DailyRewardData")),
// the pictures of a day's items and stickers, and the grant of a claimed day (reason
// "DailyReward": coins and crystals through the store, hero cards through the chest popup,
// kept first as a pending chest so that a game killed after the claim still deals them).
// The visit check of a run's first game start decides when a day is offered; Install hands
// it this calendar. A saved day index outside 0..6, or a last claim after now (the clock put
// back), is taken as day 1 or as a claim now, with an info line. Main thread only.

#include "chests/DailyReward.h"
#include "chests/DailyRewardData.h"
#include "foundation/Event.h"
#include "foundation/Manager.h"
#include "foundation/TimeManager.h"

#include <memory>
#include <string>
#include <vector>

namespace Marvolt::UI {
class ViewParam;
}

class DailyRewardController : public Marvolt::Manager<DailyRewardController, DailyRewardData> {
public:
    using DateTime = Marvolt::TimeManager::DateTime;
    static constexpr const char* RewardReason = "DailyReward";
    static constexpr int DayCount = 7;

    // The rewards of each day, by day index; not saved.
    const std::vector<std::vector<DailyReward>> DailyRewards;
    // The visit check asks an existing window to build its strip anew.
    Marvolt::Event<> MakeInit;

    DateTime LastTimeGiveReward();
    void SetLastTimeGiveReward(DateTime time);
    int CurrentDayIndex();
    // Saved; an index outside 0..6 becomes 0.
    void SetCurrentDayIndex(int index);

    // The claim of the current day: the next day's index (after the seventh, 0) with the
    // claim time now, saved together. The new index.
    int Claim();
    // Grants a claimed day's rewards and reports them with the already advanced index: coins
    // and crystals at once; the cards (if any) into one pending chest, whose chest popup
    // parameters are returned (null when the day has no cards) for the caller to open.
    std::shared_ptr<Marvolt::UI::ViewParam> Grant(const std::vector<DailyReward>& rewards, int index);

    // The picture of an item under Sprites/DailyReward/.
    static std::string GetItemSprite(DailyRewardType type, int count);
    // The picture of a day's closed sticker under Sprites/DailyReward/.
    static std::string GetStickerSprite(DailyRewardType type);

    // Hands the visit check this calendar.
    static void Install();

private:
    friend class Marvolt::Manager<DailyRewardController, DailyRewardData>;
    DailyRewardController();
};
