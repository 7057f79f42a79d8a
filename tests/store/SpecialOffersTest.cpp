// The special offers' schedule on a hand-driven clock: the default cycle's runs and pauses, a
// claim that ends a run, relaunches inside a run, a pause or after both, the offer window that
// holds the pause back, paid and crystal-priced offers, grants saved at the claim with the
// chests owed until their popup, and a bought offer that the clock set back does not bring back.

#include "store/SpecialOffers.h"

#include "FakePurchaseBackend.h"
#include "chests/PendingChests.h"
#include "store/BonusOfferWithConsumables.h"
#include "store/EpicOffer.h"
#include "store/OneChestAndHardWithCards.h"
#include "store/Store.h"
#include "store/StoreData.h"
#include "store/TwoOffer.h"
#include "support/EngineFixture.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenRegistry.h"
#include "ui/Window.h"
#include "ui/WindowManager.h"

#include "foundation/GlobalTimer.h"
#include "foundation/MD5Hash.h"
#include "foundation/Storage.h"

#include "engine/Clock.h"
#include "engine/GameObject.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <set>
#include <string>
#include <vector>

using namespace Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem;

namespace {

// Seconds, the unit that Pass and Relaunch take.
constexpr double Hour = 3600.0;

// Empty screens: tests need something registered and open under the window's or popup's id, not
// its contents.
class PlainOfferWindow : public Marvolt::UI::Window {};
class PlainChestPopup : public Marvolt::UI::Popup {};

// Tests read the schedule through two logs, events and analytics, which the callbacks added in
// Follow fill. Pass moves time within one launch, while Relaunch moves it between two.
class SpecialOffersTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Follow();
    }
    // What the schedule raised, in order.
    void Follow() {
        // Relaunch subscribes again after its restart. The relaunch tests expect single entries,
        // so the callbacks of the earlier launch must not survive, or each entry would come twice.
        SpecialOffers::DelayTimerComplete().Add([this](const std::shared_ptr<SpecialOffer>& offer) {
            events.push_back("start " + Name(*offer));
        });
        SpecialOffers::DurationTimerComplete().Add([this] { events.push_back("end"); });
        SpecialOffers::Claimed().Add(
            [this](SpecialOffer& offer) { events.push_back("claimed " + Name(offer)); });
        SpecialOffers::ClaimedAnalytics().Add(
            [this](int index, int price, SpecialOfferPriceType type, float left) {
                // One line holds index, price, price type and seconds left, with the fraction of a
                // second cut off by the cast.
                analytics.push_back(std::to_string(index) + " " + std::to_string(price) + " " +
                                    std::to_string(static_cast<int>(type)) + " " +
                                    std::to_string(static_cast<int>(left)));
            });
    }
    // Turns the offer's runtime type into the short word used in the events. A type outside these
    // four gives "other", so an unexpected offer fails the comparison instead of passing
    // unnoticed.
    static std::string Name(const SpecialOffer& offer) {
        if (dynamic_cast<const TwoOffer*>(&offer))
            return "two";
        if (dynamic_cast<const OneChestAndHardWithCards*>(&offer))
            return "chest";
        if (dynamic_cast<const BonusOfferWithConsumables*>(&offer))
            return "bonus";
        if (dynamic_cast<const EpicOffer*>(&offer))
            return "epic";
        return "other";
    }
    // Time passes as it does over an application pause: the clock and every countdown at once.
    void Pass(double seconds) {
        // The clock moves before the countdowns are told, so a handler that reads the time during
        // the notification already sees the later moment.
        engine::Clock::Advance(std::chrono::milliseconds(static_cast<int64_t>(seconds * 1000)));
        Marvolt::GlobalTimer::SecondsChangeInPause().SafeInvoke(static_cast<float>(seconds));
    }
    void Relaunch(double secondsLater) {
        // The next launch reads what this one saved, so pending writes must be finished first. A
        // failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
        Restart();
        // Only the clock moves here and no countdown is notified, so the schedule has to work out
        // from its saved times what happened meanwhile. A negative value sets the clock back. The
        // caller still has to call SpecialOffers::Run.
        engine::Clock::Advance(std::chrono::milliseconds(static_cast<int64_t>(secondsLater * 1000)));
        Follow();
    }
    // The offers run in this cycle (the list may hold one more than once).
    size_t Completed() {
        // The set compares pointers, so an offer listed twice counts once.
        std::set<const SpecialOffer*> run;
        for (const auto& offer : Schedule().CompletedOffers())
            run.insert(offer.get());
        return run.size();
    }
    SpecialOffersPack& Schedule() { return SpecialOffers::Offers(); }
    // In the default pack 0 is "two", 1 is "chest" and 2 is "bonus". The index is not checked, so
    // it must lie within the list.
    std::shared_ptr<SpecialOffer> Offer(int index) {
        return Schedule().GetOffers()[static_cast<size_t>(index)];
    }
    std::shared_ptr<StoreData> SavedStore() {
        // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value.
        // Without the wait the load could read the file as it was before the last save.
        EXPECT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
        return Marvolt::Storage::Load<StoreData>(Store::Instance().FileName());
    }
    std::shared_ptr<SpecialOffersPack> SavedSchedule() {
        EXPECT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
        return Marvolt::Storage::Load<SpecialOffersPack>(SpecialOffersPack::FilePath());
    }
    // The test must hold a ScopedScreen for this window id before calling. The component is added
    // before the object is activated, and up to 60 steps are allowed for the window to count as
    // open.
    void OpenOfferWindow() {
        auto* go = engine::GameObject::Create("SpecialOfferWindow", nullptr, false);
        go->AddComponent<PlainOfferWindow>();
        go->SetActive(true);
        Step();
        WindowManager::Open(WindowID::SpecialOfferWindow, nullptr);
        for (int i = 0; i < 60 && !WindowManager::IsOpen(WindowID::SpecialOfferWindow); ++i)
            Step();
        ASSERT_TRUE(WindowManager::IsOpen(WindowID::SpecialOfferWindow));
    }
    void CloseOfferWindow() {
        WindowManager::Close(WindowID::SpecialOfferWindow);
        // Closing takes steps too, so this waits until the window is no longer the opened one,
        // again for at most 60 steps.
        for (int i = 0; i < 60 && WindowManager::Opened() == WindowID::SpecialOfferWindow; ++i)
            Step();
        ASSERT_NE(WindowManager::Opened(), WindowID::SpecialOfferWindow);
    }
    // Compares and then clears, so each call covers exactly what was raised since the previous
    // one. An empty list states that nothing happened.
    void Expect(std::vector<std::string> expected) {
        EXPECT_EQ(events, expected);
        events.clear();
    }

    std::vector<std::string> events;
    std::vector<std::string> analytics;
};

// Walks the cycle up to the last second of a wait and then over it: 48 h of "two", 15 s of pause,
// 24 h of "chest", 15 s, 24 h of "bonus", then 259200 s (72 h) before "two" comes again.
TEST_F(SpecialOffersTest, TheDefaultCycleRunsEachOfferThenPausesAndStartsOverAfterTheLongPause) {
    SpecialOffers::Run();
    Expect({"start two"});
    EXPECT_EQ(Schedule().StartTime(), SpecialOffersPack::Now());
    Pass(48 * Hour - 1);
    Expect({});
    Pass(1);
    Expect({"end"});
    Pass(14);
    Expect({});
    Pass(1);
    Expect({"start chest"});
    EXPECT_EQ(Completed(), 1u);
    Pass(24 * Hour);
    Pass(15);
    Expect({"end", "start bonus"});
    Pass(24 * Hour);
    Expect({"end"});
    EXPECT_EQ(Completed(), 3u);
    // One second short of the 72 h. The completed list keeps its three offers until the new cycle
    // really starts, and is empty right after.
    Pass(259'199);
    Expect({});
    EXPECT_EQ(Completed(), 3u);
    Pass(1);
    Expect({"start two"});
    EXPECT_TRUE(Schedule().CompletedOffers().empty());
    EXPECT_TRUE(logs->Has(engine::LogLevel::Info, "259200"));
}

TEST_F(SpecialOffersTest, AClaimEndsTheRunAtOnceAndTheOfferNeverComesBackUntilTheListsAreCleared) {
    SpecialOffers::Run();
    Pass(10 * Hour);
    events.clear();
    Offer(0)->Buy();
    // The end of the run is raised before the claim.
    Expect({"end", "claimed two"});
    // Claimed 10 h into a 48 h run, so 38 h are left: 38 * 3600 = 136800.
    EXPECT_EQ(analytics, std::vector<std::string>{"0 0 0 136800"});
    ASSERT_EQ(SavedSchedule()->BoughtSpecialOffers().size(), 1u);
    // The short pause counts from the claim, not from the time at which the run would have ended.
    Pass(14);
    Expect({});
    Pass(1);
    Expect({"start chest"});
    // Two whole cycles: the claimed offer is never offered again.
    for (double wait : {24 * Hour, 15.0, 24 * Hour, 259'200.0, 24 * Hour, 15.0, 24 * Hour, 259'200.0})
        Pass(wait);
    for (const auto& e : events)
        EXPECT_NE(e, "start two");
    events.clear();
    Schedule().ClearBoughtAndCompletedOffers();
    EXPECT_EQ(Schedule().CurrentOffers().size(), 3u);
}

// Two offers are bought up front, so the one that has just run is also the sole candidate for the
// next cycle and has to be accepted again.
TEST_F(SpecialOffersTest, TheOnlyOfferLeftInANewCycleRunsAgain) {
    Schedule().AddBoughtOffer(Offer(0));
    Schedule().AddBoughtOffer(Offer(1));
    SpecialOffers::Run();
    Expect({"start bonus"});
    Pass(24 * Hour);
    Pass(259'200);
    Expect({"end", "start bonus"});
}

struct RelaunchCase {
    const char* name;
    double later;
    std::vector<std::string> events;
    double secondsLeft; // of the run after the launch; a negative value: in the pause
};

TEST_F(SpecialOffersTest, ARelaunchResumesTheRunOrThePauseOrStartsTheNextOfferAtOnce) {
    // The default first run lasts 48 h and its pause 15 s. After 10 h, 38 h of the run remain.
    // After 48 h and 5 s the launch lands in the pause. 100 s beyond the pause the next offer
    // starts with its full 24 h, since the time missed is not taken off.
    const RelaunchCase cases[] = {
        {"inside the run", 10 * Hour, {"start two"}, 38 * Hour},
        {"inside the pause", 48 * Hour + 5, {"end"}, -1},
        {"after run and pause", 48 * Hour + 15 + 100, {"start chest"}, 24 * Hour},
    };
    for (const RelaunchCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh pack, so the offers run in the case before do not shift
        // the order.
        Marvolt::Storage::Delete(SpecialOffersPack::FilePath());
        Relaunch(0);
        SpecialOffers::Run();
        events.clear();
        Relaunch(c.later);
        SpecialOffers::Run();
        Expect(c.events);
        if (c.secondsLeft >= 0) {
            EXPECT_NEAR(Schedule().DurationSecondsLeft(), c.secondsLeft, 1.0);
        } else {
            EXPECT_TRUE(Schedule().IsCurrentDisabled());
            // 5 s of the 15 s pause passed while the game was closed, so 10 s remain.
            Pass(10);
            Expect({"start chest"});
        }
    }
}

TEST_F(SpecialOffersTest, ABoughtOfferDoesNotRunAgainWhenTheClockIsSetBack) {
    SpecialOffers::Run();
    Pass(2 * Hour);
    Offer(0)->Buy();
    events.clear();
    // The claim came 2 h into the run, so the clock now stands 3 h before the run's start. By time
    // alone the offer would look unfinished, so the bought list has to decide.
    Relaunch(-5 * Hour);
    SpecialOffers::Run();
    Expect({"end"});
    Pass(15);
    Expect({"start chest"});
}

TEST_F(SpecialOffersTest, TheOfferWindowHoldsThePauseBackUntilItHasClosed) {
    Marvolt::UI::ScopedScreen<PlainOfferWindow> mark{
        Marvolt::UI::WindowRegisterAttribute(WindowID::SpecialOfferWindow)};
    SpecialOffers::Run();
    OpenOfferWindow();
    events.clear();
    // 100 s past the end of the run, well over the 15 s pause, and still nothing is raised while
    // the window is open.
    Pass(48 * Hour + 100);
    Expect({});
    CloseOfferWindow();
    Expect({"end"});
    // The pause runs its whole 15 s from the closing of the window, not from the end of the 48 h.
    Pass(15);
    Expect({"start chest"});
}

TEST_F(SpecialOffersTest, ThePaidBonusOfferGrantsEverythingSavedAtTheConfirmation) {
    std::vector<Pack> asked;
    store_testing::UsePurchases(PurchaseResult::Confirmed, &asked);
    // Makes the bonus offer current before Run, so that Run starts it instead of the first in the
    // list.
    Schedule().SetCurrent(Offer(2));
    SpecialOffers::Run();
    events.clear();
    Store& store = Store::Instance();
    const int crystals = store.AllCrystal();
    std::vector<std::string> order;
    // The handler reads the wallets at the moment the event is raised, which shows that the grants
    // are already in them. The numbers are crystals gained, changes, destroys and shuffles.
    Offer(2)->SpecialOfferContentIssued.Add([&] {
        order.push_back("issued " + std::to_string(store.AllCrystal() - crystals) + " " +
                        std::to_string(store.ChangeCount()) + " " + std::to_string(store.DestroyCount()) +
                        " " + std::to_string(store.ShuffleCount()));
    });
    Offer(2)->Buy();
    EXPECT_EQ(asked, std::vector<Pack>{Pack::SpecialOffer4});
    EXPECT_EQ(order, std::vector<std::string>{"issued 500 20 20 50"});
    Expect({"end", "claimed bonus"});
    auto saved = SavedStore();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Change->Value(), 20);
    EXPECT_EQ(saved->Destroy->Value(), 20);
    EXPECT_EQ(saved->Shuffle->Value(), 50);
    EXPECT_EQ(saved->Crystal->Value(), crystals + 500);
    ASSERT_EQ(SavedSchedule()->BoughtSpecialOffers().size(), 1u);
}

TEST_F(SpecialOffersTest, WithoutAPaymentProviderAPaidOfferGrantsNothingAndRunsOn) {
    Schedule().SetCurrent(Offer(2));
    SpecialOffers::Run();
    events.clear();
    const int crystals = Store::Instance().AllCrystal();
    Offer(2)->Buy();
    // No "end" either: a purchase that fails must leave the run going.
    Expect({});
    EXPECT_EQ(Store::Instance().AllCrystal(), crystals);
    EXPECT_TRUE(Schedule().BoughtSpecialOffers().empty());
    EXPECT_TRUE(Schedule().IsCurrentEnabled());
}

TEST_F(SpecialOffersTest, ACrystalPriceIsSpentFirstAndAShortSpendClaimsNothing) {
    // The second argument is the one shuffle found at the end of the test. The price added below
    // is a number of crystals, where the epic offer further down is given a Pack.
    auto offer = std::make_shared<BonusOfferWithConsumables>(0, 1, 0, 0);
    offer->AddPrice(50).AddDuration(24);
    Schedule().SetOffers({offer});
    SpecialOffers::Run();
    events.clear();
    Store& store = Store::Instance();
    // Brings the total to exactly 30, whatever the store began with. That is 20 short of the
    // price, and the 20 bought later make it exactly 50, leaving 0.
    store.BuyCrystal(30 - store.AllCrystal(), "test", AccrualType::Earned);
    offer->Buy();
    Expect({});
    EXPECT_EQ(store.AllCrystal(), 30);
    EXPECT_EQ(store.ShuffleCount(), 0);
    store.BuyCrystal(20, "test", AccrualType::Earned);
    offer->Buy();
    Expect({"end", "claimed bonus"});
    EXPECT_EQ(store.AllCrystal(), 0);
    EXPECT_EQ(store.ShuffleCount(), 1);
}

TEST_F(SpecialOffersTest, AClaimInTheWindowGrantsAtOnceAndOwesTheChestsUntilTheWindowCloses) {
    Marvolt::UI::ScopedScreen<PlainOfferWindow> mark{
        Marvolt::UI::WindowRegisterAttribute(WindowID::SpecialOfferWindow)};
    Marvolt::UI::ScopedScreen<PlainChestPopup> chests{
        Marvolt::UI::PopupRegisterAttribute(PopupID::ChestPopup)};
    auto* popup = engine::GameObject::Create("ChestPopup", nullptr, false);
    popup->AddComponent<PlainChestPopup>();
    popup->SetActive(true);
    store_testing::UsePurchases(PurchaseResult::Confirmed);
    SpecialOffers::Run();
    OpenOfferWindow();
    // This offer is built apart from the schedule's list. It carries 700 crystals, ten cards, 1500
    // coins and a legendary chest.
    auto epic = std::make_shared<EpicOffer>(700, 10, 1500, ChestType::Legendary);
    epic->AddPrice(Pack::SpecialOffer2);
    Store& store = Store::Instance();
    const int crystals = store.AllCrystal();
    const int coins = store.AllCoin();
    int opened = 0;
    PopupManager::Opening().Add([&](PopupID id) { opened += id == PopupID::ChestPopup; });
    epic->Buy();
    auto saved = SavedStore();
    EXPECT_EQ(saved->Crystal->Value(), crystals + 700);
    EXPECT_EQ(store.AllCoin(), coins + 1500);
    // The chest and the ten rare cards are owed, in their own file, until the popups show them.
    auto& owed = PendingChests::Instance().Data().Chests;
    ASSERT_EQ(owed.size(), 2u);
    EXPECT_EQ(owed[0]->Place, "EpicOffer");
    EXPECT_EQ(owed[1]->Place, "EpicOfferHeroCards");
    EXPECT_TRUE(owed[1]->HasContent);
    // The wallets are already paid, but no chest popup may even be queued behind the open window.
    EXPECT_FALSE(PopupManager::IsExistOnQueue(PopupID::ChestPopup));
    EXPECT_EQ(opened, 0);
    CloseOfferWindow();
    Step(5);
    EXPECT_EQ(opened, 1);
    // The popup now open still counts in the queue, next to the one waiting for it.
    EXPECT_EQ(PopupManager::QueueCount(), 2);
    Relaunch(0);
    // Opening the first popup has not settled its chest: after a relaunch both are still owed.
    EXPECT_EQ(PendingChests::Instance().Data().Chests.size(), 2u);
}

TEST_F(SpecialOffersTest, ADamagedPackFileGivesAFreshPackWithAWarning) {
    {
        // The inner scope closes the stream, so the damaged text is on disk before Schedule is
        // asked for the pack.
        std::ofstream out(SpecialOffersPack::FilePath(), std::ios::binary);
        out << "not a pack";
    }
    EXPECT_EQ(Schedule().GetOffers().size(), 3u);
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "special offers could not be read"));
}

} // namespace
