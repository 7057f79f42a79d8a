/*
 * Keeps the seven-day calendar of daily rewards: which day is next, when the last claim was made
 * and what a claim pays out. The setters and Claim save at once, and the getters of the time and
 * the day also repair saved values that cannot be right. Claim moves the calendar on and Grant
 * pays a list of rewards; neither calls the other. Coins and crystals go straight to the store,
 * while cards become a pending chest whose view parameters are returned.
 */
#include "chests/DailyRewardController.h"

#include "chests/CardGenerator.h"
#include "chests/ChestContent.h"
#include "chests/PendingChests.h"
#include "common/AccrualType.h"
#include "common/ChestType.h"
#include "engine/Log.h"
#include "services/AnalyticsCollector.h"
#include "services/StatisticsController.h"
#include "store/Store.h"
#include "ui/ViewParam.h"

#include <utility>

namespace {

using Type = DailyRewardType;
using Marvolt::TimeManager;

// The position in the list is the day index, so index 3 is day 4 with 2 rare cards. A day may hold
// several rewards, as the last one does.
std::vector<std::vector<DailyReward>> Table() {
    return {
        {{Type::Soft, 100}},
        {{Type::CommonCards, 3}},
        {{Type::Soft, 300}},
        {{Type::RareCards, 2}},
        {{Type::Soft, 500}},
        {{Type::Hard, 40}},
        {{Type::RareCards, 5}, {Type::EpicCards, 2}},
    };
}

// The calendar as the visit check reads it.
class Check : public IDailyRewardCheck {
public:
    // Asks the controller anew on each call and so also gets its correction of a time in the
    // future.
    TimeManager::DateTime LastTimeGiveReward() const override {
        return DailyRewardController::Instance().LastTimeGiveReward();
    }
    void SetCurrentDayIndex(int index) override {
        DailyRewardController::Instance().SetCurrentDayIndex(index);
    }
    void MakeInit() override { DailyRewardController::Instance().MakeInit.SafeInvoke(); }
};

} // namespace

DailyRewardController::DailyRewardController() : DailyRewards(Table()) {}

void DailyRewardController::Install() { StatisticsController::InstallDailyReward(std::make_shared<Check>()); }

DailyRewardController::DateTime DailyRewardController::LastTimeGiveReward() {
    const DateTime now = TimeManager::GetCurrentDateTime();
    const DateTime last = Data().LastTimeGiveReward.ToTimePoint();
    // A saved time after now is replaced by now and saved, so this getter can write. With 18:00
    // saved and 15:00 on the clock it returns 15:00, and the time elapsed since the last claim
    // does not come out negative.
    if (last <= now)
        return last;
    engine::Log::Info(
        "The daily reward's last claim lies after now (the clock was put back); it counts as now");
    SetLastTimeGiveReward(now);
    return now;
}

void DailyRewardController::SetLastTimeGiveReward(DateTime time) {
    Data().LastTimeGiveReward = Marvolt::Nrbf::DateTime::FromTimePoint(time);
    Save();
}

// The result lies between 0 and DayCount - 1; a saved value outside that range is first set to 0
// and saved, so reading can write here too.
int DailyRewardController::CurrentDayIndex() {
    const int index = Data().CurrentDayIndex;
    if (index >= 0 && index < DayCount)
        return index;
    engine::Log::Info("The daily reward's saved day index " + std::to_string(index) +
                      " is outside 0..6; the calendar starts again at day 1");
    SetCurrentDayIndex(0);
    return 0;
}

void DailyRewardController::SetCurrentDayIndex(int index) {
    // An index out of range becomes 0, so a caller may pass the last index plus one to start over.
    Data().CurrentDayIndex = index >= 0 && index < DayCount ? index : 0;
    Save();
}

// Returns the next day's index, not the claimed one: from 2 it returns 3, and from 6 it reaches 7
// and goes back to 0. A caller that needs the claimed day's rewards must read the index first.
int DailyRewardController::Claim() {
    int next = CurrentDayIndex() + 1;
    if (next >= DayCount)
        next = 0;
    // Both fields are written directly and saved once; the setters would save in between, with the
    // new time beside the old day.
    DailyRewardData& data = Data();
    data.LastTimeGiveReward = Marvolt::Nrbf::DateTime::FromTimePoint(TimeManager::GetCurrentDateTime());
    data.CurrentDayIndex = next;
    Save();
    return next;
}

// Returns null when there are no cards to show, even if coins or crystals were paid. For the last
// day, index 6, rare is 5 and epic is 2: analytics gets the words rareCards and epicCards with 5
// and 2, and the parameters hold no commonCards.
std::shared_ptr<Marvolt::UI::ViewParam> DailyRewardController::Grant(const std::vector<DailyReward>& rewards,
                                                                     int index) {
    if (rewards.empty())
        return nullptr;
    int common = 0, rare = 0, epic = 0;
    std::vector<std::string> words;
    std::vector<int> counts;
    Store& store = Store::Instance();
    for (const DailyReward& reward : rewards) {
        switch (reward.Type) {
        case Type::Soft:
            store.BuyCoins(reward.Count, RewardReason, false, AccrualType::Earned);
            break;
        case Type::Hard:
            store.BuyCrystal(reward.Count, RewardReason, AccrualType::Earned);
            break;
        case Type::CommonCards:
            // Card counts are set, not summed, so a list should name a card kind once.
            common = reward.Count;
            break;
        case Type::RareCards:
            rare = reward.Count;
            break;
        case Type::EpicCards:
            epic = reward.Count;
            break;
        case Type::SevenDay:
            engine::Log::Error("A daily reward of the view's mark SevenDay grants nothing");
            // This also skips the lines after the switch, so words and counts stay equally long
            // and leave out the mark.
            continue;
        }
        words.emplace_back(DailyRewardTypeWord(reward.Type));
        counts.push_back(reward.Count);
    }
    Services::AnalyticsCollector::Instance().DailyRewardClaimed(index, words, counts);
    if (common + rare + epic == 0)
        return nullptr;
    CardGenerator::Cards cards = CardGenerator::Instance().FixedCards(common, rare, epic);
    // The cards are settled and stored before the parameters are built, and the number returned
    // here leads the view to them. The heroes are moved out, so cards must not be read for them
    // afterwards.
    const int pending =
        PendingChests::Instance().WithContent(0, ChestType::Legendary, RewardReason,
                                              ChestContent(cards.coins, 0, 0, 0, 0, std::move(cards.heroes)));
    auto param = std::make_shared<Marvolt::UI::ViewParam>("chestType", ChestType::Legendary);
    param->Add("withoutHeroCheck", true);
    param->Add("initForCards", true);
    param->Add("place", std::string(RewardReason));
    param->Add("pendingChest", pending);
    if (common > 0)
        param->Add("commonCards", common);
    if (rare > 0)
        param->Add("rareCards", rare);
    if (epic > 0)
        param->Add("epicCards", epic);
    return param;
}

std::string DailyRewardController::GetItemSprite(DailyRewardType type, int count) {
    switch (type) {
    case Type::Hard:
        return "DailyReward/crystal";
    case Type::CommonCards:
        return "DailyReward/common_3";
    case Type::RareCards:
        // The name contains the count, so a picture has to exist for each rare count in the table,
        // now rare_2 and rare_5. The common and epic names do not follow the count.
        return "DailyReward/rare_" + std::to_string(count);
    case Type::EpicCards:
        return "DailyReward/epic_2_star";
    default:
        return "DailyReward/coin";
    }
}

std::string DailyRewardController::GetStickerSprite(DailyRewardType type) {
    switch (type) {
    case Type::Hard:
        return "DailyReward/daily_crystals";
    case Type::CommonCards:
        return "DailyReward/daily_commonCards";
    // Rare and epic cards share one sticker; a day with both is marked by SevenDay instead when
    // the view passes that kind.
    case Type::RareCards:
    case Type::EpicCards:
        return "DailyReward/daily_rareCards";
    case Type::SevenDay:
        return "DailyReward/daily_7day";
    default:
        return "DailyReward/daily_soft";
    }
}
