#pragma once
// The touch dispatcher: the one scene component that turns the platform's touches (or, with
// no touch, the mouse) into calls on touch items. Every frame it finds the item under the
// active finger through the touch cameras and drives it through press, touch update, move,
// exit and release; it times long presses on the held item and tracks mouse hovering.
// Single-touch mode (the default) does move checks and long presses; multi-touch mode lets
// up to five fingers hold an item each.

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Ref.h"
#include "foundation/Event.h"
#include "ui/TouchInfo.h"
#include "ui/TouchItem.h"

#include <array>
#include <cstdint>
#include <vector>

class TouchCamera;

class TouchManager : public engine::Component {
public:
    static constexpr int MAX_MULTI_TOUCH_COUNT = 5;
    static constexpr const char* MOUSE_WHEEL_AXES_NAME = "Mouse ScrollWheel";
    // Hold time after which the long-press progress is raised, and the time that completes it.
    static constexpr float ForceTouchStartTime = 0.3f;
    static constexpr float ForceTouchTime = 0.7f;

    // Scene data.
    // A camera named directly on the dispatcher; it gets a touch camera before the first frame.
    engine::Ref<engine::Camera> uiCamera;
    uint32_t raycastLayerMask = engine::LayerMask::Everything;
    bool areHoverEventsTracked = true;
    bool useMultiTouch = false;

    // State.
    std::vector<engine::Ref<TouchCamera>> sortedCameras;
    bool inputEnabled = true;
    engine::Ref<TouchItem> pressedUIItem;
    engine::Ref<TouchItem> overUIItem;
    TouchInfo firstPressedUIItemTouch;
    bool checkForHovers = true;
    std::array<TouchInfo, MAX_MULTI_TOUCH_COUNT> allTouches{};
    std::vector<engine::Ref<TouchItem>> prevPressedUIItemList;
    std::array<engine::Ref<TouchItem>, MAX_MULTI_TOUCH_COUNT> pressedUIItems{};
    int touchCounter = 0;
    engine::Vector2 mouseDownFirstPos;
    TouchInfo primaryTouch, secondaryTouch, resultTouch;
    engine::Ref<TouchItem> hitUIItem;
    float time = 0;

    // A touch began this frame, on an item or not.
    Marvolt::Event<> OnAnyPress;
    // This frame's input step is done.
    Marvolt::Event<> OnInputUpdate;
    Marvolt::Event<float> OnScrollWheelChange;

    // The dispatcher: the stored one, else one found in the loaded scenes, else a new one.
    static TouchManager* Instance();
    static void RegisterCamera(TouchCamera* camera);
    static void UnregisterCamera(TouchCamera* camera);
    // Registered touch cameras in registration order (those still alive).
    static std::vector<TouchCamera*> AllCameras();

    // The camera of the first touch camera that covers the object's layer; none (and an
    // error line) when no camera covers it.
    engine::Camera* GetUICameraForControl(const engine::GameObject* object) const;
    TouchItem* RaycastForUIItem(engine::Vector2 screenPosition) const;

    bool InputEnabled() const { return inputEnabled; }
    // Turning input off ends every held press at once (exit, release, no click).
    void SetInputEnabled(bool value);
    bool UseMultiTouch() const { return useMultiTouch; }
    void SetUseMultiTouch(bool value);
    TouchItem* PressedUIItem() const;
    const std::array<engine::Ref<TouchItem>, MAX_MULTI_TOUCH_COUNT>& PressedUIItems() const {
        return pressedUIItems;
    }
    engine::Camera* UICamera() const { return uiCamera.get(); }
    void SetUICamera(engine::Camera* camera) { uiCamera = camera; }
    // Held items below item lose the touch while item keeps it (a swipe of a scroller starts).
    void OverrideClearAllChildrenPresses(TouchItem* item);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SortCameras();
    void ConvertUICamera();
    void SingleTouchStep();
    void LongPressStep();
    void HoverStep(bool touchFound);
    void MultiTouchStep();
    void ReadMouse(TouchInfo& record, bool& newTouch, bool& continuingTouch, engine::Vector2 from,
                   bool hasFrom) const;
    // Ends the held item's press after its long press: the item and its ancestors exit and
    // raise their release events, without a click, so the next touch can press it again.
    void EndForceTouchPress(TouchItem* item);
    bool ownsInstance_ = false;
};
