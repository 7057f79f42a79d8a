// The back-home reward: the three pairs and their counts as shown, one pair drawn per window
// object, the claim (claim button, close button or back key) granting it once, saved at the
// claim, and the visit check's three days.

#include "chests/BackHomeRewardWindow.h"

#include "ChestPopupScene.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "foundation/Loading.h"
#include "foundation/Storage.h"
#include "foundation/TimeManager.h"
#include "services/AnalyticsCollector.h"
#include "services/StatisticsController.h"
#include "store/MembershipState.h"
#include "store/StoreData.h"
#include "text/Text.h"
#include "tutorials/Tutorial.h"
#include "ui/BackManager.h"
#include "ui/WindowManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using chests_testing::Wallets;
using T = MovieRewardType;

// Builds a pool that knows this one window template and no pooled objects. The window is
// registered before the pool that names it is initialised. Tests that restart the engine have to
// call this again, followed by a new window frame.
void InstallPool() {
    BackHomeRewardWindow::Register();
    Marvolt::PoolObjects::SetInstance(Marvolt::PoolObjects::FromJson(
        {{"objects", nlohmann::json::array()}, {"WindowList", {BackHomeRewardWindow::TemplateName}}}));
    Marvolt::PoolObjects::Instance().Init(nullptr);
}

class BackHomeRewardTest : public chests_testing::ChestPopupScene {
protected:
    void SetUp() override {
        ChestPopupScene::SetUp();
        InstallPool();
        windowFrame = MakeWindowFrame();
    }
    static BackHomeRewardWindow* TheWindow() {
        return dynamic_cast<BackHomeRewardWindow*>(WindowManager::Get(WindowID::BackHomeRewardWindow));
    }
    // Waits for the manager to name the window as opened and for the window's own flag, since a
    // tap is meant for a window that has finished opening. The manager is asked first, so the
    // window is looked up only once it is there.
    BackHomeRewardWindow* OpenWindow() {
        WindowManager::Open(WindowID::BackHomeRewardWindow, nullptr);
        RunUntil([] {
            return WindowManager::Opened() == WindowID::BackHomeRewardWindow && TheWindow()->isOpened;
        });
        return TheWindow();
    }
    // Also asks for an empty stack, so a close that brought up another window would not pass.
    bool WaitClosed() {
        return RunUntil([] {
            return !WindowManager::IsOpen(WindowID::BackHomeRewardWindow) && WindowManager::IsStackEmpty();
        });
    }
    // What a pair adds to the wallets.
    static Wallets Of(const BackHomeRewardElement& pair) {
        // Starts from empty wallets and adds each reward to the one its type selects; a type other
        // than the four named goes to destroy. A pair of 5 Destroy and 50 Hard gives destroy 5,
        // crystals 50 and zero elsewhere, which can be compared directly with the difference of
        // two Wallets::Now().
        Wallets w{0, 0, 0, 0, 0};
        for (const MovieRewardElement& e : pair.Rewards) {
            (e.Type == T::Soft      ? w.coins
             : e.Type == T::Hard    ? w.crystals
             : e.Type == T::Shuffle ? w.shuffle
             : e.Type == T::Change  ? w.change
                                    : w.destroy) += e.Count;
        }
        return w;
    }

    Marvolt::UI::WindowContent* windowFrame = nullptr;
};

TEST_F(BackHomeRewardTest, ThreePairsShowTheirBoostersWithAnXAndTheirCurrenciesBare) {
    const std::vector<BackHomeRewardElement> pairs = BackHomeRewardElement::Pairs();
    struct Shown {
        const char* sprite;
        const char* first;
        const char* second;
    };
    // Compared by position, so the order of the pairs counts as well as their content.
    const std::vector<Shown> expected = {
        {"shuffleAndChange", "x10", "x10"}, {"destroyAndHard", "x5", "50"}, {"shuffleAndSoft", "x5", "1000"}};
    // Stops the test on a different number of pairs, since the loop below indexes both lists with
    // the same i.
    ASSERT_EQ(pairs.size(), expected.size());
    for (size_t i = 0; i < pairs.size(); ++i) {
        EXPECT_EQ(pairs[i].SpriteName, expected[i].sprite);
        EXPECT_EQ(BackHomeRewardElement::CountLabel(pairs[i].Rewards[0]), expected[i].first)
            << expected[i].sprite;
        EXPECT_EQ(BackHomeRewardElement::CountLabel(pairs[i].Rewards[1]), expected[i].second)
            << expected[i].sprite;
        for (const MovieRewardElement& e : pairs[i].Rewards)
            EXPECT_EQ(e.Rarity, RewardRarity::Common);
        // The picture is looked for in the asset folder itself, so a renamed or missing file fails
        // here, without a window being opened.
        EXPECT_TRUE(std::filesystem::exists(std::string(BRICKMOOR_TEST_DATA) +
                                            "/../../assets/Sprites/BackHomeReward/" + expected[i].sprite +
                                            ".png"));
    }
}

TEST_F(BackHomeRewardTest, TheWindowShowsOneDrawnPairAndEveryPairCanBeDrawn) {
    std::set<int> drawn;
    // The pair is drawn once per window object, so each seed needs a fresh start with a new pool
    // and frame. The loop ends as soon as all three pairs have been seen and gives up after 24
    // seeds.
    for (uint64_t seed = 1; seed <= 24 && drawn.size() < 3; ++seed) {
        Restart();
        InstallPool();
        windowFrame = MakeWindowFrame();
        // Set after the restart and before the opening, so that the window's draw follows from
        // this seed.
        engine::Random::InitState(seed);
        BackHomeRewardWindow* window = OpenWindow();
        ASSERT_NE(window, nullptr);
        const BackHomeRewardElement& pair = window->Pairs[static_cast<size_t>(window->Drawn)];
        EXPECT_EQ(window->ItemsSprite->sprite, "BackHomeReward/" + pair.SpriteName);
        EXPECT_EQ(window->FirstItemCountText->TextValue(),
                  BackHomeRewardElement::CountLabel(pair.Rewards[0]));
        EXPECT_EQ(window->SecondsItemCountText->TextValue(),
                  BackHomeRewardElement::CountLabel(pair.Rewards[1]));
        drawn.insert(window->Drawn);
    }
    // Drawn is an index into the pairs; three different values mean that none of them is out of
    // reach.
    EXPECT_EQ(drawn.size(), 3u);
}

TEST_F(BackHomeRewardTest, ClaimThenCloseGrantsThePairOnceSavedAtTheClaim) {
    // Analytics listens to the store's grants once loading has completed.
    Services::AnalyticsCollector::Instance().Initialize();
    Marvolt::Brickmoor::Loading::Loading::OnStarted();
    Marvolt::Brickmoor::Loading::Loading::OnComplete();
    BackHomeRewardWindow* window = OpenWindow();
    const Wallets before = Wallets::Now();
    // A copy, not a reference: the pair is compared again after the window has closed, when its
    // object need no longer be there.
    const BackHomeRewardElement pair = window->Pairs[static_cast<size_t>(window->Drawn)];
    // Three ways to claim, one straight after the other with no frame between them. The first
    // grants the pair; the other two must find it already claimed and add nothing.
    window->ClaimButton->OnClick.SafeInvoke();
    window->CloseClaimButton->OnClick.SafeInvoke();
    BackManager::BackKey();
    EXPECT_EQ(Wallets::Now() - before, Of(pair));
    // A kill now: the store's file already holds it.
    ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
    // Read from the file and not from the store in memory, which would show the grant even if
    // nothing had been written.
    const auto store = Marvolt::Storage::Load<StoreData>(Marvolt::detail::RecordFilePath("StoreData"));
    ASSERT_TRUE(store && store->Coin && store->Shuffle);
    // Coins and shuffles are compared with the wallets as they stand now, so the check holds
    // whichever pair was drawn, even one that changes neither.
    EXPECT_EQ(store->Coin->Value(), Wallets::Now().coins);
    EXPECT_EQ(store->Shuffle->Value(), Wallets::Now().shuffle);
    EXPECT_TRUE(WaitClosed());
    // Checked a second time because the close could grant as well; the difference must still be
    // one pair.
    EXPECT_EQ(Wallets::Now() - before, Of(pair));
    EXPECT_GE(chests_testing::ReportsNaming("BackHomeReward"), 1) << "the grants name their reason";
}

TEST_F(BackHomeRewardTest, TheBackKeyAndTheCloseButtonClaimToo) {
    // Round 0 takes the back key, round 1 the close button. Each has its own restart, so that a
    // claim in the first cannot stand in for one in the second.
    for (int way = 0; way < 2; ++way) {
        Restart();
        InstallPool();
        windowFrame = MakeWindowFrame();
        BackHomeRewardWindow* window = OpenWindow();
        // Taken after the restart and the opening, so only the claim lies between the two
        // readings.
        const Wallets before = Wallets::Now();
        const BackHomeRewardElement pair = window->Pairs[static_cast<size_t>(window->Drawn)];
        if (way == 0)
            BackManager::BackKey();
        else
            window->CloseClaimButton->OnClick.SafeInvoke();
        EXPECT_TRUE(WaitClosed()) << way;
        EXPECT_EQ(Wallets::Now() - before, Of(pair)) << way;
    }
}

// The visit check of a run's first game start, the player last here so long ago.
class BackHomeVisitTest : public BackHomeRewardTest,
                          public ::testing::WithParamInterface<std::chrono::minutes> {};

TEST_P(BackHomeVisitTest, ThreeDaysAwayOpenTheWindowAndLessDoesNot) {
    const std::chrono::minutes away = GetParam();
    // Exactly three days already count. The last visit is set before the check reads the clock, so
    // the time away can only grow by then and the case of 72 hours stays on the due side.
    const bool due = away >= 72h;
    MembershipState::Instance().SetIsMember(false);
    StatisticsController::Instance().SetLastVisit(Marvolt::TimeManager::GetCurrentDateTime() - away);
    bool complete = false;
    // The handler refers to a local variable and is removed by its owner on the last line, before
    // the variable is gone.
    StatisticsController::GameStart().Add([&complete] { complete = true; }, this);
    StatisticsController::Instance().CheckLastVisit();
    // The result is dropped on purpose: for a shorter absence no window comes and the wait runs to
    // its limit. The two expectations below then decide.
    RunUntil([] { return WindowManager::Opened() == WindowID::BackHomeRewardWindow; }, 2);
    EXPECT_EQ(WindowManager::Opened() == WindowID::BackHomeRewardWindow, due) << away.count();
    EXPECT_EQ(complete, !due) << "play waits for the window";
    // Only a due visit has a window to claim. The check completes with its close and not earlier,
    // which is why complete is still false above and true here.
    if (due) {
        RunUntil([] { return TheWindow()->isOpened; }, 2);
        TheWindow()->ClaimButton->OnClick.SafeInvoke();
        EXPECT_TRUE(WaitClosed());
        EXPECT_TRUE(complete) << "its close completes the check";
    }
    StatisticsController::GameStart().RemoveOwner(this);
}

// In minutes: 4320 is three days to the minute, 4305 a quarter of an hour less, and 14400 ten
// days. The quarter of an hour is far more than the test takes to run, so that case cannot slip
// over the limit.
INSTANTIATE_TEST_SUITE_P(Away, BackHomeVisitTest,
                         ::testing::Values(std::chrono::minutes(72 * 60), std::chrono::minutes(72 * 60 - 15),
                                           std::chrono::minutes(24 * 60 * 10)));

} // namespace
