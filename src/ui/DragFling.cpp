/*
 * Turns a held pointer into content movement and a speed. Press resets the measures, Drag moves
 * the content and gathers them, Release makes a speed from them, and Coast spends that speed frame
 * by frame. Derived scrollers call these steps and supply the content's height and bounds.
 */
#include "ui/DragFling.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "ui/TouchItem.h"

#include <algorithm>
#include <cmath>

void DragFling::SetVelocity(float value) { velocity = std::clamp(value, -VELOCITY_MAX, VELOCITY_MAX); }

bool DragFling::ListenToArea() {
    scrollArea = gameObject()->GetComponent<TouchItem>();
    TouchItem* area = scrollArea.get();
    if (!area)
        return false;
    // Registered with this object as owner, which is how StopListening finds the handlers to
    // remove.
    area->OnDown.Add(engine::WhileAlive(this, &DragFling::OnScrollAreaDown), this);
    area->OnUp.Add(engine::WhileAlive(this, &DragFling::OnScrollAreaUp), this);
    return true;
}

void DragFling::StopListening() {
    if (TouchItem* area = scrollArea.get()) {
        area->OnDown.RemoveOwner(this);
        area->OnUp.RemoveOwner(this);
    }
}

engine::Vector2 DragFling::PointerWorldPosition(engine::Camera* camera) {
    const engine::Vector2 screen = engine::Input::touchCount() > 0 ? engine::Input::GetTouch(0).position
                                                                   : engine::Input::mousePosition();
    if (!camera)
        return screen;
    const engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {world.x, world.y};
}

bool DragFling::PointerMoving() {
    return engine::Input::touchCount() > 0 ? engine::Input::GetTouch(0).phase == engine::TouchPhase::Moved
                                           : engine::Input::GetMouseButton(0);
}

void DragFling::Press(engine::Vector2 at) {
    isScrollAreaPressed = true;
    beginTapPosition = at;
    currentTapPosition = at;
    deltaTime = 0;
    deltaPosition = 0;
    SetVelocity(rest_);
}

void DragFling::Release() {
    isScrollAreaPressed = false;
    // A move of 0.1 in 0.05 s counts as a tap. One upward step of 0.5 in 0.05 s gives
    // deltaPosition -0.5 and a speed of 10. The zero-time test also guards the division below.
    if ((deltaTime < FlickTime && std::fabs(deltaPosition) < FlickDistance) || deltaTime <= 0)
        SetVelocity(rest_);
    else
        SetVelocity(-(deltaPosition / deltaTime));
}

void DragFling::Drag(float beginY, float currentY) {
    deltaPosition = beginY - currentY;
    MoveContentTo(ContentY() - deltaPosition);
    // Frames in which the pointer stands still add no time.
    if (std::fabs(deltaPosition) > 1e-5f)
        deltaTime += engine::Time::deltaTime();
    // The next step is measured from here, so no movement is applied twice.
    beginTapPosition = currentTapPosition;
}

void DragFling::Coast() {
    const float dt = engine::Time::deltaTime();
    // With rest 0, speed 10 and a 0.02 s frame, the speed becomes 9.8 and the content moves 0.196.
    // The clamp stops a frame longer than a second from overshooting the rest speed.
    SetVelocity(velocity + (rest_ - velocity) * std::clamp(dt * timeLerp, 0.0f, 1.0f));
    MoveContentTo(ContentY() + velocity * dt);
}

void DragFling::Rest() {
    deltaTime = 0;
    SetVelocity(rest_);
}
