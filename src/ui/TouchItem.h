#pragma once
// The touchable element of every screen: a button, a board cell, a list surface, a tab, a
// tap-to-continue area. It reads no input itself: the touch dispatcher finds it under the
// finger and calls its press, touch-update, move, exit and release operations, which it
// turns into events in a fixed order and forwards to its ancestor item. It also carries a
// label, an icon, a counter badge, and show, hide and fade operations for the screens.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Physics.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/Tween.h"
#include "foundation/Event.h"
#include "ui/TouchInfo.h"

#include <optional>
#include <string>

namespace Marvolt {
class Text;
}
class BageNotificator;

class TouchItem : public engine::Component {
public:
    // How far (world units, on either axis) the item itself must be carried during a press
    // to count as moved.
    static constexpr float MoveThreshold = 0.5f;

    TouchItem() = default;
    // A copy takes the designer's settings only: no subscribers, no press state, no caches.
    TouchItem(const TouchItem& other);

    // Events, in the order a tap raises them: see Press and Release.
    Marvolt::Event<> OnDown;
    Marvolt::Event<TouchInfo> OnDownInfo;
    Marvolt::Event<> OnUp;
    Marvolt::Event<> OnClick;
    Marvolt::Event<> OnForceTouch;
    Marvolt::Event<TouchItem*> OnForceTouchUIItem;
    // Progress of a long press, 0..1, every frame after the first 0.3 s.
    Marvolt::Event<float> OnForceTouchUpdate;
    // Raised once at the next release of a pressed item, then emptied.
    Marvolt::Event<> OnClickOnce;
    Marvolt::Event<> OnRelease;
    Marvolt::Event<TouchItem*> OnMove;
    Marvolt::Event<> StopMove;
    Marvolt::Event<TouchInfo> OnReleaseInfo;
    Marvolt::Event<> OnHoverOver;
    Marvolt::Event<> OnHoverOut;
    Marvolt::Event<TouchItem*> OnDownUIItem;
    Marvolt::Event<TouchItem*> OnUpUIItem;
    Marvolt::Event<TouchItem*> OnClickUIItem;
    Marvolt::Event<TouchItem*> OnReleaseUIItem;
    Marvolt::Event<TouchItem*> OnHoverOverUIItem;
    Marvolt::Event<TouchItem*> OnHoverOutUIItem;

    // Scene data.
    engine::Ref<BageNotificator> bage;
    engine::Ref<Marvolt::Text> text;
    engine::Ref<engine::SpriteRenderer> icon;
    // A press of a descendant item also presses this item.
    bool registerPressFromChildren = false;
    bool isHoverEnabled = false;

    // State the screens read.
    // The item itself has been carried MoveThreshold or more since the press (a list
    // scrolling under the finger); screens in scrolled content ignore such a click.
    bool IsMoved = false;
    bool isPressed = false;
    bool isHoverOver = false;
    TouchInfo touch;
    engine::Ref<engine::BoxCollider> collider;
    // From the press events until the release events (also while the finger is off the item).
    bool IsPress = false;
    bool skipClick = false;
    bool isVisible = false;
    bool canPressed = false;

    // Input side, called by the touch dispatcher (and by an item on its ancestors).
    // True when the item was not pressed before.
    bool Press(const TouchInfo& touch);
    bool Press(const TouchInfo& touch, TouchItem* sentFromChild);
    void UpdateTouch(const TouchInfo& touch);
    void Move();
    void Release(const TouchInfo& touchInfo);
    // The finger is still down but no longer over the item.
    void Exit();
    // Pressed items stay pressed while the finger is over them or over one of their
    // descendant items, and exit when it is elsewhere.
    void CurrentOverUIItem(TouchItem* overUIItem);
    bool CheckIsUIItemChildOfMe(const TouchItem* uiItem) const;
    void ForceTouchUpdate(float k);
    void ForceTouch();
    bool HoverOver(TouchItem* prevHover);
    void HoverOut(TouchItem* currHoverButton);
    bool IsPressed() const { return isPressed; }
    const TouchInfo& Touch() const { return touch; }

    // Screen side.
    // None when the item has no label.
    std::optional<std::string> Text() const;
    // Without a label: logs an error and changes nothing.
    void SetText(const std::string& value);
    Marvolt::Text* TextMesh() const;
    engine::SpriteRenderer* Icon() const { return icon.get(); }
    engine::Vector3 Position() const;
    // The last touch's screen point in the world of the item's camera, at the item's z.
    engine::Vector3 TouchWorldPosition();
    // The camera covering the item's layer, asked of the dispatcher on first use.
    engine::Camera* UICamera();
    // The nearest ancestor object carrying an item, looked up anew each time.
    TouchItem* ParentUIItem() const;
    // The ancestor item always comes from the hierarchy; these do nothing.
    void ManuallySetParent(TouchItem*) {}
    void RemoveParent() {}
    void UpdateParent() {}

    void OnClickReset() { OnClick.Clear(); }
    void OnClickOnceReset() { OnClickOnce.Clear(); }
    void OnDownUIItemReset() { OnDownUIItem.Clear(); }
    // Raises OnClickOnce (then empties it) without any touch.
    void OnClickOnceEmulation();

    void Show();
    void Hide();
    // Show / Hide, and the renderers of every descendant object (their colliders stay as they are).
    void ShowWithChilds();
    void HideWithChilds();
    bool IsVisible() const { return isVisible; }
    void SetIsVisible(bool value);
    // The item's renderer and collider, and the renderers of its direct children.
    void SetIsActive(bool value);
    void EnableEvents();
    void DisableEvents();
    bool CanPressed() const { return canPressed; }
    void SetCanPressed(bool value);
    // The alpha tween of the item's sprite; an empty tween when it has none.
    engine::Tween Fade(float fade, float duration);

    engine::Renderer* ItemRenderer();
    void SetItemRenderer(engine::Renderer* value) { itemRenderer = value; }
    engine::BoxCollider* ItemCollider();
    void SetItemCollider(engine::BoxCollider* value) { itemCollider = value; }
    engine::SpriteRenderer* ItemSprite();
    void SetItemSprite(engine::SpriteRenderer* value) { itemSprite = value; }

    void Awake() override;
    void Start() override;

private:
    engine::Vector3 _lastTouchPosition;
    engine::Ref<engine::Camera> _uiCamera;
    engine::Ref<engine::Renderer> itemRenderer;
    engine::Ref<engine::BoxCollider> itemCollider;
    engine::Ref<engine::SpriteRenderer> itemSprite;
};
