/*
 * Drives one TouchButton at the origin with injected touches and checks what the player would
 * notice: its events, sounds, sprite, label height and scale. MakeButton builds the button and
 * hooks its events to the journal inherited from the scene, and the tests then move a finger with
 * Press, Hold and Release. Reading the journal through Take empties it, so a comparison covers
 * what happened since the previous read. Tests that change scale, wait time or sprite names do so
 * after MakeButton and before the first touch.
 */
#include "ui/TouchButton.h"
#include "support/PlayedSounds.h"

#include "TouchTestScene.h"
#include "engine/Audio.h"
#include "engine/Input.h"
#include "engine/Sprites.h"
#include "engine/Transform.h"
#include "foundation/CameraManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using engine::Vector2;
using engine::Vector3;

namespace {

void DefineSprite(const std::string& name) {
    engine::SpriteInfo info;
    info.name = name;
    engine::Sprites::Define(info);
}

engine::AudioClipPtr Clip(const std::string& name) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    clip->length = 0.1f;
    return clip;
}

class TouchButtonTest : public touch_test::TouchScene {
protected:
    // A button item at the origin with a label child at (0, 0.5) and the three sounds.
    TouchButton* MakeButton(bool withSprites = true) {
        // The sprites are registered before the component is added. When they are left out, the
        // button's sprite ids are expected to be -1.
        if (withSprites) {
            DefineSprite("button_down");
            DefineSprite("button_up");
        }
        TouchItem* item = MakeItem("Button", {0, 0, 0});
        // The renderer gets this name even when no such sprite was defined, so a button without
        // sprites still reports "button_up".
        item->gameObject()->GetComponent<engine::SpriteRenderer>()->sprite = "button_up";
        label = engine::GameObject::Create("Label", item->transform());
        label->transform()->SetLocalPosition({0, 0.5f, 0});
        auto* button = item->gameObject()->AddComponent<TouchButton>();
        button->buttonDownSound = Clip("down");
        button->buttonUpSound = Clip("up");
        button->buttonPressedSound = Clip("pressed");
        button->ButtonDownEvent.Add([this](TouchButton*) { journal.push_back("ButtonDownEvent"); });
        button->ButtonUpEvent.Add([this](TouchButton*) { journal.push_back("ButtonUpEvent"); });
        button->ButtonPressedEvent.Add([this](TouchButton*) { journal.push_back("ButtonPressedEvent"); });
        // Auto-fire is counted rather than journaled, because it repeats while the button is held
        // and would break the exact event strings.
        button->ButtonAutoFireEvent.Add([this](TouchButton*) { ++autoFires; });
        // Two frames pass before any touch, and the recorder is cleared after them, so Sounds()
        // reports only what the test itself causes.
        Step(2);
        engine::Audio::recorder()->Clear();
        return button;
    }
    std::string Sounds() { return testing_support::TakePlayedSounds(); }
    float LabelY() const { return label->transform()->localPosition().y; }
    std::string SpriteOf(TouchButton* b) const { return b->sprite ? b->sprite->sprite : "<none>"; }

    // Points to the label of the latest button made, so LabelY() is valid only between MakeButton
    // and the destruction of that button.
    engine::GameObject* label = nullptr;
    int autoFires = 0;
};

TEST_F(TouchButtonTest, TapShowsTheHeldLookThenCompletesThePress) {
    TouchButton* button = MakeButton();
    EXPECT_NE(button->buttonDownSpriteId, -1);
    Press({0, 0});
    EXPECT_TRUE(button->buttonDown);
    EXPECT_EQ(Join(Take()), "ButtonDownEvent");
    EXPECT_EQ(Sounds(), "down");
    EXPECT_EQ(SpriteOf(button), "button_down");
    EXPECT_FLOAT_EQ(LabelY(), 0.5f - TouchButton::LabelOffset);
    Hold({0, 0});
    EXPECT_GE(autoFires, 2);
    Release({0, 0});
    EXPECT_EQ(Join(Take()), "ButtonUpEvent ButtonPressedEvent");
    // A completed press plays only the pressed sound, although ButtonUpEvent is raised too. The up
    // sound belongs to a look that is lifted without completing, as in kDragCases.
    EXPECT_EQ(Sounds(), "pressed");
    // Without a wait the released look is back at once.
    EXPECT_EQ(SpriteOf(button), "button_up");
    EXPECT_FLOAT_EQ(LabelY(), 0.5f);
    EXPECT_FALSE(button->buttonDown);
}

// The events and sounds cover the whole gesture, since they are read once, after the lift.
struct DragCase {
    const char* name;
    Vector2 liftAt;
    const char* events;
    const char* sounds;
};

// Both rows begin with press, slide off and slide back, which give down, up, down. Lifting over
// the button then adds up and pressed, while sliding out again adds only up and the lift outside
// adds nothing.
const DragCase kDragCases[] = {
    {"back over the button",
     {0, 0},
     "ButtonDownEvent ButtonUpEvent ButtonDownEvent ButtonUpEvent ButtonPressedEvent",
     "down up down pressed"},
    {"lifted outside",
     {3, 0},
     "ButtonDownEvent ButtonUpEvent ButtonDownEvent ButtonUpEvent",
     "down up down up"},
};

TEST_F(TouchButtonTest, DraggingOffAndBackLiftsAndPressesTheLook) {
    for (const auto& c : kDragCases) {
        TouchButton* button = MakeButton();
        Press({0, 0});
        Hold({3, 0});
        EXPECT_EQ(SpriteOf(button), "button_up") << c.name;
        EXPECT_FLOAT_EQ(LabelY(), 0.5f) << c.name;
        Hold({0, 0});
        EXPECT_EQ(SpriteOf(button), "button_down") << c.name;
        // Only the outside case needs another frame to carry the finger off; in the first case it
        // is already over the button.
        if (c.liftAt.x != 0)
            Hold(c.liftAt);
        Release(c.liftAt);
        Step();
        EXPECT_EQ(Join(Take()), c.events) << c.name;
        EXPECT_EQ(Sounds(), c.sounds) << c.name;
        EXPECT_FALSE(button->buttonDown) << c.name;
        EXPECT_FLOAT_EQ(LabelY(), 0.5f) << c.name;
        // The button is removed before the next case makes another one at the same spot.
        engine::Destroy(button->gameObject());
        Step();
    }
}

TEST_F(TouchButtonTest, HeldButtonScalesToItsTargetAndBack) {
    TouchButton* button = MakeButton();
    button->targetScale = 0.8f;
    button->scaleTime = 0.1f;
    // A start scale other than 1 shows that targetScale is a factor: 2 * 0.8 = 1.6 on x and 1 *
    // 0.8 = 0.8 on z.
    button->transform()->SetLocalScale({2, 2, 1});
    Press({0, 0});
    // The held look comes once the scale change is over.
    EXPECT_TRUE(Take().empty());
    // One frame in, x must lie strictly between 2.0 and 1.6, which proves a gradual change and not
    // a jump.
    Step();
    float first = button->transform()->localScale().x;
    EXPECT_LT(first, 2.0f);
    EXPECT_GT(first, 1.6f);
    // Twice scaleTime, so the change is certainly over.
    Advance(0.2f);
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 1.6f);
    EXPECT_FLOAT_EQ(button->transform()->localScale().z, 0.8f);
    EXPECT_EQ(Join(Take()), "ButtonDownEvent");
    Release({0, 0});
    // The release is delayed in the same way: its events wait until the scale is back at 2.
    EXPECT_TRUE(Take().empty());
    Advance(0.2f);
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 2.0f);
    EXPECT_EQ(Join(Take()), "ButtonUpEvent ButtonPressedEvent");
}

TEST_F(TouchButtonTest, CompletedLookStaysForThePressedWait) {
    DefineSprite("button_done");
    TouchButton* button = MakeButton();
    button->buttonPressedSprite = "button_done";
    // The name is set after the button has already run two frames, so the ids have to be looked up
    // again.
    button->UpdateSpriteIds();
    button->pressedWaitTime = 0.5f;
    Tap({0, 0});
    EXPECT_EQ(SpriteOf(button), "button_done");
    EXPECT_TRUE(button->buttonDown);
    // 0.3 s is inside the 0.5 s wait and the second advance makes 0.6 s, past it. Until then
    // buttonDown stays true, although the finger has lifted.
    Advance(0.3f);
    EXPECT_EQ(SpriteOf(button), "button_done");
    Advance(0.3f);
    EXPECT_EQ(SpriteOf(button), "button_up");
    EXPECT_FALSE(button->buttonDown);
}

// Missing sprites affect only the look: the sprite and label stay put, but the three events are
// raised as usual.
TEST_F(TouchButtonTest, ButtonWithoutSpritesKeepsItsLookAndChildren) {
    TouchButton* button = MakeButton(false);
    EXPECT_EQ(button->buttonDownSpriteId, -1);
    EXPECT_EQ(button->buttonUpSpriteId, -1);
    EXPECT_EQ(button->buttonPressedSpriteId, -1);
    Press({0, 0});
    EXPECT_EQ(SpriteOf(button), "button_up");
    EXPECT_FLOAT_EQ(LabelY(), 0.5f);
    Release({0, 0});
    EXPECT_EQ(Join(Take()), "ButtonDownEvent ButtonUpEvent ButtonPressedEvent");
}

TEST_F(TouchButtonTest, ButtonWithoutColliderGetsAThinOne) {
    auto* go = engine::GameObject::Create("Bare");
    auto* button = go->AddComponent<TouchButton>();
    Step();
    auto* box = go->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_FLOAT_EQ(box->size.x, 1.0f);
    EXPECT_FLOAT_EQ(box->size.z, 0.2f);
    EXPECT_EQ(button->sprite.get(), nullptr);
}

TEST_F(TouchButtonTest, ButtonTakesTheCameraOfItsLayer) {
    // Created inactive, so the camera slot is filled before the manager wakes up.
    auto* managerObject = engine::GameObject::Create("Cameras", nullptr, false);
    auto* manager = managerObject->AddComponent<CameraManager>();
    manager->cameras[0] = TestCamera();
    managerObject->SetActive(true);
    TouchButton* button = MakeButton();
    EXPECT_EQ(button->viewCamera.get(), TestCamera());
    EXPECT_FALSE(logs->Has(engine::LogLevel::Warning, "Camera of the layer is missing"));
}

} // namespace
