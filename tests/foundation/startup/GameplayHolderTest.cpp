// The game scene's place for the board until the game screen is built: the board goes under
// the gameplay side menu when its game loads, with no error, and the holder steps aside for
// gameplay screens the game declares itself.

#include "foundation/startup/GameplayHolder.h"

#include "board/Board.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "foundation/startup/GameScene.h"
#include "support/EngineFixture.h"
#include "ui/Menu.h"
#include "ui/MenuManager.h"
#include "ui/ScreenRegistry.h"
#include "ui/SideMenu.h"
#include "ui/SideMenuManager.h"

#include <gtest/gtest.h>

namespace {

using engine::LogLevel;
using Marvolt::Brickmoor::Startup::GameplayHolder;
using Marvolt::Brickmoor::Startup::GameScene;

// Adds nothing to the engine fixture; it gives these tests their own suite name.
class GameplayHolderTest : public testing_support::EngineFixture {};

// Empty screens that stand for those a game declares itself. The tests below need their
// declaration and never open them.
class OwnGameScreen : public Marvolt::UI::Menu {};
class OwnGameplaySide : public Marvolt::UI::SideMenu {};

TEST_F(GameplayHolderTest, TheGameScenesBoardGoesUnderTheGameplaySideMenuWithoutAnError) {
    engine::SceneManager::Register(GameScene::Name, &GameScene::Build);
    engine::SceneManager::LoadScene(GameScene::Name);
    // The scene starts over several frames, so it is stepped until it says it has started, for at
    // most 600 frames. The assertion after the loop tells a start from a timeout.
    for (int i = 0; i < 600 && !(GameScene::Current() && GameScene::Current()->IsStarted()); ++i)
        Step();
    ASSERT_TRUE(GameScene::Current() && GameScene::Current()->IsStarted());
    EXPECT_EQ(MenuManager::mainMenuId(), MenuID::Game);
    Marvolt::UI::SideMenu* side = SideMenuManager::gameplaySideMenu();
    ASSERT_NE(side, nullptr);
    EXPECT_EQ(SideMenuManager::Get(SideMenuID::Gameplay), side);
    EXPECT_EQ(Board::Instance()->transform()->parent(), side->transform());
    EXPECT_FALSE(logs->Has(LogLevel::Error, "Fail"));
    EXPECT_EQ(logs->Count(LogLevel::Error, ""), 0) << "an ordinary start logs no error";
    EXPECT_EQ(logs->Count(LogLevel::Warning, ""), 0) << "nor a warning";
}

TEST_F(GameplayHolderTest, ItsScreensAreDeclaredOnlyWhileItStands) {
    // Counted first, since other screens may be declared already: the test checks the difference
    // of two, the game menu and the gameplay side menu, and not a total.
    const size_t before = Marvolt::UI::ScreenRegistry::All().size();
    engine::GameObject* holder = GameplayHolder::Build();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(Marvolt::UI::ScreenRegistry::All().size(), before + 2);
    Step(); // the menus register
    EXPECT_EQ(MenuManager::mainMenuId(), MenuID::Game);
    EXPECT_NE(SideMenuManager::gameplaySideMenu(), nullptr);
    engine::Destroy(holder);
    // A frame for the destruction to take effect before the registry and the menu manager are
    // asked again.
    Step();
    EXPECT_EQ(Marvolt::UI::ScreenRegistry::All().size(), before);
    EXPECT_EQ(MenuManager::mainMenu(), nullptr);
}

// Either screen alone is enough to make the holder step aside. Each ScopedScreen declares its
// screen until its block ends, so the second case does not see the first one's menu.
TEST_F(GameplayHolderTest, ItBuildsNothingOnceTheGameHasItsOwnGameplayScreens) {
    {
        Marvolt::UI::ScopedScreen<OwnGameScreen> own{Marvolt::UI::MenuRegisterAttribute(MenuID::Game, true)};
        EXPECT_EQ(GameplayHolder::Build(), nullptr) << "a game menu of its own";
    }
    {
        Marvolt::UI::ScopedScreen<OwnGameplaySide> own{
            Marvolt::UI::SideMenuRegisterAttribute(SideMenuID::Gameplay, true)};
        EXPECT_EQ(GameplayHolder::Build(), nullptr) << "a gameplay side menu of its own";
    }
    // Both declarations have ended by now, so the holder builds again. This also shows that the
    // two nulls above came from the declared screens and not from a Build that fails every time.
    EXPECT_NE(GameplayHolder::Build(), nullptr);
}

} // namespace
