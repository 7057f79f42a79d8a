/*
 * Taps an exchange of 5 crystals for 100 coins, first one crystal short and then with the exact
 * price, checking both wallets and the price colour.
 */
#include "store/CrystalExchange.h"

#include "store/ButtonPress.h"

#include "ExpendedScene.h"
#include "text/Text.h"

#include <gtest/gtest.h>

namespace {

using CrystalExchangeTest = expended_test::ExpendedScene;

TEST_F(CrystalExchangeTest, TheExchangeTradesItsCrystalsOnlyWhenTheyAreThere) {
    Wallets(0, 4);
    CrystalExchange* exchange = ExpendedTemplates::MakeCrystalExchange(nullptr, 5, 100, {0, -3, 0});
    Step();
    EXPECT_EQ(exchange->crystalText->TextValue(), "5");
    EXPECT_EQ(exchange->coinText->TextValue(), "100");
    EXPECT_EQ(exchange->crystalText->GetColor32(), ButtonPress::TooDear);
    TapOn(exchange->button.get(), 0);
    EXPECT_EQ(S().AllCrystal(), 4);
    EXPECT_EQ(S().AllCoin(), 0);
    // 4 + 1 meets the price of 5 exactly. No step follows, so the colour has to change with the
    // wallet itself.
    S().BuyCrystal(1, "test", AccrualType::Earned);
    EXPECT_EQ(exchange->crystalText->GetColor32(), ButtonPress::Affordable);
    TapOn(exchange->button.get(), 0);
    EXPECT_EQ(S().AllCrystal(), 0);
    EXPECT_EQ(S().AllCoin(), 100);
    EXPECT_EQ(exchange->crystalText->GetColor32(), ButtonPress::TooDear);
}

} // namespace
