#include "engine/Camera.h"

#include "engine/GameObject.h"
#include "engine/Screen.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> r;
    return r;
}
} // namespace

void Camera::OnEnable() { Registry().push_back(this); }
void Camera::OnDisable() { std::erase(Registry(), this); }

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

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> out;
    for (auto* c : Registry())
        if (c->isActiveAndEnabled())
            out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

Camera* Camera::main() {
    auto all = AllCameras();
    for (auto* c : all)
        if (c->gameObject()->CompareTag("MainCamera"))
            return c;
    return all.empty() ? nullptr : all.front();
}

} // namespace engine
