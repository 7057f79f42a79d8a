/*
 * Buys boosters for coins by tapping a real button, then checks the price label, wallets, booster
 * counts, purchase report and saved file. Each button test sets coins and crystals with Wallets,
 * builds the button with Make and taps it with Press. A wallet that covers the price pays at once,
 * while a short one leads to the conversion dialog, whose answer decides whether the purchase goes
 * on. The last test calls the store directly to check its payment rule without a button.
 */
#include "store/BuyButton.h"

#include "ExpendedScene.h"
#include "engine/World.h"
#include "store/ConverterDialog.h"
#include "store/StoreData.h"
#include "text/Text.h"
#include "ui/BackManager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Marvolt::Color32;

class BuyButtonTest : public expended_test::ExpendedScene {
protected:
    // Runs a step before handing the button back, so the tests read its labels and colors after it
    // has had a frame.
    BuyButton* Make(RewardType type, int count) {
        BuyButton* buy = ExpendedTemplates::MakeBuyButton(nullptr, type, count, {0, -3, 0});
        Step();
        return buy;
    }
    // The 0 leaves no time after the tap, so whatever a test reads next was done by the tap itself
    // and not by a later frame.
    void Press(BuyButton* buy) { TapOn(buy->button.get(), 0); }
    // What the store's file holds now, as a relaunch would read it.
    static std::shared_ptr<StoreData> OnDisk() {
        // Saves may still be pending when the tap returns. Loading before they finish could read
        // the previous state of the file.
        Marvolt::Storage::WaitForWrites(std::chrono::seconds(5));
        return Marvolt::Storage::Load<StoreData>(S().FileName());
    }
};

TEST_F(BuyButtonTest, ItShowsAndSpendsTheRemotePriceOfItsCount) {
    struct Case {
        const char* name;
        RewardType type;
        int count;
        int price;
        int (Store::*boosters)();
    };
    const Case cases[] = {
        {"Shuffle x1", RewardType::Shuffle, 1, 160, &Store::ShuffleCount},
        {"Shuffle x3", RewardType::Shuffle, 3, 450, &Store::ShuffleCount},
        {"Undo x1", RewardType::Undo, 1, 160, &Store::UndoCount},
        {"Undo x3", RewardType::Undo, 3, 450, &Store::UndoCount},
        {"Destroy x1", RewardType::Destroy, 1, 350, &Store::DestroyCount},
        {"Destroy x10 takes the pack price", RewardType::Destroy, 10, 950, &Store::DestroyCount},
    };
    for (const Case& c : cases) {
        // The 7 spare coins prove that exactly the price is taken: 160 + 7 = 167 before, 7 after.
        // Since 7 is below every price here, the label must also turn to TooDear.
        Wallets(c.price + 7, 0);
        // Counts and reports are compared as absolute values, so leftovers from the previous case
        // would break them.
        S().ClearConsumables();
        bought.clear();
        BuyButton* buy = Make(c.type, c.count);
        EXPECT_EQ(buy->CoinsCost(), c.price) << c.name;
        EXPECT_EQ(buy->coinsText->TextValue(), std::to_string(c.price)) << c.name;
        EXPECT_EQ(buy->countText->TextValue(), std::to_string(c.count)) << c.name;
        EXPECT_EQ(buy->coinsText->GetColor32(), ButtonPress::Affordable) << c.name;
        Press(buy);
        // Spent and granted in the same step.
        EXPECT_EQ(S().AllCoin(), 7) << c.name;
        EXPECT_EQ((S().*c.boosters)(), c.count) << c.name;
        // Has to stop the test when nothing was reported, because front() on an empty vector is
        // undefined.
        ASSERT_EQ(bought.size(), 1u) << c.name;
        EXPECT_EQ(std::get<1>(bought.front()), c.count) << c.name;
        EXPECT_EQ(std::get<2>(bought.front()), c.price) << c.name;
        EXPECT_EQ(std::get<3>(bought.front()), "soft") << c.name;
        EXPECT_EQ(buy->coinsText->GetColor32(), ButtonPress::TooDear) << c.name;
        // Every case builds its button at the same spot, so the old one must be gone before the
        // next tap lands there.
        engine::Destroy(buy->gameObject());
        Step();
    }
}

TEST_F(BuyButtonTest, AKillRightAfterABuyFindsCoinsAndBoostersTogetherOnDisk) {
    Wallets(1000, 0);
    // Puts 1000 coins and no purchase on disk first, so the 550 read later (1000 - 450) can only
    // come from the save made by the buy.
    S().Save();
    BuyButton* buy = Make(RewardType::Undo, 3);
    Press(buy);
    // No frame runs after the tap: the file is what a kill now would leave.
    auto saved = OnDisk();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Coin->Value(), 550);
    EXPECT_EQ(saved->Undo->Value(), 3);
}

TEST_F(BuyButtonTest, ShortOfCoinsItOffersTheConversionAndBuysOnceAccepted) {
    Wallets(100, 10);
    BuyButton* buy = Make(RewardType::Shuffle, 1);
    EXPECT_EQ(buy->coinsText->GetColor32(), ButtonPress::TooDear);
    Press(buy);
    Advance(1);
    ASSERT_EQ(PopupManager::Opened(), PopupID::ConvertDialog);
    // Opening the offer costs nothing; coins move only after the answer.
    EXPECT_EQ(S().AllCoin(), 100);
    // 60 coins missing: 4 crystals at 17 coins each.
    auto* converter = PopupManager::Get<ConverterDialog>(PopupID::ConvertDialog);
    ASSERT_NE(converter, nullptr);
    EXPECT_EQ(converter->HardCount(), 4);
    TapOn(converter->positiveButton.get());
    EXPECT_EQ(S().ShuffleCount(), 1);
    EXPECT_EQ(S().AllCrystal(), 6);
    // The 4 crystals bring 4 * 17 = 68 coins, so 168 - 160 leaves 8. The surplus from rounding up
    // to whole crystals stays with the player.
    EXPECT_EQ(S().AllCoin(), 100 + 68 - 160);
    EXPECT_EQ(buy->coinsText->GetColor32(), ButtonPress::TooDear);
}

TEST_F(BuyButtonTest, ARefusedConversionLeavesEverythingAsItWas) {
    Wallets(100, 10);
    BuyButton* buy = Make(RewardType::Destroy, 3);
    Press(buy);
    Advance(1);
    auto* converter = PopupManager::Get<ConverterDialog>(PopupID::ConvertDialog);
    ASSERT_NE(converter, nullptr);
    TapOn(converter->negativeButton.get());
    EXPECT_EQ(S().AllCoin(), 100);
    EXPECT_EQ(S().AllCrystal(), 10);
    EXPECT_EQ(S().DestroyCount(), 0);
    // An empty queue shows that the refusal closed the dialog and brought up no other popup.
    EXPECT_TRUE(PopupManager::IsQueueEmpty());
}

TEST_F(BuyButtonTest, TheStoresOneStepBuyRefusesWhatTheCoinsCannotCover) {
    Wallets(100, 0);
    int coinChanges = 0;
    Store::ChangeCoin() += [&coinChanges](const ConsumableChangeEventArgs&) {
        ++coinChanges;
    };
    // One coin short: the refusal must leave both balances alone and raise no coin event.
    EXPECT_FALSE(S().BuyForCoins(ConsumableType::Hand, 1, 101, "buyChange 1", "conspop gain"));
    EXPECT_EQ(S().AllCoin(), 100);
    EXPECT_EQ(S().ChangeCount(), 0);
    EXPECT_EQ(coinChanges, 0);
    // A price equal to the whole wallet is accepted, and the payment raises a single coin event.
    // The Hand type is the one ChangeCount counts.
    EXPECT_TRUE(S().BuyForCoins(ConsumableType::Hand, 1, 100, "buyChange 1", "conspop gain"));
    EXPECT_EQ(S().AllCoin(), 0);
    EXPECT_EQ(S().ChangeCount(), 1);
    EXPECT_EQ(coinChanges, 1);
}

} // namespace
