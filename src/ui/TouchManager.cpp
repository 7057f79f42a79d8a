/*
 * Reads fingers or the mouse once a frame, finds the item under each through the registered touch
 * cameras, and drives the items' press, update and release calls. One registry holds the single
 * active dispatcher and the cameras. Update sorts the cameras first, since RaycastForUIItem walks
 * that sorted list, and then runs either SingleTouchStep, which follows one item and also handles
 * long presses and hover, or MultiTouchStep, which keeps a list of held items. Switching input off
 * runs one more step without touches, so nothing stays pressed.
 */
#include "ui/TouchManager.h"

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Resettable.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "ui/TouchCamera.h"
#include "ui/TouchTime.h"

#include <algorithm>

using engine::TouchPhase;

namespace {
struct Registry {
    engine::Ref<TouchManager> instance;
    std::vector<engine::Ref<TouchCamera>> cameras;
    bool resetRegistered = false;
};
Registry& Storage() {
    static Registry registry;
    return registry;
}
// The reset replaces the whole registry, including resetRegistered, so the first use afterwards
// registers the reset again. The callback goes to Storage directly because it must not register
// anything itself.
Registry& State() {
    Registry& r = Storage();
    if (!r.resetRegistered) {
        r.resetRegistered = true;
        engine::Resettable::Register([] { Storage() = Registry{}; });
    }
    return r;
}
// An object whose destruction has been requested can still be reached through its Ref, so the
// pending state is tested as well as null.
bool Alive(const engine::Object* o) { return o && !o->IsDestroyPending(); }
} // namespace

// ---- The one dispatcher and its cameras ---------------------------------------------------

TouchManager* TouchManager::Instance() {
    // Tries the stored dispatcher, then one present in the scene, then builds a new one. A found
    // one is stored here at once, perhaps before its own Awake, which accepts finding itself in
    // the registry.
    Registry& r = State();
    if (TouchManager* stored = r.instance.get(); Alive(stored))
        return stored;
    for (TouchManager* found : engine::FindObjectsOfType<TouchManager>())
        if (Alive(found) && Alive(found->gameObject())) {
            r.instance = found;
            return found;
        }
    // Built inactive so that the component is in place when its Awake runs.
    auto* go = engine::GameObject::Create("TouchManager", nullptr, false);
    auto* created = go->AddComponent<TouchManager>();
    // Activation runs Awake, and that is where the new dispatcher enters itself in the registry.
    go->SetActive(true);
    return created;
}

void TouchManager::RegisterCamera(TouchCamera* camera) {
    if (!camera)
        return;
    auto& cameras = State().cameras;
    // A camera is listed once, at the place of its first registration. That order matters: it
    // decides ties in SortCameras and the choice in GetUICameraForControl.
    if (std::find(cameras.begin(), cameras.end(), camera) == cameras.end())
        cameras.emplace_back(camera);
}

void TouchManager::UnregisterCamera(TouchCamera* camera) {
    auto& cameras = State().cameras;
    // Entries whose camera has been destroyed are swept out on the same pass.
    std::erase_if(cameras, [camera](const engine::Ref<TouchCamera>& c) { return !c || c.get() == camera; });
}

std::vector<TouchCamera*> TouchManager::AllCameras() {
    std::vector<TouchCamera*> out;
    for (auto& c : State().cameras)
        if (TouchCamera* camera = c.get(); Alive(camera))
            out.push_back(camera);
    return out;
}

engine::Camera* TouchManager::GetUICameraForControl(const engine::GameObject* object) const {
    if (!object)
        return nullptr;
    // Layer 5 gives bit 32. The mask keeps the shift within 0..31, as a 32-bit value requires.
    const uint32_t bit = 1u << (static_cast<uint32_t>(object->layer()) & 31u);
    // Takes the first match in registration order; camera depth plays no part here.
    for (auto& c : State().cameras)
        if (TouchCamera* camera = c.get(); Alive(camera) && (camera->FilteredMask() & bit))
            return camera->HostCamera();
    engine::Log::Error("Unable to find UI camera for " + object->name());
    return nullptr;
}

// The first camera that hits a collider settles the search, even if that object carries no
// TouchItem: the result is then null and lower cameras are not tried. A plain collider in front
// therefore blocks the items behind it.
TouchItem* TouchManager::RaycastForUIItem(engine::Vector2 screenPosition) const {
    const size_t count = sortedCameras.size();
    for (size_t i = 0; i < count; ++i) {
        TouchCamera* touchCamera = sortedCameras[i].get();
        engine::Camera* camera = touchCamera ? touchCamera->HostCamera() : nullptr;
        if (!camera)
            continue;
        const uint32_t mask = touchCamera->FilteredMask();
        engine::BoxCollider* hit = nullptr;
        switch (touchCamera->RaycastType()) {
        case TouchRaycastType::Physics2D: {
            engine::Vector3 world = camera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0});
            hit = engine::Physics::OverlapPoint({world.x, world.y}, mask);
            break;
        }
        case TouchRaycastType::Physics3D:
            if (auto found = engine::Physics::Raycast(camera->ScreenPointToRay(screenPosition), 1e9f, mask))
                hit = found->collider;
            break;
        default:
            // Goes on to the next camera; an unknown ray-cast type takes no touches.
            continue;
        }
        if (hit)
            return hit->gameObject()->GetComponent<TouchItem>();
    }
    return nullptr;
}

// ---- Life cycle ---------------------------------------------------------------------------

void TouchManager::Awake() {
    Registry& r = State();
    // A second dispatcher passes on its camera and removes only its component, not the object. Its
    // ownsInstance_ stays false, so Start and Update do nothing should they still run.
    if (TouchManager* existing = r.instance.get(); Alive(existing) && existing != this) {
        engine::Log::Info("[TouchManager] A touch dispatcher already runs; the one on " +
                          gameObject()->name() + " hands over its camera and goes");
        ConvertUICamera();
        engine::Destroy(this);
        return;
    }
    r.instance = this;
    ownsInstance_ = true;
    if (transform()->childCount() > 0)
        engine::Log::Error("[TouchManager] The object " + gameObject()->name() +
                           " has children; they are kept across scene loads with the touch dispatcher");
    // The engine keeps only root objects across scene loads, so a dispatcher with a parent lives
    // as long as that parent.
    if (!transform()->parent())
        engine::DontDestroyOnLoad(gameObject());
    TouchTime::Init();
    if (!areHoverEventsTracked)
        checkForHovers = false;
}

void TouchManager::Start() {
    if (!ownsInstance_)
        return;
    ConvertUICamera();
    if (AllCameras().empty())
        engine::Log::Error("[TouchManager] No touch camera is registered: the UI cannot be touched");
}

void TouchManager::OnDestroy() {
    Registry& r = State();
    // A surplus dispatcher is destroyed too, and it must not clear the entry of the one that runs.
    if (r.instance.get() == this)
        r.instance = nullptr;
}

void TouchManager::ConvertUICamera() {
    engine::Camera* camera = uiCamera.get();
    if (!camera)
        return;
    engine::Log::Info("[TouchManager] The camera " + camera->gameObject()->name() +
                      " becomes a touch camera");
    // A camera that already has a TouchCamera keeps its own layer mask; raycastLayerMask goes only
    // to a newly added one.
    if (!camera->gameObject()->GetComponent<TouchCamera>()) {
        auto* touchCamera = camera->gameObject()->AddComponent<TouchCamera>();
        touchCamera->AssignRaycastLayerMask(raycastLayerMask);
    }
    // Cleared so that the conversion happens once, though both Awake and Start may ask for it.
    uiCamera = nullptr;
}

// Rebuilt each time, so changed depths and lost cameras take effect at once. Depths 1, 3, 3 become
// 3, 3, 1, and the strict comparison keeps the two 3s in registration order.
void TouchManager::SortCameras() {
    sortedCameras.clear();
    for (auto& c : State().cameras)
        if (TouchCamera* camera = c.get(); Alive(camera) && camera->HostCamera())
            sortedCameras.push_back(c);
    // Deepest first, in registration order among equals; an insertion sort of the few
    // cameras, which unlike a stable sort needs no buffer every frame.
    for (size_t i = 1; i < sortedCameras.size(); ++i)
        for (size_t j = i;
             j > 0 && sortedCameras[j - 1]->HostCamera()->depth < sortedCameras[j]->HostCamera()->depth; --j)
            std::swap(sortedCameras[j - 1], sortedCameras[j]);
}

// ---- Per frame ----------------------------------------------------------------------------

void TouchManager::Update() {
    if (!ownsInstance_ || State().instance.get() != this)
        return;
    // The touch clock runs on even while input is disabled.
    TouchTime::Update();
    if (!inputEnabled)
        return;
    SortCameras();
    if (useMultiTouch)
        MultiTouchStep();
    else
        SingleTouchStep();
    OnInputUpdate();
    if (OnScrollWheelChange.HasHandlers()) {
        float wheel = engine::Input::GetAxis(MOUSE_WHEEL_AXES_NAME);
        if (wheel != 0.0f)
            OnScrollWheelChange(wheel);
    }
}

// Both steps pass the position where the press began as from, so the phase is Stationary only
// while the mouse is exactly there. The delta points back to that spot: from (100, 50) to (110,
// 50) it is (-10, 0).
void TouchManager::ReadMouse(TouchInfo& record, bool& newTouch, bool& continuingTouch, engine::Vector2 from,
                             bool hasFrom) const {
    engine::Vector2 mouse = engine::Input::mousePosition();
    // Tested first, so a click that goes down and up within one frame still begins a touch; the
    // next frame finds no button and releases it.
    if (engine::Input::GetMouseButtonDown(0)) {
        record = TouchInfo(TouchPhase::Began, MOUSE_POINTER_FINGER_ID, mouse, {}, 0);
        newTouch = true;
    } else if (engine::Input::GetMouseButton(0) || engine::Input::GetMouseButtonUp(0)) {
        engine::Vector2 delta = hasFrom ? from - mouse : engine::Vector2{};
        TouchPhase phase = engine::Input::GetMouseButtonUp(0) ? TouchPhase::Ended
                           : delta == engine::Vector2{}       ? TouchPhase::Stationary
                                                              : TouchPhase::Moved;
        record = TouchInfo(phase, MOUSE_POINTER_FINGER_ID, mouse, delta, TouchTime::deltaTime());
        continuingTouch = true;
    }
}

// Chooses one touch for the frame: a new one wins over the finger that holds the current item, and
// other fingers are ignored.
void TouchManager::SingleTouchStep() {
    primaryTouch = secondaryTouch = resultTouch = TouchInfo{};
    hitUIItem = nullptr;
    bool newTouch = false, continuingTouch = false, pressBegan = false;
    TouchItem* held = pressedUIItem.get();

    if (inputEnabled && engine::Input::touchCount() > 0) {
        const int count = engine::Input::touchCount();
        for (int i = 0; i < count; ++i) {
            engine::Touch platformTouch = engine::Input::GetTouch(i);
            // If several fingers land in the same frame, the last one in the list is used.
            if (platformTouch.phase == TouchPhase::Began) {
                primaryTouch = TouchInfo(platformTouch);
                newTouch = pressBegan = true;
            } else if (held && platformTouch.fingerId == firstPressedUIItemTouch.fingerId) {
                secondaryTouch = TouchInfo(platformTouch);
                continuingTouch = true;
            }
        }
        // Fingers do not hover, so the first platform touch turns hover checks off.
        checkForHovers = false;
    } else if (inputEnabled) {
        TouchInfo mouse;
        bool mouseDown = false, mouseHeld = false;
        ReadMouse(mouse, mouseDown, mouseHeld, firstPressedUIItemTouch.position, held != nullptr);
        if (mouseDown) {
            primaryTouch = mouse;
            newTouch = pressBegan = true;
        } else if (mouseHeld) {
            secondaryTouch = mouse;
            continuingTouch = true;
        }
    }

    if (newTouch)
        resultTouch = primaryTouch;
    else if (continuingTouch)
        resultTouch = secondaryTouch;

    if (newTouch || continuingTouch) {
        TouchItem* hit = RaycastForUIItem(resultTouch.position);
        hitUIItem = hit;
        switch (resultTouch.phase) {
        case TouchPhase::Began:
            if (held) {
                // A new finger takes over from the old one. If it lands elsewhere, the held item
                // exits first and its release is no click; on the same item, Press returns early
                // while that item is still pressed.
                held->CurrentOverUIItem(hit);
                if (held != hit) {
                    pressedUIItem = nullptr;
                    held->Release(resultTouch);
                } else {
                    firstPressedUIItemTouch = resultTouch;
                }
            }
            pressedUIItem = hit;
            firstPressedUIItemTouch = resultTouch;
            if (hit)
                hit->Press(resultTouch);
            break;
        case TouchPhase::Ended:
            if (held) {
                // Must come before Release: it clears isPressed when the finger is lifted away
                // from the item, and so prevents the click.
                held->CurrentOverUIItem(hit);
                held->UpdateTouch(resultTouch);
                pressedUIItem = nullptr;
                held->Release(resultTouch);
            }
            break;
        // A canceled touch is not released here. It is missing from the next frame, and the branch
        // below then lets the item go.
        default: // moved, stationary, canceled
            if (held) {
                held->CurrentOverUIItem(hit);
                held->UpdateTouch(resultTouch);
                held->Move();
            }
            break;
        }
    } else if (held) {
        // The finger vanished or input was switched off. The item exits first, so it is released
        // without a click, and resultTouch is a blank record here.
        held->CurrentOverUIItem(nullptr);
        pressedUIItem = nullptr;
        held->Release(resultTouch);
    }

    // Runs after the press handling, so it sees the item held now and restarts the count when none
    // is.
    LongPressStep();
    HoverStep(newTouch || continuingTouch);
    if (pressBegan)
        OnAnyPress();
}

void TouchManager::LongPressStep() {
    TouchItem* held = pressedUIItem.get();
    // The count also restarts when the finger slides off the item or when nobody listens for a
    // long press; handlers on ancestors do not count.
    if (!held || !held->isPressed ||
        !(held->OnForceTouch.HasHandlers() || held->OnForceTouchUIItem.HasHandlers())) {
        time = 0;
        return;
    }
    // The clamp makes the last progress report exactly 1, however long the frame was.
    time = std::clamp(time + TouchTime::deltaTime(), 0.0f, ForceTouchTime);
    if (time > ForceTouchStartTime)
        held->ForceTouchUpdate(time / ForceTouchTime);
    if (time >= ForceTouchTime) {
        held->CurrentOverUIItem(hitUIItem.get());
        held->UpdateTouch(resultTouch);
        held->ForceTouch();
        // A handler may have changed the held item meanwhile, so it is cleared only if it is still
        // this one.
        if (pressedUIItem.get() == held)
            pressedUIItem = nullptr;
        time = 0;
        EndForceTouchPress(held);
    }
}

// Exiting first makes the release raise no click. Release then skips its own reset of skipClick,
// which is why the flag is cleared here.
void TouchManager::EndForceTouchPress(TouchItem* item) {
    item->CurrentOverUIItem(nullptr);
    item->Release(resultTouch);
    item->skipClick = false;
}

void TouchManager::HoverStep(bool touchFound) {
    if (!checkForHovers)
        return;
    if (inputEnabled) {
        const bool buttonHeld = engine::Input::GetMouseButton(0);
        if (!touchFound && !hitUIItem && !buttonHeld)
            hitUIItem = RaycastForUIItem(engine::Input::mousePosition());
        else if (buttonHeld)
            hitUIItem = nullptr;
    }
    TouchItem* hit = hitUIItem.get();
    TouchItem* over = overUIItem.get();
    if (hit && hit->isHoverEnabled) {
        // HoverOver returns true when the old item is the new one or an ancestor that stays
        // hovered; otherwise the old one is told to leave.
        if (!hit->HoverOver(over) && over)
            over->HoverOut(hit);
        overUIItem = hit;
    } else if (over) {
        // The item remains in overUIItem, yet further calls raise nothing because its isHoverOver
        // is already false.
        over->HoverOut(nullptr);
    }
}

// First settles the items already held, then starts new presses. Long press and hover belong to
// the single-touch step only.
void TouchManager::MultiTouchStep() {
    touchCounter = 0;
    bool pressBegan = false;
    if (inputEnabled) {
        const int count = engine::Input::touchCount();
        if (count > 0) {
            // Fingers beyond the limit get no slot; a held item whose finger falls outside is
            // treated as released.
            for (int i = 0; i < count && touchCounter < MAX_MULTI_TOUCH_COUNT; ++i)
                allTouches[touchCounter++] = TouchInfo(engine::Input::GetTouch(i));
        } else {
            bool newTouch = false, continuingTouch = false;
            TouchInfo mouse;
            ReadMouse(mouse, newTouch, continuingTouch, mouseDownFirstPos, true);
            if (newTouch)
                mouseDownFirstPos = mouse.position;
            if (newTouch || continuingTouch)
                allTouches[touchCounter++] = mouse;
        }
    }
    for (int i = 0; i < MAX_MULTI_TOUCH_COUNT; ++i)
        pressedUIItems[i] = i < touchCounter ? RaycastForUIItem(allTouches[i].position) : nullptr;

    // The index advances only when nothing was removed, since an erase moves the next entry into
    // the same place.
    for (size_t k = 0; k < prevPressedUIItemList.size();) {
        TouchItem* entry = prevPressedUIItemList[k].get();
        if (!entry) {
            prevPressedUIItemList.erase(prevPressedUIItemList.begin() + static_cast<long>(k));
            continue;
        }
        int found = -1;
        // The finger is recognised by the id in the item's own touch record, which Press and
        // UpdateTouch keep current.
        for (int j = 0; j < touchCounter; ++j)
            if (allTouches[j].fingerId == entry->touch.fingerId) {
                found = j;
                break;
            }
        bool removed = false;
        if (found < 0) {
            // The finger is gone: the release carries the last touch the item had.
            TouchInfo last = entry->touch;
            entry->CurrentOverUIItem(nullptr);
            // Removed before Release, so a handler that switches input off, and thereby runs this
            // step again, does not meet the entry a second time.
            prevPressedUIItemList.erase(prevPressedUIItemList.begin() + static_cast<long>(k));
            removed = true;
            entry->Release(last);
        } else {
            const TouchInfo fingerTouch = allTouches[found];
            TouchItem* under = pressedUIItems[found].get();
            entry->CurrentOverUIItem(under);
            // The id is already in use for a new touch, so the end of the old one was never seen;
            // an item not under the new touch is let go.
            if (fingerTouch.phase == TouchPhase::Began) {
                if (entry != under) {
                    prevPressedUIItemList.erase(prevPressedUIItemList.begin() + static_cast<long>(k));
                    removed = true;
                    entry->Release(fingerTouch);
                }
            } else {
                entry->UpdateTouch(fingerTouch);
                if (fingerTouch.phase == TouchPhase::Ended) {
                    prevPressedUIItemList.erase(prevPressedUIItemList.begin() + static_cast<long>(k));
                    removed = true;
                    entry->Release(fingerTouch);
                }
            }
        }
        if (!removed)
            ++k;
    }

    for (int j = 0; j < touchCounter; ++j) {
        if (allTouches[j].phase != TouchPhase::Began)
            continue;
        pressBegan = true;
        // Press refuses an item that is already pressed, so with two fingers on one item only the
        // first is followed.
        if (TouchItem* item = pressedUIItems[j].get(); item && item->Press(allTouches[j]))
            prevPressedUIItemList.emplace_back(item);
    }
    if (pressBegan)
        OnAnyPress();
}

// ---- Settings -----------------------------------------------------------------------------

void TouchManager::SetInputEnabled(bool value) {
    if (inputEnabled && !value) {
        SortCameras();
        // Set before the step, which then sees no touches and so exits and releases whatever is
        // held, without clicks.
        inputEnabled = false;
        if (useMultiTouch)
            MultiTouchStep();
        else
            SingleTouchStep();
        return;
    }
    inputEnabled = value;
}

void TouchManager::SetUseMultiTouch(bool value) {
    if (value != useMultiTouch && inputEnabled) {
        // Each mode keeps its held items in its own fields. Switching input off lets the old mode
        // release them before the new one takes over.
        SetInputEnabled(false);
        useMultiTouch = value;
        SetInputEnabled(true);
        return;
    }
    useMultiTouch = value;
}

TouchItem* TouchManager::PressedUIItem() const {
    return useMultiTouch ? pressedUIItems[MAX_MULTI_TOUCH_COUNT - 1].get() : pressedUIItem.get();
}

void TouchManager::OverrideClearAllChildrenPresses(TouchItem* item) {
    if (!item)
        return;
    if (!useMultiTouch) {
        // When the held item lies inside the given one, it and the items between them exit, while
        // the given item stays pressed. The later release then brings the inner items no click.
        if (TouchItem* held = pressedUIItem.get(); held && item->CheckIsUIItemChildOfMe(held))
            held->CurrentOverUIItem(item);
        return;
    }
    for (auto& slot : pressedUIItems)
        if (TouchItem* held = slot.get(); held && item->CheckIsUIItemChildOfMe(held))
            held->CurrentOverUIItem(item);
}
