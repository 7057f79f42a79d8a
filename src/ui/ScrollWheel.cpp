/*
 * Subscribes to the touch manager's wheel event and passes a turn on only when the topmost item
 * found under the mouse is the area or lies inside it.
 */
#include "ui/ScrollWheel.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "ui/TouchItem.h"
#include "ui/TouchManager.h"

void ScrollWheel::Listen(TouchItem* area, std::function<void(float)> turned) {
    // Drops an earlier subscription, so listening again never delivers a turn twice.
    Stop();
    TouchManager* manager = TouchManager::Instance();
    if (!area || !manager)
        return;
    source_ = manager;
    area_ = area;
    turned_ = std::move(turned);
    handler_ = manager->OnScrollWheelChange.Add([this](float value) { OnTurn(value); });
}

void ScrollWheel::Stop() {
    // The manager may be gone before this control; then there is nothing to remove.
    if (TouchManager* manager = source_.get())
        manager->OnScrollWheelChange.Remove(handler_);
    handler_ = 0;
    source_ = nullptr;
}

void ScrollWheel::OnTurn(float value) const {
    TouchItem* area = area_.get();
    TouchManager* manager = source_.get();
    if (!area || !manager || area->IsPress || value == 0 || !turned_)
        return;
    if (!area->isActiveAndEnabled() || !area->gameObject()->activeInHierarchy())
        return;
    TouchItem* over = manager->RaycastForUIItem(engine::Input::mousePosition());
    if (over == area || area->CheckIsUIItemChildOfMe(over))
        turned_(value);
}
