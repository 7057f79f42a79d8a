/*
 * Rolls the credits by moving the list's local height and switches off the lines outside the band.
 * Update coasts while the area is not pressed and otherwise drags by touch or mouse. The base
 * class reaches the list through ContentY and MoveContentTo, so its moves end in SetPositionY,
 * which holds the list between its ends and picks the visible lines again.
 */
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

void CreditsScroll::Start() {
    if (!ListenToArea()) {
        engine::Log::Warning("ScrollArea is missing");
        return;
    }
    ShowLinesInBand();
}

void CreditsScroll::OnDestroy() { StopListening(); }

// Turning it off leaves the list where it stands, as Update then returns at once.
void CreditsScroll::SetEnable(bool value) {
    enable = value;
    if (value)
        if (engine::Transform* list = listContainerTransform.get()) {
            list->SetLocalPosition({0, 0, 0});
            ShowLinesInBand();
        }
}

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
    if (!flag)
        Rest();
}

void CreditsScroll::Reset() { Rest(); }

void CreditsScroll::SetPositionY(float y) {
    engine::Transform* list = listContainerTransform.get();
    if (!list)
        return;
    // The ends themselves count as inside: 55 keeps the speed, while 56 is set to 55 and -1 to 0,
    // both with a reset.
    if (y > POSITION_TOP || y < 0) {
        list->SetLocalPosition({0, y > POSITION_TOP ? POSITION_TOP : 0, 0});
        Rest();
    } else {
        list->SetLocalPosition({0, y, 0});
    }
    ShowLinesInBand();
}

void CreditsScroll::CalculateParams(float beginTouchY, float currentTouchY) {
    Drag(beginTouchY, currentTouchY);
}

void CreditsScroll::ScrollAuto() { Coast(); }

void CreditsScroll::TakePointer() {
    currentTapPosition = PointerWorld();
    CalculateParams(beginTapPosition.y, currentTapPosition.y);
}

void CreditsScroll::ScrollTouch() {
    // A finger held still drags nothing; only a frame in which the first touch moved does.
    if (engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Moved)
        TakePointer();
}

void CreditsScroll::ScrollMouse() {
    if (engine::Input::GetMouseButton(0))
        TakePointer();
}

void CreditsScroll::OnScrollAreaDown() { Press(PointerWorld()); }

void CreditsScroll::OnScrollAreaUp() { Release(); }

void CreditsScroll::Update() {
    if (!enable)
        return;
    // Touch is asked first, so the mouse is read only while no finger is on the screen.
    if (!isScrollAreaPressed)
        ScrollAuto();
    else if (engine::Input::touchCount() > 0)
        ScrollTouch();
    else
        ScrollMouse();
}

engine::Vector2 CreditsScroll::PointerWorld() {
    TouchItem* area = scrollArea.get();
    engine::Camera* camera = area ? area->UICamera() : nullptr;
    return PointerWorldPosition(camera ? camera : engine::Camera::main());
}

void CreditsScroll::ShowLinesInBand() {
    engine::Transform* list = listContainerTransform.get();
    if (!list)
        return;
    const engine::Transform* own = transform();
    for (int i = 0; i < list->childCount(); ++i) {
        engine::Transform* line = list->GetChild(i);
        // Measured in this object's space and not the list's, so the band stays put while the list
        // rolls. With the band from 0 to -10, a line at -3 is on, and one at 0.5 or -10.5 is off.
        const float y = own->InverseTransformPoint(line->position()).y;
        line->gameObject()->SetActive(y <= bandTop && y >= bandBottom);
    }
}
