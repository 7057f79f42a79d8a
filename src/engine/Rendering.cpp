#include "engine/Rendering.h"

#include "engine/GameObject.h"
#include "engine/Layers.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<Renderer*>& Registry() {
    static std::vector<Renderer*> r;
    return r;
}
} // namespace

void Renderer::OnEnable() { Registry().push_back(this); }
void Renderer::OnDisable() { std::erase(Registry(), this); }
const std::vector<Renderer*>& Renderer::All() { return Registry(); }

MeshRenderer::MeshRenderer(const MeshRenderer& o)
    : Renderer(o), mesh(std::make_shared<Mesh>(*o.mesh)), materials(o.materials) {}

std::vector<DrawItem> BuildDrawList() {
    std::vector<DrawItem> out;
    struct Keyed {
        int layer;
        int order;
        float z;
        size_t seq;
        DrawItem item;
    };
    for (Camera* cam : Camera::AllCameras()) {
        std::vector<Keyed> items;
        size_t seq = 0;
        for (Renderer* r : Registry()) {
            if (!r->isActiveAndEnabled() || !(cam->cullingMask & (1u << r->gameObject()->layer())))
                continue;
            Matrix2D m = r->transform()->localToWorldMatrix();
            items.push_back(
                {SortingLayers::Order(r->sortingLayerName), r->sortingOrder, m.tz, seq++, {cam, r, m}});
        }
        std::stable_sort(items.begin(), items.end(), [](const Keyed& a, const Keyed& b) {
            if (a.layer != b.layer)
                return a.layer < b.layer;
            if (a.order != b.order)
                return a.order < b.order;
            if (a.z != b.z)
                return a.z > b.z;
            return a.seq < b.seq;
        });
        for (auto& k : items)
            out.push_back(k.item);
    }
    return out;
}

} // namespace engine
