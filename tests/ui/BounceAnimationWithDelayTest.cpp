/*
 * Tests an icon that rests for six seconds, punches its scale for one and repeats. The tests move
 * along a single timeline and ask, for each stretch, whether the scale left 1. The number of
 * active tweens shows that switching the component or its object off and on never stacks up a
 * second cycle.
 */
#include "ui/BounceAnimationWithDelay.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class BounceAnimationWithDelayTest : public testing_support::EngineFixture {
protected:
    BounceAnimationWithDelay* MakeObject() {
        auto* go = engine::GameObject::Create("ChestIcon");
        return go->AddComponent<BounceAnimationWithDelay>();
    }
    // Steps to a point of time since the object was made and tells whether its scale left 1
    // on any frame on the way.
    bool MovesUntil(BounceAnimationWithDelay* object, float seconds) {
        bool moved = false;
        // The seconds are a point on the timeline and not a duration. A point already passed steps
        // no frame and returns false.
        while (elapsed < seconds) {
            Step();
            elapsed += 1.0f / 60.0f;
            if (std::fabs(object->transform()->localScale().x - 1.0f) > 0.005f)
                moved = true;
        }
        return moved;
    }
    // Time since the object was made, kept across calls; a test that restarts the cycle must set
    // it back to 0 itself.
    float elapsed = 0;
};

TEST_F(BounceAnimationWithDelayTest, WithTheDefaultsItPunchesForASecondAfterEverySixSecondsOfRest) {
    BounceAnimationWithDelay* object = MakeObject();
    struct Case {
        const char* name;
        float until;
        bool moves;
    };
    // One cycle lasts 7 s, so punches run from 6 to 7 s and from 13 to 14 s. The points lie 0.1 s
    // off those edges to keep clear of frame rounding.
    const Case cases[] = {{"first rest", 5.9f, false},   {"first punch", 6.9f, true},
                          {"settles", 7.1f, false},      {"second rest", 12.9f, false},
                          {"second punch", 13.9f, true}, {"third rest", 19.9f, false}};
    for (const auto& c : cases)
        EXPECT_EQ(MovesUntil(object, c.until), c.moves) << c.name;
    EXPECT_TRUE(object->IsPlaying());
}

TEST_F(BounceAnimationWithDelayTest, SwitchingOffHoldsTheNormalScale) {
    BounceAnimationWithDelay* object = MakeObject();
    MovesUntil(object, 6.3f);
    // Without this, the exact scale expected below could hold simply because no punch was under
    // way.
    ASSERT_NE(object->transform()->localScale().x, 1.0f) << "caught mid-punch";
    object->SetIsActive(false);
    EXPECT_EQ(object->transform()->localScale(), engine::Vector3(1, 1, 1));
    EXPECT_FALSE(object->IsPlaying());
    EXPECT_FALSE(MovesUntil(object, 20.0f));
    object->SetIsActive(true);
    EXPECT_TRUE(object->IsPlaying());
    // Only a second is allowed here. A cycle begun anew would rest for six, so movement proves
    // that the old one was resumed, unlike after disabling.
    EXPECT_TRUE(MovesUntil(object, 21.0f)) << "the punch goes on where it stopped";
}

TEST_F(BounceAnimationWithDelayTest, DisablingAndEnablingKeepsOneCycleThatStartsWithARest) {
    BounceAnimationWithDelay* object = MakeObject();
    Step();
    EXPECT_EQ(engine::Tweens::ActiveCount(), 1) << "made and enabled: one cycle";
    for (int i = 0; i < 3; ++i) {
        object->SetEnabled(false);
        object->SetEnabled(true);
    }
    // Goes on into a punch, so that the deactivation has a changed scale to put back.
    MovesUntil(object, 6.3f);
    object->gameObject()->SetActive(false);
    EXPECT_EQ(object->transform()->localScale(), engine::Vector3(1, 1, 1));
    object->gameObject()->SetActive(true);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 1);
    elapsed = 0;
    EXPECT_FALSE(MovesUntil(object, 5.9f)) << "a new rest after enabling";
    EXPECT_TRUE(MovesUntil(object, 6.9f));
    EXPECT_EQ(engine::Tweens::ActiveCount(), 1);
}

} // namespace
