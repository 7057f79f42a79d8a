/*
 * Injects touch, mouse and key events between frames and checks what Input reports after each
 * Step. Events wait for the next frame, and two changes of state for one finger or key are spread
 * over two frames, so that a quick tap is not lost.
 */
#include "engine/Input.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
class InputTest : public testing_support::EngineFixture {};

} // namespace

TEST_F(InputTest, OnePhaseChangePerFingerPerFrame) {
    Input::InjectTouch(3, TouchPhase::Began, {10, 10});
    Input::InjectTouch(3, TouchPhase::Ended, {10, 10});
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // With nothing left to report for the finger, the touch goes away one frame after it ended.
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, HeldTouchMovesThenStandsStill) {
    Input::InjectTouch(1, TouchPhase::Began, {0, 0});
    Step();
    Input::InjectTouch(1, TouchPhase::Moved, {5, 0});
    // Moves do merge within a frame: the position is the last one, and the delta runs from {0, 0},
    // where the last frame left it.
    Input::InjectTouch(1, TouchPhase::Moved, {8, 2});
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{8, 2}));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{8, 2}));
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
}

TEST_F(InputTest, MouseIsReportedAsFingerZeroOnly) {
    Input::InjectMouseButton(0, true, {100, 200});
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    ASSERT_EQ(Input::touchCount(), 1) << "one path: the mouse shows as a single touch";
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    Input::InjectMouseMove({110, 200});
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    Input::InjectMouseButton(0, false, {110, 200});
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputTest, BackKeyIsDownForOneFrame) {
    Input::InjectKey(KeyCode::Escape, true);
    // The release comes in the same frame as the press and is reported one frame later.
    Input::InjectKey(KeyCode::Escape, false);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
}

TEST_F(InputTest, ReleaseOfAnUnknownFingerIsIgnored) {
    Input::InjectTouch(9, TouchPhase::Ended, {1, 1});
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
}
