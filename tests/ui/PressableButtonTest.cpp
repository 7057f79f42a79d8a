/*
 * Presses, holds and releases a button through simulated touches and checks its sprite, the height
 * of its child label and its Down and Up events. The events go into a journal that Take empties,
 * so each check sees only the events since the last one.
 */
#include "ui/PressableButton.h"

#include "TouchTestScene.h"
#include "engine/Transform.h"

#include <gtest/gtest.h>

#include <string>

using engine::Vector2;

namespace {

class PressableButtonTest : public touch_test::TouchScene {
protected:
    PressableButton* MakePressable() {
        // Stays inactive until the sprite, names and handlers are set, so the button wakes with
        // its setup complete.
        auto* go = engine::GameObject::Create("Pressable", nullptr, false);
        auto* sprite = go->AddComponent<engine::SpriteRenderer>();
        sprite->sprite = "play_idle";
        // A box of 1 by 1 around the origin: a touch at (0, 0) hits it, and one at (3, 0) is well
        // outside.
        go->AddComponent<engine::BoxCollider>()->size = {1, 1, 0.1f};
        label = engine::GameObject::Create("Label", go->transform());
        label->transform()->SetLocalPosition({0, 0.5f, 0});
        auto* button = go->AddComponent<PressableButton>();
        button->Sprite = sprite;
        button->PressedName = "pressed";
        button->IdleName = "idle";
        button->Down.Add([this] { journal.push_back("Down"); });
        button->Up.Add([this] { journal.push_back("Up"); });
        go->SetActive(true);
        Step(2);
        return button;
    }
    float LabelY() const { return label->transform()->localPosition().y; }

    engine::GameObject* label = nullptr;
};

struct SlideCase {
    const char* name;
    bool slideOff;
};

TEST_F(PressableButtonTest, PressedLookLastsUntilTheFingerLeavesOrLifts) {
    const SlideCase cases[] = {{"lifted over the button", false}, {"slid off before the lift", true}};
    for (const auto& c : cases) {
        PressableButton* button = MakePressable();
        // The common part is the sprite's name without IdleName: "play_idle" less "idle" leaves
        // "play_", and PressedName added to it gives "play_pressed".
        EXPECT_EQ(button->SpriteName(), "play_") << c.name;
        Press({0, 0});
        EXPECT_EQ(button->Sprite->sprite, "play_pressed") << c.name;
        // Pressing lowers the child by 0.15, from 0.5 to 0.35.
        EXPECT_FLOAT_EQ(LabelY(), 0.35f) << c.name;
        EXPECT_EQ(Join(Take()), "Down") << c.name;
        Vector2 liftAt = c.slideOff ? Vector2{3, 0} : Vector2{0, 0};
        if (c.slideOff) {
            Hold(liftAt);
            // The idle look is back as soon as the finger is off the button.
            EXPECT_EQ(button->Sprite->sprite, "play_idle") << c.name;
            EXPECT_EQ(Join(Take()), "Up") << c.name;
        }
        Release(liftAt);
        EXPECT_EQ(button->Sprite->sprite, "play_idle") << c.name;
        EXPECT_FLOAT_EQ(LabelY(), 0.5f) << c.name;
        // Sliding off has already raised Up, so the lift that follows must not raise it again.
        EXPECT_EQ(Join(Take()), c.slideOff ? "" : "Up") << c.name;
        // The next case puts its button in the same place, where this one would also be in reach
        // of the touch.
        engine::Destroy(button->gameObject());
        Step();
    }
}

TEST_F(PressableButtonTest, WithoutASpriteOnlyTheChildrenMove) {
    PressableButton* button = MakePressable();
    button->SetSprite(nullptr);
    Press({0, 0});
    EXPECT_FLOAT_EQ(LabelY(), 0.35f);
    Release({0, 0});
    EXPECT_FLOAT_EQ(LabelY(), 0.5f);
    EXPECT_EQ(Join(Take()), "Down Up");
}

} // namespace
