/*
 * Checks the two-part wallet value with plain numbers: how a spend splits between bonus and
 * premium, how the total compares with a price, and which operations may go below zero. No store
 * or scene is involved, so the rows of a table don't affect one another. Pairs are written premium
 * first, bonus second.
 */
#include "store/Consumable.h"
#include "store/ConsumableChangeEventArgs.h"

#include <gtest/gtest.h>

namespace {

using Brickmoor::Consumable;

TEST(ConsumableTest, SpendingTakesTheBonusFirstAndNeitherPartGoesBelowZero) {
    struct Case {
        const char* name;
        Consumable before;
        int count;
        Consumable after;
    };
    // Spending 3 from {5, 1} takes the 1 bonus and then 2 premium, which leaves {3, 0}. When the
    // total is too small, the spend empties both parts and doesn't leave a debt.
    const Case cases[] = {
        {"bonus short, premium covers the rest", {5, 1}, 3, {3, 0}},
        {"bonus covers it", {4, 2}, 1, {4, 1}},
        {"bonus covers it exactly", {4, 2}, 2, {4, 0}},
        {"both emptied exactly", {1, 1}, 2, {0, 0}},
        {"empty stays empty", {0, 0}, 1, {0, 0}},
        {"premium only, too little", {2, 0}, 5, {0, 0}},
        {"bonus only, too little", {0, 2}, 5, {0, 0}},
        {"premium only", {6, 0}, 2, {4, 0}},
    };
    for (const Case& c : cases) {
        Consumable wallet = c.before;
        wallet.Use(c.count);
        EXPECT_EQ(wallet.valuePremium, c.after.valuePremium) << c.name;
        EXPECT_EQ(wallet.valueBonus, c.after.valueBonus) << c.name;
        EXPECT_EQ(wallet.Value(), c.after.valuePremium + c.after.valueBonus) << c.name;
    }
}

TEST(ConsumableTest, AvailabilityAndLackCompareTheTotalWithTheCount) {
    struct Case {
        const char* name;
        Consumable wallet;
        int count;
        bool available;
        int lack;
    };
    // Asking nothing of an empty wallet is the odd row: the lack is 0, yet the wallet isn't
    // available.
    const Case cases[] = {
        {"one of one", {1, 0}, 1, true, 0},
        {"bonus counts", {0, 1}, 1, true, 0},
        {"one of five", {1, 0}, 5, false, 4},
        {"empty, one", {0, 0}, 1, false, 1},
        {"empty, none asked", {0, 0}, 0, false, 0},
        {"plenty", {7, 2}, 3, true, 0},
        {"exactly", {2, 1}, 3, true, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.wallet.IsAvailable(c.count), c.available) << c.name;
        EXPECT_EQ(c.wallet.HowMuchLack(c.count), c.lack) << c.name;
    }
}

TEST(ConsumableTest, GrantsAndBonusOperationsAreUnclampedExceptRemoval) {
    Consumable wallet;
    EXPECT_EQ(wallet, Consumable(0, 0));
    // Negative grants pass straight through, so both parts sink below zero here, while
    // RemoveBonus(6) from 4 stops at 0 and not at -2.
    wallet.Add(-3);
    wallet.AddBonus(-2);
    EXPECT_EQ(wallet, Consumable(-3, -2));
    wallet.Add(10);
    wallet.SetBonus(4);
    EXPECT_EQ(wallet, Consumable(7, 4));
    wallet.RemoveBonus(6);
    EXPECT_EQ(wallet, Consumable(7, 0));
    wallet.AddBonus(3);
    wallet.ClearBonus();
    EXPECT_EQ(wallet, Consumable(7, 0));
}

TEST(ConsumableTest, WalletAndItsChangeDescribeThemselvesAlike) {
    EXPECT_EQ(ConsumableChangeEventArgs(7, 2).ToString(), "Premium: 7, bonus: 2");
    EXPECT_EQ(Consumable(7, 2).ToString(), "Premium: 7, bonus: 2");
}

} // namespace
