#include "ui/ScrollVertical.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "ui/TouchItem.h"

#include <algorithm>
#include <cmath>

ScrollVertical::ScrollVertical(const ScrollVertical& other)
    : Component(other), containerPosition(other.containerPosition), start_position_y(other.start_position_y),
      end_position_y(other.end_position_y), distanceBetweenRow(other.distanceBetweenRow) {}

void ScrollVertical::Start() {
    scrollArea = gameObject()->GetComponent<TouchItem>();
    currentCollider = gameObject()->GetComponent<engine::BoxCollider>();
    if (TouchItem* area = scrollArea.get()) {
        engine::Ref<ScrollVertical> self(this);
        area->OnDown.Add(
            [self] {
                if (self)
                    self->OnPress();
            },
            this);
        area->OnUp.Add(
            [self] {
                if (self)
                    self->OnEndPress();
            },
            this);
        wheel_.Listen(area, [this](float value) { SetPositionY(Offset() - value * WheelDistance); });
    }
}

void ScrollVertical::OnDestroy() {
    wheel_.Stop();
    if (TouchItem* area = scrollArea.get()) {
        area->OnDown.RemoveOwner(this);
        area->OnUp.RemoveOwner(this);
    }
}

engine::Camera* ScrollVertical::Camera() {
    if (!_camera)
        _camera = engine::Camera::main();
    return _camera.get();
}

float ScrollVertical::Offset() const {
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
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
        return std::fabs(a->position().y) < std::fabs(b->position().y);
    });
    isKinetic = false;
    end_position_y = start_position_y + std::fabs(rowOffset) * static_cast<float>(count - RowsInView);
}

void ScrollVertical::Reset() {
    deltaTime = 0;
    SetVelocity(0);
}

void ScrollVertical::SetVelocity(float value) { velocity = std::clamp(value, -VELOCITY_MAX, VELOCITY_MAX); }

void ScrollVertical::SetPositionY(float y) {
    engine::Transform* c = containerPosition.get();
    if (!c)
        return;
    if (y > end_position_y) {
        c->SetLocalPosition({0, end_position_y, 0});
        deltaTime = 0;
        SetVelocity(0);
    } else if (y < start_position_y) {
        c->SetLocalPosition({0, start_position_y, 0});
        deltaTime = 0;
        SetVelocity(0);
    } else {
        c->SetLocalPosition({0, y, 0});
    }
}

engine::Vector2 ScrollVertical::PointerWorldPosition() {
    engine::Vector2 screen = engine::Input::touchCount() > 0 ? engine::Input::GetTouch(0).position
                                                             : engine::Input::mousePosition();
    engine::Camera* camera = Camera();
    if (!camera)
        return screen;
    engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {world.x, world.y};
}

void ScrollVertical::OnPress() {
    isScrollAreaPressed = true;
    beginTapPosition = PointerWorldPosition();
    currentTapPosition = beginTapPosition;
    deltaTime = 0;
    SetVelocity(0);
}

void ScrollVertical::OnEndPress() {
    if (deltaTime < FlickTime && std::fabs(deltaPosition) < FlickDistance)
        SetVelocity(0);
    else
        SetVelocity(deltaTime > 0 ? -deltaPosition / deltaTime : 0);
    isScrollAreaPressed = false;
}

void ScrollVertical::CalculateParams() {
    deltaPosition = beginTapPosition.y - currentTapPosition.y;
    SetPositionY(Offset() - deltaPosition);
    if (deltaPosition != 0)
        deltaTime += engine::Time::deltaTime();
    beginTapPosition = currentTapPosition;
}

void ScrollVertical::Update() {
    if (isScrollAreaPressed) {
        const bool moving = engine::Input::touchCount() > 0
                                ? engine::Input::GetTouch(0).phase == engine::TouchPhase::Moved
                                : engine::Input::GetMouseButton(0);
        if (!moving)
            return;
        currentTapPosition = PointerWorldPosition();
        CalculateParams();
        return;
    }
    if (!isKinetic)
        return;
    const float dt = engine::Time::deltaTime();
    SetVelocity(velocity + (VELOCITY - velocity) * std::clamp(dt * timeLerp, 0.0f, 1.0f));
    SetPositionY(Offset() + velocity * dt);
}
