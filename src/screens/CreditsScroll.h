#pragma once
// The credits window's self-scrolling list: while enabled it rolls its lines up at 1.5 units
// a second until they stand 55 units up; a finger or the mouse held on the list drags it, and
// a release after a drag flings it at the drag's speed (at most 50 units a second either
// way), easing back to 1.5 a second. Only the lines inside its band are drawn.

#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/DragFling.h"

#include <vector>

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
} // namespace engine

struct CreditsScrollState {
    bool enable = false;
};

class CreditsScroll : public DragFling, public engine::RunState<CreditsScrollState> {
public:
    static constexpr float VELOCITY = 1.5f;
    static constexpr float POSITION_TOP = 55.0f;
    // A release after less moving time and a smaller last step than these is a tap.
    static constexpr float TapTime = FlickTime;
    static constexpr float TapDistance = FlickDistance;

    CreditsScroll() : DragFling(VELOCITY) {}
    // A copy takes the designer's settings only: at rest, not pressed.
    CreditsScroll(const CreditsScroll&) = default;

    // Scene data.
    engine::Ref<engine::Transform> listContainerTransform;
    // What draws the list: its lines' object, switched on and off with the list.
    engine::Ref<engine::GameObject> canvas;
    // The mentor's picture beside the list; its object's other pictures go with it.
    engine::Ref<engine::SpriteRenderer> mentor;
    // The band the lines are drawn in, as heights in this object's space.
    float bandTop = 0;
    float bandBottom = -10;

    bool Enable() const { return enable; }
    // Turning it on puts the list at the top.
    void SetEnable(bool value);
    // The list's height: 0 at the top, POSITION_TOP at the end.
    float PositionY() const;

    // Switches the list and the mentor on or off; off also resets the speed.
    void ActiveList(bool flag);
    void Reset();
    // Puts the list at y; beyond either end it stops there and the speed resets.
    void SetPositionY(float y);
    // The list follows the finger from its last place to its current one.
    void CalculateParams(float beginTouchY, float currentTouchY);
    void ScrollAuto();
    void ScrollTouch();
    void ScrollMouse();
    void OnScrollAreaDown() override;
    void OnScrollAreaUp() override;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

protected:
    float ContentY() const override { return PositionY(); }
    void MoveContentTo(float y) override { SetPositionY(y); }

private:
    // The pointer's world position through the area's camera (else the main one).
    engine::Vector2 PointerWorld();
    void TakePointer();
    // Draws only the lines inside the band.
    void ShowLinesInBand();
};
