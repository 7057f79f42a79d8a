// Mesh build: characters grouped into sub-meshes by what they are drawn with, four
// vertices per character, and one material per sub-mesh.
//
// Materials are shared, not made per rebuild: a picture material is cached by everything
// that makes it different (base material, sheet or atlas, mask, tiling, filter), and a glyph
// material by its list material and font. A filter that differs from a texture's own is
// applied to a cached filtered copy, never to the texture that other labels also use.

#include "engine/Resettable.h"
#include "text/Text.h"

#include <cmath>
#include <map>
#include <tuple>

namespace Marvolt {

using engine::Material;
using engine::Texture;

namespace {

// A texture's pixels under another filter. Holding source keeps it alive, so the raw address in
// FilterKey cannot come to mean a different texture while the entry exists; sourceVersion records
// which state of the source was last copied.
struct FilteredCopy {
    std::shared_ptr<Texture> source;
    std::shared_ptr<Texture> copy;
    uint64_t sourceVersion = 0;
};
using FilterKey = std::tuple<const Texture*, int>;

// Base, main and mask are owned here for the same reason as in FilteredCopy: PictureKey compares
// bare addresses, which stay unique as long as the entry holds what they point to.
struct PictureMaterial {
    std::shared_ptr<Material> base;
    std::shared_ptr<Texture> main, mask;
    std::shared_ptr<Material> material;
};
using PictureKey = std::tuple<const Material*, const Texture*, const Texture*, float, float, int>;

struct GlyphMaterialEntry {
    std::shared_ptr<Material> base;
    std::shared_ptr<Texture> atlas;
    std::shared_ptr<Material> material;
};
using GlyphKey = std::tuple<const Material*, const Texture*>;

struct Caches {
    std::map<FilterKey, FilteredCopy> filtered;
    std::map<PictureKey, PictureMaterial> pictures;
    std::map<GlyphKey, GlyphMaterialEntry> glyphs;
};

// Builds the caches on first use. The reset callback also nulls the pointer, so the next call
// starts a fresh set instead of reading freed memory; a reference taken from here must not be kept
// across a reset.
Caches& TheCaches() {
    static Caches* caches = nullptr;
    if (!caches) {
        caches = new Caches();
        engine::Resettable::Register([] {
            delete caches;
            caches = nullptr;
        });
    }
    return *caches;
}

// A null texture, or one that already has the wanted filter, comes back as it is, so copies exist
// just for filters that differ.
std::shared_ptr<Texture> WithFilter(const std::shared_ptr<Texture>& tex, engine::FilterMode filter) {
    if (!tex || tex->filterMode == filter)
        return tex;
    auto& entry = TheCaches().filtered[FilterKey{tex.get(), static_cast<int>(filter)}];
    if (!entry.copy) {
        entry.source = tex;
        entry.copy = std::make_shared<Texture>(tex->name() + " (filtered)", tex->width(), tex->height());
        entry.copy->filterMode = filter;
    }
    // The copy follows its source: when the version has moved on, say from 3 to 4, size and pixels
    // are taken over again. Resizing comes first so that the copy's dimensions agree with the
    // pixels assigned next.
    if (entry.sourceVersion != tex->version()) {
        if (entry.copy->width() != tex->width() || entry.copy->height() != tex->height())
            entry.copy->Resize(tex->width(), tex->height());
        entry.copy->pixels() = tex->pixels();
        entry.copy->MarkChanged();
        entry.sourceVersion = tex->version();
    }
    return entry.copy;
}

Color32 Lerp32(Color c) { return Color32::From(c); }

// 2.25 gives 0.25 and -0.25 gives 0.75. A tiny negative value such as -1e-9 rounds to exactly 1 in
// the subtraction, so it is turned into 0 to keep the result below 1.
float Wrap01(float v) {
    float w = v - std::floor(v);
    return w >= 1 ? 0 : w;
}

} // namespace

// Tells whether a character can join an existing sub-mesh. The fallbacks to the label's material
// and font must stay the same as in SubmeshFrom, or characters of one style would stop finding the
// sub-mesh made for them.
bool Text::SubmeshMatches(const SubMeshData& s, const TextInfo& r) const {
    auto mat = r.materialData && r.materialData->material ? r.materialData->material : textMat;
    if (s.refMat != mat)
        return false;
    // A texture style needs its own texture as the mask, and a plain glyph needs no mask. A
    // picture without a texture style passes here, because its mask is judged together with its
    // sheet below.
    if (r.textureData) {
        if (s.refMask != r.textureData->texture)
            return false;
    } else if (!r.quadData && s.refMask) {
        return false;
    }
    auto f = r.fontData && r.fontData->font ? r.fontData->font : font;
    if (s.refFont != f)
        return false;
    // SubmeshFrom stores a picture that is not a silhouette with its sheet as both refTex and
    // refMask, so comparing the two keeps it apart from a silhouette cut from the same sheet.
    if (r.quadData)
        return s.refTex == r.quadData->texture && ((s.refTex == s.refMask) == !r.quadData->silhouette);
    return s.refTex == nullptr;
}

SubMeshData Text::SubmeshFrom(const TextInfo& r) const {
    SubMeshData s;
    s.refMat = r.materialData && r.materialData->material ? r.materialData->material : textMat;
    s.refFont = r.fontData && r.fontData->font ? r.fontData->font : font;
    s.refFilter = r.quadData ? r.quadData->filterMode : r.fontData ? r.fontData->filterMode : filterMode;
    s.refMask = r.textureData ? r.textureData->texture : nullptr;
    // Replaces the mask set just above, so for such a picture the sheet wins over a texture style.
    if (r.quadData && !r.quadData->silhouette)
        s.refMask = r.quadData->texture;
    s.maskTiling = r.textureData ? r.textureData->tiling : Vector2{1, 1};
    s.refTex = r.quadData ? r.quadData->texture : nullptr;
    return s;
}

// Gives each drawn character to the first sub-mesh that matches, or to a new one. Sub-mesh 0 is
// the label's plain style and stays even if no character uses it. info must hold a record for
// every character of hyphenedText.
void Text::PrepareSubmeshes() {
    subMeshes.clear();
    SubMeshData first;
    first.refMat = textMat;
    first.refFont = font;
    first.refFilter = filterMode;
    first.maskTiling = {0, 0};
    subMeshes.push_back(std::move(first));
    for (size_t i = 0; i < hyphenedText.size(); ++i) {
        const TextInfo& r = info[i];
        // Looked up afresh for each character, because a push_back on subMeshes can move its
        // elements and leave an older pointer dangling.
        SubMeshData* target = nullptr;
        for (auto& s : subMeshes)
            if (SubmeshMatches(s, r)) {
                target = &s;
                break;
            }
        if (!target) {
            subMeshes.push_back(SubmeshFrom(r));
            target = &subMeshes.back();
        }
        // Character 2 owns vertices 8 to 11 and adds triangles 8, 9, 10 and 8, 10, 11. This relies
        // on UpdateMesh writing the corners as top left, top right, bottom right, bottom left.
        int v = static_cast<int>(4 * i);
        target->tris.insert(target->tris.end(), {v, v + 1, v + 2, v, v + 2, v + 3});
    }
}

void Text::UpdateMesh() {
    size_t n = hyphenedText.size();
    // All four arrays are reset to zero at four entries per character, so uv2 stays zero wherever
    // no branch below writes it.
    endVerts.assign(4 * n, Vector3{});
    endCol32.assign(4 * n, Color32{});
    endUv.assign(4 * n, Vector2{});
    endUv2.assign(4 * n, Vector2{});
    float t = GetTime();
    for (size_t i = 0; i < n; ++i) {
        TextInfo& r = info[i];
        float s = r.size;
        float p = static_cast<float>(r.ch.size > 0 ? r.ch.size : GetFontSize(FontOf(r), r));
        Vector3* v = &endVerts[4 * i];
        Vector2* uv = &endUv[4 * i];
        Vector2* uv2 = &endUv2[4 * i];
        Color32* col = &endCol32[4 * i];
        if (!r.quadData) {
            v[0] = r.TopLeft(p);
            v[1] = r.TopRight(p);
            v[2] = r.BottomRight(p);
            v[3] = r.BottomLeft(p);
            uv[0] = r.ch.uvTopLeft;
            uv[1] = r.ch.uvTopRight;
            uv[2] = r.ch.uvBottomRight;
            uv[3] = r.ch.uvBottomLeft;
        } else {
            QuadData& q = *r.quadData;
            v[0] = r.pos + q.TopLeftVert() * s;
            v[1] = r.pos + q.TopRightVert() * s;
            v[2] = r.pos + q.BottomRightVert() * s;
            v[3] = r.pos + q.BottomLeftVert() * s;
            uv[0] = q.UvTopLeft(t);
            uv[1] = q.UvTopRight(t);
            uv[2] = q.UvBottomRight(t);
            uv[3] = q.UvOffset(t);
        }
        // The last character is left out when its top right corner lies exactly at the origin; its
        // uv2 then stays zero.
        if (r.textureData && !(i == n - 1 && v[1] == Vector3{0, 0, 0})) {
            const TextureData& td = *r.textureData;
            Vector2 scroll{t * td.scrollSpeed.x, t * td.scrollSpeed.y};
            // Dividing by the character's size makes the pattern grow with the text: at size 2 a
            // corner at x = 3 samples 1.5. Size 0 uses a factor of 1 to avoid dividing by zero.
            float e = td.scaleWithText && s != 0 ? 1 / s : 1;
            for (int k = 0; k < 4; ++k) {
                Vector2 corner = v[k].xy();
                if (td.relativeToLetter)
                    corner = corner - r.pos.xy();
                uv2[k] = corner * e + scroll - td.offset;
            }
        }
        Color32 own;
        bool takesLabelColour = TakesLabelColour(r, color, own);
        // The mask of such a picture is its own sheet, so both coordinate sets must be equal; this
        // overwrites what a texture style wrote above. The text colouring below is skipped.
        if (r.quadData && !r.quadData->silhouette) {
            for (int k = 0; k < 4; ++k)
                uv2[k] = uv[k];
            for (int k = 0; k < 4; ++k)
                col[k] = own;
            continue;
        }
        // Gradient comes before texture, texture before flat colour, and the label's colour is
        // used when none of them is set.
        if (r.gradientData) {
            const GradientData& g = *r.gradientData;
            float safe = s != 0 ? s : 1;
            // With time 2, scroll speed 0.5, coordinate 6, spread 1 and size 4 the position is 1 +
            // 1.5 = 2.5, which wraps to 0.5 on the gradient.
            auto at = [&](float coordinate) {
                return Lerp32(
                    g.gradient.Evaluate(Wrap01(t * g.scrollSpeed + coordinate * g.gradientSpread / safe)));
            };
            if (g.direction == GradientDirection::Horizontal) {
                if (g.smoothGradient)
                    for (int k = 0; k < 4; ++k)
                        col[k] = at(v[k].x);
                else
                    col[0] = col[1] = col[2] = col[3] = at(v[0].x);
            } else {
                if (g.smoothGradient) {
                    col[0] = col[1] = at(r.pos.y + s);
                    col[2] = col[3] = at(r.pos.y);
                } else {
                    col[0] = col[1] = col[2] = col[3] = at(r.pos.y);
                }
            }
        } else if (r.textureData) {
            col[0] = col[1] = col[2] = col[3] = Color32{255, 255, 255, 255};
        } else if (r.colorData) {
            col[0] = col[1] = col[2] = col[3] = Color32::From(r.colorData->color);
        } else if (takesLabelColour) {
            col[0] = col[1] = col[2] = col[3] = own;
        }
    }
}

// The one rule for who follows the label's colour, shared by UpdateMesh and Recolor so that a
// recoloured mesh equals a rebuilt one. When it returns false, out is left untouched.
bool Text::TakesLabelColour(const TextInfo& r, Color32 label, Color32& out) {
    if (r.quadData && !r.quadData->silhouette) {
        // A picture: tinted when it is coloured, else only faded.
        out = r.quadData->isColored ? label : Color32{255, 255, 255, label.a};
        return true;
    }
    if (r.gradientData || r.textureData || r.colorData)
        return false;
    out = label;
    return true;
}

// Changes the label's colour in the existing mesh, without a new layout. textMesh_ must be set, as
// it is dereferenced before the checks.
void Text::Recolor(Color32 value) {
    const size_t n = hyphenedText.size();
    engine::Mesh& mesh = *textMesh_;
    // Writing in place is valid when info, endCol32 and the mesh still describe the same
    // characters, four colours for each. In other states, such as before the first rebuild or with
    // empty text, SetColor32 takes over.
    bool meshOfLastRebuild = rebuildCount_ > 0 && !rebuildOnEnable && !rebuilding_ && !_text.empty() &&
                             info.size() >= n && endCol32.size() == 4 * n && mesh.colors.size() == 4 * n;
    if (!meshOfLastRebuild) {
        SetColor32(value);
        return;
    }
    color = value;
    for (size_t i = 0; i < n; ++i) {
        Color32 c;
        if (!TakesLabelColour(info[i], color, c))
            continue;
        // Both arrays get the colour, so endCol32 stays a true copy of what the mesh shows.
        engine::Color corner = c.ToColor();
        for (size_t k = 4 * i; k < 4 * i + 4; ++k) {
            endCol32[k] = c;
            mesh.colors[k] = corner;
        }
    }
}

// Uses the sub-meshes left by PrepareSubmeshes, whose indices point into the arrays UpdateMesh
// fills; hyphenedText must not change between the two. Empty text leaves the mesh cleared.
void Text::SetMesh() {
    engine::Mesh& mesh = *textMesh_;
    mesh.Clear();
    if (!_text.empty()) {
        UpdateMesh();
        mesh.vertices = endVerts;
        mesh.uv = endUv;
        mesh.uv2 = endUv2;
        mesh.colors.resize(endCol32.size());
        for (size_t i = 0; i < endCol32.size(); ++i)
            mesh.colors[i] = endCol32[i].ToColor();
        mesh.subMeshes.resize(subMeshes.size());
        for (size_t k = 0; k < subMeshes.size(); ++k)
            mesh.subMeshes[k].triangles = subMeshes[k].tris;
    }
    if (auto* r = MeshFilter())
        r->mesh = textMesh_;
}

// fontMatIndex must already be a valid index into materialList; ApplyMaterials sees to that before
// calling. An empty list entry gives a null slot.
std::shared_ptr<Material> Text::GlyphMaterial(const SubMeshData& s) {
    const auto& base = materialList[static_cast<size_t>(fontMatIndex)];
    if (!base)
        return nullptr;
    std::shared_ptr<Texture> atlas = s.refFont ? s.refFont->texture() : nullptr;
    // Without an atlas, or when the base already draws this one, the base itself is used and
    // nothing is cached.
    if (!atlas || base->mainTexture == atlas)
        return base;
    auto& entry = TheCaches().glyphs[GlyphKey{base.get(), atlas.get()}];
    if (!entry.material) {
        entry.base = base;
        entry.atlas = atlas;
        entry.material = std::make_shared<Material>(*base);
        entry.material->mainTexture = atlas;
        entry.material->textures["_MainTex"] = atlas;
    }
    return entry.material;
}

// Slot k belongs to sub-mesh k, so the order of subMeshes must match the one SetMesh wrote.
void Text::ApplyMaterials() {
    std::vector<std::shared_ptr<Material>> slots(subMeshes.size());
    for (size_t k = 0; k < subMeshes.size(); ++k) {
        const SubMeshData& s = subMeshes[k];
        if (s.IsQuad()) {
            // The picture material, shared by every label that draws this sheet alike.
            std::shared_ptr<Texture> main = s.refTex;
            auto key = PictureKey{s.refMat.get(), main.get(),     s.refMask.get(),
                                  s.maskTiling.x, s.maskTiling.y, static_cast<int>(s.refFilter)};
            auto& entry = TheCaches().pictures[key];
            if (!entry.material) {
                entry.base = s.refMat;
                entry.main = main;
                entry.mask = s.refMask;
                entry.material =
                    s.refMat ? std::make_shared<Material>(*s.refMat) : std::make_shared<Material>();
                entry.material->name =
                    (s.refMat ? s.refMat->name : std::string("Text")) + " (" + main->name() + ")";
                entry.material->textures["_MainTex"] = main;
                entry.material->textures["_MaskTex"] = s.refMask;
                entry.material->floats["_MaskTex_ScaleX"] = s.maskTiling.x;
                entry.material->floats["_MaskTex_ScaleY"] = s.maskTiling.y;
            }
            // Done on each call, not just for a new entry, because WithFilter is what brings a
            // filtered copy up to date after its source changed.
            entry.material->mainTexture = WithFilter(main, s.refFilter);
            slots[k] = entry.material;
            continue;
        }
        // An index out of range falls back to the first material. With an empty list the slot
        // stays null.
        if (fontMatIndex < 0 || fontMatIndex >= static_cast<int>(materialList.size()))
            fontMatIndex = 0;
        if (!materialList.empty())
            slots[k] = GlyphMaterial(s);
    }
    if (auto* r = MeshRender())
        r->materials = std::move(slots);
}

} // namespace Marvolt
