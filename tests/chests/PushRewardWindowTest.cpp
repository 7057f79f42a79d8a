// The push reward window: a row per reward above 0, coins and crystals credited at the claim
// (by the claim button, the close button or the back key, once), cards through the chest popup
// (kept as a pending chest from the claim on) with the window closing once it has, and a
// refused string that shows and grants nothing.

#include "chests/PushRewardWindow.h"
#include "ChestPopupScene.h"
#include "chests/PendingChests.h"
#include "services/StatisticsController.h"
#include "store/Store.h"
#include "text/Text.h"
#include "ui/BackManager.h"
#include "ui/PopupManager.h"
#include "ui/ViewParam.h"
#include "ui/WindowManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"

#include <gtest/gtest.h>

#include <string>

using chests_testing::Wallets;

namespace {

// Drives the push reward window through the real window and popup managers, from the parameter
// string to the wallets. A test opens the window with a string, takes a snapshot of the wallets,
// claims, and compares the difference. Coins and crystals have to be there straight after the
// claim, while cards go on as a chest popup request backed by a pending chest. The string and both
// managers are shared state, so the string is set before the window opens, and frames must run
// before an opening or closing can be seen.
class PushRewardWindowTest : public chests_testing::ChestPopupScene {
protected:
    void SetUp() override {
        ChestPopupScene::SetUp();
        PushRewardWindow::Register();
        chests_testing::InstallChestPopup({}, {PushRewardWindow::TemplateName});
        MakeWindowFrame();
    }

    // Opens the window with the parameter string and waits until it has opened.
    PushRewardWindow* Open(const std::string& params) {
        // Open passes no parameter object, so this shared field is the way the string reaches the
        // window and it has to be set first.
        StatisticsController::Instance().PushRewardParams = params;
        WindowManager::Open(WindowID::PushRewardWindow, nullptr);
        // Waits for the manager and the window itself to agree that it is open, so that a test
        // doesn't click in the middle of the opening.
        RunUntil([] {
            auto* w = TheWindow();
            return WindowManager::Opened() == WindowID::PushRewardWindow && w && w->isOpened;
        });
        return TheWindow();
    }
    // Gives null when the manager has no such window or holds one of another class, so callers
    // check the pointer before use.
    static PushRewardWindow* TheWindow() {
        return dynamic_cast<PushRewardWindow*>(WindowManager::Get(WindowID::PushRewardWindow));
    }
    // Goes from the count's text to the row that holds it and reads the row's own active flag.
    static bool RowShown(Marvolt::Text* count) { return PushRewardWindow::RowOf(count)->activeSelf(); }
    bool Closed() {
        // Both conditions are needed to call it closed: nothing left on the stack, and this window
        // no longer counted as open.
        return RunUntil([] {
            return WindowManager::IsStackEmpty() && !WindowManager::IsOpen(WindowID::PushRewardWindow);
        });
    }
};

TEST_F(PushRewardWindowTest, CoinsAreCreditedAtTheClaimAndRareCardsComeThroughTheChestPopup) {
    PushRewardWindow* window = Open("{coins = 100 ; rare = 2}");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(RowShown(window->CoinText.get()));
    EXPECT_EQ(window->CoinText->TextValue(), "100");
    EXPECT_EQ(window->CoinDescText->TextValue(), "Coins x100");
    EXPECT_TRUE(RowShown(window->RareCardsText.get()));
    EXPECT_EQ(window->RareCardsDescText->TextValue(), "Rare cards x2");
    // The rare cards take the second place, index 1, because the rows for common cards and
    // crystals are hidden and leave no gap.
    EXPECT_FLOAT_EQ(PushRewardWindow::RowOf(window->RareCardsText.get())->transform()->localPosition().y,
                    PushRewardWindow::RowY[1])
        << "the rows shown stand one under the other";
    EXPECT_FALSE(RowShown(window->CommonCardsText.get())) << "no common cards: no row";
    EXPECT_FALSE(RowShown(window->CrystalText.get()));
    EXPECT_FALSE(window->CrystalDescText->enabled());

    // The fields start with coins and crystals, followed by the three boosters, so {100, 0, 0, 0,
    // 0} is a gain of 100 coins and nothing else.
    const Wallets before = Wallets::Now();
    window->ClaimButton->OnClick.SafeInvoke();
    EXPECT_EQ(Wallets::Now() - before, (Wallets{100, 0, 0, 0, 0})) << "credited at the claim";
    // Looked at before another frame runs, while the request is still at the head of the queue.
    ASSERT_EQ(PopupManager::Head().id(), PopupID::ChestPopup);
    const auto param = PopupManager::Head().param();
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(param->Get<ChestType>("chestType"), ChestType::Legendary);
    EXPECT_TRUE(param->Get<bool>("initForCards"));
    EXPECT_TRUE(param->Get<bool>("withoutHeroCheck"));
    EXPECT_EQ(param->Get<std::string>("place"), "PushReward");
    EXPECT_EQ(param->Get<int>("rareCards"), 2);
    // A reward of zero common cards leaves the key out instead of passing 0.
    EXPECT_FALSE(param->ContainsKey("commonCards"));
    ASSERT_NE(PendingChests::Instance().Find(param->Get<int>("pendingChest")), nullptr)
        << "the cards are kept from the claim on";
    EXPECT_TRUE(WindowManager::IsOpen(WindowID::PushRewardWindow)) << "open until the popup has closed";

    // The window is still open here, waiting for the popup, so a second click can reach the claim
    // and must add nothing.
    window->ClaimButton->OnClick.SafeInvoke();
    EXPECT_EQ(Wallets::Now() - before, (Wallets{100, 0, 0, 0, 0})) << "claimed once";
    // Collecting the chest is what lets the window close. The callback hands over this fixture's
    // Step so that frames go on meanwhile.
    ASSERT_TRUE(chests_testing::CollectShownChests([this] { Step(); }));
    EXPECT_TRUE(Closed());
    EXPECT_EQ(Wallets::Now() - before, (Wallets{100, 0, 0, 0, 0})) << "the coins were not paid twice";
}

// The ways to claim, each once; the counts without cards close the window at once.
struct ClaimCase {
    // Also used as the suffix of the generated test's name, where GoogleTest allows no blanks.
    const char* name;
    void (*claim)(PushRewardWindow&);
};

// WithParamInterface adds GetParam to a fixture that already is a GoogleTest fixture;
// TestWithParam would bring in a second testing::Test base.
class PushRewardClaimTest : public PushRewardWindowTest, public testing::WithParamInterface<ClaimCase> {};

TEST_P(PushRewardClaimTest, EveryWayClaimsOnceAndCloses) {
    PushRewardWindow* window = Open("crystals=5;coins=20");
    ASSERT_NE(window, nullptr);
    const Wallets before = Wallets::Now();
    GetParam().claim(*window);
    // No frame runs between the two claims, so the first must count at once and not when the
    // window has closed. Paying twice would show as {40, 10, 0, 0, 0}.
    GetParam().claim(*window);
    EXPECT_EQ(Wallets::Now() - before, (Wallets{20, 5, 0, 0, 0})) << GetParam().name;
    EXPECT_TRUE(PopupManager::IsQueueEmpty()) << GetParam().name;
    EXPECT_TRUE(Closed()) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Ways, PushRewardClaimTest,
                         testing::Values(ClaimCase{"ClaimButton",
                                                   [](PushRewardWindow& w) {
                                                       w.ClaimButton->OnClick.SafeInvoke();
                                                   }},
                                         ClaimCase{"CloseButton",
                                                   [](PushRewardWindow& w) {
                                                       w.closeButton->OnClick.SafeInvoke();
                                                   }},
                                         ClaimCase{"BackKey",
                                                   [](PushRewardWindow&) {
                                                       BackManager::BackKey();
                                                   }},
                                         ClaimCase{"TapBeside",
                                                   [](PushRewardWindow& w) {
                                                       w.OnBackPressed();
                                                   }}),
                         [](const auto& info) { return std::string(info.param.name); });

// A zero is a valid entry, so this string is accepted and takes the normal claim path, unlike the
// refused string in the next test.
TEST_F(PushRewardWindowTest, NothingButZeroesGrantsNothing) {
    PushRewardWindow* window = Open("crystals=0");
    ASSERT_NE(window, nullptr);
    for (Marvolt::Text* count : {window->CoinText.get(), window->CommonCardsText.get(),
                                 window->CrystalText.get(), window->RareCardsText.get()})
        EXPECT_FALSE(RowShown(count));
    const Wallets before = Wallets::Now();
    window->ClaimButton->OnClick.SafeInvoke();
    EXPECT_EQ(Wallets::Now() - before, (Wallets{0, 0, 0, 0, 0}));
    EXPECT_TRUE(PopupManager::IsQueueEmpty());
    EXPECT_TRUE(Closed());
}

TEST_F(PushRewardWindowTest, ARefusedStringShowsAndGrantsNothingWithAWarning) {
    PushRewardWindow* window = Open("coins=abc;crystals=5");
    ASSERT_NE(window, nullptr);
    // The fragment ends with the closing quote after the string, so the warning must quote the
    // whole parameter and not just the bad entry.
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "coins=abc;crystals=5\" was refused"));
    EXPECT_FALSE(RowShown(window->CrystalText.get())) << "the valid entry is refused with the rest";
    const Wallets before = Wallets::Now();
    window->ClaimButton->OnClick.SafeInvoke();
    EXPECT_EQ(Wallets::Now() - before, (Wallets{0, 0, 0, 0, 0}));
    EXPECT_TRUE(Closed());
    EXPECT_EQ(window->Crystals(), 0);
}

} // namespace
