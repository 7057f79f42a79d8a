#include "screens/CreditsScroll.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "ui/TouchItem.h"

#include <algorithm>
#include <cmath>

CreditsScroll::CreditsScroll(const CreditsScroll& other)
    : Component(other), listContainerTransform(other.listContainerTransform), canvas(other.canvas),
      mentor(other.mentor), bandTop(other.bandTop), bandBottom(other.bandBottom) {}

void CreditsScroll::Start() {
    scrollArea = gameObject()->GetComponent<TouchItem>();
    TouchItem* area = scrollArea.get();
    if (!area) {
        engine::Log::Warning("ScrollArea is missing");
        return;
    }
    area->OnDown.Add(engine::WhileAlive(this, &CreditsScroll::OnScrollAreaDown), this);
    area->OnUp.Add(engine::WhileAlive(this, &CreditsScroll::OnScrollAreaUp), this);
    ShowLinesInBand();
}

void CreditsScroll::OnDestroy() {
    if (TouchItem* area = scrollArea.get()) {
        area->OnDown.RemoveOwner(this);
        area->OnUp.RemoveOwner(this);
    }
}

void CreditsScroll::SetEnable(bool value) {
    enable = value;
    if (value)
        if (engine::Transform* list = listContainerTransform.get()) {
            list->SetLocalPosition({0, 0, 0});
            ShowLinesInBand();
        }
}

void CreditsScroll::SetVelocity(float value) { velocity = std::clamp(value, -VELOCITY_MAX, VELOCITY_MAX); }

float CreditsScroll::PositionY() const {
    const engine::Transform* list = listContainerTransform.get();
    return list ? list->localPosition().y : 0;
}

void CreditsScroll::ActiveList(bool flag) {
    if (engine::GameObject* lines = canvas.get())
        lines->SetActive(flag);
    // The mentor's picture with the parts drawn on it (face, eyes, hat).
    if (engine::SpriteRenderer* picture = mentor.get())
        for (engine::SpriteRenderer* part :
             picture->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true))
            part->SetEnabled(flag);
    if (!flag) {
        deltaTime = 0;
        SetVelocity(VELOCITY);
    }
}

void CreditsScroll::Reset() {
    deltaTime = 0;
    SetVelocity(VELOCITY);
}

void CreditsScroll::SetPositionY(float y) {
    engine::Transform* list = listContainerTransform.get();
    if (!list)
        return;
    if (y > POSITION_TOP || y < 0) {
        list->SetLocalPosition({0, y > POSITION_TOP ? POSITION_TOP : 0, 0});
        deltaTime = 0;
        SetVelocity(VELOCITY);
    } else {
        list->SetLocalPosition({0, y, 0});
    }
    ShowLinesInBand();
}

void CreditsScroll::CalculateParams(float beginTouchY, float currentTouchY) {
    deltaPosition = beginTouchY - currentTouchY;
    SetPositionY(PositionY() - deltaPosition);
    if (std::fabs(deltaPosition) > 1e-5f)
        deltaTime += engine::Time::deltaTime();
    beginTapPosition = currentTapPosition;
}

void CreditsScroll::ScrollAuto() {
    const float dt = engine::Time::deltaTime();
    SetVelocity(velocity + (VELOCITY - velocity) * std::clamp(dt * timeLerp, 0.0f, 1.0f));
    SetPositionY(PositionY() + velocity * dt);
}

void CreditsScroll::TakePointer() {
    currentTapPosition = PointerWorldPosition();
    CalculateParams(beginTapPosition.y, currentTapPosition.y);
}

void CreditsScroll::ScrollTouch() {
    if (engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Moved)
        TakePointer();
}

void CreditsScroll::ScrollMouse() {
    if (engine::Input::GetMouseButton(0))
        TakePointer();
}

void CreditsScroll::OnScrollAreaDown() {
    isScrollAreaPressed = true;
    beginTapPosition = PointerWorldPosition();
    currentTapPosition = beginTapPosition;
    deltaTime = 0;
    deltaPosition = 0;
    SetVelocity(VELOCITY);
}

void CreditsScroll::OnScrollAreaUp() {
    isScrollAreaPressed = false;
    if ((deltaTime < TapTime && std::fabs(deltaPosition) < TapDistance) || deltaTime <= 0)
        SetVelocity(VELOCITY);
    else
        SetVelocity(-(deltaPosition / deltaTime));
}

void CreditsScroll::Update() {
    if (!enable)
        return;
    if (!isScrollAreaPressed)
        ScrollAuto();
    else if (engine::Input::touchCount() > 0)
        ScrollTouch();
    else
        ScrollMouse();
}

engine::Vector2 CreditsScroll::PointerWorldPosition() {
    const engine::Vector2 screen = engine::Input::touchCount() > 0 ? engine::Input::GetTouch(0).position
                                                                   : engine::Input::mousePosition();
    TouchItem* area = scrollArea.get();
    engine::Camera* camera = area ? area->UICamera() : nullptr;
    if (!camera)
        camera = engine::Camera::main();
    if (!camera)
        return screen;
    const engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {world.x, world.y};
}

void CreditsScroll::ShowLinesInBand() {
    engine::Transform* list = listContainerTransform.get();
    if (!list)
        return;
    const engine::Transform* own = transform();
    for (int i = 0; i < list->childCount(); ++i) {
        engine::Transform* line = list->GetChild(i);
        const float y = own->InverseTransformPoint(line->position()).y;
        line->gameObject()->SetActive(y <= bandTop && y >= bandBottom);
    }
}
