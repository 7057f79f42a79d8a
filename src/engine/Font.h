#pragma once
// The engine's dynamic font service: a TrueType family rasterised on request into one glyph
// atlas per font. Labels ask for the characters they need at a pixel size and style, then
// read each glyph's metrics and atlas UVs. When the atlas has to grow or start over, every
// glyph's UVs change and the atlas-rebuilt notice tells the labels to rebuild.

#include "engine/Math.h"
#include "engine/Rendering.h"
#include "engine/Texture.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace engine {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

// One glyph as the font service hands it out. Bounds and advance are whole pixels of the
// pixel size it was fetched at, relative to the pen on the baseline, y pointing up.
struct CharacterInfo {
    char32_t index = 0;
    int size = 0; // 0: not fetched
    FontStyle style = FontStyle::Normal;
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    int advance = 0;
    Vector2 uvTopLeft, uvTopRight, uvBottomRight, uvBottomLeft;
};

// The faces of one family: files, or an installed family found through fontconfig for the
// styles without a file. A style with no face of its own is drawn from the nearest face,
// slanted and emboldened as the style asks.
struct FontFiles {
    std::string regular, bold, italic, boldItalic;
    std::string family; // an installed family name ("DejaVu Sans"); empty: files only
};

class Font {
public:
    static constexpr int MinPixelSize = 4;
    static constexpr int MaxPixelSize = 256;
    static constexpr int MaxAtlasSize = 2048;

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // A family from its face files (absolute, or asset paths under the assets folder) or its
    // installed faces; null with an error line when there is no regular face. Cached by the
    // files and family.
    static std::shared_ptr<Font> Load(const std::string& name, const FontFiles& files);
    // A font described by a JSON asset {"name", "family", "regular", "bold", "italic",
    // "boldItalic", "dynamic", "fontSize"}; null with a warning when the asset is missing or
    // broken.
    static std::shared_ptr<Font> LoadAsset(const std::string& path);
    static std::shared_ptr<Font> FromDescription(const nlohmann::json& description,
                                                 const std::string& fallbackName);

    const std::string& name() const { return name_; }
    // A dynamic font rasterises at any size and style; a fixed one only at fontSize, normal.
    bool dynamic() const { return dynamic_; }
    int fontSize() const { return fontSize_; }

    // Puts the characters into the atlas at the pixel size and style. False when one of
    // them could not be added (the font lacks it, or the atlas is full).
    bool RequestCharactersInTexture(std::u32string_view characters, int size = 0,
                                    FontStyle style = FontStyle::Normal);
    // The glyph of a character already in the atlas; false when it is not there.
    bool GetCharacterInfo(char32_t ch, CharacterInfo& info, int size = 0,
                          FontStyle style = FontStyle::Normal);

    // The atlas: white, coverage in alpha. The same object for the font's whole life.
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // The font's own material, whose main texture is the atlas.
    const std::shared_ptr<Material>& material() const { return material_; }
    size_t GlyphCount() const { return glyphs_.size(); }

    // Raised after any font's atlas was rebuilt (glyph UVs changed). Returns an id.
    static int AddTextureRebuiltHandler(std::function<void(Font&)> handler);
    static void RemoveTextureRebuiltHandler(int id);
    static size_t TextureRebuiltHandlerCount();

private:
    struct Glyph {
        CharacterInfo info;
        int width = 0, height = 0;
        int x = 0, y = 0; // atlas cell, top row first
        std::vector<uint8_t> coverage;
    };
    using Key = std::tuple<char32_t, int, int>;
    struct Faces;

    Font();
    static std::shared_ptr<Font> Load(const std::string& name, const FontFiles& files,
                                      const std::string& key);
    int ClampSize(int size);
    bool AddGlyph(char32_t ch, int size, FontStyle style, bool& rebuilt);
    bool Place(Glyph& g);
    void Blit(const Glyph& g);
    void SetUvs(Glyph& g);
    void Repack(int atlasSize);
    static void RaiseTextureRebuilt(Font& font);

    std::string name_;
    bool dynamic_ = true;
    int fontSize_ = 0;
    std::unique_ptr<Faces> faces_;
    std::map<Key, Glyph> glyphs_;
    std::map<Key, bool> missing_;
    std::vector<int> warnedSizes_;
    std::shared_ptr<Texture> texture_;
    std::shared_ptr<Material> material_;
    int atlasSize_ = 256;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

} // namespace engine
