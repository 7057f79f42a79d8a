// The hero-card shop as the store meets it: prices and caps per rarity, the offer drawn away
// from the last one, the free pack's roll, and the rotation on the device clock.
#include "heroes/StoreHeroesController.h"

#include "HeroTesting.h"
#include "heroes/HeroesController.h"

#include "engine/Clock.h"
#include "engine/Random.h"
#include "foundation/GlobalTimer.h"
#include "foundation/Storage.h"
#include "store/Store.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <string>
#include <vector>

namespace {

using H = HeroId;
using Marvolt::Nrbf::DateTime;

// Exercises the hero-card shop through its single shared controller: the price and cap of each
// card, the choice of the three heroes on offer, the free pack and the twelve-hour rotation that
// renews it. The clock is frozen and the countdown is ticked by hand, so times can be compared
// exactly. Heroes become eligible by buying their cards in the Store, and saved state is read back
// only after pending writes have finished.
class StoreHeroesControllerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Set before the hero controller starts. With time standing still, a stored start time can
        // be compared with Now() for equality.
        engine::Clock::Freeze(std::chrono::system_clock::time_point(std::chrono::hours(24 * 365 * 56)));
        // Local time is an hour away from UTC, so a start time taken from the wrong one would not
        // match Now().
        engine::Clock::SetLocalOffset(std::chrono::hours(1));
        HeroesController::Instance().Preload();
        HeroesController::Instance().Initialize();
    }
    void TearDown() override {
        // Waits for saves still on their way, so that none of them lands after the base fixture
        // has been torn down.
        Marvolt::Storage::WaitForWrites(std::chrono::seconds(5));
        EngineFixture::TearDown();
    }
    static StoreHeroesController& C() { return StoreHeroesController::Instance(); }
    // Buys exactly the number of cards each hero asks for, which unlocks it. The hero controller
    // must be initialized by then, as it supplies the heroes.
    static void Unlock(const std::vector<H>& ids) {
        for (H id : ids)
            Store::Instance().BuyHeroCard(id, HeroesController::Instance().GetHero(id)->CardsToUnlock());
    }
    static DateTime Now() {
        return DateTime::FromTimePoint(engine::Clock::LocalNow(), DateTime::Kind::Local);
    }
    static DateTime SecondsFromNow(int64_t seconds) {
        DateTime t = Now();
        // A tick is 100 nanoseconds, so a second is 10,000,000 of them. Negative seconds give a
        // moment in the past.
        t.ticks += seconds * 10000000LL;
        return t;
    }
    // Reads the record back from storage instead of asking the controller, after waiting for the
    // write; otherwise an older record could be loaded.
    static std::shared_ptr<StoreHeroesData> Saved() {
        EXPECT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
        return Marvolt::Storage::Load<StoreHeroesData>(C().FileName());
    }
};

TEST_F(StoreHeroesControllerTest, AFreshRecordSellsNothingAndOffersThreeCardsOfTheFirstHero) {
    const StoreHeroesData fresh;
    EXPECT_TRUE(fresh.NowHeroes.empty());
    EXPECT_TRUE(fresh.BoughtHeroes.empty());
    EXPECT_FALSE(fresh.IsFreeHeroAvailable);
    EXPECT_EQ(fresh.FreeHeroId, H::Hero01);
    EXPECT_EQ(fresh.FreeHeroCardsCount, 3);
    // A start time of 0 lies far in the past, so the first start of the timer finds the rotation
    // already over.
    EXPECT_EQ(fresh.StartTimerTime.ticks, 0);
}

TEST_F(StoreHeroesControllerTest, PricesRiseCardByCardUpToTheRarityCap) {
    struct Case {
        HeroRarity rarity;
        // The price depends on how many cards of the hero were already bought: each card adds the
        // price of the first, so Common goes 2, 4, 6 and Epic 1000, 2000.
        std::vector<int> firstCosts;
        int cap;
    };
    const Case cases[] = {
        {HeroRarity::Common, {2, 4, 6}, 50},
        {HeroRarity::Rare, {20, 40, 60}, 20},
        {HeroRarity::Epic, {1000, 2000}, 10},
    };
    for (const auto& c : cases) {
        // The controller is shared, so purchases of the previous rarity would otherwise raise the
        // prices and fill the cap of this one.
        C().SetBoughtHeroes({});
        auto info = heroes_testing::MakeInfo(H::Hero05);
        // Set before the Hero is built from the record. The id stays the same in all cases, so
        // only the rarity can make the difference.
        info->rarityType = c.rarity;
        Hero hero(info);
        for (size_t i = 0; i < c.firstCosts.size(); ++i) {
            EXPECT_EQ(C().GetCostForHero(hero), c.firstCosts[i]) << "card " << i + 1;
            C().HeroBought(H::Hero05);
        }
        // Another hero's cards do not count.
        C().HeroBought(H::Hero06);
        // Tops the purchases up to one below the cap. For Common, 3 cards are already bought and
        // 46 more make 49 of 50.
        while (static_cast<int>(std::count(C().BoughtHeroes().begin(), C().BoughtHeroes().end(), H::Hero05)) <
               c.cap - 1)
            C().HeroBought(H::Hero05);
        EXPECT_TRUE(C().CanBuy(hero)) << "one below the cap";
        C().HeroBought(H::Hero05);
        EXPECT_FALSE(C().CanBuy(hero)) << "at the cap of " << c.cap;
    }
    // Compares with the last case, Epic: ten cards of Hero05 and one of Hero06, so 11 entries.
    EXPECT_EQ(Saved()->BoughtHeroes.size(), C().BoughtHeroes().size());
    EXPECT_EQ(StoreHeroesController::GetStoreHeroRarityKey(HeroRarity::Rare), "store_heroCards_rare");
    EXPECT_EQ(StoreHeroesController::GetStoreHeroRarityKey(HeroRarity::Epic), "store_heroCards_epic");
    EXPECT_EQ(StoreHeroesController::GetStoreHeroRarityKey(HeroRarity::Common), "store_heroCards_common");
}

TEST_F(StoreHeroesControllerTest, TheLastOfferIsAvoidedAsFarAsEnoughHeroesRemain) {
    // The order matters: heroes are dropped from the front of this list, and only while more than
    // three candidates remain. With five available, Hero02 and Hero03 go and Hero01 stays.
    const std::vector<H> prev = {H::Hero02, H::Hero03, H::Hero01};
    struct Case {
        const char* name;
        // In the last case Hero02 is not available and so uses up no removal. Hero03 is dropped
        // next, which brings four heroes down to three and ends the removing.
        std::vector<H> available;
        std::vector<H> candidates;
    };
    const Case cases[] = {
        {"three or fewer keep all", {H::Hero01, H::Hero02, H::Hero03}, {H::Hero01, H::Hero02, H::Hero03}},
        {"four lose the first previous hero only",
         {H::Hero01, H::Hero02, H::Hero03, H::Hero04},
         {H::Hero01, H::Hero03, H::Hero04}},
        {"five lose the first two",
         {H::Hero01, H::Hero02, H::Hero03, H::Hero04, H::Hero05},
         {H::Hero01, H::Hero04, H::Hero05}},
        {"six lose them all",
         {H::Hero01, H::Hero02, H::Hero03, H::Hero04, H::Hero05, H::Hero06},
         {H::Hero04, H::Hero05, H::Hero06}},
        {"a previous hero no longer available is no removal",
         {H::Hero03, H::Hero04, H::Hero05, H::Hero06},
         {H::Hero04, H::Hero05, H::Hero06}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StoreHeroesController::OfferCandidates(c.available, prev), c.candidates) << c.name;
}

TEST_F(StoreHeroesControllerTest, DrawnOffersFollowTheRulesOverManyRotations) {
    // Six common heroes besides the ads hero Hero08, which is never offered.
    Unlock({H::Hero01, H::Hero02, H::Hero03, H::Hero04, H::Hero05, H::Hero06, H::Hero08});
    // A fixed seed makes the thousand draws the same on every run, so a failure can be repeated.
    engine::Random::InitState(46);
    std::set<H> seen;
    for (int draw = 0; draw < 1000; ++draw) {
        // Copied before the draw, because drawing moves the current offer into PrevHeroes and puts
        // the new one in its place.
        std::vector<H> before = C().NowHeroes();
        std::vector<H> offer = C().RandomHeroesCard();
        ASSERT_EQ(offer.size(), 3u) << "draw " << draw;
        EXPECT_EQ(C().PrevHeroes(), before);
        EXPECT_EQ(C().NowHeroes(), offer);
        for (H id : offer) {
            EXPECT_EQ(std::count(offer.begin(), offer.end(), id), 1) << "draw " << draw;
            // Six eligible heroes less the three of the last offer leave exactly three, so no
            // repeat can be excused here. On the first draw the last offer is empty and this holds
            // by itself.
            EXPECT_EQ(std::count(before.begin(), before.end(), id), 0) << "draw " << draw << " repeats";
            EXPECT_NE(id, H::Hero08);
            seen.insert(id);
        }
    }
    EXPECT_EQ(seen.size(), 6u);
    auto saved = Saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->NowHeroes, C().NowHeroes());
    EXPECT_EQ(saved->PrevHeroes, C().PrevHeroes());
}

TEST_F(StoreHeroesControllerTest, FourHeroesWithALastOfferOfThreeDropOnlyTheFirst) {
    Unlock({H::Hero01, H::Hero02, H::Hero03, H::Hero04});
    engine::Random::InitState(7);
    for (int draw = 0; draw < 1000; ++draw) {
        // Set again before each draw, since the draw would otherwise use its own last result as
        // the previous offer. Of four heroes only one may be dropped, and that is the first in
        // this list.
        C().SetNowHeroes({H::Hero02, H::Hero03, H::Hero01});
        std::vector<H> offer = C().RandomHeroesCard();
        // The draw order is random and only the set matters, so the offer is sorted before
        // comparing.
        std::sort(offer.begin(), offer.end());
        ASSERT_EQ(offer, (std::vector<H>{H::Hero01, H::Hero03, H::Hero04})) << "draw " << draw;
    }
}

TEST_F(StoreHeroesControllerTest, TheFreePackFallsBackToTheNextRarerList) {
    // Stands in for the random pick and takes the first entry, so the result depends on the roll
    // and the lists alone.
    auto first = [](int) {
        return 0;
    };
    using Pack = StoreHeroesController::FreePack;
    const std::vector<H> common = {H::Hero02}, rare = {H::Hero09}, epic = {H::Hero17}, none;
    struct Case {
        // The roll: 0 to 74 gives three common cards, 75 to 99 one rare card and 100 one epic
        // card.
        int r;
        std::vector<H> c, ra, e;
        // When the rolled list is empty the pack comes from the next commoner one: a roll of 100
        // without epic heroes gives the rare one, and without rare ones three common cards. With
        // no common hero to fall back on, a roll of 10 gives no pack although rarer heroes exist.
        std::optional<Pack> pack;
    };
    const Case cases[] = {
        {0, common, rare, epic, Pack{H::Hero02, 3}},   {74, common, rare, epic, Pack{H::Hero02, 3}},
        {75, common, rare, epic, Pack{H::Hero09, 1}},  {80, common, none, epic, Pack{H::Hero02, 3}},
        {99, common, rare, epic, Pack{H::Hero09, 1}},  {100, common, rare, epic, Pack{H::Hero17, 1}},
        {100, common, rare, none, Pack{H::Hero09, 1}}, {100, common, none, none, Pack{H::Hero02, 3}},
        {10, none, rare, epic, std::nullopt},          {100, none, none, none, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StoreHeroesController::FreePackFor(c.r, c.c, c.ra, c.e, first), c.pack) << "r " << c.r;
}

TEST_F(StoreHeroesControllerTest, AFirstStartEndsARotationAtOnce) {
    Unlock({H::Hero02, H::Hero03});
    std::vector<std::string> events;
    C().FreeHeroAvailableStateChanged.Add([&](bool value) {
        // Raised before the value is stored.
        events.push_back(std::string("available ") + (value ? "true" : "false") +
                         (C().Data().IsFreeHeroAvailable ? " stored" : " not stored"));
    });
    C().OnTimerCompleted.Add([&] { events.push_back("completed"); });
    EXPECT_EQ(C().StartSellTimerTime().ticks, 0);
    // Negative seconds mean that the rotation is over, which is why the start below completes at
    // once.
    EXPECT_LT(C().SellTimerSecondsLeft(), 0);
    C().StartSellTimer();
    EXPECT_EQ(events, (std::vector<std::string>{"available true not stored", "completed"}));
    EXPECT_TRUE(C().IsFreeHeroAvailable());
    // Both unlocked heroes are common, so whatever the roll the pack falls back to three cards.
    // Which of the two is chosen is random.
    auto [id, count] = C().FreeHero();
    EXPECT_TRUE(id == H::Hero02 || id == H::Hero03) << ToString(id);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(C().StartSellTimerTime(), Now());
    // The start time was moved to now, so a full rotation of 12 hours, 43,200 seconds, lies ahead.
    EXPECT_DOUBLE_EQ(C().SellTimerSecondsLeft(), 12 * 3600.0);
    auto saved = Saved();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->IsFreeHeroAvailable);
    EXPECT_EQ(saved->FreeHeroId, id);
    EXPECT_EQ(saved->StartTimerTime, Now());
}

TEST_F(StoreHeroesControllerTest, WithNoHeroToGiveThePackStaysUnavailable) {
    // Only the current free hero is unlocked.
    Unlock({H::Hero01});
    // Switched on first, so that the change to false can be seen; the listener is added afterwards
    // and does not hear this one.
    C().SetFreeHeroAvailable(true);
    testing_support::LogCapture log;
    std::vector<bool> states;
    C().FreeHeroAvailableStateChanged.Add([&](bool value) { states.push_back(value); });
    int completed = 0;
    C().OnTimerCompleted.Add([&] { ++completed; });
    C().StartSellTimer();
    // The rotation still completes, so listeners can start the next one even though there is no
    // pack.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(states, std::vector<bool>{false});
    EXPECT_FALSE(C().IsFreeHeroAvailable());
    // A failed draw leaves the stored hero and card count as they were.
    EXPECT_EQ(C().FreeHero(), (StoreHeroesController::FreePack{H::Hero01, 3}));
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "no unlocked hero besides Hero01"));
    EXPECT_FALSE(C().RandomFreeHero());
}

TEST_F(StoreHeroesControllerTest, TheCountdownTicksAndEndsTheRotation) {
    Unlock({H::Hero02});
    // A start 11 hours, 59 minutes and 57 seconds ago leaves 3 seconds of the 12 hours.
    C().SetStartSellTimerTime(SecondsFromNow(-(12 * 3600 - 3))); // 3 s left
    std::vector<float> ticks;
    C().OnTimerTicked.Add([&](float s) { ticks.push_back(s); });
    int completed = 0;
    C().OnTimerCompleted.Add([&] {
        ++completed;
        // As the store side menu does: the next rotation starts from its completion.
        C().StartSellTimer();
    });
    C().StartSellTimer();
    EXPECT_TRUE(C().IsTimerRunning());
    // The ticks are raised by hand and each takes one second off the countdown; the frozen clock
    // does not move.
    for (int i = 0; i < 3; ++i)
        Marvolt::GlobalTimer::Tick().SafeInvoke();
    EXPECT_EQ(ticks, (std::vector<float>{2, 1, 0}));
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(C().IsTimerRunning()) << "the next rotation's countdown runs";
    Marvolt::GlobalTimer::Tick().SafeInvoke();
    // The fourth tick reads 43,199, so the restart made inside the completion handler began with
    // the full 12 hours. The start time therefore has to be renewed before completion is
    // announced.
    EXPECT_EQ(ticks.back(), 12 * 3600.0f - 1);
    EXPECT_EQ(completed, 1);
}

TEST_F(StoreHeroesControllerTest, AClockSetBackLeavesOneRotationAtMost) {
    testing_support::LogCapture log;
    // By plain subtraction 42 hours would be left: 30 until the start and 12 of the rotation.
    C().SetStartSellTimerTime(SecondsFromNow(30 * 3600));
    // The remaining time is already limited to one rotation when it is read, before the timer is
    // started.
    EXPECT_DOUBLE_EQ(C().SellTimerSecondsLeft(), 12 * 3600.0);
    int completed = 0;
    C().OnTimerCompleted.Add([&] { ++completed; });
    C().StartSellTimer();
    // A start time in the future is not an ended rotation. It is moved to now and saved, with a
    // warning, and the countdown goes on without completing.
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(C().StartSellTimerTime(), Now());
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "clock was set back"));
    EXPECT_EQ(Saved()->StartTimerTime, Now());
}

} // namespace
