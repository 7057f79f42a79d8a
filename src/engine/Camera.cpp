/*
 * Converts between screen, viewport and world points for an orthographic camera and keeps the
 * registry of enabled cameras. OnEnable and OnDisable maintain an unordered list through the slot
 * stored in each camera and mark it dirty; AllCameras sorts it on demand, and main picks from the
 * result.
 */
#include "engine/Camera.h"

#include "engine/GameObject.h"
#include "engine/Screen.h"

#include <algorithm>

namespace engine {

namespace {
struct CameraList {
    std::vector<Camera*> enabled; // in no order: a camera leaves by swapping with the last
    std::vector<Camera*> sorted;  // what AllCameras returns
    bool dirty = true;
    uint64_t nextSeq = 1;
};
CameraList& List() {
    static CameraList l;
    return l;
}
} // namespace

void Camera::OnEnable() {
    auto& l = List();
    if (slot_.list)
        return;
    slot_.list = 1;
    slot_.index = l.enabled.size();
    slot_.seq = l.nextSeq++;
    l.enabled.push_back(this);
    l.dirty = true;
}

void Camera::OnDisable() {
    auto& l = List();
    if (!slot_.list)
        return;
    // The last camera fills the gap, so removal needs no search: with A, B, C, removing A leaves
    // C, B. The moved index is written before this slot is cleared, which matters when the camera
    // is itself the last.
    Camera* last = l.enabled.back();
    l.enabled[slot_.index] = last;
    last->slot_.index = slot_.index;
    l.enabled.pop_back();
    slot_.list = 0;
    slot_.index = detail::RegistrySlot::None;
    l.dirty = true;
}

float Camera::aspect() const {
    float w = Screen::width() * viewport.width, h = Screen::height() * viewport.height;
    return h > 0 ? w / h : 1.0f;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    float vw = Screen::width() * viewport.width, vh = Screen::height() * viewport.height;
    float vx = (screen.x - Screen::width() * viewport.x) / vw;
    float vy = (screen.y - Screen::height() * viewport.y) / vh;
    return ViewportToWorldPoint({vx, vy, screen.z});
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    Vector3 c = transform()->position();
    // Viewport 0.5 is the camera's centre: with size 5 and aspect 1.5, x = 1 lands 7.5 units to
    // its right.
    float halfH = orthographicSize, halfW = orthographicSize * aspect();
    return {c.x + (v.x - 0.5f) * 2 * halfW, c.y + (v.y - 0.5f) * 2 * halfH, c.z + v.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 c = transform()->position();
    float halfH = orthographicSize, halfW = orthographicSize * aspect();
    float vx = (world.x - c.x) / (2 * halfW) + 0.5f;
    float vy = (world.y - c.y) / (2 * halfH) + 0.5f;
    return {Screen::width() * (viewport.x + vx * viewport.width),
            Screen::height() * (viewport.y + vy * viewport.height), world.z - c.z};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    Vector3 p = ScreenToWorldPoint({screen.x, screen.y, 0});
    return {p, {0, 0, 1}};
}

const std::vector<Camera*>& Camera::AllCameras() {
    auto& l = List();
    auto before = [](const Camera* a, const Camera* b) {
        // The enabling number breaks ties, so no two cameras compare equal and the unstable sort
        // gives a fixed order.
        return a->depth != b->depth ? a->depth < b->depth : a->slot_.seq < b->slot_.seq;
    };
    // depth is a public field that can change unnoticed, so neighbours are compared on each call;
    // one pair out of order is enough to sort again.
    if (!l.dirty)
        for (size_t i = 1; i < l.sorted.size() && !l.dirty; ++i)
            l.dirty = before(l.sorted[i], l.sorted[i - 1]); // a depth changed
    if (l.dirty) {
        l.sorted.clear();
        for (auto* c : l.enabled)
            if (c->isActiveAndEnabled())
                l.sorted.push_back(c);
        std::sort(l.sorted.begin(), l.sorted.end(), before);
        l.dirty = false;
    }
    return l.sorted;
}

Camera* Camera::main() {
    const auto& all = AllCameras();
    for (auto* c : all)
        if (c->gameObject()->CompareTag("MainCamera"))
            return c;
    return all.empty() ? nullptr : all.front();
}

} // namespace engine
