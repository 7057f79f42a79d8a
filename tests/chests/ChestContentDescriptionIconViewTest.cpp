// The sign beside a chest: its button's click opens the chest-content monolog of its type.

#include "chests/ChestContentDescriptionIconView.h"

#include "engine/GameObject.h"
#include "support/EngineFixture.h"
#include "ui/PopupManager.h"
#include "ui/TouchItem.h"

#include <gtest/gtest.h>

namespace {

class ChestContentDescriptionIconViewTest : public testing_support::EngineFixture {};

TEST_F(ChestContentDescriptionIconViewTest, AClickOpensTheMonologWithItsChestTypeOnly) {
    auto* go = engine::GameObject::Create("GoldChestSign");
    auto* button = go->AddComponent<TouchItem>();
    auto* sign = go->AddComponent<ChestContentDescriptionIconView>();
    // The button and the type are set before the Step, in which the sign starts and looks for its
    // button.
    sign->button = button;
    sign->chestType = ChestType::Gold;
    Step();
    button->OnClick.SafeInvoke();
    const PopupContainer head = PopupManager::Head();
    ASSERT_EQ(head.id(), PopupID::MonologChestContent);
    ASSERT_NE(head.param(), nullptr);
    // The popup gets the chest type and nothing else; a second parameter would fail here.
    EXPECT_EQ(head.param()->Count(), 1);
    EXPECT_EQ(head.param()->Get<ChestType>("ChestType"), ChestType::Gold);
}

TEST_F(ChestContentDescriptionIconViewTest, WithoutAButtonItWarnsAndOpensNothing) {
    auto* go = engine::GameObject::Create("BrokenSign");
    // The button stays null. The warning must come when the sign starts, without any click, and no
    // popup may be queued.
    go->AddComponent<ChestContentDescriptionIconView>();
    Step();
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "no button"));
    EXPECT_TRUE(PopupManager::IsQueueEmpty());
}

} // namespace
