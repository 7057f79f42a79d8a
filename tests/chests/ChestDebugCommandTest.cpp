// The developer's chest command: F2 on a developer's device opens the chest types in turn;
// elsewhere it does nothing.

#include "ChestPopupScene.h"

#include "chests/ChestDebugCommand.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "foundation/Application.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Runs the command inside the full popup scene: a key press injected into the engine's input must
// end in a chest popup, which is collected before the next press. The same press is tried before
// and after cheats are enabled, as that switch decides whether the command acts.
class ChestDebugCommandTest : public chests_testing::ChestPopupScene {
protected:
    // Holds the key for one frame and releases it for the next, so that each call counts as a new
    // press.
    void PressF2() {
        engine::Input::InjectKey(engine::KeyCode::F2, true);
        Step();
        engine::Input::InjectKey(engine::KeyCode::F2, false);
        Step();
    }
};

TEST_F(ChestDebugCommandTest, ADevelopersF2OpensEachChestTypeInTurn) {
    auto* command = engine::GameObject::Create("ChestDebugCommand")->AddComponent<ChestDebugCommand>();
    PressF2();
    EXPECT_TRUE(PopupManager::IsQueueEmpty()) << "not a developer's device";
    Marvolt::Brickmoor::App::Application::Instance()->EnableCheats();
    std::vector<ChestType> opened;
    // Seven types and eight presses: the last one must wrap round to Envelope.
    for (int i = 0; i < 8; ++i) {
        PressF2();
        ASSERT_TRUE(RunUntil([] { return chests_testing::ChestShown(); }, 1)) << "press " << i + 1;
        opened.push_back(Popup()->Type());
        ASSERT_TRUE(CollectAll());
        // The hero-unlock popup after the tutorial chest's new heroes.
        while (!PopupManager::IsQueueEmpty() && PopupManager::Head().id() == PopupID::GameOverHeroUnlock) {
            PopupManager::CloseLast();
            Step();
        }
        ASSERT_TRUE(RunUntil([] { return PopupManager::IsQueueEmpty(); }, 2)) << "press " << i + 1;
    }
    EXPECT_EQ(opened, (std::vector<ChestType>{ChestType::Envelope, ChestType::Box, ChestType::Gold,
                                              ChestType::Gift, ChestType::Legendary, ChestType::Subscription,
                                              ChestType::Tutorial, ChestType::Envelope}));
    // The eighth press opened Envelope, so the command now stands at Box.
    EXPECT_EQ(command->Next(), ChestType::Box);
}

} // namespace
