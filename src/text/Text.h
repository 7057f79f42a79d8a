#pragma once
// The game's label: turns a string with inline tags into one mesh of textured quads, one
// per character, drawn by the mesh renderer on its object. A rebuild is whole and
// synchronous (parse, layout, mesh, materials) and happens only when the text, the colour
// or a font setting changes, after a scene load or an atlas rebuild; never per frame. A
// fade recolours the mesh instead (Recolor).
//
// The rich-text helpers (TextInfo, SubMeshData, TextData and its assets) live beside it in
// namespace Marvolt.

#include "engine/Component.h"
#include "engine/Font.h"
#include "engine/Rendering.h"
#include "foundation/Event.h"
#include "text/TextInfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Marvolt {

struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color32&) const = default;
    // Channel by channel the whole part of clamp(c, 0, 1) × 255.
    static Color32 From(Color c);
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

// A group of characters drawn alike: one sub-mesh and one material slot.
class SubMeshData {
public:
    std::vector<int> tris;
    std::shared_ptr<engine::Material> refMat;
    std::shared_ptr<engine::Font> refFont;
    std::shared_ptr<engine::Texture> refTex;  // the picture sheet
    std::shared_ptr<engine::Texture> refMask; // the fill or mask texture
    Vector2 maskTiling;
    engine::FilterMode refFilter = engine::FilterMode::Bilinear;
    bool IsQuad() const { return refTex != nullptr; }
};

class Text : public engine::Component {
public:
    static constexpr const char* DefaultFontPath = "TextResources/Fonts/Default";
    static constexpr const char* DefaultMaterialPath = "TextResources/Materials/Default";
    static constexpr const char* FallbackMaterialPath = "TextResources/Materials/QuellanFont/Default";
    // Size tags ("<s=", "<size=") are kept within this many times the label's size.
    static constexpr float MaxTagSizeFactor = 16;

    // Settings (scene data; these are a new label's values).
    std::string _text; // UTF-8, tags included
    Color32 color;
    bool richText = true;
    std::vector<std::shared_ptr<engine::Font>> fontList;
    int fontIndex = 0;
    std::vector<std::shared_ptr<engine::Material>> materialList;
    int fontMatIndex = 0;
    std::shared_ptr<engine::Font> font;
    std::shared_ptr<engine::Material> textMat;
    float size = 1;
    int quality = 64;
    engine::FilterMode filterMode = engine::FilterMode::Bilinear;
    engine::FontStyle style = engine::FontStyle::Normal;
    Vector3 baseOffset;
    float lineSpacing = 1;
    float characterSpacing = 0;
    float tabSize = 4;
    bool isWparText = true;
    float autoWrap = 12;
    bool breakText = true;
    bool insertHyphens = true;
    int lineCountLimit = 0;
    bool isHorizontalScale = false;
    float horizontalScaleSize = 10;
    bool isVerticalScale = true;
    float verticalScaleSize = 10;
    int anchor = 4;
    Alignment alignment = Alignment::Center;
    DrawOrder drawOrder = DrawOrder::LeftToRight;
    bool ignoreTimeScale = true;
    Event<> onCompleteEvent, onUndrawnEvent;
    Event<const std::string&, const TextInfo&> customEvent;

    // State of the last rebuild.
    std::vector<TextInfo> info;
    std::vector<int> lineBreaks;
    std::u32string drawText;     // the text without tags
    std::u32string hyphenedText; // what is drawn, with the breaks that wrapping inserted
    float factorSize = 1;
    float actualSize = 1;
    int CurrentLineCount = 0;
    DrawOrder parsedDrawOrder = DrawOrder::LeftToRight;
    std::vector<Vector3> endVerts;
    std::vector<Color32> endCol32;
    std::vector<Vector2> endUv, endUv2;
    std::vector<SubMeshData> subMeshes;
    bool rebuildOnEnable = false;

    Text();
    Text(const Text& other);
    ~Text() override;

    // Set does nothing for the same text; otherwise rebuilds now when enabled, else on enabling.
    const std::string& TextValue() const { return _text; }
    void SetTextValue(const std::string& value);
    // Set always rebuilds.
    const std::string& Value() const { return _text; }
    void SetValue(const std::string& value);
    Color32 GetColor32() const { return color; }
    void SetColor32(Color32 value);
    // Sets the colour without a rebuild (a fade's every step): the characters drawn in the
    // label's colour take the new one in the mesh as it is, as a rebuild would colour them.
    // A label with no mesh of its last rebuild (never built, or a rebuild waiting for it to
    // be enabled) is set through SetColor32.
    void Recolor(Color32 value);
    int FontIndex() const { return fontIndex; }
    void SetFontIndex(int value);
    int FontMatIndex() const { return fontMatIndex; }
    void SetFontMatIndex(int value);
    int SortingOrder();
    void SetSortingOrder(int value);
    float AutoWrap() const { return autoWrap; }
    engine::MeshRenderer* MeshRender();
    // Shows or hides the label on screen: the component and its renderer together. A label
    // only disabled keeps drawing its last mesh, and a later rebuild draws it again.
    void SetShown(bool shown);
    // The mesh holder: the renderer's mesh slot.
    engine::MeshRenderer* MeshFilter() { return MeshRender(); }
    engine::Transform* Transform() { return transform(); }
    const std::shared_ptr<TextData>& Data();
    float GetTime();
    const std::shared_ptr<engine::Mesh>& TextMesh() const { return textMesh_; }
    // How many rebuilds this label has run.
    int RebuildCount() const { return rebuildCount_; }

    void Rebuild();
    void ShowAllText(bool unreadingMesh = false);
    void StopReadRoutine() { reading_ = false; }
    // Raises the event names of record i: the one-shot list (then emptied), then the repeating one.
    void DoEvent(int i);

    // Fills the font list from the data's fonts and returns their names (by name order).
    std::vector<std::string> FontsArray();
    // Fills the material list from the folder named after the current font.
    std::vector<std::string> MaterialsArray();
    static std::string SpecialKeyToName(char32_t ch);

    // Rebuild stages.
    std::u32string ParseText(std::u32string text);
    void WrapText();
    void ScaleText();
    void ApplyOffsetDataToTextInfo();
    void PrepareSubmeshes();
    void UpdateMesh();
    void SetMesh();
    void ApplyMaterials();

    // Font style arithmetic; a label whose font is not dynamic always gets normal.
    engine::FontStyle AddStyle(engine::FontStyle style, engine::FontStyle added) const;
    engine::FontStyle SubtractStyle(engine::FontStyle style, engine::FontStyle removed) const;
    // A colour tag's value: a colour asset, a hex code, a colour name, else the base colour.
    std::shared_ptr<ColorData> GetColor(const std::string& value);
    static bool ValidHexcode(const std::string& value);

    // The font and pixel size that character records are drawn with.
    engine::Font* FontOf(const TextInfo& record) const;
    int GetFontSize(const engine::Font* f, const TextInfo& record) const;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void GlyphPass(bool spaceOnError);
    void PositionAdvance(const TextInfo& r, char32_t c, float p, Vector3& pen) const;
    float AdvanceOf(const TextInfo& r, char32_t c, float p) const;
    // The colour a record's corners take from the label's colour, if they take it from it.
    static bool TakesLabelColour(const TextInfo& r, Color32 label, Color32& out);
    bool SubmeshMatches(const SubMeshData& s, const TextInfo& r) const;
    SubMeshData SubmeshFrom(const TextInfo& r) const;
    std::shared_ptr<engine::Material> GlyphMaterial(const SubMeshData& s);
    void Subscribe();
    void Unsubscribe();

    std::shared_ptr<TextData> data_;
    std::shared_ptr<engine::Mesh> textMesh_;
    engine::MeshRenderer* renderer_ = nullptr;
    int atlasHandler_ = 0;
    int sceneHandler_ = 0;
    int rebuildCount_ = 0;
    bool rebuilding_ = false;
    bool rebuildAgain_ = false;
    bool reading_ = false;
};

} // namespace Marvolt
