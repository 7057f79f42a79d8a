#pragma once
// What gets drawn: sprite renderers and mesh renderers (text), ordered by camera depth,
// sorting layer, order in layer and depth.

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Texture.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Material {
public:
    std::string name;
    std::string shader = "Sprites/Default";
    std::shared_ptr<Texture> mainTexture;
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
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    void OnEnable() override;
    void OnDisable() override;
    static const std::vector<Renderer*>& All();
};

enum class SpriteDrawMode { Simple, Sliced };

class SpriteRenderer : public Renderer {
public:
    std::string sprite;
    Color color = Color::White();
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vector2 size{1, 1}; // used when sliced
    bool flipX = false, flipY = false;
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
// sorting layer, then order in layer, then depth (farther first).
std::vector<DrawItem> BuildDrawList();

} // namespace engine
