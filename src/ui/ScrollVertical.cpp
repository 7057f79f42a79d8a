/*
 * Moves a container of rows between a start and an end offset by drag, wheel and coasting. A press
 * on the scroll area records where it began, Update then feeds the pointer's position to Drag, and
 * once released it coasts while isKinetic holds. Wheel turns and MoveContentTo go through
 * SetPositionY, which keeps the offsets.
 */
#include "ui/ScrollVertical.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "ui/TouchItem.h"

#include <algorithm>
#include <cmath>

void ScrollVertical::Start() {
    currentCollider = gameObject()->GetComponent<engine::BoxCollider>();
    // The wheel is wired only if the area could be listened to. A notch of 0.1 lowers the
    // container by 1 unit, towards the start offset.
    if (ListenToArea())
        wheel_.Listen(scrollArea.get(),
                      [this](float value) { SetPositionY(ContentY() - value * WheelDistance); });
}

void ScrollVertical::OnDestroy() {
    // The wheel's callback captures this object, so it has to go before the object does.
    wheel_.Stop();
    StopListening();
}

engine::Camera* ScrollVertical::Camera() {
    if (!_camera)
        _camera = engine::Camera::main();
    return _camera.get();
}

float ScrollVertical::ContentY() const {
    engine::Transform* c = containerPosition.get();
    return c ? c->localPosition().y : 0;
}

void ScrollVertical::Initialize(const std::vector<engine::Transform*>& rows, float rowOffset) {
    const int count = static_cast<int>(rows.size());
    if (engine::BoxCollider* collider = currentCollider.get())
        collider->SetEnabled(count > RowsInView);
    if (engine::Transform* c = containerPosition.get()) {
        engine::Vector3 at = c->localPosition();
        startContainerPosition = {at.x, start_position_y, at.z};
        c->SetLocalPosition(startContainerPosition);
    }
    items.clear();
    for (engine::Transform* row : rows)
        if (row)
            items.emplace_back(row);
    // Stable, so rows equally far from world height 0 keep the order they were given in.
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
        return std::fabs(a->position().y) < std::fabs(b->position().y);
    });
    isKinetic = false;
    // Ten rows at an offset of 1.5 with the start at 5.5 end at 5.5 + 1.5 * 3 = 10.
    end_position_y = start_position_y + std::fabs(rowOffset) * static_cast<float>(count - RowsInView);
}

void ScrollVertical::Reset() { Rest(); }

void ScrollVertical::SetPositionY(float y) {
    engine::Transform* c = containerPosition.get();
    if (!c)
        return;
    // A y exactly on an offset counts as inside and does not call Rest.
    if (y > end_position_y) {
        c->SetLocalPosition({0, end_position_y, 0});
        Rest();
    } else if (y < start_position_y) {
        c->SetLocalPosition({0, start_position_y, 0});
        Rest();
    } else {
        c->SetLocalPosition({0, y, 0});
    }
}

void ScrollVertical::OnScrollAreaDown() { Press(PointerWorldPosition(Camera())); }

void ScrollVertical::OnScrollAreaUp() { Release(); }

void ScrollVertical::Update() {
    if (isScrollAreaPressed) {
        // While pressed, a still pointer ends the frame here, so the rows stay put under the
        // finger.
        if (!PointerMoving())
            return;
        currentTapPosition = PointerWorldPosition(Camera());
        Drag(beginTapPosition.y, currentTapPosition.y);
        return;
    }
    if (isKinetic)
        Coast();
}
