// A new game after the tutorial starts through the hero choose window, in the game scene as
// the player meets it: the window opens with the board blocked, its start button deals the
// game and then the HUD's booster buttons count up one after another; the plus button leaves
// for the store without a game, and the store's close brings the window back.

#include "GameSceneWindow.h"
#include "board/Board.h"
#include "board/GameStartEventArgs.h"
#include "board/Progress.h"
#include "engine/SceneManager.h"
#include "foundation/startup/GameHooks.h"
#include "foundation/startup/GameScene.h"
#include "foundation/startup/PoolTemplates.h"
#include "heroes/HeroChooseTesting.h"
#include "screens/UIGameplay.h"
#include "screens/UISideGameplay.h"
#include "store/ConsumableButton.h"
#include "store/CurrencyIndicator.h"
#include "store/Store.h"
#include "support/EngineFixture.h"
#include "ui/SideMenuManager.h"
#include "ui/TouchItem.h"
#include "ui/WindowManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Marvolt::Brickmoor::Startup::GameScene;

class HeroChooseStartTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A player past the tutorial, without a saved board, holding some of each booster.
        startup_testing::PastTheTutorials();
        Store::Instance().BuyShuffle(2, "test");
        Store::Instance().BuyChange(3, "test");
        Store::Instance().BuyDestroy(4, "test");
        gameStarts = Board::GameStart().Add([this](Board&, const GameStartEventArgs& e) {
            starts.push_back(e.startGameType == StartGameType::New ? "New" : "Last");
        });
        opening = WindowManager::Opening().Add([this](WindowID id) {
            if (id == WindowID::HeroChoose)
                canTapAtOpening.push_back(Board::CanTap);
        });
        Marvolt::Brickmoor::Startup::InstallGameHooks();
        Marvolt::Brickmoor::Startup::RegisterPoolTemplates();
        engine::SceneManager::Register(GameScene::Name, &GameScene::Build);
        engine::SceneManager::LoadScene(GameScene::Name);
        for (int i = 0; i < 600 && !hero_choose_testing::OpenHeroChoose(); ++i) {
            // The saved game is read on a worker thread: frames stepped by hand may all pass
            // before a busy machine has read it.
            ::Brickmoor::Progress::Instance().WaitForLoader();
            Step();
        }
        ASSERT_NE(hero_choose_testing::OpenHeroChoose(), nullptr) << "no saved board: the hero choice opens";
        hud = UISideGameplay::Instance();
        ASSERT_NE(hud, nullptr);
    }
    void TearDown() override {
        Board::GameStart().Remove(gameStarts);
        WindowManager::Opening().Remove(opening);
        EngineFixture::TearDown();
    }

    // Frames until the condition holds, at most the frames; whether it held.
    bool StepUntil(const std::function<bool()>& condition, int frames = 600) {
        for (int i = 0; i < frames; ++i) {
            if (condition())
                return true;
            Step();
        }
        return condition();
    }

    std::vector<std::string> starts;
    std::vector<bool> canTapAtOpening;
    UISideGameplay* hud = nullptr;

private:
    Marvolt::HandlerId gameStarts = 0, opening = 0;
};

TEST_F(HeroChooseStartTest, TheStartButtonDealsTheGameAndTheBoostersCountUpOneAfterAnother) {
    EXPECT_EQ(canTapAtOpening, std::vector<bool>{false}) << "the board is blocked as the window opens";
    Step(30);
    EXPECT_TRUE(starts.empty()) << "the window waits for the player";
    EXPECT_FALSE(Board::CanTap);

    ConsumableButton* buttons[] = {hud->ShuffleButton.get(), hud->ChangeButton.get(),
                                   hud->DestroyButton.get()};
    for (ConsumableButton* button : buttons)
        ASSERT_NE(button, nullptr);
    ASSERT_TRUE(hero_choose_testing::PressStart());
    // Which buttons count, frame by frame, until all three have counted.
    std::vector<int> order;
    std::vector<bool> counted(3, false);
    int overlapping = 0;
    ASSERT_TRUE(StepUntil([&] {
        int running = 0;
        for (int i = 0; i < 3; ++i)
            if (buttons[i]->AnimationInProgress()) {
                ++running;
                if (!counted[static_cast<size_t>(i)])
                    order.push_back(i);
                counted[static_cast<size_t>(i)] = true;
            }
        overlapping += running > 1;
        return order.size() == 3 && running == 0;
    }));
    EXPECT_EQ(starts, std::vector<std::string>{"New"}) << "one new game from the window's close";
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2})) << "Shuffle, then Change, then Destroy";
    EXPECT_EQ(overlapping, 0) << "each count waits for the one before";
    EXPECT_EQ(buttons[0]->CurrentCount(), 2);
    EXPECT_EQ(buttons[1]->CurrentCount(), 3);
    EXPECT_EQ(buttons[2]->CurrentCount(), 4);
    EXPECT_TRUE(StepUntil([] { return Board::CanTap; })) << "the new board takes taps";
}

TEST_F(HeroChooseStartTest, ThePlusButtonLeavesForTheStoreWithoutAGameAndTheStoresCloseComesBack) {
    CurrencyIndicator* currency = CurrencyIndicator::Instance();
    ASSERT_TRUE(currency && currency->_plusButton);
    ASSERT_TRUE(currency->_plusButton->gameObject()->activeSelf()) << "the window lends the plus button";
    currency->_plusButton->OnClick.SafeInvoke();
    ASSERT_TRUE(StepUntil([] { return SideMenuManager::IsOpen(SideMenuID::Store); }));
    ASSERT_TRUE(StepUntil([] { return !WindowManager::IsOpen(WindowID::HeroChoose); }));
    Step(60);
    EXPECT_TRUE(starts.empty()) << "the store detour deals no game";
    EXPECT_TRUE(Board::Instance()->IsStartNewGameAwaiting);

    // The player taps the game's tab.
    UIGameplay* gameplay = UIGameplay::Instance();
    ASSERT_TRUE(gameplay && gameplay->GameplayButton);
    gameplay->GameplayButton->OnClick.SafeInvoke();
    ASSERT_TRUE(StepUntil([] { return hero_choose_testing::OpenHeroChoose() != nullptr; }))
        << "back from the store, the hero choice again";
    EXPECT_EQ(canTapAtOpening, (std::vector<bool>{false, false}));
    EXPECT_FALSE(Board::Instance()->IsStartNewGameAwaiting) << "its opening clears the detour";
    ASSERT_TRUE(hero_choose_testing::StartThroughHeroChoose([this] { Step(); }));
    EXPECT_TRUE(StepUntil([] { return Board::CanTap; }));
    EXPECT_EQ(starts, std::vector<std::string>{"New"});
}

} // namespace
