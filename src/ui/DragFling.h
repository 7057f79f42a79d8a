#pragma once
// What the two drag-and-fling scrollers share (the vertical scroller of lists, the credits'
// self-scrolling lines): a touch area on their own object that a finger or the mouse holds,
// the drag that moves the content with the pointer, the fling a release after a drag gives at
// the drag's speed (at most VELOCITY_MAX units a second either way), and the easing of the
// speed back to the scroller's rest speed. A copy takes the designer's settings only: at
// rest, not pressed. The scroller says where its content stands and how it moves.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/RunState.h"

namespace engine {
class Camera;
} // namespace engine
class TouchItem;

// The drag under way (the speed is the scroller's rest speed at the start of a run).
struct DragFlingState {
    engine::Ref<TouchItem> scrollArea;
    bool isScrollAreaPressed = false;
    engine::Vector2 beginTapPosition, currentTapPosition;
    float deltaTime = 0;
    float deltaPosition = 0;
};

class DragFling : public engine::Component, public engine::RunState<DragFlingState> {
public:
    static constexpr float timeLerp = 1.0f;
    static constexpr float VELOCITY_MAX = 50.0f;
    // A release after less moving time and a smaller last step than these does not fling.
    static constexpr float FlickTime = 0.1f;
    static constexpr float FlickDistance = 0.2f;

    // The content's speed, in units a second.
    float velocity = 0;

    float Velocity() const { return velocity; }
    // Clamped to ±VELOCITY_MAX.
    void SetVelocity(float value);

protected:
    explicit DragFling(float restVelocity) : velocity(restVelocity), rest_(restVelocity) {}
    // The settings, the state at its defaults and the speed at rest.
    DragFling(const DragFling& other)
        : Component(other), RunState(other), velocity(other.rest_), rest_(other.rest_) {}

    // The content's height, and its move to a height (each scroller keeps its own bounds).
    virtual float ContentY() const = 0;
    virtual void MoveContentTo(float y) = 0;

    // Takes the touch area on the scroller's own object and follows its presses; false when
    // there is none.
    bool ListenToArea();
    void StopListening();
    // The pointer: the first touch, else the mouse; in world units through the camera (the
    // screen position without one).
    static engine::Vector2 PointerWorldPosition(engine::Camera* camera);
    // The pointer moves while the area is held: the first touch has moved, or the mouse's
    // button is down.
    static bool PointerMoving();
    // A press: the drag starts where the pointer is, at rest speed.
    void Press(engine::Vector2 at);
    // A release: a fling at the drag's speed, or rest speed after a tap.
    void Release();
    // One step of the drag: the content follows the pointer from begin to current.
    void Drag(float beginY, float currentY);
    // One frame unheld: the speed eases back to rest and the content moves by it.
    void Coast();
    // The drag's time and speed back to rest.
    void Rest();

    virtual void OnScrollAreaDown() = 0;
    virtual void OnScrollAreaUp() = 0;

private:
    float rest_;
};
