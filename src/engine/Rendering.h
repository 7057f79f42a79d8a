#pragma once
// What gets drawn: sprite renderers and mesh renderers (text), ordered by camera depth,
// sorting layer, order in layer and depth.

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Layers.h"
#include "engine/Math.h"
#include "engine/RegistrySlot.h"
#include "engine/Sprites.h"
#include "engine/Texture.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

namespace detail {
struct DrawList;
}

class Material {
public:
    std::string name;
    std::string shader = "Sprites/Default";
    std::shared_ptr<Texture> mainTexture;
    // Without a main texture: the picture of this sprite is the texture.
    std::string sprite;
    Color color = Color::White();
    std::map<std::string, std::shared_ptr<Texture>> textures; // named slots
    std::map<std::string, float> floats;
};

struct SubMesh {
    std::vector<int> triangles; // indices into the vertex arrays, three per triangle
};

class Mesh {
public:
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Vector2> uv2;
    std::vector<Color> colors;
    std::vector<SubMesh> subMeshes;
    void Clear() {
        vertices.clear();
        uv.clear();
        uv2.clear();
        colors.clear();
        subMeshes.clear();
    }
};

class Renderer : public Component {
public:
    SortingLayerName sortingLayerName;
    int sortingOrder = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct detail::DrawList;
    detail::RegistrySlot drawSlot_;
};

enum class SpriteDrawMode { Simple, Sliced };

class SpriteRenderer : public Renderer {
public:
    std::string sprite;
    Color color = Color::White();
    // Sliced: drawn at `size`; a picture with a border keeps its edges unstretched.
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vector2 size{1, 1}; // used when sliced
    bool flipX = false, flipY = false;
    // The share of the picture drawn from its left edge, 0 to 1 (a progress bar's fill); the
    // rest of its rectangle stays empty.
    float fillWidth = 1;
    // The picture shifted inside its rectangle by this share of its size, wrapping round at
    // the edges (a scrolling pattern); upright pictures only.
    Vector2 textureOffset{0, 0};

    // Sprites::Get(sprite), looked up again only when the name or the registry changes.
    const SpriteInfo& Info() const;
    // The drawn rectangle in the object's own space: its size (the sprite's, or `size` when
    // sliced) placed by the sprite's pivot.
    Rect LocalRect() const;
    // The world-space box around the drawn rectangle.
    Rect Bounds() const;

private:
    // A copy looks its sprite up anew.
    struct InfoCache {
        const SpriteInfo* info = nullptr;
        uint32_t version = 0;
        std::string name;
        InfoCache() = default;
        InfoCache(const InfoCache&) {}
        InfoCache& operator=(const InfoCache&) { return *this; }
    };
    mutable InfoCache info_;
};

class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
    std::vector<std::shared_ptr<Material>> materials; // one per sub-mesh
    // Copies share nothing: a copied label builds its own mesh.
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer& o);
};

struct DrawItem {
    Camera* camera = nullptr;
    Renderer* renderer = nullptr;
    Matrix2D world;
};

// The frame's draw list: cameras by depth; inside a camera, renderers of the culling mask by
// sorting layer, then order in layer, then depth (farther first), then the order they were
// enabled in. The order is kept from frame to frame: only renderers that were enabled or
// changed their place since the last call are sorted again. The list is valid until the
// next call.
const std::vector<DrawItem>& BuildDrawList();

} // namespace engine
