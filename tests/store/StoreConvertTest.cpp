/*
 * Checks how the store offers to turn crystals into coins when a price is not covered. Propose
 * starts the offer with three recording callbacks, Answer plays the player's choice on the queued
 * dialog, and CloseMonolog ends the shortage message that may follow. The callbacks write into one
 * list, so a test sees which outcome ran and in what order. The last two tests replace the
 * installed answer itself and put the dialog back before they end.
 */
#include "store/Store.h"

#include "store/ConvertOffer.h"
#include "store/ConverterDialog.h"

#include "foundation/PoolObjects.h"
#include "foundation/Storage.h"
#include "localization/Texts.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "ui/PopupManager.h"

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Marvolt::Localization::Texts;

// The conversion offer as the player meets it: the conversion dialog, its answer, and the
// not-enough-crystals monolog.
class StoreConvertTest : public testing_support::EngineFixture {
protected:
    // No popup templates: the dialog and the monolog stand in the queue as bare entries, even
    // after a test of this program has registered their templates (which lasts the process).
    void SetUp() override {
        EngineFixture::SetUp();
        Marvolt::PoolObjects::SetInstance(std::make_unique<Marvolt::PoolObjects>());
    }
    void TearDown() override {
        // Pending saves are finished before the base fixture takes the engine down.
        Marvolt::Storage::WaitForWrites(std::chrono::seconds(5));
        EngineFixture::TearDown();
    }

    static Store& S() { return Store::Instance(); }
    // Writes one part of each wallet directly instead of going through a purchase. The totals
    // equal the arguments only while the other part is zero, as in a fresh store.
    static void Wallets(int coins, int crystals) {
        S().Data().Coin->valuePremium = coins;
        S().Data().Crystal->valuePremium = crystals;
    }
    // The cost is the full price in coins. The store itself subtracts the coins held.
    void Propose(int cost) {
        S().ProposeConvert(
            cost, [this] { calls.push_back("Positive"); },
            [this](int missing) { calls.push_back("NotEnough " + std::to_string(missing)); },
            [this] { calls.push_back("Negative"); });
    }
    // The dialog records the answer and runs it once it has closed; no answer is negative.
    static void Answer(std::optional<bool> positive) {
        // The container is copied and the dialog taken from it before CloseLast removes the entry
        // from the queue. The callback runs only after that, so a monolog it opens becomes the new
        // head.
        PopupContainer head = PopupManager::Head();
        ASSERT_EQ(head.id(), PopupID::ConvertDialog);
        auto dialog = head.param()->Dialog();
        ASSERT_TRUE(dialog);
        PopupManager::CloseLast();
        auto& callback = positive.value_or(false) ? dialog->ClickPositive : dialog->ClickNegative;
        if (callback)
            callback();
    }
    static void CloseMonolog() {
        PopupContainer head = PopupManager::Head();
        ASSERT_EQ(head.id(), PopupID::Monolog);
        auto monolog = head.param()->Monolog();
        ASSERT_TRUE(monolog);
        PopupManager::CloseLast();
        // Runs after the close as well, so the queue no longer holds the monolog when the shortage
        // is reported.
        if (monolog->OnClose)
            monolog->OnClose();
    }

    std::vector<std::string> calls;
};

// 50 of the 100 coins are missing. The tests below show 17 coins to a crystal, so 2 crystals give
// 34, which is too few, and 3 give 51. Asking spends nothing yet.
TEST_F(StoreConvertTest, TheOfferAsksForTheCrystalsThatCoverTheMissingCoins) {
    Wallets(50, 3);
    Propose(100);
    PopupContainer head = PopupManager::Head();
    ASSERT_EQ(head.id(), PopupID::ConvertDialog);
    ASSERT_TRUE(head.param()->ContainsKey("hardCount"));
    EXPECT_EQ(std::any_cast<int>((*head.param())["hardCount"]), 3);
    auto dialog = head.param()->Dialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->Emotion, MentorEmotion::Cunning);
    EXPECT_EQ(dialog->Align, MentorAlign::Center);
    EXPECT_EQ(dialog->Message, Texts::Store_convert_hard(50));
    EXPECT_NE(dialog->Message.find("50"), std::string::npos) << dialog->Message;
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(S().AllCrystal(), 3);
}

TEST_F(StoreConvertTest, AcceptingWithEnoughCrystalsConvertsSilentlyThenContinues) {
    Wallets(50, 3);
    std::vector<std::string> coinChanges;
    Store::ChangeCoin() += [&](const ConsumableChangeEventArgs& a) {
        coinChanges.push_back(a.ToString());
    };
    Propose(100);
    Answer(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"Positive"}));
    EXPECT_EQ(S().AllCrystal(), 0);
    // 50 + 3 * 17 = 101. The conversion only tops the wallet up: the price of 100 is still there,
    // and spending it is left to the Positive callback.
    EXPECT_EQ(S().AllCoin(), 101);
    // No coin change is announced for the converted coins.
    EXPECT_TRUE(coinChanges.empty());
    EXPECT_TRUE(PopupManager::IsQueueEmpty());
}

TEST_F(StoreConvertTest, AcceptingWithoutEnoughCrystalsShowsTheMonologThenReportsTheMissing) {
    // 3 crystals are needed and 1 is held, so 2 are missing. There is no partial conversion: both
    // wallets stay as they were.
    Wallets(50, 1);
    Propose(100);
    Answer(true);
    // The shortage is held back until the monolog has closed.
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(S().AllCrystal(), 1);
    EXPECT_EQ(S().AllCoin(), 50);
    PopupContainer head = PopupManager::Head();
    ASSERT_EQ(head.id(), PopupID::Monolog);
    auto monolog = head.param()->Monolog();
    ASSERT_TRUE(monolog);
    EXPECT_EQ(monolog->Message, Texts::Store_convert_notEnoughCrystal(2));
    EXPECT_NE(monolog->Message.find("2"), std::string::npos) << monolog->Message;
    EXPECT_EQ(monolog->Emotion, MentorEmotion::Cunning);
    CloseMonolog();
    EXPECT_EQ(calls, (std::vector<std::string>{"NotEnough 2"}));
    EXPECT_TRUE(PopupManager::IsQueueEmpty());
}

TEST_F(StoreConvertTest, DecliningOrClosingSpendsNothingAndRunsNegative) {
    struct Case {
        const char* name;
        std::optional<bool> answer;
    };
    const Case cases[] = {{"declined", false}, {"closed without a choice", std::nullopt}};
    for (const Case& c : cases) {
        // Both wallets are set again for each case, so a spend in one could not hide in the next.
        Wallets(50, 3);
        calls.clear();
        Propose(100);
        Answer(c.answer);
        EXPECT_EQ(calls, (std::vector<std::string>{"Negative"})) << c.name;
        EXPECT_EQ(S().AllCrystal(), 3) << c.name;
        EXPECT_EQ(S().AllCoin(), 50) << c.name;
        EXPECT_TRUE(PopupManager::IsQueueEmpty()) << c.name;
    }
}

TEST_F(StoreConvertTest, TheAnswerUsesTheCrystalsHeldWhenItIsGiven) {
    Wallets(0, 1);
    // 34 coins need 2 crystals and only 1 is held at this point. The gift arrives while the dialog
    // is up, and the acceptance then succeeds with exactly 2 * 17 = 34.
    Propose(34);
    S().BuyCrystal(1, "gift", AccrualType::Earned);
    Answer(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"Positive"}));
    EXPECT_EQ(S().AllCoin(), 34);
    EXPECT_EQ(S().AllCrystal(), 0);
}

// Goes through the shortage and the refusal with null callbacks. Both must still finish and leave
// the queue empty.
TEST_F(StoreConvertTest, AbsentCallbacksAreSkipped) {
    Wallets(0, 0);
    S().ProposeConvert(20, nullptr, nullptr, nullptr);
    Answer(true);
    CloseMonolog();
    S().ProposeConvert(20, nullptr, nullptr, nullptr);
    Answer(false);
    EXPECT_TRUE(PopupManager::IsQueueEmpty());
}

// The wallet hands the offer to whatever answers it, and opens nothing itself.
TEST_F(StoreConvertTest, TheWalletHandsItsOfferToTheInstalledAnswer) {
    // Keeps the offers without answering, so the test can inspect one and call its callbacks
    // itself.
    struct Recorded : ConvertOfferAnswers {
        std::vector<ConvertOffer> offers;
        void Ask(const ConvertOffer& offer) override { offers.push_back(offer); }
    };
    auto recorded = std::make_shared<Recorded>();
    ConvertOfferAnswers::Install(recorded);
    Wallets(50, 3);
    Propose(100);
    ASSERT_EQ(recorded->offers.size(), 1u);
    const ConvertOffer& offer = recorded->offers[0];
    EXPECT_EQ(offer.cost, 100);
    EXPECT_EQ(offer.hardCount, S().NeedHardToConvert(100));
    EXPECT_EQ(offer.missingCoins, 50);
    EXPECT_TRUE(PopupManager::IsQueueEmpty());
    // The callbacks carried by the offer are those given to ProposeConvert, and they can be called
    // directly with no dialog in between.
    offer.NotEnough(2);
    offer.Positive();
    EXPECT_EQ(calls, (std::vector<std::string>{"NotEnough 2", "Positive"}));
    // Puts the dialog back as the installed answer, which the other tests of this fixture rely on.
    InstallConvertOfferDialog();
}

TEST_F(StoreConvertTest, WithoutADialogTheOfferIsDeclinedAtOnceAndSaysSo) {
    testing_support::LogCapture log;
    // With nobody to ask, the offer must not stay open: Negative runs during Propose, and a
    // warning names the cost.
    ConvertOfferAnswers::Install(nullptr);
    Wallets(50, 3);
    Propose(100);
    InstallConvertOfferDialog();
    EXPECT_EQ(calls, (std::vector<std::string>{"Negative"}));
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "no dialog asks the conversion offer of 100 coins"));
    EXPECT_TRUE(PopupManager::IsQueueEmpty());
    EXPECT_EQ(S().AllCrystal(), 3);
    EXPECT_EQ(S().AllCoin(), 50);
}

} // namespace
