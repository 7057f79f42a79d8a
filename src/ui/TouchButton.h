#pragma once
// The pressed look of a touch item's button: every press of the item on the same object
// starts a press routine that follows the pointer, swaps the sprite, lowers the object's
// children, scales the object, plays sounds and raises the button's events. Leaving the
// button with the finger down lifts the look; coming back presses it again; lifting the
// finger over the button completes the press.

#include "engine/AudioClip.h"
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "foundation/Event.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

class TouchButton : public engine::Component {
public:
    // How far the children move down while the button is held.
    static constexpr float LabelOffset = 0.3f;
    // The pointer of a press started without a finger: the mouse, else the first touch.
    static constexpr int PrimaryPointer = -1;

    TouchButton() = default;
    // A copy takes the designer's settings only: no subscribers, no press state.
    TouchButton(const TouchButton& other);

    engine::Ref<engine::Camera> viewCamera;
    std::string buttonDownSprite = "button_down";
    std::string buttonUpSprite = "button_up";
    std::string buttonPressedSprite = "button_up";
    // Ids in the button's sprite library; -1 = no such look.
    int buttonDownSpriteId = -1;
    int buttonUpSpriteId = -1;
    int buttonPressedSpriteId = -1;
    engine::AudioClipPtr buttonDownSound, buttonUpSound, buttonPressedSound;

    // A completed press; every frame while held over the button; held look entered; left.
    Marvolt::Event<TouchButton*> ButtonPressedEvent;
    Marvolt::Event<TouchButton*> ButtonAutoFireEvent;
    Marvolt::Event<TouchButton*> ButtonDownEvent;
    Marvolt::Event<TouchButton*> ButtonUpEvent;

    engine::Ref<engine::SpriteRenderer> sprite;
    // A press routine is running.
    bool buttonDown = false;
    // Scale factor while held (1 = no scaling), and the seconds of each scale change.
    float targetScale = 1;
    float scaleTime = 0.05f;
    // Seconds the completed-press look stays before the released look returns.
    float pressedWaitTime = 0;
    bool haveLabel = false;
    bool haveIcon = false;
    // Each direct child with its local position at creation.
    std::vector<std::pair<engine::Ref<engine::Transform>, engine::Vector3>> labels;

    // Starts the press routine for the primary pointer on the main-thread dispatcher's
    // object, so that it outlives a screen closed by the press.
    void CrunchDown();
    void SetLabelPos(bool isUp);
    void SetChildPosition(bool isUp) { SetLabelPos(isUp); }
    void UpdateSpriteIds();
    void PlaySound(const engine::AudioClipPtr& clip);
    // Every descendant transform carrying a sprite, depth first.
    std::vector<engine::Transform*> GetSpriteObjects() const;

    // The sprite name of a library id; empty for -1 or an unknown id.
    std::string SpriteName(int id) const;
    // The screen position of a pointer: for PrimaryPointer the held mouse, else the first
    // touch that is not over; for a finger id its touch while not over. None when lifted.
    static std::optional<engine::Vector2> PointerPosition(int fingerId);

    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    engine::Routine PressRoutine(engine::Ref<TouchButton> self, int fingerId);
    engine::Routine ScaleStep(engine::Ref<TouchButton> self, engine::Vector3 defaultScale, float from,
                              float to);
    int SpriteId(const std::string& name);
    void SetSprite(int id);
    bool PointerHits(engine::Vector2 screen) const;

    std::vector<std::string> spriteLibrary;
};
