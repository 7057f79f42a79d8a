// The store's hero-card section as the player meets it: the vacant slots, a card bought for
// coins (spent first, saved at the tap), the rotation's cap selling a hero out, the taps that
// buy nothing, the conversion and the crystal shortage, the progress bar's upgrade button,
// and the free card's claim.

#include "StoreSideScene.h"

#include "heroes/Hero.h"
#include "heroes/HeroesController.h"
#include "heroes/StoreHeroProgressBarView.h"
#include "heroes/StoreHeroesController.h"
#include "localization/Texts.h"
#include "services/AnalyticsCollector.h"
#include "tutorials/Tutorial.h"
#include "ui/BageNotificator.h"
#include "ui/ScreenRegistry.h"
#include "ui/TouchItem.h"
#include "ui/Window.h"
#include "ui/WindowManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Marvolt::Brickmoor::Tutorials::Tutorial;
using Marvolt::Nrbf::DateTime;
using Services::AnalyticsCollector;
using namespace store_test;

// Each test starts from the same rotation and then changes what it needs before Load, which builds
// the views from the state of the shop.
class StoreHeroViewTest : public StoreScene {
protected:
    void SetUp() override {
        StoreScene::SetUp();
        HeroesController::Instance().Preload();
        HeroesController::Instance().Initialize();
        // Gives three heroes just the number of cards that unlocks them.
        for (HeroId id : {HeroId::Hero02, HeroId::Hero03, HeroId::Hero09})
            Store::Instance().BuyHeroCard(id, Roster(id).CardsToUnlock());
        Tutorial::SetIsCompleted(true);
        // A rotation begun now: the load draws nothing new.
        Shop().SetStartSellTimerTime(
            DateTime::FromTimePoint(engine::Clock::LocalNow(), DateTime::Kind::Local));
        // Two heroes for three slots. Hero02 is common and costs 2 at first, Hero09 is rare and
        // costs 20.
        Shop().SetNowHeroes({HeroId::Hero02, HeroId::Hero09});
        // Only names the free hero and the count of 3 cards. Tests that want the card shown also
        // set it available.
        Shop().SetFreeHero({HeroId::Hero03, 3});
    }

    static StoreHeroesController& Shop() { return StoreHeroesController::Instance(); }
    static Hero& Roster(HeroId id) { return *HeroesController::Instance().GetHero(id); }
    StoreHeroView& Card(size_t i) { return *store->_heroesList.at(i); }
    // Taps at the component's own position, so the touch goes through the scene's normal handling
    // and a view that takes no taps can refuse it. The step lets the tap take effect.
    void TapAt(engine::Component* c) {
        const engine::Vector3 at = c->transform()->position();
        Tap({at.x, at.y});
        Step();
    }
    // The reports of one analytics event, oldest first.
    static std::vector<AnalyticsCollector::Params> Reports(const std::string& name) {
        std::vector<AnalyticsCollector::Params> out;
        for (const auto& report : AnalyticsCollector::Instance().Sent())
            if (report.name == name)
                out.push_back(report.params);
        return out;
    }
    // Looks at the whole hierarchy, so an element under a hidden parent counts as hidden, and so
    // does a null one.
    static bool Shown(engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    // The rare card (20 coins) tapped with 5 coins and 50 crystals: the conversion is offered.
    StoreHeroView& TapTheRareCardShortOfCoins() {
        Load();
        StoreHeroView& view = Card(1);
        Wallets(5, 50);
        TapAt(&view);
        // EXPECT, since a function that returns a reference cannot use ASSERT.
        EXPECT_EQ(PopupManager::Head().id(), PopupID::ConvertDialog);
        return view;
    }
};

TEST_F(StoreHeroViewTest, AnEmptySlotIsVacantShowsNoPriceAndTakesNoTaps) {
    Shop().SetNowHeroes({HeroId::Hero02});
    Load();
    ASSERT_EQ(store->_heroesList.size(), 3u);
    for (size_t i : {1u, 2u}) {
        StoreHeroView& view = Card(i);
        EXPECT_FALSE(view.HeroShown()) << "slot " << i;
        EXPECT_TRUE(Shown(view._vacancySprite.get())) << "slot " << i;
        EXPECT_EQ(view._rarityLabel->Key(), "store_heroCards_vacancy") << "slot " << i;
        EXPECT_FALSE(Shown(view._costLabel.get())) << "slot " << i;
        EXPECT_FALSE(Shown(view._currencySprite.get())) << "slot " << i;
        EXPECT_FALSE(Shown(view._progressBar.get())) << "slot " << i;
        EXPECT_FALSE(view.TakesTaps()) << "slot " << i;
    }
    // Enough coins for a common or a rare card, so a lack of money cannot be why nothing is
    // bought.
    Wallets(100, 0);
    TapAt(&Card(2));
    EXPECT_EQ(Store::Instance().AllCoin(), 100);
    EXPECT_FALSE(Card(2).IsClickAnimating());
    EXPECT_TRUE(PopupManager::IsQueueEmpty());
}

TEST_F(StoreHeroViewTest, BeforeTheTutorialEndsEverySlotIsVacant) {
    Tutorial::SetIsCompleted(false);
    // Heroes and a free card are all ready, so the unfinished tutorial alone keeps them hidden.
    Shop().SetFreeHeroAvailable(true);
    Load();
    for (size_t i = 0; i < store->_heroesList.size(); ++i)
        EXPECT_EQ(Card(i)._rarityLabel->Key(), "store_heroCards_vacancy") << "slot " << i;
    EXPECT_FALSE(store->_freeHeroView);
}

TEST_F(StoreHeroViewTest, ABuySpendsTheCoinsCountsTheCardAndGrantsItSavedAtTheTap) {
    Load();
    StoreHeroView& view = Card(0);
    ASSERT_EQ(view.HeroShown()->Id(), HeroId::Hero02);
    EXPECT_EQ(view._rarityLabel->Key(), "store_heroCards_common");
    EXPECT_EQ(view._costLabel->TextValue(), "2");
    EXPECT_EQ(view._heroView->_backgroundSprite->sprite, "Store/card_common");
    EXPECT_EQ(view._heroView->_countText->TextValue(), "X1");
    EXPECT_EQ(Card(1)._costLabel->TextValue(), "20") << "a rare card";
    Wallets(10, 0);
    // Read before the tap, because the unlock in SetUp may leave cards behind.
    const int cardsBefore = Roster(HeroId::Hero02).AvailableCardsCount();
    std::vector<std::string> bought;
    Store::AnalyticsProductBought().Add(
        [&](const std::string& item, int count, int cost, const std::string& currency) {
            bought.push_back(item + " " + std::to_string(count) + " " + std::to_string(cost) + " " +
                             currency);
        },
        this);

    TapAt(&view);
    // The press is still playing, so everything checked from here on happened at the tap and did
    // not wait for the animation.
    ASSERT_TRUE(view.IsClickAnimating()) << "the press has just begun";
    EXPECT_EQ(Store::Instance().AllCoin(), 8);
    EXPECT_EQ(Roster(HeroId::Hero02).AvailableCardsCount(), cardsBefore + 1);
    EXPECT_EQ(Shop().BoughtHeroes(), (std::vector<HeroId>{HeroId::Hero02}));
    // The price grows with each copy bought in this rotation: 2 * 1 = 2 for the first and 2 * 2 =
    // 4 for the second.
    EXPECT_EQ(view.Cost(), 4);
    EXPECT_EQ(view._costLabel->TextValue(), "4");
    const auto reports = Reports("store_rotation_card_gained");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], (AnalyticsCollector::Params{
                              {"name", std::string("Hero02")}, {"count", int32_t{1}}, {"cost", int32_t{2}}}))
        << "the price paid, not the next one";
    EXPECT_EQ(bought, (std::vector<std::string>{"card " + Roster(HeroId::Hero02).Name() + " 1 2 soft"}));
    // Everything is in the files while the press still plays.
    auto savedStore = Saved();
    ASSERT_TRUE(savedStore);
    EXPECT_EQ(savedStore->Coin->Value(), 8);
    auto savedShop = Marvolt::Storage::Load<StoreHeroesData>(Shop().FileName());
    ASSERT_TRUE(savedShop);
    EXPECT_EQ(savedShop->BoughtHeroes, (std::vector<HeroId>{HeroId::Hero02}));
    auto savedHeroes = Marvolt::Storage::Load<HeroesData>(HeroesController::Instance().FileName());
    ASSERT_TRUE(savedHeroes);
    auto* savedHero = savedHeroes->Heroes.Find(HeroId::Hero02);
    ASSERT_TRUE(savedHero && *savedHero);
    EXPECT_EQ((*savedHero)->AvailableCardsCount(), cardsBefore + 1);
    // No time has passed since the tap, which proves that the saves above did not wait for the
    // press.
    EXPECT_TRUE(view.IsClickAnimating());
    Advance(0.25f);
    EXPECT_FALSE(view.IsClickAnimating());
    EXPECT_FLOAT_EQ(view.transform()->localPosition().y, 0) << "the press comes back to the slot";
}

TEST_F(StoreHeroViewTest, TheCardTheCapAllowsLastSellsTheHeroOutAtOnce) {
    // One short of the cap of 50 for this common hero. The fiftieth copy costs 2 * 50 = 100, which
    // leaves 50 of the 150 coins.
    Shop().SetBoughtHeroes(std::vector<HeroId>(49, HeroId::Hero02));
    Load();
    StoreHeroView& view = Card(0);
    EXPECT_EQ(view.Cost(), 100);
    EXPECT_FALSE(view.IsSoldOut());
    Wallets(150, 0);
    TapAt(&view);
    EXPECT_EQ(Store::Instance().AllCoin(), 50);
    EXPECT_TRUE(view.IsSoldOut());
    EXPECT_EQ(view._rarityLabel->Key(), "store_heroCards_ended");
    EXPECT_FALSE(Shown(view._costLabel.get()));
    EXPECT_FALSE(Shown(view._currencySprite.get()));
    EXPECT_TRUE(Shown(view._soldOutSprite.get()));
    EXPECT_FALSE(view.TakesTaps());
    // Lets the press finish, so the next tap is refused because the card is sold out and not
    // because it is still animating.
    Advance(0.3f);
    TapAt(&view);
    EXPECT_EQ(Store::Instance().AllCoin(), 50) << "a sold-out card sells nothing";
    EXPECT_EQ(Shop().BoughtHeroes().size(), 50u);
    // A card sold out at the load shows so at once.
    Shop().SetBoughtHeroes(std::vector<HeroId>(20, HeroId::Hero09));
    Card(1).Init(HeroesController::Instance().GetHero(HeroId::Hero09));
    EXPECT_TRUE(Card(1).IsSoldOut());
}

TEST_F(StoreHeroViewTest, TapsDuringThePressOrEndingADragBuyNothing) {
    Load();
    StoreHeroView& view = Card(0);
    Wallets(10, 0);
    TapAt(&view);
    ASSERT_EQ(Store::Instance().AllCoin(), 8);
    Advance(0.1f);
    TapAt(&view);
    EXPECT_EQ(Store::Instance().AllCoin(), 8) << "a tap 0.1 s into the press";
    // The press is over by now, so only the drag can be what stops this tap.
    Advance(0.3f);
    TapEndingADrag(view.transform()->position());
    EXPECT_EQ(Store::Instance().AllCoin(), 8) << "a tap that ends a drag";
    EXPECT_EQ(Shop().BoughtHeroes().size(), 1u);
}

TEST_F(StoreHeroViewTest, ShortOfCoinsTheConversionPaysAndShortOfCrystalsTheStoreShowsThePack) {
    StoreHeroView& view = TapTheRareCardShortOfCoins();
    Answer(PopupID::ConvertDialog, true);
    EXPECT_EQ(Shop().BoughtHeroes(), (std::vector<HeroId>{HeroId::Hero09}));
    EXPECT_LT(Store::Instance().AllCrystal(), 50) << "paid with converted crystals";
    // The second copy of the rare card: 20 * 2 = 40.
    EXPECT_EQ(view.Cost(), 40);
    EXPECT_TRUE(PopupManager::IsQueueEmpty()) << "no second dialog";

    // Too few crystals as well: the store scrolls to the pack that covers the shortage.
    Advance(0.3f);
    Wallets(0, 0);
    std::vector<int> missing;
    view.NotEnoughCoins.Add([&](int n) { missing.push_back(n); }, this);
    // With both wallets empty, this is the whole price of 40 turned into crystals.
    const int need = Store::Instance().NeedHardToConvert(40);
    ASSERT_GT(need, 0);
    TapAt(&view);
    Answer(PopupID::ConvertDialog, true);
    // The store's monolog, then the shortage as it closes.
    PopupContainer monolog = PopupManager::Head();
    ASSERT_EQ(monolog.id(), PopupID::Monolog);
    EXPECT_TRUE(missing.empty());
    // The entry is closed first and its callback run afterwards by hand. The shortage is reported
    // from that callback, not when the dialog is accepted.
    PopupManager::CloseLast();
    monolog.param()->Monolog()->OnClose();
    // Time for the store to scroll to the pack.
    Advance(0.6f);
    EXPECT_EQ(missing, (std::vector<int>{need}));
    EXPECT_EQ(Looping(), (std::vector<int>{80})) << "the smallest pack that covers " << need;
    // Still the one card paid for by the first conversion.
    EXPECT_EQ(Shop().BoughtHeroes().size(), 1u);
}

TEST_F(StoreHeroViewTest, ASpendTheCoinsCannotCoverGrantsNothing) {
    StoreHeroView& view = TapTheRareCardShortOfCoins();
    // The coins go elsewhere while the offer is up: the conversion no longer covers the card.
    Wallets(0, 50);
    const int cardsBefore = Roster(HeroId::Hero09).AvailableCardsCount();
    Answer(PopupID::ConvertDialog, true);
    EXPECT_LT(Store::Instance().AllCoin(), 20);
    EXPECT_EQ(Roster(HeroId::Hero09).AvailableCardsCount(), cardsBefore);
    EXPECT_TRUE(Shop().BoughtHeroes().empty());
    EXPECT_TRUE(Reports("store_rotation_card_gained").empty());
    // The price did not move, since no copy was counted.
    EXPECT_EQ(view.Cost(), 20);
}

// The hero window as a window of the stack, keeping what it was opened with.
class HeroMenuStandIn : public Marvolt::UI::Window {
public:
    void Open(Marvolt::UI::ViewParamPtr param) override {
        // Kept before the move below, which leaves param empty.
        opened = param;
        Window::Open(std::move(param));
    }
    Marvolt::UI::ViewParamPtr opened;
};

TEST_F(StoreHeroViewTest, TheUpgradeButtonOpensTheHeroWindowOnlyWithTheCardsAndBuysOtherwise) {
    // The hero window has to be registered and present before the button can open it.
    Marvolt::UI::ScopedScreen<HeroMenuStandIn> mark{Marvolt::UI::WindowRegisterAttribute(WindowID::HeroMenu)};
    auto* menu = engine::GameObject::Create("HeroMenu")->AddComponent<HeroMenuStandIn>();
    Step();
    Load();
    Wallets(10, 0);
    StoreHeroView& view = Card(0);
    TouchItem* upgrade = view._progressBar->UpgradeHeroButton.get();
    ASSERT_TRUE(upgrade);
    EXPECT_FALSE(view._progressBar->CanUpgrade());
    EXPECT_EQ(view._progressBar->_upgradeIcon->sprite, "Store/upgrade_idle");
    // 10 coins cover the price of 2, so the tap on the button acts like a tap on the card.
    TapAt(upgrade);
    EXPECT_EQ(Shop().BoughtHeroes().size(), 1u) << "without the cards the button buys";
    EXPECT_FALSE(menu->opened);

    Advance(0.3f);
    Hero& hero = Roster(HeroId::Hero02);
    // Adds as many cards as the next level asks for, so the hero can be upgraded whatever it held
    // before. Init then makes the view show it.
    Store::Instance().BuyHeroCard(HeroId::Hero02, hero.TargetCardsCount());
    view.Init(HeroesController::Instance().GetHero(HeroId::Hero02));
    EXPECT_TRUE(view._progressBar->CanUpgrade());
    EXPECT_EQ(view._progressBar->_upgradeIcon->sprite, "Store/upgrade_ready");
    EXPECT_EQ(view._progressBar->progressbarText->TextValue(),
              std::to_string(hero.AvailableCardsCount()) + "/" + std::to_string(hero.TargetCardsCount()));
    TapAt(upgrade);
    // 8 coins are left and the next copy costs 4, so the card could have been bought. The button
    // chose the window instead.
    EXPECT_EQ(Shop().BoughtHeroes().size(), 1u) << "with the cards it buys nothing";
    ASSERT_TRUE(menu->opened);
    EXPECT_EQ(menu->opened->Get<HeroId>("hero"), HeroId::Hero02);

    // At its last level a hero has no next step: the button buys again.
    WindowManager::Close(WindowID::HeroMenu);
    // The hero window needs time to leave before the store can be tapped again.
    Advance(1.0f);
    // Forgets the first opening, so that a second one would be noticed.
    menu->opened = nullptr;
    // The last valid index, for which no further level exists. The cards are still there, yet the
    // label shows the maximum and the upgrade is off.
    hero.LevelIndex = hero.LevelsCount() - 1;
    view.Init(HeroesController::Instance().GetHero(HeroId::Hero02));
    EXPECT_FALSE(view._progressBar->CanUpgrade());
    EXPECT_EQ(view._progressBar->progressbarText->TextValue(),
              Marvolt::Localization::Texts::Hero_label_max_level());
    TapAt(upgrade);
    EXPECT_EQ(Shop().BoughtHeroes().size(), 2u);
    EXPECT_FALSE(menu->opened);
}

TEST_F(StoreHeroViewTest, TheFreeCardStandsFirstAndIsClaimedOnceWithItsCardsGrantedAtTheTap) {
    Shop().SetFreeHeroAvailable(true);
    Load();
    StoreFreeHeroView* free = store->_freeHeroView.get();
    ASSERT_TRUE(free);
    // The free card takes the first place and moves each hero card one place on, so the parent
    // list must hold one more entry than there are hero cards.
    EXPECT_EQ(free->transform()->parent(), store->HeroesParentList[0].get());
    for (size_t i = 0; i < store->_heroesList.size(); ++i)
        EXPECT_EQ(Card(i).transform()->parent(), store->HeroesParentList[i + 1].get()) << "card " << i;
    EXPECT_EQ(free->_cardSprite->sprite, "Store/shop_common");
    EXPECT_EQ(free->_countText->TextValue(), "X3");
    EXPECT_EQ(free->_rarityLabel->Key(), "store_heroCards_common");
    EXPECT_TRUE(free->_bage->Show());
    // The store's badge counts the one free card that is waiting.
    EXPECT_EQ(store->_bageNotificator->Text().value_or(""), "1");
    const int cardsBefore = Roster(HeroId::Hero03).AvailableCardsCount();

    TapAt(free);
    EXPECT_EQ(Roster(HeroId::Hero03).AvailableCardsCount(), cardsBefore + 3) << "granted at the tap";
    EXPECT_FALSE(Shop().IsFreeHeroAvailable());
    EXPECT_FALSE(store->_bageNotificator->Show());
    EXPECT_FALSE(free->_bage->Show());
    ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
    auto savedShop = Marvolt::Storage::Load<StoreHeroesData>(Shop().FileName());
    ASSERT_TRUE(savedShop);
    EXPECT_FALSE(savedShop->IsFreeHeroAvailable);
    EXPECT_EQ(
        Reports("store_rotation_free_card_collected"),
        (std::vector<AnalyticsCollector::Params>{{{"name", std::string("Hero03")}, {"count", int32_t{3}}}}));
    PopupContainer head = PopupManager::Head();
    ASSERT_EQ(head.id(), PopupID::LeagueBonusHero);
    EXPECT_EQ((head.param()->Get<std::pair<HeroId, int>>("heroInfo")), std::make_pair(HeroId::Hero03, 3));
    // The cards were added at the tap, so the popup is told not to add them again.
    EXPECT_TRUE(head.param()->Get<bool>("cardsGranted")) << "the popup only shows them";

    // Waits out the press, so the second tap is refused because the card is already claimed.
    Advance(0.3f);
    TapAt(free);
    EXPECT_EQ(Roster(HeroId::Hero03).AvailableCardsCount(), cardsBefore + 3) << "a second tap claims nothing";
    EXPECT_EQ(Reports("store_rotation_free_card_collected").size(), 1u);

    // Once the popup has closed the free card leaves and the hero cards move back.
    PopupManager::CloseLast();
    Step();
    EXPECT_FALSE(store->_freeHeroView);
    for (size_t i = 0; i < store->_heroesList.size(); ++i)
        EXPECT_EQ(Card(i).transform()->parent(), store->HeroesParentList[i].get()) << "card " << i;
    // The view goes back to the pool instead of being destroyed, ready for the next free card.
    EXPECT_EQ(Marvolt::PoolObjects::IdleCount<StoreFreeHeroView>(), 1);
}

TEST_F(StoreHeroViewTest, ANewFreeCardBeforeTheClaimsPopupHasClosedStaysInItsSlot) {
    Shop().SetFreeHeroAvailable(true);
    Load();
    StoreFreeHeroView* free = store->_freeHeroView.get();
    ASSERT_TRUE(free);
    TapAt(free);
    ASSERT_EQ(PopupManager::Head().id(), PopupID::LeagueBonusHero);
    // The rotation ends while the popup still shows the claimed cards.
    DateTime start = DateTime::FromTimePoint(engine::Clock::LocalNow(), DateTime::Kind::Local);
    // A tick is 100 ns, so 10000000 make a second, and this moves the start back 13 hours, longer
    // than a rotation lasts.
    start.ticks -= 13LL * 3600 * 10000000LL;
    Shop().SetStartSellTimerTime(start);
    // Finds the rotation over and starts a new one, which makes a free card available again while
    // the old claim's popup is still up.
    Shop().StartSellTimer();
    ASSERT_TRUE(Shop().IsFreeHeroAvailable());
    PopupManager::CloseLast();
    Step();
    // Closing the popup normally removes the free card. Here it must first see that a new one is
    // available, or that card would vanish unclaimed.
    EXPECT_EQ(store->_freeHeroView.get(), free) << "the new free card keeps the view";
    EXPECT_TRUE(free->TakesTaps());
    EXPECT_EQ(Card(0).transform()->parent(), store->HeroesParentList[1].get());
}

TEST_F(StoreHeroViewTest, ARotationEndingWithTheFreeCardUnclaimedReusesItsView) {
    Shop().SetFreeHeroAvailable(true);
    Load();
    StoreFreeHeroView* free = store->_freeHeroView.get();
    ASSERT_TRUE(free);
    DateTime start = DateTime::FromTimePoint(engine::Clock::LocalNow(), DateTime::Kind::Local);
    start.ticks -= 13LL * 3600 * 10000000LL;
    Shop().SetStartSellTimerTime(start);
    Shop().StartSellTimer(); // over: the rotation ends and the store fills anew
    ASSERT_TRUE(Shop().IsFreeHeroAvailable());
    // The view already in the slot is filled again rather than a second one being added.
    EXPECT_EQ(store->_freeHeroView.get(), free) << "the same view";
    // The new rotation picks its own free hero and count, so the view is compared with what the
    // shop now holds and not with fixed values.
    const auto [hero, count] = Shop().FreeHero();
    EXPECT_EQ(free->HeroShown()->Id(), hero);
    EXPECT_EQ(free->_countText->TextValue(), "X" + std::to_string(count));
    TapAt(free);
    // Filling the view a second time must not subscribe the store to it twice, or a single tap
    // would be reported twice.
    EXPECT_EQ(Reports("store_rotation_free_card_collected").size(), 1u) << "one listener, one report";
}

} // namespace
