/*
 * Turns a wheel with simulated touches and checks its angle, its parent and its
 * AnimationInProgress flag. While it is dragged or spinning, the wheel hangs under the pivot; when
 * it comes to rest it returns to root.
 */
#include "ui/MouseRotatingItem.h"

#include "TouchTestScene.h"
#include "engine/Transform.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Vector2;
using engine::Vector3;

namespace {

// Degrees brought into (-180, 180].
float Wrap(float degrees) {
    // fmod keeps the sign and leaves a value between -360 and 360, so one correction is enough:
    // 225 becomes -135, and -180 becomes 180.
    float d = std::fmod(degrees, 360.0f);
    if (d <= -180)
        d += 360;
    if (d > 180)
        d -= 360;
    return d;
}

class MouseRotatingItemTest : public touch_test::TouchScene {
protected:
    void SetUp() override {
        TouchScene::SetUp();
        root = engine::GameObject::Create("Roulette");
        pivot = engine::GameObject::Create("Pivot", root->transform());
        pivot->transform()->SetPosition({0, -1, 0});
        // Created inactive so that both references are set before the component starts. It shares
        // the pivot's position, so turning the pivot turns the wheel in place.
        auto* wheelObject = engine::GameObject::Create("Wheel", root->transform(), false);
        wheelObject->transform()->SetPosition({0, -1, 0});
        wheel = wheelObject->AddComponent<MouseRotatingItem>();
        wheel->_mouseRotateParent = pivot->transform();
        wheel->_uiItem = MakeItem("Surface", {0, -1, 0}, root->transform(), 8.0f);
        wheelObject->SetActive(true);
        Step(2);
    }
    float WheelAngle() const { return Wrap(wheel->transform()->eulerZ()); }

    engine::GameObject* root = nullptr;
    engine::GameObject* pivot = nullptr;
    MouseRotatingItem* wheel = nullptr;
};

TEST_F(MouseRotatingItemTest, WheelTurnsWithTheFingerAndSpinsOnRelease) {
    Press({2, -1});
    EXPECT_TRUE(wheel->AnimationInProgress);
    EXPECT_EQ(wheel->transform()->parent(), pivot->transform());
    Hold({1.5f, 0.3f});
    Hold({0, 1});
    // Seen from the centre (0, -1), the finger went from (2, 0) to (0, 2), a quarter turn.
    EXPECT_NEAR(WheelAngle(), 90, 0.01f);
    Release({0, 1});
    Step();
    // A drag of (-2, 2) with the wheel at (0, -1) spins it on by 135 degrees.
    EXPECT_TRUE(wheel->AnimationInProgress);
    Advance(0.6f);
    EXPECT_NEAR(WheelAngle(), Wrap(90 + 135), 0.01f);
    EXPECT_FALSE(wheel->AnimationInProgress);
    EXPECT_EQ(wheel->transform()->parent(), root->transform());
}

TEST_F(MouseRotatingItemTest, ShortDragLeavesTheWheelWhereTheDragPutIt) {
    Press({2, -1});
    Hold({2.5f, -0.5f});
    float dragged = WheelAngle();
    // Relative to the centre the finger ends at (2.5, 0.5), about 11.3 degrees; the factor
    // converts radians to degrees.
    EXPECT_NEAR(dragged, std::atan2(0.5f, 2.5f) * 57.29578f, 0.01f);
    Release({2.5f, -0.5f});
    Step();
    EXPECT_FALSE(wheel->AnimationInProgress);
    EXPECT_EQ(wheel->transform()->parent(), root->transform());
    Advance(0.6f);
    EXPECT_NEAR(WheelAngle(), dragged, 0.01f);
}

TEST_F(MouseRotatingItemTest, PressWhileTheWheelSpinsIsIgnored) {
    Press({2, -1});
    Hold({1.5f, 0.3f});
    Hold({0, 1});
    Release({0, 1});
    Step();
    ASSERT_TRUE(wheel->AnimationInProgress);
    // If accepted, this drag would add 45 degrees, from (-2, 0) to (-2, -2) around the centre.
    Press({-2, -1});
    Hold({-2, -3});
    Release({-2, -3});
    Advance(0.6f);
    EXPECT_NEAR(WheelAngle(), Wrap(90 + 135), 0.01f);
}

} // namespace
