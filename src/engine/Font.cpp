/*
 * Turns characters into coverage bitmaps with FreeType, packs them into one growing atlas per font
 * and hands out their metrics and UVs. Loading opens up to four style faces and shares the
 * finished font through a cache. A request clamps the size, skips characters already held or known
 * to be missing, then rasterises, places, copies and maps each new one. A glyph that finds no room
 * makes the atlas double or start over, and the rebuilt notice goes out once the whole request is
 * done. Infos fetched before that notice hold stale UVs and must be fetched again.
 */
#include "engine/Font.h"

#include "engine/FontLookup.h"
#include "engine/Log.h"
#include "engine/Resettable.h"
#include "engine/Resources.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <filesystem>

namespace engine {

// The arrays are indexed by the FontStyle value. FreeType reads a memory face from the caller's
// buffer for as long as the face is open, so the bytes are kept beside the faces. The destructor
// closes the faces before the library, and the byte vectors go only after its body has run.
struct Font::Faces {
    FT_Library library = nullptr;
    FT_Face face[4] = {nullptr, nullptr, nullptr, nullptr};
    std::vector<uint8_t> bytes[4];
    // What a style's face lacks and the drawing adds: a bolder stroke, a slant.
    bool embolden[4] = {false, true, false, true};
    bool slant[4] = {false, false, true, true};
    ~Faces() {
        for (FT_Face f : face)
            if (f)
                FT_Done_Face(f);
        if (library)
            FT_Done_FreeType(library);
    }
    // The style's own face, else the regular one, which is drawn as the style asks.
    FT_Face For(FontStyle style) const {
        FT_Face f = face[static_cast<int>(style)];
        return f ? f : face[0];
    }
    // A style without its own face is drawn from the regular one, so all of its boldness has to be
    // added; with its own face, only what Load found lacking. Slant follows the same rule.
    bool Embolden(FontStyle style) const {
        return face[static_cast<int>(style)] ? embolden[static_cast<int>(style)] : IsBold(style);
    }
    bool Slant(FontStyle style) const {
        return face[static_cast<int>(style)] ? slant[static_cast<int>(style)] : IsItalic(style);
    }
    static bool IsBold(FontStyle style) {
        return style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
    }
    static bool IsItalic(FontStyle style) {
        return style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
    }
};

namespace {

struct Handler {
    int id;
    std::function<void(Font&)> fn;
};
// Never destroyed: labels in a scene torn down at exit unsubscribe after the statics of
// this file would have gone.
std::vector<Handler>& Handlers() {
    static auto* h = new std::vector<Handler>;
    return *h;
}
int& NextHandlerId() {
    static int id = 1;
    return id;
}

// Holds shared ownership, so a loaded font stays alive between uses until the reset registered in
// Load clears the map. One font can sit under two keys, that of its files and that of its asset.
std::map<std::string, std::shared_ptr<Font>>& Cache() {
    static std::map<std::string, std::shared_ptr<Font>> c;
    return c;
}
bool& CacheRegistered() {
    static bool r = false;
    return r;
}

// An absolute path passes through unchecked. An empty result means nothing was found, which Load
// then treats like a file it cannot read.
std::string ResolveFile(const std::string& file) {
    if (file.empty())
        return {};
    if (std::filesystem::path(file).is_absolute())
        return file;
    auto found = Resources::FindFile(file);
    return found ? *found : std::string{};
}

// A file that cannot be opened, is empty or reads short gives an empty vector, so Load has a
// single failure to test for.
std::vector<uint8_t> ReadAll(const std::string& file) {
    std::vector<uint8_t> out;
    if (FILE* f = std::fopen(file.c_str(), "rb")) {
        std::fseek(f, 0, SEEK_END);
        long n = std::ftell(f);
        std::fseek(f, 0, SEEK_SET);
        if (n > 0) {
            out.resize(static_cast<size_t>(n));
            if (std::fread(out.data(), 1, out.size(), f) != out.size())
                out.clear();
        }
        std::fclose(f);
    }
    return out;
}

// Spare pixels to the right of and below each glyph: one of 10 by 12 takes 11 by 13 in the atlas,
// so neighbours never touch.
constexpr int Padding = 1;

} // namespace

// Defined here, like the destructor, because Faces is complete only in this file and unique_ptr
// needs the full type to delete it.
Font::Font() : faces_(std::make_unique<Faces>()) {}
Font::~Font() = default;

namespace {
// The regular file "a.ttf" with family "F" gives "a.ttf||||F". The font's name is not part of the
// key, so the same files asked for under another name return the first font with its first name.
std::string CacheKey(const FontFiles& files) {
    return files.regular + "|" + files.bold + "|" + files.italic + "|" + files.boldItalic + "|" +
           files.family;
}
} // namespace

std::shared_ptr<Font> Font::Load(const std::string& name, const FontFiles& files) {
    return Load(name, files, CacheKey(files));
}

// A font enters the cache only when it is complete. Each failing path returns null before that,
// and the local shared_ptr frees whatever was opened.
std::shared_ptr<Font> Font::Load(const std::string& name, const FontFiles& files, const std::string& key) {
    auto it = Cache().find(key);
    if (it != Cache().end())
        return it->second;

    // make_shared cannot reach the private constructor.
    std::shared_ptr<Font> font(new Font());
    font->name_ = name;
    if (FT_Init_FreeType(&font->faces_->library) != 0) {
        Log::Error("The font service could not start FreeType");
        return nullptr;
    }
    const std::string* paths[4] = {&files.regular, &files.bold, &files.italic, &files.boldItalic};
    Faces& faces = *font->faces_;
    std::string regularFile;
    int regularIndex = 0;
    // The regular face must come first: later styles are compared with it and fall back to it. Its
    // failure ends the load, while a failure of another style only leaves that slot null.
    for (int s = 0; s < 4; ++s) {
        const auto style = static_cast<FontStyle>(s);
        std::string file;
        int index = 0;
        std::string described = *paths[s];
        if (!paths[s]->empty()) {
            file = ResolveFile(*paths[s]);
            // A file given for a style is taken to show that style already, so a bold file is not
            // thickened again.
            faces.embolden[s] = faces.slant[s] = false;
        } else if (!files.family.empty()) {
            auto installed = FindInstalledFace(files.family, Faces::IsBold(style), Faces::IsItalic(style));
            if (!installed) {
                if (s == 0) {
                    Log::Error("Font '" + name + "': the family '" + files.family + "' is not installed");
                    return nullptr;
                }
                continue;
            }
            if (s > 0 && installed->file == regularFile && installed->index == regularIndex)
                continue; // the regular face, drawn as the style asks
            file = installed->file;
            index = installed->index;
            described = file;
        } else {
            continue;
        }
        auto& bytes = faces.bytes[s];
        if (!file.empty())
            bytes = ReadAll(file);
        // An unresolved path left the bytes empty, so a missing file, an unreadable one and one
        // that FreeType rejects all end here.
        if (bytes.empty() ||
            FT_New_Memory_Face(faces.library, bytes.data(), static_cast<FT_Long>(bytes.size()), index,
                               &faces.face[s]) != 0) {
            faces.face[s] = nullptr;
            if (s == 0) {
                Log::Error("Font '" + name + "': the face file '" + described + "' cannot be read");
                return nullptr;
            }
            Log::Warning("Font '" + name + "': the face file '" + described +
                         "' cannot be read; using the regular face");
            continue;
        }
        if (s == 0) {
            regularFile = file;
            regularIndex = index;
        } else if (paths[s]->empty()) {
            // An installed face stands for the style: draw what it lacks of it.
            const FT_Long own = faces.face[s]->style_flags;
            // For BoldAndItalic, an installed face flagged bold but not italic gets embolden false
            // and slant true: its own stroke is kept and only the slant is added.
            faces.embolden[s] = Faces::IsBold(style) && !(own & FT_STYLE_FLAG_BOLD);
            faces.slant[s] = Faces::IsItalic(style) && !(own & FT_STYLE_FLAG_ITALIC);
        }
    }
    if (!faces.face[0]) {
        Log::Error("Font '" + name + "' has no regular face");
        return nullptr;
    }
    font->texture_ = std::make_shared<Texture>("Font Texture " + name, font->atlasSize_, font->atlasSize_);
    font->material_ = std::make_shared<Material>();
    font->material_->name = "Font Material " + name;
    font->material_->shader = "GUI/Text Shader";
    font->material_->mainTexture = font->texture_;

    Cache()[key] = font;
    if (!CacheRegistered()) {
        CacheRegistered() = true;
        // The flag allows one registration between resets, however many fonts are loaded. The
        // reset lowers it, so the first Load afterwards registers again.
        Resettable::Register([] {
            Cache().clear();
            CacheRegistered() = false;
        });
    }
    return font;
}

std::shared_ptr<Font> Font::LoadAsset(const std::string& path) {
    // A label made later asks again for the same asset: its file is read once.
    const std::string key = "asset:" + path;
    if (auto it = Cache().find(key); it != Cache().end())
        return it->second;
    auto json = Resources::LoadJson(path);
    if (!json || !json->is_object()) {
        Log::Warning("Font asset '" + path + "' is missing or broken");
        return nullptr;
    }
    // Without a "name" field, "fonts/ui.json" is called "ui.json".
    auto font = FromDescription(*json, std::filesystem::path(path).filename().string());
    // Only a success is stored, so an asset that failed is read again the next time it is asked
    // for.
    if (font)
        Cache()[key] = font;
    return font;
}

// A field that is absent or of another type counts as not given instead of failing the load: texts
// become empty, dynamic becomes true and fontSize 0.
std::shared_ptr<Font> Font::FromDescription(const nlohmann::json& json, const std::string& fallbackName) {
    auto str = [&](const char* k) {
        return json.contains(k) && json[k].is_string() ? json[k].get<std::string>() : std::string();
    };
    FontFiles files{str("regular"), str("bold"), str("italic"), str("boldItalic"), str("family")};
    std::string name = str("name");
    if (name.empty())
        name = fallbackName;
    bool dyn = json.contains("dynamic") && json["dynamic"].is_boolean() ? json["dynamic"].get<bool>() : true;
    int fixedSize =
        json.contains("fontSize") && json["fontSize"].is_number() ? json["fontSize"].get<int>() : 0;
    std::string key = CacheKey(files);
    // Sharing the entry would freeze the dynamic font of the same files for its other users. The
    // size goes in before clamping, so 300 and 400 make two entries that both draw at 256.
    if (!dyn) // a fixed font is its own cache entry
        key += "#" + std::to_string(fixedSize);
    auto font = Load(name, files, key);
    if (font && !dyn) {
        font->dynamic_ = false;
        font->fontSize_ = std::clamp(fixedSize, MinPixelSize, MaxPixelSize);
    }
    return font;
}

// For a dynamic font, 0 or less means 16 and the rest is held to the allowed range: 2 becomes 4
// and 300 becomes 256, with one warning per font for each such size. Requests and lookups both
// pass through here, so the same argument always leads to the same glyph key.
int Font::ClampSize(int size) {
    if (!dynamic_)
        return fontSize_;
    if (size <= 0)
        size = 16;
    int clamped = std::clamp(size, MinPixelSize, MaxPixelSize);
    if (clamped != size && std::find(warnedSizes_.begin(), warnedSizes_.end(), size) == warnedSizes_.end()) {
        warnedSizes_.push_back(size);
        Log::Warning("Font '" + name_ + "': pixel size " + std::to_string(size) + " is out of range, using " +
                     std::to_string(clamped));
    }
    return clamped;
}

bool Font::RequestCharactersInTexture(std::u32string_view characters, int size, FontStyle style) {
    size = ClampSize(size);
    if (!dynamic_)
        style = FontStyle::Normal;
    bool ok = true, rebuilt = false, added = false;
    for (char32_t ch : characters) {
        Key key{ch, size, static_cast<int>(style)};
        if (glyphs_.count(key))
            continue;
        // Misses are remembered, so a character the face lacks does not go through FreeType again
        // on each request. It makes the result false but does not keep the remaining characters
        // from being added.
        if (missing_.count(key)) {
            ok = false;
            continue;
        }
        if (AddGlyph(ch, size, style, rebuilt))
            added = true;
        else
            ok = false;
    }
    if (added || rebuilt)
        texture_->MarkChanged();
    // Raised after the loop because handlers may request characters from this same font, which
    // changes the glyph map and can rebuild the atlas once more.
    if (rebuilt)
        RaiseTextureRebuilt(*this);
    return ok;
}

// Never rasterises: a character has to be requested first at the same size and style. On false,
// info is left untouched.
bool Font::GetCharacterInfo(char32_t ch, CharacterInfo& info, int size, FontStyle style) {
    size = ClampSize(size);
    if (!dynamic_)
        style = FontStyle::Normal;
    auto it = glyphs_.find(Key{ch, size, static_cast<int>(style)});
    if (it == glyphs_.end())
        return false;
    info = it->second.info;
    return true;
}

// Rasterises one character and stores it, or records it as missing and returns false. It sets
// rebuilt when the atlas changed but never clears it, so one flag serves a whole request, and it
// can be set even when the result is false.
bool Font::AddGlyph(char32_t ch, int size, FontStyle style, bool& rebuilt) {
    Key key{ch, size, static_cast<int>(style)};
    FT_Face face = faces_->For(style);
    // Index 0 is FreeType's answer for a character the face lacks. Control characters are given it
    // outright, so a newline counts as missing.
    FT_UInt index = ch < 0x20 ? 0 : FT_Get_Char_Index(face, ch);
    if (index == 0 || FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size)) != 0 ||
        FT_Load_Glyph(face, index, FT_LOAD_TARGET_NORMAL) != 0) {
        missing_[key] = true;
        return false;
    }
    FT_GlyphSlot slot = face->glyph;
    // Slanting and emboldening work on the loaded outline, so they have to come before
    // FT_Render_Glyph turns it into a bitmap. Emboldening can also widen the advance that is read
    // below.
    if (faces_->Slant(style))
        FT_GlyphSlot_Oblique(slot);
    if (faces_->Embolden(style))
        FT_GlyphSlot_Embolden(slot);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) {
        missing_[key] = true;
        return false;
    }
    Glyph g;
    g.info.index = ch;
    g.info.size = size;
    g.info.style = style;
    g.width = static_cast<int>(slot->bitmap.width);
    g.height = static_cast<int>(slot->bitmap.rows);
    g.info.minX = slot->bitmap_left;
    g.info.maxX = slot->bitmap_left + g.width;
    g.info.maxY = slot->bitmap_top;
    // bitmap_top is the height of the top row above the baseline. With a top of 9 and 12 rows,
    // minY is -3: the glyph reaches three pixels below the baseline.
    g.info.minY = slot->bitmap_top - g.height;
    // The advance comes in 64ths of a pixel, and adding 32 rounds it to the nearest whole one: 610
    // is about 9.5 pixels, and 642 >> 6 gives 10.
    g.info.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    // The slot is overwritten by the next glyph loaded, and Repack needs the coverage to draw this
    // one again, so the glyph keeps its own copy.
    g.coverage.resize(static_cast<size_t>(g.width) * g.height);
    for (int row = 0; row < g.height; ++row) {
        // Rows in the slot lie pitch bytes apart, which may be more than the width, so they are
        // copied one by one into a tight array.
        const uint8_t* src = slot->bitmap.buffer + row * slot->bitmap.pitch;
        std::copy(src, src + g.width, g.coverage.begin() + static_cast<ptrdiff_t>(row) * g.width);
    }
    // Each refusal changes something before the next try. The atlas goes from 256 to 512, 1024 and
    // 2048, is then emptied once, and a glyph that does not fit even the empty atlas is given up.
    // This is what ends the loop.
    while (!Place(g)) {
        rebuilt = true;
        if (atlasSize_ < MaxAtlasSize) {
            Repack(atlasSize_ * 2);
        } else if (!glyphs_.empty()) {
            // Full at the largest size: start over; labels ask again for what they show.
            glyphs_.clear();
            Repack(atlasSize_);
        } else {
            Log::Warning("Font '" + name_ + "': a glyph of pixel size " + std::to_string(size) +
                         " does not fit the atlas");
            missing_[key] = true;
            return false;
        }
    }
    // Position and atlas size are settled only after the loop, and both the pixels and the UVs
    // depend on them.
    Blit(g);
    SetUvs(g);
    glyphs_.emplace(key, std::move(g));
    return true;
}

// Fills a shelf from left to right and opens the next one below its tallest cell. In an atlas of
// 256 with shelfX_ at 250, a glyph 10 wide needs 11 pixels; 261 is too far, so it starts a new
// shelf at x 0.
bool Font::Place(Glyph& g) {
    int w = g.width + Padding, h = g.height + Padding;
    if (w > atlasSize_ || h > atlasSize_)
        return false;
    if (shelfX_ + w > atlasSize_) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfY_ + h > atlasSize_)
        return false;
    g.x = shelfX_;
    g.y = shelfY_;
    shelfX_ += w;
    shelfHeight_ = std::max(shelfHeight_, h);
    return true;
}

void Font::Blit(const Glyph& g) {
    auto& px = texture_->pixels();
    for (int row = 0; row < g.height; ++row)
        for (int col = 0; col < g.width; ++col) {
            // Four bytes per pixel in rows of atlasSize_, so the texture must already have that
            // size. A cell at x 3, y 2 in an atlas of 256 starts at byte (2 * 256 + 3) * 4 = 2060.
            size_t o = (static_cast<size_t>(g.y + row) * atlasSize_ + g.x + col) * 4;
            px[o] = px[o + 1] = px[o + 2] = 255;
            px[o + 3] = g.coverage[static_cast<size_t>(row) * g.width + col];
        }
}

// Cells count rows from the top while v grows upwards, so v is flipped. A glyph 12 high at y 64 in
// an atlas of 256 gets vTop 0.75 and vBottom 0.703125. Dividing by the atlas size makes every UV
// stale when the atlas grows.
void Font::SetUvs(Glyph& g) {
    float s = static_cast<float>(atlasSize_);
    float u0 = g.x / s, u1 = (g.x + g.width) / s;
    float vTop = 1.0f - g.y / s, vBottom = 1.0f - (g.y + g.height) / s;
    g.info.uvTopLeft = {u0, vTop};
    g.info.uvTopRight = {u1, vTop};
    g.info.uvBottomRight = {u1, vBottom};
    g.info.uvBottomLeft = {u0, vBottom};
}

void Font::Repack(int atlasSize) {
    atlasSize_ = atlasSize;
    texture_->Resize(atlasSize, atlasSize);
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    std::vector<Glyph*> order;
    for (auto& [k, g] : glyphs_)
        order.push_back(&g);
    // Tallest first, so glyphs on one shelf are of similar height and little room is lost beneath
    // the shorter ones.
    std::stable_sort(order.begin(), order.end(),
                     [](const Glyph* a, const Glyph* b) { return a->height > b->height; });
    std::vector<Key> lost;
    for (Glyph* g : order) {
        if (Place(*g)) {
            Blit(*g);
            SetUvs(*g);
        } else {
            lost.push_back({g->info.index, g->info.size, static_cast<int>(g->info.style)});
        }
    }
    // A glyph that found no place is dropped but not marked as missing, so the next request for it
    // rasterises it again.
    for (auto& k : lost)
        glyphs_.erase(k);
}

// The list serves all fonts, and the handler learns from its argument which one was rebuilt. Ids
// count up and are not reused, so removing one twice cannot hit a later handler.
int Font::AddTextureRebuiltHandler(std::function<void(Font&)> handler) {
    int id = NextHandlerId()++;
    Handlers().push_back({id, std::move(handler)});
    return id;
}

void Font::RemoveTextureRebuiltHandler(int id) {
    std::erase_if(Handlers(), [id](const Handler& h) { return h.id == id; });
}

size_t Font::TextureRebuiltHandlerCount() { return Handlers().size(); }

void Font::RaiseTextureRebuilt(Font& font) {
    // A label rebuilt by the notice may fill an atlas again; keep such chains short.
    static int depth = 0;
    // Up to four notices may be nested, counted over all fonts; a fifth is dropped without
    // reaching any handler. The guard lowers the count even when a handler throws.
    if (depth >= 4)
        return;
    struct Depth {
        Depth() { ++depth; }
        ~Depth() { --depth; }
    } guard;
    // Handlers may add or remove handlers while they run, so a copy is walked. One removed
    // meanwhile is skipped, and one added waits for the next notice.
    std::vector<Handler> snapshot = Handlers();
    for (auto& h : snapshot) {
        bool live =
            std::any_of(Handlers().begin(), Handlers().end(), [&](const Handler& x) { return x.id == h.id; });
        if (live)
            h.fn(font);
    }
}

} // namespace engine
