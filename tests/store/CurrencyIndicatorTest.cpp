/*
 * Records the money panel frame by frame while the store's totals change, then measures the
 * recording: when the panel slides, how many pieces fly, when a counter counts and swells. The
 * fixture sets up the templates, the piece pool and the starting money before a panel exists. A
 * test then calls Make, changes the store or opens a screen, and calls Record. The query helpers
 * read the samples gathered since the last Restart, so the times they return count from that
 * point. A second fixture adds side menus, for the screens that bring the panel in and send it
 * away.
 */
#include "store/CurrencyIndicator.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "foundation/MainThreadHelper.h"
#include "foundation/PoolObjects.h"
#include "foundation/Storage.h"
#include "store/CoinFX.h"
#include "store/CrystalFX.h"
#include "store/CurrencyTemplates.h"
#include "store/Store.h"
#include "support/EngineFixture.h"
#include "support/PlayedSounds.h"
#include "text/Text.h"
#include "tutorials/Tutorial.h"
#include "ui/PopupManager.h"
#include "ui/ScreenRegistry.h"
#include "ui/SideMenu.h"
#include "ui/SideMenuManager.h"
#include "ui/TouchItem.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using Marvolt::PoolObjects;

constexpr float Frame = 1.0f / 100;
// At 10 ms a frame this allows three and a half frames either way, because an event shows up only
// in the first sample taken after it.
constexpr float Near = 0.035f; // a few frames of the timeline

// One frame of what a player sees of the panel.
struct Sample {
    // Seconds since the last Restart. It is advanced before the sample is taken, so the first
    // sample reads 0.01 and not 0.
    float time;
    // Tests compare this with ShownY and HiddenY by ==, so a slide has to end on exactly those
    // values.
    float panelY;
    int coins;    // the number on the coin counter
    int crystals; // the number on the crystal counter
    float coinScale;
    float crystalScale;
    // Counts pieces that are out of the pool: a coin stops flying when the pool has it back.
    int coinsFlying;
    int crystalsFlying;
};

class CurrencyIndicatorTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Marvolt::MainThreadHelper::Instance()->Init();
        CurrencyTemplates::Register();
        // The pool's entries refer to templates by name, so the templates are registered first. A
        // count of 0 means no pieces are asked for in advance, so the ones Made finds were made
        // for flights.
        nlohmann::json pool = {{"objects",
                                {{{"template", CurrencyTemplates::CoinFXName}, {"count", 0}},
                                 {{"template", CurrencyTemplates::CrystalFXName}, {"count", 0}}}}};
        PoolObjects::SetInstance(PoolObjects::FromJson(pool));
        PoolObjects::Instance().Init(nullptr);
        // Granted before a panel exists, so the starting money isn't played as a change. It also
        // covers the 300 and 450 coins that later tests spend.
        Store::Instance().BuyCoins(1000, "test", true, AccrualType::Earned);
        Store::Instance().BuyCrystal(40, "test", AccrualType::Earned);
    }
    void TearDown() override {
        // Gives storage writes still under way up to five seconds to finish before the base
        // fixture takes its environment down.
        Marvolt::Storage::WaitForWrites(std::chrono::seconds(5));
        EngineFixture::TearDown();
    }

    // The panel of the game screen, with the store's totals on its counters.
    CurrencyIndicator* Make() {
        indicator = CurrencyTemplates::Indicator();
        // Counted, not just flagged, so a test can tell one completion for a whole queue from one
        // for each change.
        indicator->AnimationComplete.Add([this] { ++animationCompletes; });
        Step();
        return indicator;
    }

    // std::stoi stops at the first character that isn't a digit and throws if there is no number,
    // so the counters must show plain digits: "1,250" would come back as 1.
    static int Number(const engine::Ref<Marvolt::Text>& text) { return std::stoi(text->TextValue()); }
    // The pieces made for flights, idle or flying (the pool's template left out).
    template <class FX> static int Made() {
        auto pieces = engine::FindObjectsOfType<FX>(true);
        return static_cast<int>(std::count_if(pieces.begin(), pieces.end(), [](FX* fx) {
            return fx->transform()->root()->gameObject()->name() != "PoolTemplates";
        }));
    }
    // Flying isn't read from the pieces themselves. It is what remains after the idle ones are
    // taken off: with ten made and four back in the pool, six are flying.
    template <class FX> static int Flying() { return Made<FX>() - PoolObjects::IdleCount<FX>(); }

    Sample Now() const {
        return {time,
                indicator->transform()->localPosition().y,
                Number(indicator->_coinCountText),
                Number(indicator->_crystalCountText),
                indicator->_coinCounterTransform->localScale().x,
                indicator->_crystalCounterTransform->localScale().x,
                Flying<CoinFX>(),
                Flying<CrystalFX>()};
    }
    // A new timeline from now.
    void Restart() {
        samples.clear();
        time = 0;
    }
    // Frames of 10 ms for the given seconds, each one sampled.
    void Record(float seconds) {
        // Adding up floats can make the run one frame longer or shorter than seconds / Frame, so
        // tests compare times within Near and don't count frames.
        for (float t = 0; t < seconds; t += Frame) {
            Step(1, Frame);
            time += Frame;
            samples.push_back(Now());
        }
    }
    // The time of the first sample that passes, or none.
    template <class Pred> std::optional<float> First(Pred pred, float from = -1) const {
        // The comparison is strict, so passing an earlier result searches the samples after it,
        // and the default of -1 lets the first sample in. Callers need this where a condition also
        // holds before the event they look for.
        for (const Sample& s : samples)
            if (s.time > from && pred(s))
                return s.time;
        return std::nullopt;
    }
    template <class Pred> std::optional<float> Last(Pred pred) const {
        std::optional<float> at;
        for (const Sample& s : samples)
            if (pred(s))
                at = s.time;
        return at;
    }
    int MostFlying(bool coins) const {
        // The peak of pieces in the air at once, not a sum: two separate waves of five coins would
        // give 5, not 10.
        int most = 0;
        for (const Sample& s : samples)
            most = std::max(most, coins ? s.coinsFlying : s.crystalsFlying);
        return most;
    }
    // How many times a counter swelled to its peak and shrank back.
    int Swells(bool coins) const {
        int swells = 0;
        bool up = false;
        for (const Sample& s : samples) {
            float scale = coins ? s.coinScale : s.crystalScale;
            // Two thresholds keep one swell from counting twice: the scale must pass 1.15 to count
            // and drop below 1.01 before the next can. Scales of 1, 1.16, 1.1, 1.2 and 1 make one
            // swell.
            if (!up && scale > 1.15f) {
                up = true;
                ++swells;
            } else if (up && scale < 1.01f) {
                up = false;
            }
        }
        return swells;
    }

    CurrencyIndicator* indicator = nullptr;
    int animationCompletes = 0;
    float time = 0;
    std::vector<Sample> samples;
};

TEST_F(CurrencyIndicatorTest, ShowsTheStoresTotalsAndWaitsAboveTheScreenWithThePlusButtonHidden) {
    Make();
    EXPECT_EQ(CurrencyIndicator::Instance(), indicator);
    EXPECT_EQ(indicator->_coinCountText->TextValue(), std::to_string(Store::Instance().AllCoin()));
    EXPECT_EQ(indicator->_crystalCountText->TextValue(), std::to_string(Store::Instance().AllCrystal()));
    // Nothing has been gained or spent since the panel was made, so it must still be at its
    // waiting place.
    EXPECT_EQ(indicator->transform()->localPosition().y, CurrencyIndicator::HiddenY);
    EXPECT_FALSE(indicator->IsOpened());
    EXPECT_FALSE(indicator->_plusButton->gameObject()->activeSelf());
}

TEST_F(CurrencyIndicatorTest, ACoinGainSlidesInFliesTenCoinsCountsHalfASecondAndSlidesOutAfterTheSwell) {
    Make();
    const int before = Store::Instance().AllCoin();
    // The result is dropped on purpose: the list read at the end should hold just the sounds of
    // this gain.
    testing_support::TakePlayedSounds();
    Store::Instance().BuyCoins(250, "test", false, AccrualType::Earned);
    const int total = before + 250;
    Record(4.0f);

    auto shown = First([](const Sample& s) { return s.panelY == CurrencyIndicator::ShownY; });
    ASSERT_TRUE(shown) << "the panel slides in";
    EXPECT_NEAR(*shown, CurrencyIndicator::SlideSeconds, Near);
    EXPECT_EQ(MostFlying(true), CurrencyIndicator::CoinsPerFlight) << "ten coins fly";
    auto flying = First([](const Sample& s) { return s.coinsFlying > 0; });
    ASSERT_TRUE(flying);
    EXPECT_NEAR(*flying, *shown, Near) << "the coins set out when the panel is in";

    auto countStart = First([before](const Sample& s) { return s.coins != before; });
    auto countEnd = First([total](const Sample& s) { return s.coins == total; });
    ASSERT_TRUE(countStart && countEnd) << "the counter counts up to the store's total";
    // A landing shows as fewer than ten coins in the air. That is also true before takeoff, when
    // none fly, so the search starts at the takeoff. It relies on all ten being out by the next
    // sample.
    auto firstLanding =
        First([](const Sample& s) { return s.coinsFlying < CurrencyIndicator::CoinsPerFlight; }, *flying);
    ASSERT_TRUE(firstLanding);
    EXPECT_NEAR(*countStart, *firstLanding, Near) << "the count starts when the first coin lands";
    // The burst, the shortest and the longest wait, the flight.
    EXPECT_GE(*firstLanding - *shown, CurrencyIndicator::BurstSeconds + CurrencyIndicator::MinDelay +
                                          CurrencyIndicator::FlySeconds - Near);
    EXPECT_LE(*firstLanding - *shown, CurrencyIndicator::BurstSeconds + CurrencyIndicator::MaxDelay +
                                          CurrencyIndicator::FlySeconds + Near);
    EXPECT_NEAR(*countEnd - *countStart, CurrencyIndicator::CounterAnimationDuration, Near);

    auto peak = First([](const Sample& s) { return s.coinScale >= CurrencyIndicator::SwellScale - 0.001f; });
    ASSERT_TRUE(peak) << "the counter swells to 1.2";
    // The counter grows during the first half of the count and is largest halfway through, so the
    // peak is timed against half the duration.
    EXPECT_NEAR(*peak - *countStart, CurrencyIndicator::CounterAnimationDuration / 2, Near);
    EXPECT_EQ(Swells(true), 1);

    // Both searches start at *shown because the panel is also above ShownY on its way in, and at
    // HiddenY before it moves. From the start of the recording they could match those samples
    // instead.
    auto leaving = First([](const Sample& s) { return s.panelY > CurrencyIndicator::ShownY; }, *shown);
    auto gone = First([](const Sample& s) { return s.panelY == CurrencyIndicator::HiddenY; }, *shown);
    ASSERT_TRUE(leaving && gone) << "the panel slides out again";
    EXPECT_NEAR(*leaving - *peak, CurrencyIndicator::ClosingDelay, Near)
        << "half a second after the swell peaked";
    EXPECT_NEAR(*gone - *leaving, CurrencyIndicator::SlideSeconds, Near);
    EXPECT_FALSE(indicator->IsOpened());
    EXPECT_EQ(samples.back().coins, total);
    EXPECT_EQ(samples.back().coinScale, 1) << "the counter is back to its size";
    EXPECT_EQ(Flying<CoinFX>(), 0) << "every coin is back in the pool";
    EXPECT_EQ(animationCompletes, 1);

    std::string sounds = testing_support::TakePlayedSounds();
    EXPECT_NE(sounds.find("coinFlightSound"), std::string::npos) << sounds;
}

TEST_F(CurrencyIndicatorTest, ACoinAndACrystalGainTogetherPlayTheCrystalFirst) {
    Make();
    const int coins = Store::Instance().AllCoin() + 120;
    const int crystals = Store::Instance().AllCrystal() + 15;
    testing_support::TakePlayedSounds();
    Store::Instance().BuyCoins(120, "test", false, AccrualType::Earned);
    Store::Instance().BuyCrystal(15, "test", AccrualType::Earned);
    Record(6.0f);

    auto crystalsSetOut = First([](const Sample& s) { return s.crystalsFlying > 0; });
    auto coinsSetOut = First([](const Sample& s) { return s.coinsFlying > 0; });
    ASSERT_TRUE(crystalsSetOut && coinsSetOut);
    EXPECT_LT(*crystalsSetOut, *coinsSetOut) << "the crystal change, queued last, plays first";
    EXPECT_EQ(MostFlying(false), CurrencyIndicator::CrystalsPerFlight) << "seven crystals fly";
    EXPECT_EQ(MostFlying(true), CurrencyIndicator::CoinsPerFlight);
    auto crystalPeak =
        First([](const Sample& s) { return s.crystalScale >= CurrencyIndicator::SwellScale - 0.001f; });
    ASSERT_TRUE(crystalPeak);
    // The next change in the queue starts at the peak of the previous swell. It doesn't wait for
    // the counter to shrink back, so the two animations overlap.
    EXPECT_NEAR(*coinsSetOut, *crystalPeak, Near) << "the coins set out at the crystal counter's swell peak";
    auto coinPeak =
        First([](const Sample& s) { return s.coinScale >= CurrencyIndicator::SwellScale - 0.001f; });
    // The crystals set out once the panel is in, so searching from there skips the slide in, where
    // the panel is above ShownY too.
    auto leaving =
        First([](const Sample& s) { return s.panelY > CurrencyIndicator::ShownY; }, *crystalsSetOut);
    ASSERT_TRUE(coinPeak && leaving);
    EXPECT_NEAR(*leaving - *coinPeak, CurrencyIndicator::ClosingDelay, Near)
        << "the closing check comes last";
    EXPECT_EQ(samples.back().coins, coins);
    EXPECT_EQ(samples.back().crystals, crystals);
    // Two changes were played, but the panel reports completion once, when the queue has run out.
    EXPECT_EQ(animationCompletes, 1);

    std::string sounds = testing_support::TakePlayedSounds();
    auto crystalFly = sounds.find("CrystalFly"), coinFly = sounds.find("coinFlightSound");
    ASSERT_NE(crystalFly, std::string::npos) << sounds;
    ASSERT_NE(coinFly, std::string::npos) << sounds;
    // Sounds are listed in the order they were played, so a smaller position in the text means an
    // earlier sound.
    EXPECT_LT(crystalFly, coinFly) << sounds;
    EXPECT_NE(sounds.find("crystal_buy"), std::string::npos) << "the first crystal to land rings: " << sounds;
}

TEST_F(CurrencyIndicatorTest, TwoCoinGainsBeforeTheFirstPlaysGiveOneChangeToTheFinalTotal) {
    Make();
    const int total = Store::Instance().AllCoin() + 300;
    testing_support::TakePlayedSounds();
    Store::Instance().BuyCoins(100, "test", false, AccrualType::Earned);
    Store::Instance().BuyCoins(200, "test", false, AccrualType::Earned);
    // No frame has run between the two gains, so the second joins the change already waiting and
    // doesn't queue another.
    EXPECT_EQ(indicator->PendingChanges(), 1);
    Record(4.0f);
    // Made keeps counting coins after they land, so a second flight overlapping the first would
    // leave more than ten here.
    EXPECT_EQ(Made<CoinFX>(), CurrencyIndicator::CoinsPerFlight) << "one flight of ten coins";
    EXPECT_EQ(Swells(true), 1) << "one count";
    auto reached = First([total](const Sample& s) { return s.coins == total; });
    ASSERT_TRUE(reached);
    EXPECT_FALSE(First([total](const Sample& s) { return s.coins > total; }));
    // It counts straight to the final total: no stop at the first gain's.
    auto countStart = First([total](const Sample& s) { return s.coins > total - 300; });
    ASSERT_TRUE(countStart);
    // Stopping at the first gain's total, which is total - 200, and then counting on would take
    // about two durations instead of one.
    EXPECT_NEAR(*reached - *countStart, CurrencyIndicator::CounterAnimationDuration, Near);
    std::string sounds = testing_support::TakePlayedSounds();
    EXPECT_EQ(sounds.find("coinFlightSound"), sounds.rfind("coinFlightSound"))
        << "one flight sound: " << sounds;
}

TEST_F(CurrencyIndicatorTest, AGainDuringTheChestPopupWaitsUntilThePopupStartsClosing) {
    Make();
    const int before = Store::Instance().AllCoin();
    PopupManager::Open(PopupID::ChestPopup, nullptr);
    ASSERT_TRUE(PopupManager::IsChest());
    // The store's totals change at once, but the panel holds both changes back while the chest is
    // open, so its counters still show the old numbers after three seconds.
    Store::Instance().BuyCoins(75, "chest", false, AccrualType::Earned);
    Store::Instance().BuyCrystal(5, "chest", AccrualType::Earned);
    Record(3.0f);
    EXPECT_EQ(samples.back().panelY, CurrencyIndicator::HiddenY) << "nothing shows while the chest opens";
    EXPECT_EQ(MostFlying(true) + MostFlying(false), 0);
    EXPECT_EQ(samples.back().coins, before);

    PopupManager::CloseLast();
    // The timeline restarts right after the close is asked for, so the slide is measured from the
    // start of the closing. Waiting for the popup to finish closing would make the panel late.
    Restart();
    Record(5.0f);
    auto shown = First([](const Sample& s) { return s.panelY == CurrencyIndicator::ShownY; });
    ASSERT_TRUE(shown) << "the panel comes once the chest starts closing";
    EXPECT_NEAR(*shown, CurrencyIndicator::SlideSeconds, Near);
    EXPECT_EQ(MostFlying(false), CurrencyIndicator::CrystalsPerFlight);
    EXPECT_EQ(MostFlying(true), CurrencyIndicator::CoinsPerFlight);
    EXPECT_EQ(samples.back().coins, before + 75);
    EXPECT_EQ(samples.back().panelY, CurrencyIndicator::HiddenY);
}

TEST_F(CurrencyIndicatorTest, APanelGoneWhileAChestOpensLeavesTheChestsCloseAlone) {
    Make();
    PopupManager::Open(PopupID::ChestPopup, nullptr);
    ASSERT_TRUE(PopupManager::IsChest());
    // This leaves a change waiting for the chest to close. The panel is then destroyed, so the
    // close that follows must cope without it.
    Store::Instance().BuyCoins(75, "chest", false, AccrualType::Earned);
    engine::Destroy(indicator->transform()->root()->gameObject());
    // Destruction is given frames to take effect. The test goes on only when Instance() is null,
    // since otherwise the close would still find a panel.
    Step(2);
    ASSERT_EQ(CurrencyIndicator::Instance(), nullptr);
    PopupManager::CloseLast();
    Step(10);
    EXPECT_FALSE(PopupManager::IsChest());
    EXPECT_EQ(Made<CoinFX>(), 0) << "nothing flies for a panel that is gone";
}

TEST_F(CurrencyIndicatorTest, DeActivatePlusButtonRemovesEveryHandlerWhateverActionItIsGiven) {
    Make();
    std::vector<std::string> clicks;
    // Each call adds a handler and keeps the earlier ones, and a click runs them in the order they
    // were added.
    indicator->ActivatePlusButton([&] { clicks.push_back("store"); });
    indicator->ActivatePlusButton([&] { clicks.push_back("hero"); });
    EXPECT_TRUE(indicator->_plusButton->gameObject()->activeSelf());
    indicator->_plusButton->OnClick.SafeInvoke();
    EXPECT_EQ(clicks, (std::vector<std::string>{"store", "hero"}));

    clicks.clear();
    // This action was never added, which shows that the argument doesn't choose what is removed.
    indicator->DeActivatePlusButton([] {});
    EXPECT_FALSE(indicator->_plusButton->gameObject()->activeSelf());
    EXPECT_FALSE(indicator->PlusButtonClicked.HasHandlers());
    // Invoked directly although the button is hidden, so an empty list proves the handlers are
    // gone and not merely out of reach.
    indicator->_plusButton->OnClick.SafeInvoke();
    EXPECT_TRUE(clicks.empty());
}

TEST_F(CurrencyIndicatorTest, AThousandCoinFlightsInARowUseTheSameTenCoins) {
    Make();
    int afterFirst = -1;
    for (int flight = 0; flight < 1000; ++flight) {
        // A gain of a single coin still sends a full flight of ten, so the size of the gain
        // doesn't set the number of pieces.
        Store::Instance().BuyCoins(1, "test", false, AccrualType::Earned);
        // Until the counter shows the gain, every coin of the flight has landed and the panel
        // has gone.
        const std::string total = std::to_string(Store::Instance().AllCoin());
        // The wait is capped at 400 steps of a tenth of a second, 40 seconds for each flight. A
        // panel that gets stuck then fails the checks below and doesn't hang the test.
        for (int frame = 0;
             frame < 400 && (indicator->_coinCountText->TextValue() != total || indicator->IsOpened() ||
                             Flying<CoinFX>() > 0 ||
                             indicator->transform()->localPosition().y != CurrencyIndicator::HiddenY);
             ++frame)
            Step(1, 1.0f / 10);
        ASSERT_EQ(indicator->_coinCountText->TextValue(), total) << "flight " << flight;
        ASSERT_EQ(Flying<CoinFX>(), 0) << "flight " << flight;
        if (flight == 0)
            afterFirst = Made<CoinFX>();
        // The first flight sets the number of coins made, and later flights must borrow those same
        // ones. The idle count has to match it as well, or a coin was not handed back.
        ASSERT_EQ(Made<CoinFX>(), afterFirst) << "flight " << flight << ": the pool made new coins";
        ASSERT_EQ(PoolObjects::IdleCount<CoinFX>(), afterFirst) << "flight " << flight;
    }
    EXPECT_EQ(afterFirst, CurrencyIndicator::CoinsPerFlight);
    EXPECT_EQ(indicator->_coinCountText->TextValue(), std::to_string(Store::Instance().AllCoin()));
}

TEST_F(CurrencyIndicatorTest, ALossCountsDownAtOnceWithoutAFlight) {
    Make();
    const int total = Store::Instance().AllCoin() - 300;
    ASSERT_TRUE(Store::Instance().UseCoins(300, "test"));
    Record(2.0f);
    EXPECT_EQ(MostFlying(true), 0);
    auto shown = First([](const Sample& s) { return s.panelY == CurrencyIndicator::ShownY; });
    auto reached = First([total](const Sample& s) { return s.coins == total; });
    ASSERT_TRUE(shown && reached);
    // With no flight to wait for, the count starts as soon as the panel is in, so the total is
    // reached one count duration after that.
    EXPECT_NEAR(*reached - *shown, CurrencyIndicator::CounterAnimationDuration, Near);
    EXPECT_EQ(samples.back().panelY, CurrencyIndicator::HiddenY);
}

TEST_F(CurrencyIndicatorTest, OnATallScreenThePanelIsSmallerAndComesLower) {
    // Set before Make, because the panel's scale is checked straight after it is made.
    Marvolt::Brickmoor::Tutorials::Tutorial::Instance().IsSabre = true;
    Make();
    EXPECT_EQ(indicator->transform()->localScale(), (engine::Vector3{0.8f, 0.8f, 1}));
    indicator->Open();
    Record(0.5f);
    EXPECT_EQ(samples.back().panelY, CurrencyIndicator::TallShownY);
}

// The screens that bring the panel, with real managers: the store side menu beside the HUD.
class GameplaySide : public Marvolt::UI::SideMenu {};
// The two menu classes are empty because they only need to be distinct types, each tied to its own
// menu id by a mark in the fixture below.
class StoreSide : public Marvolt::UI::SideMenu {};

class CurrencyIndicatorScreensTest : public CurrencyIndicatorTest {
protected:
    void SetUp() override {
        CurrencyIndicatorTest::SetUp();
        auto* strip = engine::GameObject::Create("SideMenus");
        for (const char* name : {"Gameplay", "Store"}) {
            auto* go = engine::GameObject::Create(name, strip->transform(), false);
            if (std::string(name) == "Gameplay")
                go->AddComponent<GameplaySide>();
            else
                go->AddComponent<StoreSide>()->transform()->SetLocalPosition({10.8f, 0, 0});
            // Switched on last, when the menu component is attached and the store's menu has been
            // moved beside the other.
            go->SetActive(true);
        }
        Step();
    }
    // The marks are members, so they are built before SetUp creates the menus and last until the
    // fixture is destroyed.
    Marvolt::UI::ScopedScreen<GameplaySide> gameplayMark{
        Marvolt::UI::SideMenuRegisterAttribute(SideMenuID::Gameplay, true)};
    Marvolt::UI::ScopedScreen<StoreSide> storeMark{Marvolt::UI::SideMenuRegisterAttribute(SideMenuID::Store)};
};

TEST_F(CurrencyIndicatorScreensTest,
       InTheStoreALossCountsDownWhileThePanelStaysAndLeavingTheStoreSlidesItOut) {
    Make();
    SideMenuManager::Open(SideMenuID::Store);
    Record(0.6f);
    ASSERT_EQ(SideMenuManager::Opened(), SideMenuID::Store);
    EXPECT_EQ(samples.back().panelY, CurrencyIndicator::ShownY) << "the store brings the panel";

    const int total = Store::Instance().AllCoin() - 450;
    ASSERT_TRUE(Store::Instance().UseCoins(450, "store purchase"));
    // The panel is already in when the money is spent, so there is no slide to wait for: measured
    // from here, the total must be reached after one count duration.
    Restart();
    Record(3.0f);
    EXPECT_EQ(MostFlying(true), 0) << "a loss flies nothing";
    auto reached = First([total](const Sample& s) { return s.coins == total; });
    ASSERT_TRUE(reached);
    EXPECT_NEAR(*reached, CurrencyIndicator::CounterAnimationDuration, Near) << "counting down at once";
    EXPECT_EQ(samples.back().panelY, CurrencyIndicator::ShownY) << "the store still shows";
    EXPECT_EQ(animationCompletes, 1) << "the closing check ran and kept the panel";

    SideMenuManager::Open(SideMenuID::Gameplay);
    Restart();
    Record(1.0f);
    EXPECT_EQ(samples.back().panelY, CurrencyIndicator::HiddenY) << "leaving the store takes the panel away";
}

TEST_F(CurrencyIndicatorScreensTest, TheDialogsThatDealInMoneyBringThePanelButTheUndoOneDoesNot) {
    Make();
    struct Case {
        PopupID popup;
        bool brings;
    };
    const Case cases[] = {{PopupID::DialogDestroyExpended, true}, {PopupID::DialogShuffleExpended, true},
                          {PopupID::DialogChangeExpended, true},  {PopupID::ConvertDialog, true},
                          {PopupID::DialogUndoExpended, false},   {PopupID::Dialog, false}};
    // The panel has to be hidden again at the end of each round, because the next dialog is judged
    // from that state.
    for (const Case& c : cases) {
        PopupManager::Open(c.popup, nullptr);
        Record(0.5f);
        EXPECT_EQ(samples.back().panelY, c.brings ? CurrencyIndicator::ShownY : CurrencyIndicator::HiddenY)
            << ToString(c.popup) << " opened";
        PopupManager::CloseLast();
        Record(0.5f);
        EXPECT_EQ(samples.back().panelY, CurrencyIndicator::HiddenY) << ToString(c.popup) << " closed";
    }
    // A coin change while the Undo dialog shows brings the panel in and takes it out again.
    PopupManager::Open(PopupID::DialogUndoExpended, nullptr);
    // The gain comes after the dialog has opened and isn't held back, unlike a gain while the
    // chest popup is open.
    Store::Instance().BuyCoins(10, "test", false, AccrualType::Earned);
    Restart();
    Record(4.0f);
    EXPECT_TRUE(First([](const Sample& s) { return s.panelY == CurrencyIndicator::ShownY; }));
    EXPECT_EQ(samples.back().panelY, CurrencyIndicator::HiddenY);
}

TEST_F(CurrencyIndicatorScreensTest, AMoneyScreenClosedDuringTheFirstSlideInTakesThePanelAwayWhenItEnds) {
    // The hero choice after a finished game opens and closes within a frame or two: the panel's
    // first slide-in is still under way when the close comes.
    struct Case {
        const char* name;
        bool openedAgain;
        float expected;
    };
    const Case cases[] = {{"closed during the slide", false, CurrencyIndicator::HiddenY},
                          {"closed, then opened again during the slide", true, CurrencyIndicator::ShownY}};
    for (const Case& c : cases) {
        // Each case needs a panel of its own, since it is the first slide in that gets
        // interrupted.
        Make();
        PopupManager::Open(PopupID::DialogDestroyExpended, nullptr);
        Record(0.05f);
        PopupManager::CloseLast();
        if (c.openedAgain)
            PopupManager::Open(PopupID::DialogDestroyExpended, nullptr);
        // Together with the run before the close this makes about 0.1 seconds, which must stay
        // shorter than a slide for the next check to hold. IsOpened is false until the slide ends,
        // even when the dialog was opened again.
        Record(0.05f);
        EXPECT_FALSE(indicator->IsOpened()) << c.name << ": still sliding in";
        // Long enough for the slide in to finish and, if no money screen is open by then, for the
        // slide out that follows it.
        Record(1.0f);
        EXPECT_EQ(samples.back().panelY, c.expected) << c.name;
        EXPECT_EQ(indicator->IsOpened(), c.openedAgain) << c.name;
        if (c.openedAgain)
            PopupManager::CloseLast();
        // The old panel is destroyed and a frame is run before the next case makes its own, and
        // Restart drops the samples taken of it.
        engine::Destroy(indicator->gameObject());
        Step();
        Restart();
    }
}

} // namespace
