/*
 * Keeps the press and hover state of one touchable element and raises its events. The dispatcher
 * calls Press, then UpdateTouch and CurrentOverUIItem while the finger is down, and finally
 * Release; these pass on to the ancestor found by ParentUIItem, so a whole chain of items follows
 * one finger. The isPressed flag decides whether a release becomes a click: Exit clears it, and
 * Release then raises only the release events. The screen side works on renderers and colliders
 * that are looked up on first use and cached.
 */
#include "ui/TouchItem.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "text/Text.h"
#include "ui/BageNotificator.h"
#include "ui/TouchButton.h"
#include "ui/TouchManager.h"

#include <cmath>

TouchItem::TouchItem(const TouchItem& other)
    : Component(other), bage(other.bage), text(other.text), icon(other.icon),
      registerPressFromChildren(other.registerPressFromChildren), isHoverEnabled(other.isHoverEnabled) {}

void TouchItem::Awake() { collider = gameObject()->GetComponent<engine::BoxCollider>(); }

void TouchItem::Start() {
    // Called for its effect: it creates the dispatcher if none exists yet, so touches work in a
    // scene that holds only items.
    TouchManager::Instance();
    // A button on the same object starts its press look with the item's press.
    if (auto* button = gameObject()->GetComponent<TouchButton>()) {
        // The handler holds a Ref and not a raw pointer, so it does nothing once the button is
        // gone.
        engine::Ref<TouchButton> ref = button;
        OnDown.Add([ref] {
            if (ref)
                ref->CrunchDown();
        });
    }
}

// ---- Input side ---------------------------------------------------------------------------

bool TouchItem::Press(const TouchInfo& t) { return Press(t, nullptr); }

// Returns true even if this item raised nothing, because it is disabled or was reached from a
// child without registerPressFromChildren; its ancestors are still offered the press.
bool TouchItem::Press(const TouchInfo& t, TouchItem* sentFromChild) {
    // An item already pressed also stops the press from going further up.
    if (isPressed)
        return false;
    _lastTouchPosition = Position();
    // A new press starts clean: a list that scrolled under the last finger must not make
    // the next tap on the same row count as moved, and a long press given up by sliding off
    // must not swallow the next click.
    IsMoved = false;
    skipClick = false;
    touch = t;
    if ((registerPressFromChildren || !sentFromChild) && enabled()) {
        isPressed = true;
        OnDown();
        OnDownInfo(touch);
        IsPress = true;
        OnDownUIItem(this);
    }
    if (TouchItem* parent = ParentUIItem())
        parent->Press(t, this);
    return true;
}

// Ancestors take the new touch whether or not they are pressed themselves.
void TouchItem::UpdateTouch(const TouchInfo& t) {
    touch = t;
    if (TouchItem* parent = ParentUIItem())
        parent->UpdateTouch(t);
}

// Measures how far the item has travelled, not the finger. Carried from x 2.0 to 2.3 it raises
// StopMove; at 2.5 it reaches the threshold and raises OnMove. Coming back within the threshold
// clears IsMoved again.
void TouchItem::Move() {
    if (!isPressed)
        return;
    engine::Vector3 now = Position();
    if (std::fabs(now.x - _lastTouchPosition.x) < MoveThreshold &&
        std::fabs(now.y - _lastTouchPosition.y) < MoveThreshold) {
        IsMoved = false;
        StopMove();
    } else {
        IsMoved = true;
        OnMove(this);
    }
}

void TouchItem::Release(const TouchInfo& touchInfo) {
    if (isPressed) {
        // Cleared before the events, so handlers already see the item as not pressed.
        isPressed = false;
        OnUp();
        OnUpUIItem(this);
        // This event ignores skipClick: it is raised even when a long press in progress suppresses
        // OnClick.
        if (OnClickOnce.HasHandlers()) {
            OnClickOnce();
            OnClickOnce.Clear();
        }
        if (!skipClick) {
            OnClick();
            OnClickUIItem(this);
        }
        skipClick = false;
    }
    // From here on everything runs for unpressed items too, such as one the finger slid off or an
    // ancestor that never took the press. They get the release events without a click.
    OnRelease();
    IsPress = false;
    OnReleaseUIItem(this);
    OnReleaseInfo(touchInfo);
    if (TouchItem* parent = ParentUIItem())
        parent->Release(touchInfo);
}

// IsPress stays true here; it falls only in Release, which is still to come for this finger.
void TouchItem::Exit() {
    if (!isPressed)
        return;
    isPressed = false;
    OnUp();
    OnUpUIItem(this);
}

// Climbs from this item and exits each pressed one until it meets an item that is, or contains,
// the one under the finger. Sliding from one button of a list to another exits the first button
// but leaves a pressed list alone. With null nothing matches, so the whole chain exits.
void TouchItem::CurrentOverUIItem(TouchItem* overUIItem) {
    for (TouchItem* current = this; current && current != overUIItem; current = current->ParentUIItem()) {
        if (!current->isPressed)
            continue;
        if (current->CheckIsUIItemChildOfMe(overUIItem))
            break;
        current->Exit();
    }
}

bool TouchItem::CheckIsUIItemChildOfMe(const TouchItem* uiItem) const {
    if (!uiItem)
        return false;
    for (const TouchItem* up = uiItem->ParentUIItem(); up; up = up->ParentUIItem())
        if (up == this)
            return true;
    return false;
}

void TouchItem::ForceTouchUpdate(float k) {
    // Set with the first progress report, so a finger lifted halfway through a long press does not
    // click.
    skipClick = true;
    OnForceTouchUpdate(k);
}

void TouchItem::ForceTouch() {
    OnForceTouch();
    OnForceTouchUIItem(this);
}

// True means prevHover is this item or a hover-enabled ancestor reached from it, so it is still
// hovered and the caller must not send it HoverOut.
bool TouchItem::HoverOver(TouchItem* prevHover) {
    if (!isHoverOver) {
        OnHoverOver();
        OnHoverOverUIItem(this);
        isHoverOver = true;
    }
    bool result = prevHover == this;
    TouchItem* parent = ParentUIItem();
    if (parent && parent->isHoverEnabled && parent->HoverOver(prevHover))
        result = true;
    return result;
}

void TouchItem::HoverOut(TouchItem* currHoverButton) {
    for (TouchItem* current = this; current;) {
        if (current->isHoverOver) {
            current->OnHoverOut();
            current->OnHoverOutUIItem(current);
            current->isHoverOver = false;
        }
        TouchItem* parent = current->ParentUIItem();
        if (!parent || !parent->isHoverEnabled)
            break;
        // Stops below an ancestor that the new hover also lies in, so moving between two children
        // does not make their parent flicker out and in.
        if (currHoverButton && (currHoverButton == parent || parent->CheckIsUIItemChildOfMe(currHoverButton)))
            break;
        current = parent;
    }
}

// ---- Screen side --------------------------------------------------------------------------

std::optional<std::string> TouchItem::Text() const {
    if (Marvolt::Text* label = text.get())
        return label->TextValue();
    return std::nullopt;
}

void TouchItem::SetText(const std::string& value) {
    Marvolt::Text* label = text.get();
    if (!label) {
        engine::Log::Error("[TouchItem] Text component is missing");
        return;
    }
    label->SetTextValue(value);
}

Marvolt::Text* TouchItem::TextMesh() const { return text.get(); }

engine::Vector3 TouchItem::Position() const { return transform()->position(); }

engine::Vector3 TouchItem::TouchWorldPosition() {
    engine::Vector3 own = Position();
    engine::Camera* camera = UICamera();
    if (!camera)
        return own;
    // ScreenToWorldPoint wants the distance from the camera: with the item at z 5 and the camera
    // at z -10, that is 15.
    float depth = own.z - camera->transform()->position().z;
    engine::Vector3 world = camera->ScreenToWorldPoint({touch.position.x, touch.position.y, depth});
    return {world.x, world.y, own.z};
}

// Only a found camera is cached. After a failed search, or once the camera is destroyed, the next
// call asks again.
engine::Camera* TouchItem::UICamera() {
    if (engine::Camera* cached = _uiCamera.get())
        return cached;
    if (TouchManager* manager = TouchManager::Instance())
        _uiCamera = manager->GetUICameraForControl(gameObject());
    return _uiCamera.get();
}

TouchItem* TouchItem::ParentUIItem() const {
    for (engine::Transform* up = transform()->parent(); up; up = up->parent())
        if (auto* item = up->gameObject()->GetComponent<TouchItem>())
            return item;
    return nullptr;
}

void TouchItem::OnClickOnceEmulation() {
    if (!OnClickOnce.HasHandlers())
        return;
    OnClickOnce();
    OnClickOnce.Clear();
}

// Leaves isVisible alone; only SetIsVisible records the state.
void TouchItem::Show() {
    if (auto* r = ItemRenderer())
        r->SetEnabled(true);
    if (auto* c = ItemCollider())
        c->SetEnabled(true);
}

void TouchItem::Hide() {
    if (auto* r = ItemRenderer())
        r->SetEnabled(false);
    if (auto* c = ItemCollider())
        c->SetEnabled(false);
}

namespace {
void SetDescendantRenderers(engine::Transform* root, bool value) {
    root->Walk([root, value](engine::Transform& t) {
        // The root is skipped because Show and Hide have already handled it, through the cached
        // renderer.
        if (&t == root)
            return;
        if (auto* r = t.gameObject()->GetComponent<engine::Renderer>())
            r->SetEnabled(value);
    });
}
} // namespace

void TouchItem::ShowWithChilds() {
    Show();
    SetDescendantRenderers(transform(), true);
}

void TouchItem::HideWithChilds() {
    Hide();
    SetDescendantRenderers(transform(), false);
}

void TouchItem::SetIsVisible(bool value) {
    isVisible = value;
    if (value)
        ShowWithChilds();
    else
        HideWithChilds();
}

// Reaches one level of children only, unlike SetIsVisible, and does not change isVisible.
void TouchItem::SetIsActive(bool value) {
    if (auto* r = ItemRenderer())
        r->SetEnabled(value);
    if (auto* c = ItemCollider())
        c->SetEnabled(value);
    for (engine::GameObject* child : transform()->children())
        if (auto* r = child->GetComponent<engine::Renderer>())
            r->SetEnabled(value);
}

// The dispatcher finds items by their colliders, so switching the collider is what turns touches
// on and off.
void TouchItem::EnableEvents() {
    if (auto* c = ItemCollider(); c && !c->enabled())
        c->SetEnabled(true);
}

void TouchItem::DisableEvents() {
    if (auto* c = ItemCollider(); c && c->enabled())
        c->SetEnabled(false);
}

void TouchItem::SetCanPressed(bool value) {
    canPressed = value;
    if (auto* c = ItemCollider())
        c->SetEnabled(value);
}

engine::Tween TouchItem::Fade(float fade, float duration) {
    engine::SpriteRenderer* sprite = ItemSprite();
    if (!sprite) {
        engine::Log::Warning("[TouchItem] Sprite is missing on " + gameObject()->name());
        return {};
    }
    return engine::Tweens::Fade(sprite, fade, duration);
}

// A missing component is searched for on every call, so one added later is still found; the
// collider and sprite getters work the same way.
engine::Renderer* TouchItem::ItemRenderer() {
    if (!itemRenderer)
        itemRenderer = gameObject()->GetComponent<engine::Renderer>();
    return itemRenderer.get();
}

engine::BoxCollider* TouchItem::ItemCollider() {
    if (!itemCollider)
        itemCollider = gameObject()->GetComponent<engine::BoxCollider>();
    return itemCollider.get();
}

engine::SpriteRenderer* TouchItem::ItemSprite() {
    if (!itemSprite)
        itemSprite = gameObject()->GetComponent<engine::SpriteRenderer>();
    return itemSprite.get();
}
