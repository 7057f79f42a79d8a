/*
 * Turns JSON files and PNG pictures into shared objects, and samples the gradients and picture
 * cells they describe. The loaders look a path up in a static map kept per type, build the object
 * on a miss and store the result, even a null one, so later requests get the same pointer.
 * RebuildDictionaries lists the resource folders, calls the loaders and files the results under
 * their names. Shared creates the object that holds those dictionaries but leaves them empty until
 * they are asked for.
 */
#include "text/TextData.h"

#include "engine/Log.h"
#include "engine/Resettable.h"
#include "engine/Resources.h"

#include <png.h>

#include <cmath>
#include <filesystem>
#include <functional>

namespace Marvolt {

using engine::Log;
using engine::Resources;
using nlohmann::json;

// Colour and alpha are sampled on their own, since the two lists may hold different times. Both
// searches take the first key at or after the time, so the keys must be stored in ascending order.
// With keys at 0 and 0.5, time 0.25 blends them at (0.25 - 0) / 0.5 = 0.5.
Color Gradient::Evaluate(float time) const {
    auto sampleColor = [&](float t) -> Color {
        if (colorKeys.empty())
            return Color::White();
        if (t <= colorKeys.front().time)
            return colorKeys.front().color;
        for (size_t i = 1; i < colorKeys.size(); ++i)
            if (t <= colorKeys[i].time) {
                const auto& a = colorKeys[i - 1];
                const auto& b = colorKeys[i];
                float span = b.time - a.time;
                return Color::Lerp(a.color, b.color, span > 0 ? (t - a.time) / span : 1);
            }
        return colorKeys.back().color;
    };
    auto sampleAlpha = [&](float t) -> float {
        if (alphaKeys.empty())
            return 1;
        if (t <= alphaKeys.front().time)
            return alphaKeys.front().alpha;
        for (size_t i = 1; i < alphaKeys.size(); ++i)
            if (t <= alphaKeys[i].time) {
                const auto& a = alphaKeys[i - 1];
                const auto& b = alphaKeys[i];
                float span = b.time - a.time;
                return engine::math::Lerp(a.alpha, b.alpha, span > 0 ? (t - a.time) / span : 1);
            }
        return alphaKeys.back().alpha;
    };
    Color c = sampleColor(time);
    // The alpha stored inside a colour key is dropped here; only the alpha keys count.
    c.a = sampleAlpha(time);
    return c;
}

void QuadData::FixColumnCount() {
    if (columns < 1)
        columns = 1;
    if (rows < 1)
        rows = 1;
}

// With 4 columns and 2 rows, cell 5 is column 5 % 4 = 1 and row 5 / 4 = 1, so the result is {0.25,
// 0.5}.
Vector2 QuadData::UvOffset(float time) {
    FixColumnCount();
    int cells = columns * rows;
    int cell;
    if ((columns > 1 || rows > 1) && animDelay > 0 && !frames.empty()) {
        // The floor and the double remainder keep negative times in range: with 3 frames, step -1
        // gives ((-1 % 3) + 3) % 3 = 2, the last frame.
        long step = static_cast<long>(std::floor(time / animDelay));
        long n = static_cast<long>(frames.size());
        cell = frames[static_cast<size_t>(((step % n) + n) % n)];
    } else {
        cell = iconIndex;
    }
    // Frame entries and iconIndex come straight from data and may lie outside the sheet, so they
    // wrap: with 8 cells, 9 becomes 1 and -1 becomes 7.
    cell = ((cell % cells) + cells) % cells;
    return {static_cast<float>(cell % columns) / columns, static_cast<float>(cell / columns) / rows};
}

// Each corner works the cell out again from the time, so the four corners of one picture need the
// same time or they may land in different cells.
Vector2 QuadData::UvTopLeft(float time) { return UvOffset(time) + Vector2{0, 1.0f / rows}; }
Vector2 QuadData::UvTopRight(float time) { return UvOffset(time) + Vector2{1.0f / columns, 1.0f / rows}; }
Vector2 QuadData::UvBottomRight(float time) { return UvOffset(time) + Vector2{1.0f / columns, 0}; }

namespace {

std::string NameOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

Color ReadColor(const json& j) {
    Color c = Color::White();
    if (!j.is_array() || j.size() < 3)
        throw std::runtime_error("a colour is an array of 3 or 4 numbers");
    c.r = j[0].get<float>();
    c.g = j[1].get<float>();
    c.b = j[2].get<float>();
    c.a = j.size() > 3 ? j[3].get<float>() : 1.0f;
    return c;
}
Vector2 ReadVector2(const json& j, const char* key, Vector2 fallback) {
    if (!j.contains(key))
        return fallback;
    const json& v = j[key];
    if (!v.is_array() || v.size() < 2)
        throw std::runtime_error(std::string(key) + " is an array of 2 numbers");
    return {v[0].get<float>(), v[1].get<float>()};
}
Vector3 ReadVector3(const json& j, const char* key, Vector3 fallback) {
    if (!j.contains(key))
        return fallback;
    const json& v = j[key];
    // Two numbers are enough; z is then 0.
    if (!v.is_array() || v.size() < 2)
        throw std::runtime_error(std::string(key) + " is an array of 3 numbers");
    return {v[0].get<float>(), v[1].get<float>(), v.size() > 2 ? v[2].get<float>() : 0.0f};
}
// Trilinear is accepted but becomes Bilinear. Names are case-sensitive, and an unknown one rejects
// the whole asset.
engine::FilterMode ReadFilter(const json& j) {
    std::string f = j.value("filterMode", std::string("Bilinear"));
    if (f == "Point")
        return engine::FilterMode::Point;
    if (f == "Bilinear" || f == "Trilinear")
        return engine::FilterMode::Bilinear;
    throw std::runtime_error("filterMode '" + f + "' is not Point or Bilinear");
}

// One cache per asset class, forgotten between tests.
template <class T> std::map<std::string, std::shared_ptr<T>>& CacheOf() {
    // The statics exist once per T, so one path can be cached both as a Material and as a
    // MaterialData without a clash.
    static std::map<std::string, std::shared_ptr<T>> cache;
    static bool registered = false;
    if (!registered) {
        registered = true;
        engine::Resettable::Register([] {
            cache.clear();
            registered = false;
        });
    }
    return cache;
}

// The entry is written only after make returns. A make that asked for its own path and type would
// therefore recurse without end; the ones here load only other types.
template <class T>
std::shared_ptr<T> Cached(const std::string& path,
                          const std::function<std::shared_ptr<T>(const json&)>& make) {
    auto& cache = CacheOf<T>();
    auto it = cache.find(path);
    if (it != cache.end())
        return it->second;
    std::shared_ptr<T> asset;
    auto j = Resources::LoadJson(path);
    if (j) {
        // One bad field discards the whole asset: the throws of the readers and the JSON library's
        // own type errors both end in the handler below, so no half-filled object reaches the
        // cache.
        try {
            if (!j->is_object())
                throw std::runtime_error("not an object");
            asset = make(*j);
        } catch (const std::exception& e) {
            Log::Warning("Text asset '" + path + "' is broken: " + e.what());
            asset = nullptr;
        }
    }
    cache[path] = asset; // a broken file is not read again
    return asset;
}

std::shared_ptr<engine::Material> MaterialFromJson(const std::string& name, const json& j) {
    auto m = std::make_shared<engine::Material>();
    m->name = j.value("name", name);
    m->shader = j.value("shader", std::string("Marvolt/Text"));
    if (j.contains("color"))
        m->color = ReadColor(j["color"]);
    if (j.contains("mainTexture"))
        m->mainTexture = TextAssets::LoadTexture(j["mainTexture"].get<std::string>());
    return m;
}

} // namespace

namespace TextAssets {

std::shared_ptr<ColorData> LoadColor(const std::string& path) {
    return Cached<ColorData>(path, [&](const json& j) {
        auto d = std::make_shared<ColorData>(j.contains("color") ? ReadColor(j["color"]) : Color::White());
        d->name = NameOf(path);
        return d;
    });
}

std::shared_ptr<GradientData> LoadGradient(const std::string& path) {
    return Cached<GradientData>(path, [&](const json& j) {
        auto d = std::make_shared<GradientData>();
        d->name = NameOf(path);
        if (j.contains("colorKeys")) {
            // The default white keys must go first, or they would mix with the file's. An absent
            // list keeps them, while an empty one leaves no keys and Evaluate falls back to white.
            d->gradient.colorKeys.clear();
            for (const json& k : j["colorKeys"]) {
                if (!k.is_array() || k.size() < 4)
                    throw std::runtime_error("a colour key is [time, r, g, b]");
                d->gradient.colorKeys.push_back(
                    {k[0].get<float>(), Color{k[1].get<float>(), k[2].get<float>(), k[3].get<float>(), 1}});
            }
        }
        if (j.contains("alphaKeys")) {
            d->gradient.alphaKeys.clear();
            for (const json& k : j["alphaKeys"]) {
                if (!k.is_array() || k.size() < 2)
                    throw std::runtime_error("an alpha key is [time, alpha]");
                d->gradient.alphaKeys.push_back({k[0].get<float>(), k[1].get<float>()});
            }
        }
        d->gradientSpread = j.value("gradientSpread", 0.1f);
        d->scrollSpeed = j.value("scrollSpeed", 0.0f);
        std::string dir = j.value("direction", std::string("Horizontal"));
        if (dir != "Horizontal" && dir != "Vertical")
            throw std::runtime_error("direction '" + dir + "' is not Horizontal or Vertical");
        d->direction = dir == "Vertical" ? GradientDirection::Vertical : GradientDirection::Horizontal;
        d->smoothGradient = j.value("smoothGradient", true);
        return d;
    });
}

std::shared_ptr<TextureData> LoadTextureData(const std::string& path) {
    return Cached<TextureData>(path, [&](const json& j) {
        auto d = std::make_shared<TextureData>();
        d->name = NameOf(path);
        if (j.contains("texture"))
            d->texture = LoadTexture(j["texture"].get<std::string>());
        d->filterMode = ReadFilter(j);
        d->relativeToLetter = j.value("relativeToLetter", false);
        d->scaleWithText = j.value("scaleWithText", false);
        d->tiling = ReadVector2(j, "tiling", {1, 1});
        d->offset = ReadVector2(j, "offset", {0, 0});
        d->scrollSpeed = ReadVector2(j, "scrollSpeed", {1, 1});
        return d;
    });
}

std::shared_ptr<FontData> LoadFontData(const std::string& path) {
    return Cached<FontData>(path, [&](const json& j) {
        auto d = std::make_shared<FontData>();
        d->name = NameOf(path);
        if (j.contains("font")) {
            d->font = engine::Font::LoadAsset(j["font"].get<std::string>());
            // The asset survives a failed font: FontOf then uses the label's font, while this
            // asset's quality can still set the pixel size.
            if (!d->font)
                Log::Warning("Text asset '" + path + "' names a font that cannot be loaded");
        }
        d->quality = j.value("quality", 64);
        d->filterMode = ReadFilter(j);
        return d;
    });
}

std::shared_ptr<QuadData> LoadQuad(const std::string& path) {
    return Cached<QuadData>(path, [&](const json& j) {
        auto d = std::make_shared<QuadData>();
        d->name = NameOf(path);
        if (j.contains("texture")) {
            d->texture = LoadTexture(j["texture"].get<std::string>());
        }
        // Reached both when the key is absent and when the load failed. The throw makes Cached
        // store null, so RebuildDictionaries leaves the quad out. LoadTextureData, in contrast,
        // keeps an asset whose texture is null.
        if (!d->texture)
            throw std::runtime_error("its picture sheet cannot be loaded");
        d->silhouette = j.value("silhouette", false);
        d->filterMode = ReadFilter(j);
        d->columns = j.value("columns", 1);
        d->rows = j.value("rows", 1);
        d->iconIndex = j.value("iconIndex", 0);
        d->isColored = j.value("isColored", false);
        d->animDelay = j.value("animDelay", 0.0f);
        if (j.contains("frames"))
            d->frames = j["frames"].get<std::vector<int>>();
        d->size = ReadVector2(j, "size", {1, 1});
        d->offset = ReadVector3(j, "offset", {0, 0, 0});
        d->advance = j.value("advance", 0.0f);
        d->FixColumnCount();
        return d;
    });
}

std::shared_ptr<MaterialData> LoadMaterialData(const std::string& path) {
    return Cached<MaterialData>(path, [&](const json& j) {
        auto d = std::make_shared<MaterialData>();
        d->name = NameOf(path);
        if (j.contains("material")) {
            const json& m = j["material"];
            // A string is the path of a shared material; an object is built in place for this
            // asset and takes the asset's name if it gives none.
            d->material = m.is_string() ? LoadMaterial(m.get<std::string>()) : MaterialFromJson(d->name, m);
        }
        return d;
    });
}

std::shared_ptr<engine::Material> LoadMaterial(const std::string& path) {
    return Cached<engine::Material>(path, [&](const json& j) { return MaterialFromJson(NameOf(path), j); });
}

std::shared_ptr<engine::Texture> LoadTexture(const std::string& path) {
    auto& cache = CacheOf<engine::Texture>();
    auto it = cache.find(path);
    if (it != cache.end())
        return it->second;
    std::shared_ptr<engine::Texture> tex;
    auto bytes = Resources::LoadBytes(path);
    if (!bytes) {
        Log::Warning("Picture '" + path + "' is missing");
    } else {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        if (png_image_begin_read_from_memory(&image, bytes->data(), bytes->size())) {
            // The header has been read by now but the pixels have not; setting the format here
            // makes libpng convert them to 4 bytes each, whatever the PNG stores.
            image.format = PNG_FORMAT_RGBA;
            tex = std::make_shared<engine::Texture>(NameOf(path), static_cast<int>(image.width),
                                                    static_cast<int>(image.height));
            // The sizes are compared first because the read fills width * height * 4 bytes, 24 for
            // a 2 x 3 picture, and the texture's buffer must match that. The stride of 0 means
            // rows packed without gaps.
            if (tex->width() != static_cast<int>(image.width) ||
                tex->height() != static_cast<int>(image.height) ||
                !png_image_finish_read(&image, nullptr, tex->pixels().data(), 0, nullptr)) {
                Log::Warning("Picture '" + path + "' cannot be read");
                // Needed when the size check fails, since png_image_finish_read has then not run
                // to release libpng's state.
                png_image_free(&image);
                tex = nullptr;
            } else {
                tex->MarkChanged();
            }
        } else {
            Log::Warning("Picture '" + path + "' is not a PNG image");
        }
    }
    // Null is stored too, so a missing picture warns once until the cache is cleared.
    cache[path] = tex;
    return tex;
}

} // namespace TextAssets

// The folders are listed again, but files already in the caches are not read again, so edits on
// disk show up only after the caches are cleared.
void TextData::RebuildDictionaries() {
    auto fill = [](auto& dict, const std::string& folder, auto load) {
        // Assets that failed to load are left out, and if two share a name, the one listed later
        // wins.
        dict.clear();
        for (const std::string& path : Resources::List(folder))
            if (auto asset = load(path))
                dict[asset->name] = asset;
    };
    fill(colors, "TextResources/Colors", TextAssets::LoadColor);
    fill(gradients, "TextResources/Gradients", TextAssets::LoadGradient);
    fill(textures, "TextResources/Textures", TextAssets::LoadTextureData);
    fill(fonts, "TextResources/Fonts", TextAssets::LoadFontData);
    fill(quads, "TextResources/Quads", TextAssets::LoadQuad);
    built_ = true;
}

std::map<std::string, std::shared_ptr<MaterialData>>
TextData::BuildCustomMaterialDictionatry(const std::string& path) const {
    std::map<std::string, std::shared_ptr<MaterialData>> out;
    for (const std::string& p : Resources::List("TextResources/Materials/" + path))
        if (auto m = TextAssets::LoadMaterialData(p))
            out[m->name] = m;
    return out;
}

std::map<std::string, std::shared_ptr<engine::Material>>
TextData::BuildMaterialDictionatry(const std::string& path) const {
    std::map<std::string, std::shared_ptr<engine::Material>> out;
    // Keyed by file name rather than by m->name, because the JSON may give the material another
    // name.
    for (const std::string& p : Resources::List("TextResources/Materials/" + path))
        if (auto m = TextAssets::LoadMaterial(p))
            out[NameOf(p)] = m;
    return out;
}

// Does not go through Cached, which would give null for a missing file, while labels need an
// object in any case. Only the flag is read from the file.
std::shared_ptr<TextData> TextData::Shared() {
    auto& cache = CacheOf<TextData>();
    auto it = cache.find(AssetPath);
    if (it != cache.end() && it->second)
        return it->second;
    auto data = std::make_shared<TextData>();
    auto j = Resources::LoadJson(AssetPath);
    if (!j || !j->is_object())
        Log::Error("Text data asset 'TextResources/TextData' is missing; labels show no tagged assets");
    else
        data->disableAnimatedText = j->value("disableAnimatedText", false);
    // The empty fallback is stored as well, so the error is logged once and later labels share the
    // same object.
    cache[AssetPath] = data;
    return data;
}

} // namespace Marvolt
