/*
 * Holds the label's life cycle, setters and rebuild driver; the parsing, layout and mesh stages it
 * calls are defined elsewhere in the class. Setters store a value and call Rebuild, as do the
 * atlas and scene handlers, so all of these changes take one path. Rebuild picks a font and
 * material, then runs the stages in a fixed order, each using what the previous one left in the
 * label. Two flags guard against re-entry, because laying out text can itself raise an atlas
 * rebuild.
 */
#include "text/Text.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "foundation/Utf8.h"
#include "localization/CaseMapping.h"

#include <algorithm>
#include <cmath>

namespace Marvolt {

Color32 Color32::From(Color c) {
    auto b = [](float v) {
        // std::clamp passes NaN through, and converting NaN to an integer is undefined, so it
        // becomes 0 first. Otherwise the fraction is cut off: 0.5 gives 127.5 and so 127, 1.7
        // gives 255 and -0.2 gives 0.
        if (std::isnan(v))
            v = 0;
        return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f);
    };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

Text::Text() : textMesh_(std::make_shared<engine::Mesh>()) {}

// The copy shares fonts, materials and text data but gets its own mesh, so the two labels do not
// draw over each other. Handler ids, the renderer, event listeners and the last rebuild's results
// are not copied: the copy must subscribe and rebuild for itself. A new setting has to be added to
// this list or copies lose it.
Text::Text(const Text& o)
    : Component(o), _text(o._text), color(o.color), richText(o.richText), fontList(o.fontList),
      fontIndex(o.fontIndex), materialList(o.materialList), fontMatIndex(o.fontMatIndex), font(o.font),
      textMat(o.textMat), size(o.size), quality(o.quality), filterMode(o.filterMode), style(o.style),
      baseOffset(o.baseOffset), lineSpacing(o.lineSpacing), characterSpacing(o.characterSpacing),
      tabSize(o.tabSize), isWparText(o.isWparText), autoWrap(o.autoWrap), breakText(o.breakText),
      insertHyphens(o.insertHyphens), lineCountLimit(o.lineCountLimit),
      isHorizontalScale(o.isHorizontalScale), horizontalScaleSize(o.horizontalScaleSize),
      isVerticalScale(o.isVerticalScale), verticalScaleSize(o.verticalScaleSize), anchor(o.anchor),
      alignment(o.alignment), drawOrder(o.drawOrder), ignoreTimeScale(o.ignoreTimeScale),
      rebuildOnEnable(o.rebuildOnEnable), data_(o.data_), textMesh_(std::make_shared<engine::Mesh>()) {}

// The handlers capture a plain this, so they must be gone before the label is. After OnDestroy the
// ids are 0 and this does nothing.
Text::~Text() { Unsubscribe(); }

void Text::Subscribe() {
    // An id of 0 means not subscribed, so calling this twice does not register a second handler.
    if (!atlasHandler_)
        atlasHandler_ = engine::Font::AddTextureRebuiltHandler([this](engine::Font&) { Rebuild(); });
    if (!sceneHandler_)
        sceneHandler_ = engine::SceneManager::AddSceneLoadedHandler([this](engine::Scene&) { Rebuild(); });
}

void Text::Unsubscribe() {
    if (atlasHandler_)
        engine::Font::RemoveTextureRebuiltHandler(atlasHandler_);
    if (sceneHandler_)
        engine::SceneManager::RemoveSceneLoadedHandler(sceneHandler_);
    atlasHandler_ = sceneHandler_ = 0;
}

void Text::Awake() {
    Subscribe();
    if (auto fd = TextAssets::LoadFontData(DefaultFontPath); fd && fd->font) {
        // The default goes to the end and only if absent, so existing indices keep their meaning.
        // In an empty list it lands at index 0, which is also Rebuild's fallback.
        if (std::find(fontList.begin(), fontList.end(), fd->font) == fontList.end())
            fontList.push_back(fd->font);
    } else {
        engine::Log::Error("The default font 'TextResources/Fonts/Default' is missing");
    }
    if (auto md = TextAssets::LoadMaterialData(DefaultMaterialPath); md && md->material) {
        if (std::find(materialList.begin(), materialList.end(), md->material) == materialList.end())
            materialList.push_back(md->material);
    } else {
        engine::Log::Error("The default material 'TextResources/Materials/Default' is missing");
    }
    Rebuild();
}

void Text::OnEnable() {
    if (rebuildOnEnable) {
        // Cleared before the rebuild, so a request made while it runs is kept for the next
        // enabling.
        rebuildOnEnable = false;
        Rebuild();
    }
}

void Text::OnDestroy() {
    Unsubscribe();
    StopReadRoutine();
}

void Text::SetTextValue(const std::string& value) {
    if (value == _text)
        return;
    _text = value;
    // Several changes to a disabled label cost one rebuild, run by OnEnable with the last text.
    if (enabled())
        Rebuild();
    else
        rebuildOnEnable = true;
}

void Text::SetValue(const std::string& value) {
    _text = value;
    Rebuild();
}

void Text::SetColor32(Color32 value) {
    color = value;
    Rebuild();
}

void Text::SetFontIndex(int value) {
    fontIndex = value;
    Rebuild();
}

void Text::SetFontMatIndex(int value) {
    fontMatIndex = value;
    Rebuild();
}

engine::MeshRenderer* Text::MeshRender() {
    // The cached renderer is dropped once its destruction is pending, then found again or added.
    // Even a read such as SortingOrder can therefore add a renderer; the result is null when the
    // label has no game object.
    if (renderer_ && !renderer_->IsDestroyPending())
        return renderer_;
    renderer_ = nullptr;
    if (!gameObject())
        return nullptr;
    renderer_ = gameObject()->GetComponent<engine::MeshRenderer>();
    if (!renderer_)
        renderer_ = gameObject()->AddComponent<engine::MeshRenderer>();
    return renderer_;
}

void Text::SetShown(bool shown) {
    SetEnabled(shown);
    if (auto* r = MeshRender())
        r->SetEnabled(shown);
}

int Text::SortingOrder() {
    auto* r = MeshRender();
    return r ? r->sortingOrder : 0;
}

void Text::SetSortingOrder(int value) {
    if (auto* r = MeshRender())
        r->sortingOrder = value;
}

const std::shared_ptr<TextData>& Text::Data() {
    // Fetched on first use and kept. The dictionaries are prepared here, so callers can read them
    // straight away.
    if (!data_) {
        data_ = TextData::Shared();
        data_->EnsureDictionaries();
    }
    return data_;
}

float Text::GetTime() {
    // A constant 0 holds animated text still.
    if (Data()->disableAnimatedText)
        return 0;
    return ignoreTimeScale ? engine::Time::unscaledTime() : engine::Time::time();
}

void Text::Rebuild() {
    if (rebuilding_) {
        // An atlas rebuild raised while this label lays itself out: run once more after.
        rebuildAgain_ = true;
        return;
    }
    rebuilding_ = true;
    // A pass that raised an atlas rebuild used glyph places that may have moved, so it is
    // repeated. Three passes are the limit, so labels that keep disturbing the atlas cannot loop
    // forever.
    for (int pass = 0; pass < 3; ++pass) {
        rebuildAgain_ = false;
        ++rebuildCount_;
        // An index out of range or an empty entry falls back to the first font, along with the
        // first material: index 5 in a list of 2 gives font 0 and material 0. The stored fontIndex
        // is not changed. With a valid font, textMat stays as it was.
        font =
            fontIndex >= 0 && fontIndex < static_cast<int>(fontList.size()) ? fontList[fontIndex] : nullptr;
        if (!font) {
            if (!fontList.empty())
                font = fontList[0];
            if (!materialList.empty())
                textMat = materialList[0];
        }
        if (!textMat)
            textMat = TextAssets::LoadMaterial(FallbackMaterialPath);
        if (isWparText)
            WrapText();
        else
            ScaleText();
        ApplyOffsetDataToTextInfo();
        PrepareSubmeshes();
        SetMesh();
        ApplyMaterials();
        if (!rebuildAgain_)
            break;
    }
    rebuilding_ = false;
}

void Text::ShowAllText(bool unreadingMesh) {
    // Reading is ended before the mesh is set, so the mesh is made for the whole text. Exactly one
    // of the two events follows.
    reading_ = false;
    SetMesh();
    if (unreadingMesh) {
        onUndrawnEvent();
    } else {
        reading_ = false;
        onCompleteEvent();
    }
}

void Text::DoEvent(int i) {
    for (int list = 0; list < 2; ++list) {
        // Tested for each list, since a handler called for the first may have rebuilt the label
        // with fewer records.
        if (i < 0 || i >= static_cast<int>(info.size()))
            return;
        // A handler may rebuild the label, so raise from a copy of the record.
        TextInfo record = info[static_cast<size_t>(i)];
        auto& names = list == 0 ? info[static_cast<size_t>(i)].ev : info[static_cast<size_t>(i)].ev2;
        names.clear();
        for (const auto& n : list == 0 ? record.ev : record.ev2)
            customEvent(n, record);
    }
}

std::vector<std::string> Text::FontsArray() {
    // The list is replaced, not extended, and fontIndex is left alone, so it may now mean another
    // font. Names and fonts are added in pairs, so a position in the result is also a valid font
    // index.
    fontList.clear();
    std::vector<std::string> names;
    for (auto& [name, fd] : Data()->fonts)
        if (fd && fd->font) {
            fontList.push_back(fd->font);
            names.push_back(fd->font->name());
        }
    return names;
}

std::vector<std::string> Text::MaterialsArray() {
    materialList.clear();
    std::vector<std::string> names;
    if (fontList.empty())
        return names;
    // The index is clamped here: 7 with three fonts reads font 2, and -1 reads font 0. With no
    // font the material list is left empty.
    auto* f = fontList[std::clamp(fontIndex, 0, static_cast<int>(fontList.size()) - 1)].get();
    if (!f)
        return names;
    for (auto& [name, md] : Data()->BuildCustomMaterialDictionatry(f->name()))
        if (md && md->material) {
            materialList.push_back(md->material);
            // The name is the dictionary's key rather than the material's own name, and it shares
            // its position with the entry in materialList.
            names.push_back(name);
        }
    return names;
}

std::string Text::SpecialKeyToName(char32_t ch) {
    switch (ch) {
    case 9:
        return "tab";
    case 10:
        return "line break";
    case 32:
        return "space";
    case 33:
        return "exclamation point";
    case 35:
        return "number sign";
    case 37:
        return "percent";
    case 38:
        return "ampersand";
    case 42:
        return "asterix";
    case 44:
        return "comma";
    case 46:
        return "period";
    case 47:
        return "forwardslash";
    case 58:
        return "colon";
    case 59:
        return "semicolon";
    case 63:
        return "question mark";
    case 92:
        return "backslash";
    case 123:
        return "openbrace";
    case 125:
        return "closebrace";
    case 126:
        return "tilde";
    default:
        break;
    }
    // Any other character is its own name in lower case, so 65 ('A') gives "a".
    return Localization::ToLower(Utf8::Encode(std::u32string(1, ch)));
}

} // namespace Marvolt
