/*
 * Turns one press of a button into a routine that runs over many frames. Awake records where the
 * children rest, and Start finds the camera, renderer, sprite ids and collider that a press relies
 * on. CrunchDown then launches PressRoutine, which asks PointerPosition and PointerHits once a
 * frame whether the finger is still on the button and awaits ScaleStep before it changes sprite,
 * sound and events. Both routines reach the button through a Ref that they test again after each
 * wait, because the button may be destroyed while they are suspended.
 */
#include "ui/TouchButton.h"

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Sprites.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "foundation/CameraManager.h"
#include "foundation/MainThreadHelper.h"

#include <algorithm>
#include <functional>

namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

} // namespace

// Sprite ids, the sprite library and the label list are left at their defaults: Awake and Start of
// the copy rebuild them from its own children and sprite names.
TouchButton::TouchButton(const TouchButton& other)
    : Component(other), viewCamera(other.viewCamera), buttonDownSprite(other.buttonDownSprite),
      buttonUpSprite(other.buttonUpSprite), buttonPressedSprite(other.buttonPressedSprite),
      buttonDownSound(other.buttonDownSound), buttonUpSound(other.buttonUpSound),
      buttonPressedSound(other.buttonPressedSound), targetScale(other.targetScale),
      scaleTime(other.scaleTime), pressedWaitTime(other.pressedWaitTime), haveIcon(other.haveIcon) {}

// These positions are the resting places SetLabelPos measures from, so Awake must see the children
// before any press has lowered them.
void TouchButton::Awake() {
    labels.clear();
    for (auto* child : transform()->children())
        labels.emplace_back(child->transform(), child->transform()->localPosition());
    haveLabel = !labels.empty();
}

void TouchButton::OnEnable() { buttonDown = false; }

void TouchButton::Start() {
    // When a CameraManager exists, its answer replaces whatever viewCamera held, even if that
    // answer is null; the main camera then steps in. PointerHits can never hit without a camera.
    if (auto* cameras = CameraManager::Instance())
        viewCamera = cameras->GetCamera(gameObject()->layer());
    if (!viewCamera) {
        viewCamera = engine::Camera::main();
        engine::Log::Warning("[TouchButton] Camera of the layer is missing, the main camera is used");
    }
    sprite = gameObject()->GetComponent<engine::SpriteRenderer>();
    if (sprite)
        UpdateSpriteIds();
    // PointerHits tests the pointer against a BoxCollider, so an object without one gets a box of
    // slight depth for the ray to meet.
    if (!gameObject()->GetComponent<engine::BoxCollider>()) {
        auto* box = gameObject()->AddComponent<engine::BoxCollider>();
        box->size.z = 0.2f;
    }
}

void TouchButton::CrunchDown() {
    Marvolt::MainThreadHelper::StartRoutineFromMainThread(PressRoutine(this, PrimaryPointer));
}

void TouchButton::SetLabelPos(bool isUp) {
    if (!haveLabel)
        return;
    // The offset is taken from the recorded position and not from the current one, so repeated
    // calls do not add up: a child resting at y 1.0 goes to 0.7 however often the button is
    // pressed down.
    for (auto& [child, position] : labels) {
        if (!child)
            continue;
        engine::Vector3 p = position;
        if (!isUp)
            p.y -= LabelOffset;
        child->SetLocalPosition(p);
    }
}

// The id is the name's index in spriteLibrary, and a name already there gives its old index. With
// the default names, all defined, down becomes 0, and up and pressed share 1. An empty or
// undefined name gives -1 and is not stored.
int TouchButton::SpriteId(const std::string& name) {
    if (name.empty() || !engine::Sprites::IsDefined(name))
        return -1;
    auto it = std::find(spriteLibrary.begin(), spriteLibrary.end(), name);
    if (it != spriteLibrary.end())
        return static_cast<int>(it - spriteLibrary.begin());
    spriteLibrary.push_back(name);
    return static_cast<int>(spriteLibrary.size()) - 1;
}

void TouchButton::UpdateSpriteIds() {
    buttonDownSpriteId = SpriteId(buttonDownSprite);
    buttonUpSpriteId = SpriteId(buttonUpSprite);
    buttonPressedSpriteId = SpriteId(buttonPressedSprite);
}

std::string TouchButton::SpriteName(int id) const {
    if (id < 0 || id >= static_cast<int>(spriteLibrary.size()))
        return {};
    return spriteLibrary[id];
}

void TouchButton::SetSprite(int id) {
    // A negative id leaves the current sprite in place instead of blanking it.
    if (sprite && id >= 0)
        sprite->sprite = SpriteName(id);
}

void TouchButton::PlaySound(const engine::AudioClipPtr& clip) {
    if (clip)
        engine::Audio::PlaySound(clip);
}

std::vector<engine::Transform*> TouchButton::GetSpriteObjects() const {
    std::vector<engine::Transform*> out;
    // A std::function is used because the lambda has to call itself by name to descend.
    std::function<void(engine::Transform*)> walk = [&](engine::Transform* t) {
        for (auto* child : t->children()) {
            if (child->GetComponent<engine::SpriteRenderer>())
                out.push_back(child->transform());
            walk(child->transform());
        }
    };
    walk(transform());
    return out;
}

std::optional<engine::Vector2> TouchButton::PointerPosition(int fingerId) {
    auto live = [](const engine::Touch& t) {
        return t.phase != engine::TouchPhase::Ended && t.phase != engine::TouchPhase::Canceled;
    };
    if (fingerId == PrimaryPointer) {
        if (engine::Input::GetMouseButton(0))
            return engine::Input::mousePosition();
        // A phone has no mouse: its first finger is the pointer.
        for (const auto& t : engine::Input::touches())
            if (live(t))
                return t.position;
        return std::nullopt;
    }
    // The first record with this finger id decides: if that touch has ended, the finger counts as
    // lifted and no other touch stands in for it.
    for (const auto& t : engine::Input::touches())
        if (t.fingerId == fingerId)
            return live(t) ? std::optional<engine::Vector2>(t.position) : std::nullopt;
    return std::nullopt;
}

// Only this button's own box is tested, so an object lying in front does not block the pointer. A
// button that is hidden or has its collider disabled in mid-press reads as left by the finger.
bool TouchButton::PointerHits(engine::Vector2 screen) const {
    auto* box = gameObject()->GetComponent<engine::BoxCollider>();
    if (!viewCamera || !box || !box->enabled() || !gameObject()->activeInHierarchy())
        return false;
    return box->Intersect(viewCamera->ScreenPointToRay(screen)).has_value();
}

// Runs on real time, so a changed game time scale does not slow it. Going from 1 to 0.9 in 0.05 s,
// the factor at 0.025 s is 0.95.
engine::Routine TouchButton::ScaleStep(engine::Ref<TouchButton> self, engine::Vector3 defaultScale,
                                       float from, float to) {
    double start = engine::Time::realtimeSinceStartup();
    while (self) {
        float t = static_cast<float>(engine::Time::realtimeSinceStartup() - start);
        // Leaving before the division also covers a scaleTime of 0: t is at least 0, so the loop
        // ends at once and the final scale is set directly.
        if (t >= self->scaleTime)
            break;
        self->transform()->SetLocalScale(defaultScale * Lerp(from, to, t / self->scaleTime));
        co_await engine::WaitForNextFrame();
    }
    // Frames rarely land exactly on scaleTime, so the end value is set outright and no remainder
    // is left over.
    if (self)
        self->transform()->SetLocalScale(defaultScale * to);
}

engine::Routine TouchButton::PressRoutine(engine::Ref<TouchButton> self, int fingerId) {
    if (!self)
        co_return;
    self->buttonDown = true;
    bool held = true;
    // Every scale step multiplies this one value, so leaving and re-entering the button several
    // times builds up no error.
    const engine::Vector3 defaultScale = self->transform()->localScale();
    // The children move only together with a down sprite; the event is raised in either case.
    auto heldLook = [&self] {
        if (self->buttonDownSpriteId != -1) {
            self->SetSprite(self->buttonDownSpriteId);
            self->SetLabelPos(false);
        }
        self->ButtonDownEvent(self.get());
    };
    // The scaling finishes before the sound and ButtonDownEvent, which therefore come up to
    // scaleTime later than the touch.
    if (self->targetScale != 1)
        co_await self->ScaleStep(self, defaultScale, 1, self->targetScale);
    if (!self)
        co_return;
    self->PlaySound(self->buttonDownSound);
    heldLook();

    while (self) {
        auto pointer = PointerPosition(fingerId);
        // A finger lifted during the first scaling ends the loop on its first pass with held still
        // true, so a very quick tap completes as a press.
        if (!pointer)
            break;
        bool hit = self->PointerHits(*pointer);
        if (held && !hit) {
            if (self->targetScale != 1)
                co_await self->ScaleStep(self, defaultScale, self->targetScale, 1);
            if (!self)
                co_return;
            self->PlaySound(self->buttonUpSound);
            if (self->buttonUpSpriteId != -1) {
                self->SetSprite(self->buttonUpSpriteId);
                self->SetLabelPos(true);
            }
            self->ButtonUpEvent(self.get());
            held = false;
        } else if (!held && hit) {
            if (self->targetScale != 1)
                co_await self->ScaleStep(self, defaultScale, 1, self->targetScale);
            if (!self)
                co_return;
            self->PlaySound(self->buttonDownSound);
            heldLook();
            held = true;
        }
        // The handlers raised above may have destroyed the button, so it is tested again before
        // the next use.
        if (!self)
            co_return;
        if (held)
            self->ButtonAutoFireEvent(self.get());
        co_await engine::WaitForNextFrame();
    }
    if (!self)
        co_return;
    // Lifted away from the button: the released look and ButtonUpEvent came when the finger left,
    // so only the flag remains and no ButtonPressedEvent follows.
    if (!held) {
        self->buttonDown = false;
        co_return;
    }
    if (self->targetScale != 1)
        co_await self->ScaleStep(self, defaultScale, self->targetScale, 1);
    if (!self)
        co_return;
    self->PlaySound(self->buttonPressedSound);
    if (self->buttonPressedSpriteId != -1) {
        self->SetSprite(self->buttonPressedSpriteId);
        self->SetLabelPos(false);
    }
    // ButtonUpEvent comes before ButtonPressedEvent, and each may destroy the button, hence the
    // test after each.
    self->ButtonUpEvent(self.get());
    if (!self)
        co_return;
    self->ButtonPressedEvent(self.get());
    if (!self)
        co_return;
    // A press that closed its own screen leaves the object inactive; the wait is then skipped and
    // the released look returns at once.
    if (self->gameObject()->activeInHierarchy() && self->pressedWaitTime > 0)
        co_await engine::WaitForSecondsRealtime(self->pressedWaitTime);
    if (!self)
        co_return;
    if (self->buttonUpSpriteId != -1) {
        self->SetSprite(self->buttonUpSpriteId);
        self->SetLabelPos(true);
    }
    self->buttonDown = false;
}
