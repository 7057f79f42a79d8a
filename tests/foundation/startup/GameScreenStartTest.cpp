// The game scene's start with the game screen: the game screen is the main menu, the board
// goes under its HUD when its game loads, and nothing logs an error or a warning.

#include "board/Board.h"
#include "board/Progress.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "foundation/startup/GameScene.h"
#include "screens/UIGameplay.h"
#include "screens/UISideGameplay.h"
#include "support/EngineFixture.h"
#include "ui/Menu.h"
#include "ui/MenuManager.h"
#include "ui/ScreenRegistry.h"
#include "ui/SideMenu.h"
#include "ui/SideMenuManager.h"

#include <gtest/gtest.h>

namespace {

using engine::LogLevel;
using Marvolt::Brickmoor::Startup::GameScene;

class GameScreenStartTest : public testing_support::EngineFixture {};

TEST_F(GameScreenStartTest, TheGameScenesBoardGoesUnderTheHudWithoutAnError) {
    engine::SceneManager::Register(GameScene::Name, &GameScene::Build);
    engine::SceneManager::LoadScene(GameScene::Name);
    for (int i = 0; i < 600 && !(GameScene::Current() && GameScene::Current()->IsStarted()); ++i) {
        Brickmoor::Progress::Instance().WaitForLoader(); // the saved game is read on a worker
        Step();
    }
    ASSERT_TRUE(GameScene::Current() && GameScene::Current()->IsStarted());
    EXPECT_EQ(MenuManager::mainMenuId(), MenuID::Game);
    EXPECT_EQ(MenuManager::mainMenu(), UIGameplay::Instance());
    Marvolt::UI::SideMenu* side = SideMenuManager::gameplaySideMenu();
    ASSERT_NE(side, nullptr);
    EXPECT_EQ(SideMenuManager::Get(SideMenuID::Gameplay), side);
    EXPECT_EQ(side, UISideGameplay::Instance());
    EXPECT_EQ(Board::Instance()->transform()->parent(), side->transform());
    EXPECT_FALSE(logs->Has(LogLevel::Error, "Fail"));
    EXPECT_EQ(logs->Count(LogLevel::Error, ""), 0) << "an ordinary start logs no error";
    EXPECT_EQ(logs->Count(LogLevel::Warning, ""), 0) << "nor a warning";
}

} // namespace
