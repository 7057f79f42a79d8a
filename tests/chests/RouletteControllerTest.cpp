// The roulette's rules: the free spins restored one per period on the network clock (in the
// run and across launches), the winning rule over the wheel's order and what each slot
// grants, and a won slot kept across a kill until it is granted once.

#include "chests/RouletteController.h"

#include "ChestPopupScene.h"
#include "chests/PendingChests.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "foundation/GlobalTimer.h"
#include "foundation/Storage.h"
#include "services/AnalyticsCollector.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using std::chrono::hours;
using std::chrono::minutes;
using Type = RouletteRewardType;
using chests_testing::Wallets;

// Checks the roulette controller against a frozen clock, so periods of four hours pass by exact
// steps from this instant. Spending a spin starts or continues a period, and passed time gives
// spins back and moves the period's start. A won slot is first stored as pending, then granted,
// which clears it and sends a report; cards and chests go on through the chest popup. The record
// on disk, the clock and the singletons are shared state, so a simulated new launch waits for the
// writes before it restarts them.
constexpr auto Start = std::chrono::sys_days{std::chrono::year{2027} / 2 / 1} + hours(10);

class RouletteControllerTest : public chests_testing::ChestPopupScene {
protected:
    void SetUp() override {
        ChestPopupScene::SetUp();
        // Without a frozen clock the exact comparisons of period starts below would depend on how
        // long the test takes.
        engine::Clock::Freeze(Start);
    }
    static RouletteController& Roulette() { return RouletteController::Instance(); }
    // Time passes while the game runs (the pause catch-up of the countdowns).
    static void Pass(std::chrono::seconds by) {
        // The clock moves before the event is raised, so that listeners reading the time during
        // the catch-up see the new one.
        engine::Clock::Advance(by);
        Marvolt::GlobalTimer::SecondsChangeInPause().SafeInvoke(static_cast<float>(by.count()));
    }
    // The name has to match the controller's record, since tests plant files here for it to load
    // and read back what it saved.
    static std::string RecordPath() { return Marvolt::detail::RecordFilePath("RouletteData"); }
    // A record on disk as a last run left it, and the controller of a new run over it.
    void Launch(int count, engine::Clock::TimePoint periodStart) {
        RouletteData record;
        record.SpinForAdsCount = count;
        record.LastTimeGiveReward = Marvolt::Nrbf::DateTime::FromTimePoint(periodStart);
        // The write may still be under way when Save returns; Relaunch waits for it before the new
        // controller can look for the file.
        Marvolt::Storage::Save(record, RecordPath());
        Relaunch();
    }
    // The game started again on the same data folder, as far as the start's grants need it.
    void Relaunch() {
        // Restarting earlier could let the new run load an older record. As a fatal check it
        // leaves this function, though not the test that called it.
        ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
        Restart();
        // The restart drops what the fixture had set up, so the heroes and the chest settings are
        // put back before a grant can deal cards or open a chest.
        HeroesController::Instance().Preload();
        HeroesController::Instance().Initialize();
        ChestsSettings::SetInstance(chests_testing::TestSettings());
    }
    // Waits for pending writes first, or the load could return the previous state. The check is
    // non-fatal because GoogleTest's ASSERT macros can't be used in a function that returns a
    // value.
    static std::shared_ptr<RouletteData> Saved() {
        EXPECT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
        return Marvolt::Storage::Load<RouletteData>(RecordPath());
    }
    // Keeps the order of sending, so back() on the result is the latest report of that name.
    static std::vector<Services::AnalyticsCollector::Report> Sent(const std::string& name) {
        std::vector<Services::AnalyticsCollector::Report> found;
        for (const auto& report : Services::AnalyticsCollector::Instance().Sent())
            if (report.name == name)
                found.push_back(report);
        return found;
    }
};

TEST_F(RouletteControllerTest, AFreshRecordHoldsThreeSpinsFromADayAgoAndNoTutorial) {
    RouletteController& roulette = Roulette();
    EXPECT_EQ(roulette.SpinForAdsCount(), 3);
    EXPECT_FALSE(roulette.IsRouletteTutorialComplete());
    // The start lies a day back, but with the count already at its maximum of three no timer runs.
    EXPECT_EQ(roulette.LastTimeGiveReward(), Start - hours(24));
    EXPECT_FALSE(roulette.TickTimerInProgress());
    EXPECT_FALSE(roulette.HasPending());
}

// The file is planted before the controller is first asked for, and the inner scope closes the
// stream so that the bytes are written out by then.
TEST_F(RouletteControllerTest, ADamagedRecordIsSetAsideForAFreshOne) {
    {
        std::ofstream out(RecordPath(), std::ios::binary);
        out << "damaged";
    }
    RouletteController& roulette = Roulette();
    EXPECT_EQ(roulette.SpinForAdsCount(), 3);
    EXPECT_EQ(roulette.LastTimeGiveReward(), Start - hours(24));
    EXPECT_FALSE(roulette.HasPending());
    EXPECT_TRUE(logs->Has(engine::LogLevel::Info, "RouletteData:"));
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "damaged"));
    // The suffix is the frozen clock's time, which makes the name of the set-aside file
    // predictable.
    EXPECT_TRUE(std::filesystem::exists(RecordPath() + ".damaged-20270201T100000Z"));
}

TEST_F(RouletteControllerTest, SpendingOneStartsAPeriodNowThatGivesItBackFourHoursLater) {
    RouletteController& roulette = Roulette();
    std::vector<int> heard;
    roulette.SpinForAdsCountChanged.Add([&](int count) { heard.push_back(count); });
    // Going below the full count starts a new period now, in place of the old start a day back,
    // which would otherwise give the spin back at once.
    roulette.SetSpinForAdsCount(2);
    EXPECT_EQ(roulette.LastTimeGiveReward(), Start);
    EXPECT_TRUE(roulette.TickTimerInProgress());
    // One second short of four hours the count must still be 2; the next second completes the
    // period.
    Pass(hours(4) - std::chrono::seconds(1));
    EXPECT_EQ(roulette.SpinForAdsCount(), 2);
    Pass(std::chrono::seconds(1));
    EXPECT_EQ(roulette.SpinForAdsCount(), 3);
    EXPECT_FALSE(roulette.TickTimerInProgress());
    // Listeners hear both the spending and the restoring, and nothing in between.
    EXPECT_EQ(heard, (std::vector<int>{2, 3}));
    EXPECT_EQ(Saved()->SpinForAdsCount, 3);
}

TEST_F(RouletteControllerTest, SpendingAllThreeRestoresOneAPeriodEachPeriodStartingAtTheLast) {
    RouletteController& roulette = Roulette();
    roulette.SetSpinForAdsCount(2);
    // The first spin goes at 0:00 and the other two at 0:30. Another 3:30 reaches 4:00, which
    // gives one spin and moves the start there; eight hours more cover the two periods still
    // needed.
    Pass(minutes(30));
    roulette.SetSpinForAdsCount(1);
    roulette.SetSpinForAdsCount(0);
    EXPECT_EQ(roulette.LastTimeGiveReward(), Start) << "a running period is not restarted";
    Pass(hours(3) + minutes(30));
    EXPECT_EQ(roulette.SpinForAdsCount(), 1);
    EXPECT_EQ(roulette.LastTimeGiveReward(), Start + hours(4));
    EXPECT_TRUE(roulette.TickTimerInProgress());
    EXPECT_NEAR(roulette.TimerSecondsLeft(), 4 * 3600, 1);
    Pass(hours(8));
    EXPECT_EQ(roulette.SpinForAdsCount(), 3) << "12 h after the first spin";
    EXPECT_FALSE(roulette.TickTimerInProgress());
}

TEST_F(RouletteControllerTest, OnePauseLongerThanSeveralPeriodsRestoresEverySpinItCovered) {
    RouletteController& roulette = Roulette();
    roulette.SetSpinForAdsCount(0);
    // Nine hours hold two full periods of four, so two spins return and the start moves on by
    // eight hours. One hour of the third period is used, which leaves three.
    Pass(hours(9));
    EXPECT_EQ(roulette.SpinForAdsCount(), 2);
    EXPECT_EQ(roulette.LastTimeGiveReward(), Start + hours(8));
    EXPECT_NEAR(roulette.TimerSecondsLeft(), 3 * 3600, 1);
}

TEST_F(RouletteControllerTest, ANewRunCatchesUpFromTheSavedPeriodStart) {
    struct Case {
        const char* name;
        int saved;
        engine::Clock::TimePoint periodStart;
        int count;
        engine::Clock::TimePoint newStart;
        // Hours left on the timer after the catch-up; 0 stands for a full count, where no timer
        // runs.
        float timerHours; // 0: no timer
    };
    // With 0 spins after 9 h, two periods give 2 spins, the start moves from -9 h to -1 h, and 3 h
    // remain. Once the count is full the start stays as saved, as in the 13 h case. Saved counts
    // are first brought into 0 to 3: -2 counts as 0, then 5 h give one spin. A start in the future
    // is pulled back to now, so the wait can't exceed one period.
    const Case cases[] = {
        {"0 spins, back 9 h after the start", 0, Start - hours(9), 2, Start - hours(1), 3},
        {"0 spins, away longer than every period", 0, Start - hours(13), 3, Start - hours(13), 0},
        {"1 spin, back 3 h after the start", 1, Start - hours(3), 1, Start - hours(3), 1},
        {"2 spins, back 4 h after the start", 2, Start - hours(4), 3, Start - hours(4), 0},
        {"a saved 5 with a maximum of 3", 5, Start - hours(1), 3, Start - hours(1), 0},
        {"a saved -2", -2, Start - hours(5), 1, Start - hours(1), 3},
        {"a period start 2 h ahead of now", 1, Start + hours(2), 1, Start, 4},
    };
    for (const Case& c : cases) {
        // The clock stays at Start for all the cases, so a case differs from the others just in
        // its saved count and period start.
        Launch(c.saved, c.periodStart);
        RouletteController& roulette = Roulette();
        EXPECT_EQ(roulette.SpinForAdsCount(), c.count) << c.name;
        EXPECT_EQ(roulette.LastTimeGiveReward(), c.newStart) << c.name;
        EXPECT_EQ(roulette.TickTimerInProgress(), c.timerHours > 0) << c.name;
        EXPECT_NEAR(roulette.TimerSecondsLeft(), c.timerHours * 3600, 1) << c.name;
        EXPECT_LE(roulette.TimerSecondsLeft(), 4 * 3600) << c.name << ": never longer than one period";
        // The corrected count must reach the disk too, so that the following launch starts from it
        // and not from the saved 5 or -2.
        EXPECT_EQ(Saved()->SpinForAdsCount, c.count) << c.name;
    }
}

TEST_F(RouletteControllerTest, TheTimerTicksTheTimeLeftOnceASecond) {
    RouletteController& roulette = Roulette();
    std::vector<std::string> shown;
    roulette.AdsSpineTimerTick.Add([&](const std::string& text) { shown.push_back(text); });
    roulette.SetSpinForAdsCount(2);
    // One second off four hours shows as 03:59:59. Another 3 h 59 min leaves 59 seconds, shown
    // without the hours. The first text comes from the regular tick and the second from the pause
    // catch-up.
    engine::Clock::Advance(std::chrono::seconds(1));
    Marvolt::GlobalTimer::Tick().SafeInvoke();
    Pass(hours(3) + minutes(59));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], "03:59:59");
    EXPECT_EQ(shown[1], "00:59");
}

TEST_F(RouletteControllerTest, TheWheelOrderIsByChanceWithEqualChancesInTableOrder) {
    // A copy of the reward table, sorted by WheelOrder into rising chance, so the rarest slot
    // comes first and the two Soft slots come last.
    std::vector<RouletteReward> slots = Roulette().RouleteRewards;
    ASSERT_EQ(slots.size(), 8u);
    const std::vector<RouletteReward> order = RouletteController::WheelOrder(slots);
    const std::vector<std::pair<Type, int>> expected = {
        {Type::JackPot, 0},     {Type::LegendaryChest, 1}, {Type::RareCards, 2}, {Type::Hard, 15},
        {Type::CommonCards, 5}, {Type::Consumable, 3},     {Type::Soft, 500},    {Type::Soft, 200}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(order[i].Type, expected[i].first) << i;
        EXPECT_EQ(order[i].Count, expected[i].second) << i;
    }
    // The counts serve as labels here: the slots of chance 1 are numbers 2 and 4, those of chance
    // 5 are 1 and 3, and equal chances must keep that order.
    const std::vector<RouletteReward> ties = {{Type::Hard, 1, 5, false},
                                              {Type::Soft, 2, 1, false},
                                              {Type::Hard, 3, 5, false},
                                              {Type::Soft, 4, 1, false}};
    std::vector<int> counts;
    for (const RouletteReward& slot : RouletteController::WheelOrder(ties))
        counts.push_back(slot.Count);
    EXPECT_EQ(counts, (std::vector<int>{2, 4, 1, 3}));
}

TEST_F(RouletteControllerTest, HundredThousandSeededSpinsLandOnTheDesignedShares) {
    const std::vector<RouletteReward> order = RouletteController::WheelOrder(Roulette().RouleteRewards);
    // Shares in percent, in wheel order. A slot is rolled for only when those before it have not
    // won: Hard, with a chance of 10, gets about 10.1 percent of the 93.3 percent left after 0.6,
    // 1.09 and 5.01, which is 9.42.
    const double expected[] = {0.6, 1.09, 5.01, 9.42, 12.66, 21.43, 24.94, 24.84};
    constexpr int spins = 100000;
    // The fixed seed makes the counts repeatable, so the tolerance below can't fail by chance from
    // one run to the next.
    engine::Random::InitState(7);
    std::array<int, 8> hits{};
    std::vector<int> first;
    for (int i = 0; i < spins; ++i) {
        const int winner = RouletteController::PickWinner(order);
        // Must stop the test on -1, which as an unsigned index would write far outside the array.
        ASSERT_GE(winner, 0);
        ++hits[static_cast<size_t>(winner)];
        if (i < 50)
            first.push_back(winner);
    }
    // The tolerance is half a percentage point, not a relative error, so it is loose for the
    // jackpot's 0.6 and tight for the Soft slots.
    for (size_t i = 0; i < 8; ++i)
        EXPECT_NEAR(100.0 * hits[i] / spins, expected[i], 0.5)
            << RouletteRewardTypeName(order[i].Type) << " " << order[i].Count;
    // Seeding again with the same number must replay the same first 50 winners, which shows that
    // the pick draws on engine::Random and nothing less repeatable.
    engine::Random::InitState(7);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(RouletteController::PickWinner(order), first[static_cast<size_t>(i)]) << "spin " << i;
}

TEST_F(RouletteControllerTest, AForcedTypeWinsItsFirstSlotAndAWheelWithoutASureSlotEndsOnItsLast) {
    const std::vector<RouletteReward> order = RouletteController::WheelOrder(Roulette().RouleteRewards);
    EXPECT_EQ(order[static_cast<size_t>(RouletteController::PickWinner(order, Type::RareCards))].Type,
              Type::RareCards);
    // Both Soft slots match, at indices 6 and 7, and the first in wheel order is taken without
    // regard to its chance.
    EXPECT_EQ(RouletteController::PickWinner(order, Type::Soft), 6) << "the first Soft slot, 500";
    const std::vector<RouletteReward> noRareCards = {{Type::Hard, 15, 10, false},
                                                     {Type::Soft, 200, 100, true}};
    // No slot has the forced type, and the answer is index 0 even though that slot's chance is
    // just 10.
    EXPECT_EQ(RouletteController::PickWinner(noRareCards, Type::RareCards), 0);
    // Slots whose rolls never pay, and no slot of chance 100.
    const std::vector<RouletteReward> neverSure = {
        {Type::Hard, 15, -1, false}, {Type::Soft, 500, -1, true}, {Type::Consumable, 3, -1, false}};
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(RouletteController::PickWinner(neverSure), 2);
    // An empty wheel has no index to give, so callers have to handle -1 before using the result.
    EXPECT_EQ(RouletteController::PickWinner({}), -1);
}

TEST_F(RouletteControllerTest, EverySlotHasItsPictureAndAnUnknownTypeShowsTheCoin) {
    float size = 0;
    const std::map<Type, std::string> pictures = {{Type::LegendaryChest, "Roulette/epic_chest"},
                                                  {Type::RareCards, "Roulette/rare_2"},
                                                  {Type::Hard, "Roulette/crystal"},
                                                  {Type::Soft, "Roulette/coin"},
                                                  {Type::CommonCards, "Roulette/common_5"},
                                                  {Type::Consumable, "Roulette/bonuses"},
                                                  {Type::JackPot, "Roulette/jackpot"},
                                                  {Type::None, "Roulette/coin"},
                                                  {static_cast<Type>(42), "Roulette/coin"}};
    for (const auto& [type, picture] : pictures) {
        EXPECT_EQ(RouletteController::GetItemSprite(type, size), picture) << static_cast<int>(type);
        EXPECT_EQ(size, 1);
    }
}

TEST_F(RouletteControllerTest, EachSlotGrantsItsRewardAndReportsIt) {
    struct Case {
        RouletteReward slot;
        // Whether the grant goes through a chest popup, which must then be collected before the
        // wallets are compared.
        bool chest;
        Wallets gain;
    };
    // The jackpot's count is 0 and plays no part in its size: it brings 1000 coins, 80 crystals
    // and three of each booster next to a Legendary chest.
    const Case cases[] = {
        {{Type::Hard, 15, 10, false}, false, {0, 15, 0, 0, 0}},
        {{Type::Soft, 500, 50, true}, false, {500, 0, 0, 0, 0}},
        {{Type::JackPot, 0, 0.5f, true}, true, {1000, 80, 3, 3, 3}},
    };
    for (const Case& c : cases) {
        const Wallets before = Wallets::Now();
        const std::string name = RouletteRewardTypeName(c.slot.Type);
        // Done in the same order as for a real win: the slot is kept first, then granted, and the
        // grant clears it so that a later start has nothing left to pay.
        Roulette().SetPending(c.slot, "Hard");
        EXPECT_TRUE(Roulette().Grant(c.slot, "Hard")) << name;
        EXPECT_FALSE(Roulette().HasPending()) << name;
        // The popup needs a frame after the grant before it can be seen as shown.
        Step();
        EXPECT_EQ(chests_testing::ChestShown(), c.chest) << name;
        if (c.chest) {
            EXPECT_EQ(Popup()->Type(), ChestType::Legendary) << name;
            EXPECT_TRUE(CollectAll()) << name;
            EXPECT_EQ(claimed.size(), 1u) << name << ": one chest popup";
        }
        EXPECT_EQ(Wallets::Now() - before, c.gain) << name;
        const auto used = Sent("roulette_used");
        ASSERT_FALSE(used.empty()) << name;
        // The reason passed to Grant comes back in the report along with the slot's type name,
        // count and chance, so a change to these keys shows up here.
        const Services::AnalyticsCollector::Params params = {{"reason", std::string("Hard")},
                                                             {"type", name},
                                                             {"count", c.slot.Count},
                                                             {"chance", c.slot.Chance}};
        EXPECT_EQ(used.back().params, params) << name;
        // Emptied for the next case, whose check expects exactly one claimed chest.
        claimed.clear();
    }
    EXPECT_EQ(Sent("roulette_used").size(), 3u);
}

TEST_F(RouletteControllerTest, BoostersGoAllToOneOfShuffleDestroyAndChange) {
    std::map<std::string, int> which;
    for (int i = 0; i < 12; ++i) {
        const Wallets before = Wallets::Now();
        ASSERT_TRUE(Roulette().Grant({Type::Consumable, 3, 30, false}, "Ads"));
        ASSERT_TRUE(CollectAll());
        const Wallets gain = Wallets::Now() - before;
        // The sum shows that three boosters came in all, and the next check that they were not
        // split, such as 2 and 1.
        EXPECT_EQ(gain.shuffle + gain.destroy + gain.change, 3) << i;
        EXPECT_TRUE(gain.shuffle == 3 || gain.destroy == 3 || gain.change == 3) << i;
        EXPECT_EQ(gain.coins + gain.crystals, 0) << i;
        // Exactly one of the three gains is above zero by now, so the first one found names the
        // kind.
        ++which[gain.shuffle ? "shuffle" : gain.destroy ? "destroy" : "change"];
    }
    EXPECT_EQ(which.size(), 3u) << "each of the three comes up in twelve grants";
}

TEST_F(RouletteControllerTest, CardSlotsDealExactlyTheirCardsAndTheChestSlotALegendaryChest) {
    struct Case {
        RouletteReward slot;
        int common, rare;
    };
    for (const Case& c :
         {Case{{Type::RareCards, 2, 5, false}, 0, 2}, Case{{Type::CommonCards, 5, 15, false}, 5, 0}}) {
        ASSERT_TRUE(Roulette().Grant(c.slot, "Ads"));
        Step();
        ASSERT_TRUE(chests_testing::ChestShown());
        int common = 0, rare = 0;
        // An entry pairs a hero with a number of cards. The counts are added up by the hero's
        // rarity, since two rare cards may belong to one hero or to two.
        for (const HeroCardsEntry& entry : Popup()->Content().heroes) {
            const HeroRarity rarity = HeroesController::Instance().GetHero(entry.item1)->RarityType();
            (rarity == HeroRarity::Rare ? rare : common) += entry.item2;
        }
        EXPECT_EQ(common, c.common) << RouletteRewardTypeName(c.slot.Type);
        EXPECT_EQ(rare, c.rare) << RouletteRewardTypeName(c.slot.Type);
        // Clears the popup away, so that the next grant's check of the shown chest can't be met by
        // this one.
        ASSERT_TRUE(CollectAll());
    }
    ASSERT_TRUE(Roulette().Grant({Type::LegendaryChest, 1, 1, false}, "Ads"));
    Step();
    ASSERT_TRUE(chests_testing::ChestShown());
    EXPECT_EQ(Popup()->Type(), ChestType::Legendary);
}

TEST_F(RouletteControllerTest, ASlotTypeOutsideTheTableIsAnErrorThatGrantsNothing) {
    const Wallets before = Wallets::Now();
    // The unknown slot is stored as well, to show that a refused grant also clears it; left in
    // place, it would come up again at the next start.
    Roulette().SetPending({static_cast<Type>(9), 3, 1, false}, "Ads");
    EXPECT_FALSE(Roulette().Grant({static_cast<Type>(9), 3, 1, false}, "Ads"));
    EXPECT_TRUE(logs->Has(engine::LogLevel::Error, "The roulette slot type 9 is out of range"));
    EXPECT_FALSE(Roulette().HasPending());
    Step();
    EXPECT_FALSE(chests_testing::ChestShown());
    EXPECT_EQ(Wallets::Now(), before);
    EXPECT_TRUE(Sent("roulette_used").empty());
}

TEST_F(RouletteControllerTest, ASlotWonBeforeAKillIsGrantedOnceAtTheNextStarts) {
    struct Case {
        RouletteReward slot;
        const char* reason;
        Wallets gain;
    };
    const Case cases[] = {
        {{Type::Soft, 200, 100, true}, "Ads", {200, 0, 0, 0, 0}},
        {{Type::JackPot, 0, 0.5f, true}, "Hard", {1000, 80, 3, 3, 3}},
    };
    for (const Case& c : cases) {
        const std::string name = RouletteRewardTypeName(c.slot.Type);
        Roulette().SetPending(c.slot, c.reason);
        // Taken once before both starts, so the second pass compares the total and would notice a
        // reward paid twice.
        const Wallets before = Wallets::Now();
        for (int start = 0; start < 2; ++start) {
            Relaunch();
            // The order matters: a leftover slot with a chest becomes a pending chest here, and
            // the next call pays it out. The other way round, that chest would still be waiting
            // after this start.
            RouletteController::Instance().GrantLeftover();
            PendingChests::Instance().GrantLeftovers();
            EXPECT_EQ(Wallets::Now() - before, c.gain) << name << ", start " << start;
            EXPECT_TRUE(PendingChests::Instance().Data().Chests.empty()) << name;
        }
        // None is the stored mark for no pending slot, and it has to be on disk for the following
        // launch to grant nothing.
        EXPECT_EQ(Saved()->PendingRewardType, Type::None) << name;
    }
}

TEST_F(RouletteControllerTest, ATutorialSpinGrantedAtStartCompletesTheTutorial) {
    // The reason is stored with the slot, and it is how the start after a kill knows that this
    // spin belonged to the tutorial.
    Roulette().SetPending({Type::RareCards, 2, 5, false}, "Tutorial");
    Relaunch();
    RouletteController::Instance().GrantLeftover();
    EXPECT_TRUE(RouletteController::Instance().IsRouletteTutorialComplete());
    // The pending chests are not paid out in this test, so the card slot can be seen in the form
    // GrantLeftover leaves it.
    ASSERT_EQ(PendingChests::Instance().Data().Chests.size(), 1u) << "the cards wait as a pending chest";
    EXPECT_EQ(PendingChests::Instance().Data().Chests[0]->Place, "RouletteReward");
}

} // namespace
