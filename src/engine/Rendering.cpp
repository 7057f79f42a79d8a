#include "engine/Rendering.h"

#include "engine/GameObject.h"
#include "engine/Layers.h"

#include <algorithm>
#include <iterator>

namespace engine {

namespace detail {

// The renderers to draw in their drawing order, kept from one frame to the next. A renderer
// that is enabled waits in `added` until the next build; one that is disabled leaves a gap
// in its list, closed by the next build (or, for `added`, once the gaps are many).
struct DrawList {
    struct Entry {
        Renderer* renderer = nullptr; // null: disabled since the last build
        int layer = 0;
        int order = 0;
        float z = 0;
        uint64_t seq = 0;
        // What drawing it needs, read in the same visit as the key, so that making the
        // frame's list reads only the entries.
        Matrix2D world;
        uint32_t layerBit = 0; // its object's layer, for the cameras' culling masks
        bool drawable = false;
    };
    static constexpr uint8_t InSorted = 1, InAdded = 2;

    std::vector<Entry> sorted;
    std::vector<Renderer*> added;
    size_t addedGone = 0;
    std::vector<Entry> changed, merged; // room kept between builds
    std::vector<DrawItem> items;
    uint64_t nextSeq = 1;

    static DrawList& Get() {
        static DrawList list;
        return list;
    }

    static bool Before(const Entry& a, const Entry& b) {
        if (a.layer != b.layer)
            return a.layer < b.layer;
        if (a.order != b.order)
            return a.order < b.order;
        if (a.z != b.z)
            return a.z > b.z;
        return a.seq < b.seq;
    }

    static Entry KeyOf(Renderer* r, uint64_t seq) {
        const GameObject* go = r->gameObject();
        Matrix2D world = go->transform()->localToWorldMatrix();
        int objectLayer = go->layer();
        return {r,
                r->sortingLayerName.order(),
                r->sortingOrder,
                world.tz,
                seq,
                world,
                objectLayer >= 0 && objectLayer < 32 ? 1u << objectLayer : 0u,
                r->isActiveAndEnabled()};
    }

    void Add(Renderer* r) {
        auto& slot = r->drawSlot_;
        if (slot.list)
            return;
        if (addedGone > 64 && addedGone * 2 > added.size()) {
            std::erase(added, nullptr);
            for (size_t i = 0; i < added.size(); ++i)
                added[i]->drawSlot_.index = i;
            addedGone = 0;
        }
        slot.list = InAdded;
        slot.index = added.size();
        slot.seq = nextSeq++;
        added.push_back(r);
    }

    void Remove(Renderer* r) {
        auto& slot = r->drawSlot_;
        if (slot.list == InSorted) {
            sorted[slot.index].renderer = nullptr;
        } else if (slot.list == InAdded) {
            added[slot.index] = nullptr;
            ++addedGone;
        }
        slot.list = 0;
        slot.index = RegistrySlot::None;
    }

    // Brings `sorted` up to date: renderers whose sorting key changed and those enabled
    // since are sorted on their own and merged into the rest, which is still in order.
    void Update() {
        changed.clear();
        bool moved = false;
        size_t kept = 0;
        for (size_t i = 0; i < sorted.size(); ++i) {
            const Entry& e = sorted[i];
            if (!e.renderer) {
                moved = true;
                continue;
            }
            Entry now = KeyOf(e.renderer, e.seq);
            if (now.layer == e.layer && now.order == e.order && now.z == e.z)
                sorted[kept++] = now;
            else
                changed.push_back(now);
        }
        sorted.resize(kept);
        for (Renderer* r : added)
            if (r)
                changed.push_back(KeyOf(r, r->drawSlot_.seq));
        added.clear();
        addedGone = 0;
        if (!changed.empty()) {
            std::sort(changed.begin(), changed.end(), Before);
            merged.clear();
            merged.reserve(sorted.size() + changed.size());
            std::merge(sorted.begin(), sorted.end(), changed.begin(), changed.end(),
                       std::back_inserter(merged), Before);
            sorted.swap(merged);
            moved = true;
        }
        if (moved)
            for (size_t i = 0; i < sorted.size(); ++i) {
                auto& slot = sorted[i].renderer->drawSlot_;
                slot.list = InSorted;
                slot.index = i;
            }
    }

    const std::vector<DrawItem>& Build() {
        Update();
        items.clear();
        for (Camera* cam : Camera::AllCameras())
            for (const Entry& e : sorted)
                if (e.drawable && (cam->cullingMask & e.layerBit))
                    items.push_back({cam, e.renderer, e.world});
        return items;
    }
};

} // namespace detail

void Renderer::OnEnable() { detail::DrawList::Get().Add(this); }
void Renderer::OnDisable() { detail::DrawList::Get().Remove(this); }

const SpriteInfo& SpriteRenderer::Info() const {
    if (!info_.info || info_.version != Sprites::Version() || info_.name != sprite) {
        info_.info = &Sprites::Get(sprite);
        info_.version = Sprites::Version();
        info_.name = sprite;
    }
    return *info_.info;
}

Rect SpriteRenderer::LocalRect() const {
    const SpriteInfo& info = Info();
    float w = drawMode == SpriteDrawMode::Sliced ? size.x : info.width;
    float h = drawMode == SpriteDrawMode::Sliced ? size.y : info.height;
    return {-w * info.pivot.x, -h * info.pivot.y, w, h};
}

Rect SpriteRenderer::Bounds() const {
    Rect r = LocalRect();
    Matrix2D m = transform()->localToWorldMatrix();
    Vector3 corners[4] = {m.MultiplyPoint({r.x, r.y, 0}), m.MultiplyPoint({r.xMax(), r.y, 0}),
                          m.MultiplyPoint({r.xMax(), r.yMax(), 0}), m.MultiplyPoint({r.x, r.yMax(), 0})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vector3& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

MeshRenderer::MeshRenderer(const MeshRenderer& o)
    : Renderer(o), mesh(std::make_shared<Mesh>(*o.mesh)), materials(o.materials) {}

const std::vector<DrawItem>& BuildDrawList() { return detail::DrawList::Get().Build(); }

} // namespace engine
