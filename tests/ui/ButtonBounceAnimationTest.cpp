/*
 * Tests a button that bounces without pause from the moment it is made, around the scale its
 * object had at that moment. Switching it off in any of four ways must put back exactly that
 * scale, and switching it on again must restart the bounce. The switch set by SetIsActive is
 * remembered apart from the state of the object, and a destroyed button must take its tween with
 * it.
 */
#include "ui/ButtonBounceAnimation.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Neither 1 nor equal in x and y, so code that restored a plain scale of 1, or one value for both
// axes, would fail.
const engine::Vector3 CreationScale{1.5f, 2.0f, 1.0f};

class ButtonBounceAnimationTest : public testing_support::EngineFixture {
protected:
    ButtonBounceAnimation* MakeButton() {
        auto* go = engine::GameObject::Create("FreeGiftButton");
        // Must come before the component is added, because the component takes the scale it finds
        // as its resting scale.
        go->transform()->SetLocalScale(CreationScale);
        return go->AddComponent<ButtonBounceAnimation>();
    }
    // Whether the scale leaves the creation scale at some frame of the next seconds.
    bool MovesWithin(ButtonBounceAnimation* button, float seconds) {
        bool moved = false;
        // Does not stop at the first movement, so a call always uses up its full time.
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) {
            Step();
            if (std::fabs(button->transform()->localScale().x - CreationScale.x) > 0.01f)
                moved = true;
        }
        return moved;
    }
};

TEST_F(ButtonBounceAnimationTest, AButtonBouncesFromCreationWithoutEnd) {
    ButtonBounceAnimation* button = MakeButton();
    EXPECT_TRUE(button->IsActive());
    EXPECT_TRUE(button->IsPlaying());
    EXPECT_TRUE(MovesWithin(button, 1.0f));
    Advance(5.0f);
    EXPECT_TRUE(MovesWithin(button, 1.0f)) << "still bouncing after five loops";
    const float peak = button->PunchValue;
    float widest = 0;
    // Sixty frames cover one second. The widest distance of x from 1.5 may not exceed PunchValue;
    // the 0.001 leaves room for float rounding.
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        widest = std::max(widest, std::fabs(button->transform()->localScale().x - CreationScale.x));
    }
    EXPECT_LE(widest, peak + 0.001f) << "the punch stays within its value";
}

TEST_F(ButtonBounceAnimationTest, SwitchingOffOrDisablingLeavesExactlyTheCreationScale) {
    struct Case {
        const char* name;
        void (*stop)(ButtonBounceAnimation*);
        void (*start)(ButtonBounceAnimation*);
    };
    // Each row pairs a way to stop with the way to undo it. The lambdas capture nothing, so they
    // convert to the plain function pointers of Case.
    const Case cases[] = {
        {"IsActive", [](ButtonBounceAnimation* b) { b->SetIsActive(false); },
         [](ButtonBounceAnimation* b) {
             b->SetIsActive(true);
         }},
        {"component disabled", [](ButtonBounceAnimation* b) { b->SetEnabled(false); },
         [](ButtonBounceAnimation* b) {
             b->SetEnabled(true);
         }},
        {"object deactivated", [](ButtonBounceAnimation* b) { b->gameObject()->SetActive(false); },
         [](ButtonBounceAnimation* b) {
             b->gameObject()->SetActive(true);
         }},
        {"Pause and Play", [](ButtonBounceAnimation* b) { b->Pause(); },
         [](ButtonBounceAnimation* b) {
             b->Play();
         }},
    };
    for (const auto& c : cases) {
        ButtonBounceAnimation* button = MakeButton();
        Advance(0.3f);
        // Makes sure that the stop really interrupts a punch; at rest the next scale check would
        // prove nothing.
        ASSERT_NE(button->transform()->localScale(), CreationScale) << c.name << ": caught mid-punch";
        c.stop(button);
        EXPECT_FALSE(button->IsPlaying()) << c.name;
        EXPECT_EQ(button->transform()->localScale(), CreationScale) << c.name;
        // Two seconds of stillness show that no tween is left running that would move the scale
        // again.
        Advance(2.0f);
        EXPECT_EQ(button->transform()->localScale(), CreationScale) << c.name << ": and stays there";
        c.start(button);
        EXPECT_TRUE(button->IsPlaying()) << c.name;
        EXPECT_TRUE(MovesWithin(button, 1.0f)) << c.name << ": bounces again";
        // Each row makes its own button, so the old one is removed and a frame passes before the
        // next.
        engine::Destroy(button->gameObject());
        Step();
    }
}

// Reactivating the object must not override the switch: after SetIsActive(false), just
// SetIsActive(true) or Play may start the bounce, not the return of the object.
TEST_F(ButtonBounceAnimationTest, AnInactiveButtonStaysStillWhenItsObjectComesBack) {
    ButtonBounceAnimation* button = MakeButton();
    button->SetIsActive(false);
    button->gameObject()->SetActive(false);
    button->gameObject()->SetActive(true);
    EXPECT_FALSE(button->IsPlaying());
    EXPECT_FALSE(MovesWithin(button, 2.0f));
}

TEST_F(ButtonBounceAnimationTest, ADestroyedButtonLeavesNoTween) {
    ButtonBounceAnimation* button = MakeButton();
    Step();
    // Confirms that the tween exists first, so that the 0 below means it was removed and not that
    // it never started.
    ASSERT_EQ(engine::Tweens::ActiveCount(), 1);
    engine::Destroy(button->gameObject());
    Step();
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
}

} // namespace
