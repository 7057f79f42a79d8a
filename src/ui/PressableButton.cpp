/*
 * Turns the base class's touch events into a change of sprite name and a shift of the children,
 * then passes them on as Down and Up. Both sprite names are built on one base name kept by
 * SetSprite. The shift is relative, so each press must be followed by one release for the children
 * to return to their places.
 */
#include "ui/PressableButton.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace {

// Cuts each "idle" out of the name: "button_idle" becomes "button_", which a PressedName of
// "pressed" completes to "button_pressed".
std::string WithoutIdle(std::string name) {
    const std::string idle = "idle";
    for (size_t at = name.find(idle); at != std::string::npos; at = name.find(idle, at))
        name.erase(at, idle.size());
    return name;
}

} // namespace

// The child list and the base name are left empty; Awake fills them for the copy.
PressableButton::PressableButton(const PressableButton& other)
    : TouchItem(other), Sprite(other.Sprite), PressedName(other.PressedName), IdleName(other.IdleName),
      _childClickOffset(other._childClickOffset) {}

void PressableButton::SetSprite(engine::SpriteRenderer* sprite) {
    Sprite = sprite;
    _spriteName = sprite ? WithoutIdle(sprite->sprite) : std::string();
}

void PressableButton::Awake() {
    TouchItem::Awake();
    _childs.clear();
    for (auto* child : transform()->children())
        _childs.push_back(child->transform());
    // Sprite may have been assigned directly, which leaves the base name empty; SetSprite derives
    // it.
    if (Sprite)
        SetSprite(Sprite.get());
    OnDown.Add([this] { HandleDown(); }, this);
    OnUp.Add([this] { HandleUp(); }, this);
}

void PressableButton::ShiftChildren(engine::Vector3 by) {
    for (auto& child : _childs)
        if (child)
            child->SetLocalPosition(child->localPosition() + by);
}

void PressableButton::HandleDown() {
    if (Sprite)
        Sprite->sprite = _spriteName + PressedName;
    ShiftChildren(_childClickOffset * -1.0f);
    Down.SafeInvoke();
}

void PressableButton::HandleUp() {
    if (Sprite)
        Sprite->sprite = _spriteName + IdleName;
    ShiftChildren(_childClickOffset);
    Up.SafeInvoke();
}
