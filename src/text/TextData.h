#pragma once
// The named things that a label's tags refer to (colours, gradients, texture fills, fonts
// and inline pictures) and the one shared asset that gathers them by name. All of them are
// JSON data files under assets/TextResources/, loaded by path and shared by every label.

#include "engine/Font.h"
#include "engine/Math.h"
#include "engine/Rendering.h"
#include "engine/Texture.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Marvolt {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

enum class GradientDirection { Horizontal = 0, Vertical = 1 };

// A colour ramp over [0, 1] with colour and alpha keys, blended linearly between keys.
struct Gradient {
    struct ColorKey {
        float time;
        Color color;
    };
    struct AlphaKey {
        float time;
        float alpha;
    };
    std::vector<ColorKey> colorKeys{{0, Color::White()}, {1, Color::White()}};
    std::vector<AlphaKey> alphaKeys{{0, 1}, {1, 1}};
    Color Evaluate(float time) const;
};

struct ColorData {
    ColorData() = default;
    explicit ColorData(Color c) : color(c) {}
    std::string name;
    Color color = Color::White();
};

struct GradientData {
    std::string name;
    Gradient gradient;
    float gradientSpread = 0.1f;
    float scrollSpeed = 0;
    GradientDirection direction = GradientDirection::Horizontal;
    bool smoothGradient = true;
};

struct TextureData {
    std::string name;
    std::shared_ptr<engine::Texture> texture;
    engine::FilterMode filterMode = engine::FilterMode::Bilinear; // kept, not applied
    bool relativeToLetter = false;
    bool scaleWithText = false;
    Vector2 tiling{1, 1};
    Vector2 offset{0, 0};
    Vector2 scrollSpeed{1, 1};
};

struct FontData {
    std::string name;
    std::shared_ptr<engine::Font> font;
    int quality = 64;
    engine::FilterMode filterMode = engine::FilterMode::Bilinear;
};

// An inline picture: one cell (or an animation over cells) of a sheet of columns × rows
// cells, placed at the pen in units of the character size.
struct QuadData {
    std::string name;
    std::shared_ptr<engine::Texture> texture;
    bool silhouette = false; // drawn coloured like text instead of in its own colours
    engine::FilterMode filterMode = engine::FilterMode::Bilinear;
    int columns = 1;
    int rows = 1;
    int iconIndex = 0;
    bool isColored = false; // a non-silhouette picture tinted with the label colour
    float animDelay = 0;    // seconds per frame
    std::vector<int> frames;
    Vector2 size{1, 1};
    Vector3 offset{0, 0, 0};
    float advance = 0;

    Vector3 TopLeftVert() const { return Vector3{0, size.y, 0} + offset; }
    Vector3 TopRightVert() const { return Vector3{size.x, size.y, 0} + offset; }
    Vector3 BottomRightVert() const { return Vector3{size.x, 0, 0} + offset; }
    Vector3 BottomLeftVert() const { return offset; }

    // The bottom-left UV of the cell shown at that time; cells run along a row from u = 0
    // and rows count up from the bottom edge of the sheet.
    Vector2 UvOffset(float time);
    Vector2 UvTopLeft(float time);
    Vector2 UvTopRight(float time);
    Vector2 UvBottomRight(float time);
    Vector2 UvBottomLeft(float time) { return UvOffset(time); }
    void FixColumnCount();
};

struct MaterialData {
    std::string name;
    std::shared_ptr<engine::Material> material;
};

// The shared asset at "TextResources/TextData": every named colour, gradient, texture
// fill, font and picture, keyed by asset name (case matters).
class TextData {
public:
    static constexpr const char* AssetPath = "TextResources/TextData";

    std::map<std::string, std::shared_ptr<ColorData>> colors;
    std::map<std::string, std::shared_ptr<GradientData>> gradients;
    std::map<std::string, std::shared_ptr<TextureData>> textures;
    std::map<std::string, std::shared_ptr<FontData>> fonts;
    std::map<std::string, std::shared_ptr<QuadData>> quads;
    bool disableAnimatedText = false; // animated looks see time 0

    // Refills the five dictionaries from their folders under "TextResources/".
    void RebuildDictionaries();
    // Fills them once, for the first label that needs them; later labels share them.
    void EnsureDictionaries() {
        if (!built_)
            RebuildDictionaries();
    }
    // The MaterialData assets in "TextResources/Materials/<path>", by name.
    std::map<std::string, std::shared_ptr<MaterialData>>
    BuildCustomMaterialDictionatry(const std::string& path) const;
    // The plain materials there, by name.
    std::map<std::string, std::shared_ptr<engine::Material>>
    BuildMaterialDictionatry(const std::string& path) const;

    // The one shared asset; a missing or broken file logs an error and gives an empty one.
    static std::shared_ptr<TextData> Shared();

private:
    bool built_ = false;
};

// Loading of single assets by path, cached so that every label shares the same objects.
// A missing or broken file logs a warning and gives null.
namespace TextAssets {
std::shared_ptr<ColorData> LoadColor(const std::string& path);
std::shared_ptr<GradientData> LoadGradient(const std::string& path);
std::shared_ptr<TextureData> LoadTextureData(const std::string& path);
std::shared_ptr<FontData> LoadFontData(const std::string& path);
std::shared_ptr<QuadData> LoadQuad(const std::string& path);
std::shared_ptr<MaterialData> LoadMaterialData(const std::string& path);
std::shared_ptr<engine::Material> LoadMaterial(const std::string& path);
// A PNG image as a CPU texture.
std::shared_ptr<engine::Texture> LoadTexture(const std::string& path);
} // namespace TextAssets

} // namespace Marvolt
