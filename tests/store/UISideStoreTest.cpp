// The store side menu as the player meets it: the tiles filled once the game has loaded,
// the routes to the crystal packs and their highlights, the booster, chest and crystal-pack
// purchases, the hero-card shop's rotation and its debug button.

#include "store/screens/UISideStore.h"

#include "FakePurchaseBackend.h"
#include "StoreSideScene.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "foundation/Application.h"
#include "foundation/FloatExtension.h"
#include "foundation/GlobalTimer.h"
#include "foundation/Loading.h"
#include "foundation/MainThreadHelper.h"
#include "foundation/Storage.h"
#include "heroes/HeroesController.h"
#include "heroes/StoreHeroesController.h"
#include "localization/Texts.h"
#include "store/CurrencyIndicator.h"
#include "store/CurrencyTemplates.h"
#include "store/Store.h"
#include "tutorials/Tutorial.h"
#include "ui/BageNotificator.h"
#include "ui/PopupManager.h"
#include "ui/SideMenuManager.h"
#include "ui/TouchTestScene.h"
#include "ui/ViewParam.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using Marvolt::Brickmoor::UI::UISideStore;
using Marvolt::Localization::Texts;
using Marvolt::Nrbf::DateTime;
using namespace Marvolt::Brickmoor::StoreSystem;
using Marvolt::Brickmoor::Tutorials::Tutorial;

using UISideStoreTest = store_test::StoreScene;

// The crystal tiles are read from the store after Load, in list order from the smallest pack to
// the biggest. The tests below rely on that order: they name a highlighted pack by its crystal
// count and reach a tile by its index.
TEST_F(UISideStoreTest, TheLoadedGameFillsTheTiles) {
    Load();
    std::vector<int> counts;
    for (auto& pack : store->_crystalsList) {
        counts.push_back(pack->Count());
        EXPECT_EQ(pack->countText->TextValue(), std::to_string(pack->Count()));
    }
    EXPECT_EQ(counts, (std::vector<int>{80, 500, 1200, 2500, 6500, 14000}));
    EXPECT_EQ(store->_crystalsList[0]->PackID, Pack::Crystals1);
    EXPECT_EQ(store->_crystalsList[5]->PackID, Pack::Crystals6);
    for (size_t i = 0; i < 6; ++i) {
        // Two tiles carry a badge, the third pack and the sixth; a tile whose key is blank must
        // also keep its badge object inactive.
        const char* expected = i == 2 ? "store_crystals_popular" : i == 5 ? "store_crystals_bestValue" : "";
        EXPECT_EQ(store->_crystalsList[i]->BadgeKey(), expected) << "pack " << i + 1;
        EXPECT_EQ(store->_crystalsList[i]->Bage->gameObject()->activeSelf(), *expected != 0)
            << "pack " << i + 1;
    }
    // Label keys and sprites are numbered from 1 while the list is indexed from 0, so index 2 goes
    // with label_3 and index 5 with crystals_6.
    EXPECT_EQ(store->_crystalsList[2]->LabelText->Key(), "store_crystals_label_3");
    EXPECT_EQ(store->_crystalsList[5]->CrystalSprite->sprite, "Store/crystals_6");
    EXPECT_EQ(store->Chest1Product->Price(), 25);
    EXPECT_EQ(store->Chest2Product->Price(), 75);
    EXPECT_EQ(store->Chest3Product->Price(), 320);
    EXPECT_EQ(store->UndoProduct->Price(), 1200);
    EXPECT_EQ(store->ShuffleProduct->Price(), 1200);
    EXPECT_EQ(store->ChangeProduct->Price(), 2400);
    EXPECT_EQ(store->DestroyProduct->Price(), 2400);
    // The label promises ten pieces for 2400 coins, and the purchase test below holds the tile to
    // it.
    EXPECT_EQ(store->ChangeProduct->countText->TextValue(), "X10");
    EXPECT_EQ(store->ChangeProduct->priceText->TextValue(), "2400");
    // This has to stop the test on a mismatch, since the indexes below would read past the end of
    // a shorter list.
    ASSERT_EQ(store->views.size(), 7u);
    // The pointers are compared, so views must hold the very tiles the named fields hold. The
    // order is not that of the price checks above: Shuffle comes last, after Change.
    EXPECT_EQ(store->views[3].get(), store->UndoProduct.get());
    EXPECT_EQ(store->views[4].get(), store->ChangeProduct.get());
    EXPECT_EQ(store->views[6].get(), store->ShuffleProduct.get());
}

// Each row runs a whole cycle of open, scroll, highlight and close on the same panel, so a row
// also depends on the one before having cleaned up.
TEST_F(UISideStoreTest, AShortageScrollsToThePackThatCoversIt) {
    Load();
    struct Case {
        const char* name;
        std::shared_ptr<Marvolt::UI::ViewParam> param;
        std::vector<int> looping;
    };
    // Without a count the key is left out of the parameters altogether, which is a different
    // request from a shortage of 0.
    auto coins = [](std::optional<int> hardCount) {
        auto param = std::make_shared<Marvolt::UI::ViewParam>("ToCoins", true);
        if (hardCount)
            param->Add("hardCount", *hardCount);
        return param;
    };
    // The pack highlighted is the smallest that covers the shortage: for 130 crystals 80 is too
    // few, so 500 is chosen. No pack reaches 20000, the biggest being 14000, so nothing is
    // highlighted although the scroll still travels.
    const Case cases[] = {
        {"130 crystals short", coins(130), {500}},
        {"no count: the smallest pack", coins(std::nullopt), {80}},
        {"more than the biggest pack", coins(20000), {}},
    };
    for (const auto& c : cases) {
        Open(c.param);
        // At 0.25 s the scroll must be between its ends, and at 0.55 s exactly at 0.7. The wide
        // bounds leave room for the easing curve, yet a jump straight to the target would fail.
        Advance(0.25f);
        EXPECT_GT(store->Scroll->Value(), 0.05f) << c.name;
        EXPECT_LT(store->Scroll->Value(), 0.65f) << c.name << ": still on the way";
        Advance(0.3f);
        EXPECT_FLOAT_EQ(store->Scroll->Value(), 0.7f) << c.name;
        EXPECT_EQ(Looping(), c.looping) << c.name;
        // The long wait tells a looping highlight from a single punch, which would have ended by
        // now.
        Advance(2.5f);
        EXPECT_EQ(Looping(), c.looping) << c.name << ": the highlight goes on";
        // Closing must stop the highlight and put the scroll back to 0. Left at 0.7, it would make
        // the next row fail its "still on the way" check.
        CloseStore();
        EXPECT_TRUE(Looping().empty()) << c.name << ": the close ends it";
        EXPECT_EQ(store->Scroll->Value(), 0) << c.name << ": the next opening starts at the top";
    }
}

// The highlight is started twice with the same parameters, once to be ended by a tap and once by a
// swipe.
TEST_F(UISideStoreTest, ASwipeOrATapOnAnyPackEndsTheHighlight) {
    Load();
    // A tap on a pack also starts a purchase, so the backend is told to refuse it and the test
    // stays with the highlight.
    store_testing::UsePurchases(PurchaseResult::Refused);
    // This route uses another key than the table above, but a shortage of 130 leads to the same
    // 500 pack.
    auto param = std::make_shared<Marvolt::UI::ViewParam>("ToCrystals", true);
    param->Add("hardCount", 130);
    Open(param);
    Advance(0.6f);
    ASSERT_EQ(Looping(), std::vector<int>{500});
    // A tap on another pack.
    TapTile(store->_crystalsList[4].get());
    EXPECT_TRUE(Looping().empty());

    Open(param);
    Advance(0.6f);
    ASSERT_EQ(Looping(), std::vector<int>{500});
    // A swipe up the content.
    engine::Vector3 at = store->_crystalsList[0]->transform()->position();
    // The press has to miss the tiles; on a pack it could end the highlight as a tap, and the
    // swipe would prove nothing.
    at.x += 1.7f; // between two packs
    Press({at.x, at.y});
    Step();
    Release({at.x, at.y}); // the finger has not moved: no swipe
    Step();
    EXPECT_EQ(Looping(), std::vector<int>{500});
    Press({at.x, at.y});
    Step();
    // Touches are injected in screen coordinates, so the world point is converted first. The
    // finger moves up by one world unit and stays down.
    engine::Input::InjectTouch(0, engine::TouchPhase::Moved, WorldToScreen({at.x, at.y + 1.0f}));
    Step();
    Step();
    // Both checks come before the release: the highlight must end when the drag is recognised, not
    // when the finger lifts.
    EXPECT_TRUE(store->Scroll->IsDragging());
    EXPECT_TRUE(Looping().empty());
    Release({at.x, at.y + 1.0f});
    Step();
}

TEST_F(UISideStoreTest, ToTheChestsTheHintComesFirstThenTheChestWave) {
    Load();
    // The scroll starts halfway down, so finding it at 0 later shows that the route moved it.
    store->Scroll->SetValue(0.5f);
    Open(std::make_shared<Marvolt::UI::ViewParam>("ToChests", true));
    Advance(0.55f);
    EXPECT_EQ(store->Scroll->Value(), 0);
    PopupContainer head = PopupManager::Head();
    ASSERT_EQ(head.id(), PopupID::Monolog);
    // The monolog is taken while its popup is still open, because its tap handler is called after
    // the popup has been closed.
    auto monolog = head.param()->Monolog();
    EXPECT_EQ(monolog->Message, Texts::Ingame_hint_chests_hero());
    EXPECT_EQ(monolog->Emotion, MentorEmotion::Normal);
    // Once started, the wave reaches the third chest within about 0.2 s, so 0.3 s is long enough
    // to expose one that did not wait for the hint.
    Advance(0.3f);
    EXPECT_FALSE(store->Chest1Product->IsBouncing()) << "the wave waits for the hint";
    PopupManager::CloseLast();
    monolog->OnClickTapToContinue();
    // Frames of 0.01 s are used from here on, because the chests start 0.1 s apart and the checks
    // have to fall between two starts.
    Step(1, 0.01f);
    Step(1, 0.01f);
    EXPECT_TRUE(store->Chest1Product->IsBouncing());
    EXPECT_FALSE(store->Chest2Product->IsBouncing());
    Advance(0.1f, 0.01f);
    EXPECT_TRUE(store->Chest2Product->IsBouncing());
    EXPECT_FALSE(store->Chest3Product->IsBouncing());
    Advance(0.1f, 0.01f);
    EXPECT_TRUE(store->Chest3Product->IsBouncing());
}

TEST_F(UISideStoreTest, ThePlusButtonPlaysTheCrystalWave) {
    // The indicator exists before the store opens, because the open store borrows its plus button.
    // The end of the test checks that closing gives it back.
    CurrencyIndicator* indicator = CurrencyTemplates::Indicator();
    Step();
    Load();
    Open(nullptr);
    indicator->PlusButtonClicked.SafeInvoke();
    // The scroll takes the 0.5 s, and the extra frame lets the wave begin once it has arrived.
    Advance(0.5f, 0.01f);
    Step(1, 0.01f);
    EXPECT_FLOAT_EQ(store->Scroll->Value(), 0.7f);
    // These numbers are pack positions from 1 to 6, not crystal counts. The wave runs in pairs
    // three positions apart, 1 with 4, then 2 with 5, then 3 with 6, each pair 0.1 s after the
    // last.
    EXPECT_EQ(Bouncing(), (std::vector<int>{1, 4}));
    Advance(0.1f, 0.01f);
    EXPECT_EQ(Bouncing(), (std::vector<int>{1, 2, 4, 5}));
    Advance(0.1f, 0.01f);
    EXPECT_EQ(Bouncing(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(Looping().empty()) << "each pack punches once";
    Advance(1.5f, 0.01f);
    EXPECT_TRUE(Bouncing().empty());
    CloseStore();
    // The same click as before must now do nothing. The 0.7 s wait is longer than the scroll took
    // when the store was open, so a leftover handler would show.
    indicator->PlusButtonClicked.SafeInvoke();
    Advance(0.7f);
    EXPECT_EQ(store->Scroll->Value(), 0) << "the closed store lent the button back";
}

TEST_F(UISideStoreTest, ABoosterTileBuysTenForItsPriceInOneSavedStep) {
    Load();
    // The coins match the price exactly, so the test also covers the boundary: 2400 held for 2400
    // asked is enough and leaves 0.
    Wallets(2400, 0);
    TapTile(store->ChangeProduct.get());
    PopupContainer head = PopupManager::Head();
    ASSERT_EQ(head.id(), PopupID::Dialog);
    EXPECT_EQ(head.param()->Dialog()->Message, Texts::Dialog_store_confirm_purchase());
    EXPECT_EQ(head.param()->Dialog()->Emotion, MentorEmotion::Cunning);
    EXPECT_EQ(Store::Instance().ChangeCount(), 0) << "nothing before the answer";
    Answer(PopupID::Dialog, true);
    EXPECT_EQ(Store::Instance().ChangeCount(), 10);
    EXPECT_EQ(Store::Instance().AllCoin(), 0);
    // The new boosters and the spent coins are looked up in the same save. A save holding one
    // without the other would give the player free boosters or lose the coins.
    auto saved = Saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Change->Value(), 10);
    EXPECT_EQ(saved->Coin->Value(), 0);
}

TEST_F(UISideStoreTest, ABoosterTileShortOfCoinsOffersTheConversionAndBuysWithoutASecondDialog) {
    Load();
    // One coin short of the price of 2400 is enough to bring up the conversion in place of the
    // usual confirmation.
    Wallets(2399, 5);
    TapTile(store->DestroyProduct.get());
    ASSERT_EQ(PopupManager::Head().id(), PopupID::ConvertDialog);
    Answer(PopupID::ConvertDialog, true);
    EXPECT_EQ(Store::Instance().DestroyCount(), 10);
    EXPECT_TRUE(PopupManager::IsQueueEmpty()) << "no confirmation after the conversion";
    // The check asks that some crystals were spent without fixing the rate of the conversion.
    EXPECT_LT(Store::Instance().AllCrystal(), 5);
}

TEST_F(UISideStoreTest, ATapThatEndsADragBuysNothing) {
    Load();
    // 5000 coins would pay for the 1200 tile several times over, so the drag alone can be what
    // stops the purchase.
    Wallets(5000, 0);
    TapEndingADrag(store->UndoProduct->transform()->position());
    EXPECT_TRUE(PopupManager::IsQueueEmpty());
    EXPECT_EQ(Store::Instance().AllCoin(), 5000);
}

TEST_F(UISideStoreTest, AChestShortOfCrystalsReportsTheShortageAndScrollsToThePacks) {
    Load();
    Wallets(0, 30);
    std::vector<int> missing;
    // Reports are collected in a list, so a shortage reported twice would fail as well as a wrong
    // number. Here 75 asked less 30 held makes 45.
    store->Chest2Product->NotEnoughCrystals.Add([&](int m) { missing.push_back(m); });
    TapTile(store->Chest2Product.get());
    EXPECT_EQ(missing, std::vector<int>{45});
    EXPECT_TRUE(PopupManager::IsQueueEmpty());
    Advance(0.6f);
    EXPECT_FLOAT_EQ(store->Scroll->Value(), 0.7f);
    // The shortage of 45 is covered by the smallest pack, so the 80 one is highlighted.
    EXPECT_EQ(Looping(), std::vector<int>{80});
    EXPECT_EQ(Store::Instance().AllCrystal(), 30);
}

TEST_F(UISideStoreTest, AChestBoughtSpendsItsCrystalsAndOpensTheChest) {
    Load();
    Wallets(0, 75);
    int gained = 0;
    // The chest may itself pay out crystals. Their sum is kept so that the balance can be checked
    // as 75 - 75 + gained, whatever the chest holds.
    Store::AnalyticsCrystalGain().Add([&](int count, const std::string&, AccrualType) { gained += count; });
    std::vector<std::string> bought;
    Store::AnalyticsProductBought().Add(
        [&](const std::string& name, int count, int cost, const std::string& in) {
            bought.push_back(name + " " + std::to_string(count) + " " + std::to_string(cost) + " " + in);
        });
    TapTile(store->Chest2Product.get());
    EXPECT_EQ(Store::Instance().AllCrystal(), 75) << "nothing before the answer";
    Answer(PopupID::Dialog, true);
    // The parts are the product name, the count, the cost and the currency; one entry means the
    // purchase was reported once.
    EXPECT_EQ(bought, std::vector<std::string>{"Gold 1 75 Crystals"});
    EXPECT_EQ(Store::Instance().AllCrystal(), gained) << "75 spent";
    // The whole stack is searched, so the chest popup need not be at the head.
    EXPECT_NE(PopupManager::StackToString().find("ChestPopup"), std::string::npos)
        << "the chest popup is asked for: " << PopupManager::StackToString();
}

TEST_F(UISideStoreTest, ACrystalPackOnTheDesktopShowsTheMessageAndGrantsNothing) {
    Load();
    Wallets(0, 30);
    std::vector<Pack> clicked;
    // The click is announced even though no purchase follows, so a listener must not take it for a
    // sale.
    CrystalProduct::CrystalClicked().Add([&](Pack p) { clicked.push_back(p); });
    TapTile(store->_crystalsList[1].get());
    EXPECT_EQ(clicked, std::vector<Pack>{Pack::Crystals2});
    ASSERT_EQ(PopupManager::Head().id(), PopupID::Monolog);
    EXPECT_EQ(PopupManager::Head().param()->Monolog()->Message, Texts::Monolog_purchase_unavailable());
    EXPECT_EQ(Store::Instance().AllCrystal(), 30);
    EXPECT_FALSE(Saved());
}

// Wallets is not called here, so the expected 500 also relies on a crystal balance that starts at
// 0.
TEST_F(UISideStoreTest, AConfirmedPackPurchaseGrantsItsCrystals) {
    Load();
    store_testing::UsePurchases(PurchaseResult::Confirmed);
    TapTile(store->_crystalsList[1].get());
    EXPECT_EQ(Store::Instance().AllCrystal(), 500);
    auto saved = Saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Crystal->Value(), 500);
}

// SetUp builds the scene first, then preloads and initialises the heroes, and last gives four of
// them the number of cards each needs to unlock. The store itself is not loaded, so each test can
// set the tutorial state before it calls Load.
class UISideStoreRotationTest : public UISideStoreTest {
protected:
    void SetUp() override {
        UISideStoreTest::SetUp();
        HeroesController::Instance().Preload();
        HeroesController::Instance().Initialize();
        for (HeroId id : {HeroId::Hero02, HeroId::Hero03, HeroId::Hero04, HeroId::Hero05})
            Store::Instance().BuyHeroCard(id, HeroesController::Instance().GetHero(id)->CardsToUnlock());
    }
    static StoreHeroesController& Shop() { return StoreHeroesController::Instance(); }
};

TEST_F(UISideStoreRotationTest, BeforeTheTutorialEndsNoRotationRuns) {
    Tutorial::SetIsCompleted(false);
    Load();
    EXPECT_FALSE(Shop().IsTimerRunning());
    EXPECT_TRUE(Shop().NowHeroes().empty());
    EXPECT_FALSE(Shop().IsFreeHeroAvailable());
}

TEST_F(UISideStoreRotationTest, TheFirstLoadAfterTheTutorialEndsARotationAndDrawsAnOffer) {
    Tutorial::SetIsCompleted(true);
    // A bought hero is planted before the load, so the empty list afterwards shows that the old
    // rotation was really ended.
    Shop().SetBoughtHeroes({HeroId::Hero02});
    Load();
    EXPECT_TRUE(Shop().IsFreeHeroAvailable());
    EXPECT_EQ(Shop().NowHeroes().size(), 3u);
    EXPECT_TRUE(Shop().BoughtHeroes().empty());
    EXPECT_TRUE(Shop().IsTimerRunning());
    EXPECT_TRUE(store->_bageNotificator->show);
    // value_or turns a missing text into a plain mismatch instead of an exception.
    EXPECT_EQ(store->_bageNotificator->Text().value_or(""), "1");
    EXPECT_EQ(store->HeroesTimer->TextValue(), "12:00:00") << "the time left shows before the first tick";
    // The tick is fired by hand, and one tick takes one second off the label.
    Marvolt::GlobalTimer::Tick().SafeInvoke();
    EXPECT_EQ(store->HeroesTimer->TextValue(), "11:59:59");
}

TEST_F(UISideStoreRotationTest, TheTimerCountsHoursPastADay) {
    Tutorial::SetIsCompleted(true);
    Load();
    DateTime start = DateTime::FromTimePoint(engine::Clock::LocalNow(), DateTime::Kind::Local);
    // Ticks are 100 ns, so a second is 10,000,000 of them. Unclamped, the time left would be 12 +
    // 20 = 32 hours; the clamp brings it to 12, and the tick below makes it 11:59:59.
    start.ticks += 20LL * 3600 * 10000000LL; // a rotation of 12 hours begun 20 hours ahead is clamped
    Shop().SetStartSellTimerTime(start);
    Shop().StartSellTimer();
    Marvolt::GlobalTimer::Tick().SafeInvoke();
    EXPECT_EQ(store->HeroesTimer->TextValue(), "11:59:59");
    // The clamp keeps the shop's timer from reaching a full day, so the formatter is called
    // directly: 107,999 s must read as 29 hours, not wrap to 5.
    EXPECT_EQ(Marvolt::FloatExtension::ToTimeFormat(30 * 3600.0f - 1), "29:59:59");
}

TEST_F(UISideStoreRotationTest, TheDebugButtonShortensTheWait) {
    Tutorial::SetIsCompleted(true);
    Load();
    struct Case {
        int64_t left;
        int64_t minutesOff;
    };
    int completed = 0;
    Shop().OnTimerCompleted.Add([&] { ++completed; });
    // The cut shrinks with the time left: an hour at 3700 s, ten minutes at 3599 s, one minute at
    // 599 s and nothing at 5 s.
    const Case cases[] = {{3700, 60}, {3599, 10}, {599, 1}, {5, 0}};
    for (const auto& c : cases) {
        DateTime start = DateTime::FromTimePoint(engine::Clock::LocalNow(), DateTime::Kind::Local);
        // The start is put far enough back to leave the wanted time: for 3700 s left it lies
        // 43,200 - 3700 = 39,500 s ago.
        start.ticks -= (12LL * 3600 - c.left) * 10000000LL;
        Shop().SetStartSellTimerTime(start);
        store->ShortenRotation();
        // Shortening moves the start further into the past, so the old start minus the new one is
        // the time taken off.
        EXPECT_EQ(start.ticks - Shop().StartSellTimerTime().ticks, c.minutesOff * 60 * 10000000LL)
            << c.left << " s left";
    }
    // Each cut above leaves some time, for example 3700 - 3600 = 100 s, so no rotation may have
    // ended yet.
    EXPECT_EQ(completed, 0);
    // With 3,600 s left the hour comes off and the rotation ends at once.
    DateTime start = DateTime::FromTimePoint(engine::Clock::LocalNow(), DateTime::Kind::Local);
    start.ticks -= (12LL * 3600 - 3600) * 10000000LL;
    Shop().SetStartSellTimerTime(start);
    store->ShortenRotation();
    EXPECT_EQ(completed, 1);
    // The finished rotation is followed at once by a new one with the full 12 hours.
    EXPECT_DOUBLE_EQ(Shop().SellTimerSecondsLeft(), 12 * 3600.0);
}

TEST_F(UISideStoreTest, TheDebugButtonIsShownOnlyWithTheCheats) {
    EXPECT_FALSE(store->_heroTimerHourRemover->gameObject()->activeSelf());
    Marvolt::Brickmoor::App::Application::Instance()->EnableCheats();
    // The check is made on a second panel, built after the cheats are switched on; the fixture's
    // panel was built before.
    UISideStore* developers = UISideStore::Build(strip->transform(), 10.8f);
    Step();
    EXPECT_TRUE(developers->_heroTimerHourRemover->gameObject()->activeSelf());
}

TEST_F(UISideStoreTest, ATallScreenShrinksTheContent) {
    // The handler is called directly, with no load before it. It both shrinks the content and
    // shifts it, and the two have to change together.
    Marvolt::Brickmoor::Loading::Loading::OnSabreAspectRatio();
    EXPECT_EQ(store->ContentParentTransform->localScale().x, 0.8f);
    EXPECT_EQ(store->ContentParentTransform->localPosition().y, 1.6f);
}

TEST_F(UISideStoreTest, TheBottomPlateTravelsWithTheContentAtItsEnd) {
    Load();
    EXPECT_EQ(store->_bottomPlate->parent(), store->_bottomPlateParent.get());
    store->Scroll->SetValue(1);
    EXPECT_EQ(store->_bottomPlate->parent(), store->_bottomPlateContentParent.get());
    // When the plate changes parents the two must be at the same height, or it would visibly jump.
    // The tolerance allows for rounding in the scrolled position.
    EXPECT_NEAR(store->_bottomPlateContentParent->position().y, store->_bottomPlateParent->position().y,
                1e-4);
    // Leaving the end must hand the plate back, so the change of parent works in both directions.
    store->Scroll->SetValue(0.5f);
    EXPECT_EQ(store->_bottomPlate->parent(), store->_bottomPlateParent.get());
}

} // namespace
