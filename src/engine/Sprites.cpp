/*
 * Turns a sprite name into what is drawn for it, joining a definition, a PNG under Sprites/ and
 * the picture's JSON sidecar. Get resolves a name on first use and keeps the result, even when
 * nothing was found, so the files are not looked up again. Define, LoadDefinitions and Reset
 * change the definitions, and each drops the kept results and moves the version on. Callers can
 * compare versions to learn that what they hold is out of date.
 */
#include "engine/Sprites.h"

#include "engine/Log.h"
#include "engine/Resources.h"

#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <unordered_map>

namespace engine {

namespace {

struct Registry {
    std::map<std::string, SpriteInfo> defined;
    std::unordered_map<std::string, SpriteInfo> resolved; // every name asked for, as drawn
    uint32_t version = 1;
};

Registry& R() {
    static Registry r;
    return r;
}

// Must follow every change to the definitions, or Get would go on serving old results. The version
// skips 0 when it wraps, so 0 can stand for "nothing seen yet".
void Changed() {
    auto& r = R();
    r.resolved.clear();
    if (++r.version == 0)
        r.version = 1;
}

// An FNV-1a hash of the name, so a name has the same colour in every run. Each channel takes one
// byte of the hash and lies between 0.35 (byte 0) and 0.85 (byte 255).
Color ColorFromName(const std::string& name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name)
        h = (h ^ c) * 16777619u;
    float r = 0.35f + ((h >> 0) & 0xFF) / 255.0f * 0.5f;
    float g = 0.35f + ((h >> 8) & 0xFF) / 255.0f * 0.5f;
    float b = 0.35f + ((h >> 16) & 0xFF) / 255.0f * 0.5f;
    return {r, g, b, 1};
}

// The pixel size from a PNG's header (the signature, then the IHDR chunk), without decoding.
bool ReadPngSize(const std::string& file, int& width, int& height) {
    std::ifstream in(file, std::ios::binary);
    // 24 bytes reach just past the size: 8 of signature, 4 of chunk length, 4 of chunk type, then
    // width at 16 and height at 20. A shorter file fails the read.
    std::array<unsigned char, 24> h{};
    if (!in.read(reinterpret_cast<char*>(h.data()), h.size()))
        return false;
    static constexpr unsigned char Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (int i = 0; i < 8; ++i)
        if (h[i] != Signature[i])
            return false;
    if (h[12] != 'I' || h[13] != 'H' || h[14] != 'D' || h[15] != 'R')
        return false;
    // PNG stores numbers high byte first: the bytes 0, 0, 1, 0 give 256.
    auto be32 = [&](int at) {
        return (uint32_t{h[at]} << 24) | (uint32_t{h[at + 1]} << 16) | (uint32_t{h[at + 2]} << 8) | h[at + 3];
    };
    // PNG allows sizes from 1 to 2^31 - 1, which also makes the casts to int below fit. On failure
    // width and height are left untouched.
    uint32_t w = be32(16), hh = be32(20);
    if (w == 0 || hh == 0 || w > 0x7FFFFFFFu || hh > 0x7FFFFFFFu)
        return false;
    width = static_cast<int>(w);
    height = static_cast<int>(hh);
    return true;
}

// Border and pivot from Sprites/<name>.json; a broken part is left out with a warning.
void ReadSidecar(const std::string& name, SpriteInfo& s) {
    const std::string path = "Sprites/" + name + ".json";
    // The name "sprites" is taken by the definitions that LoadDefinitions reads, so that file is
    // not treated as a sidecar.
    if (name == "sprites" || !Resources::FindFile(path))
        return;
    auto json = Resources::LoadJson(path);
    if (!json)
        return;
    // A missing key returns false silently, a malformed one with a warning. out may be partly
    // filled by then, so use it only when this returns true.
    auto numbers = [&](const char* key, size_t count, float* out) {
        if (!json->is_object() || !json->contains(key))
            return false;
        const auto& v = (*json)[key];
        bool ok = v.is_array() && v.size() == count;
        for (size_t i = 0; ok && i < count; ++i) {
            ok = v[i].is_number() && std::isfinite(v[i].get<double>());
            if (ok)
                out[i] = v[i].get<float>();
        }
        if (!ok)
            Log::Warning("The sprite sidecar " + path + " has a broken \"" + key + "\"; it is left out");
        return ok;
    };
    float b[4];
    if (numbers("border", 4, b)) {
        // Opposite edges may meet but not overlap, in pixels: on a 100 wide picture 60 and 40
        // pass, 60 and 50 do not. Resolve must therefore set the pixel size before it calls this.
        bool fits = b[0] >= 0 && b[1] >= 0 && b[2] >= 0 && b[3] >= 0 && b[0] + b[2] <= s.pixelWidth &&
                    b[1] + b[3] <= s.pixelHeight;
        if (fits)
            s.border = {b[0], b[1], b[2], b[3]};
        else
            Log::Warning("The sprite sidecar " + path + " has a border that does not fit its " +
                         std::to_string(s.pixelWidth) + "x" + std::to_string(s.pixelHeight) +
                         " picture; it is left out");
    }
    float p[2];
    if (numbers("pivot", 2, p))
        s.pivot = {p[0], p[1]};
}

SpriteInfo Resolve(const std::string& name) {
    auto& r = R();
    SpriteInfo s;
    bool defined = false;
    if (auto it = r.defined.find(name); it != r.defined.end()) {
        s = it->second;
        defined = true;
    } else {
        s.name = name;
        s.color = ColorFromName(name);
    }
    if (name.empty())
        return s;
    const std::string path = "Sprites/" + name + ".png";
    auto file = Resources::FindFile(path);
    if (!file)
        return s;
    int w = 0, h = 0;
    if (!ReadPngSize(*file, w, h)) {
        Log::Warning("The sprite picture " + path + " is not a readable PNG; it is drawn from its style");
        return s;
    }
    s.picture = *file;
    s.pixelWidth = w;
    s.pixelHeight = h;
    // A definition keeps its own size and colour even with a picture; without one the size comes
    // from the pixels and white replaces the colour made from the name.
    if (!defined) {
        s.width = static_cast<float>(w) / Sprites::PixelsPerUnit;
        s.height = static_cast<float>(h) / Sprites::PixelsPerUnit;
        s.color = Color::White();
    }
    ReadSidecar(name, s);
    return s;
}

} // namespace

void Sprites::Define(const SpriteInfo& info) {
    R().defined[info.name] = info;
    Changed();
}

// A picture alone is enough, without a definition. Asking also resolves the name and keeps the
// result.
bool Sprites::IsDefined(const std::string& name) {
    return R().defined.count(name) > 0 || !Get(name).picture.empty();
}

// The reference holds until the next change to the definitions, which empties the map; resolving
// further names does not move it.
const SpriteInfo& Sprites::Get(const std::string& name) {
    auto& r = R();
    auto it = r.resolved.find(name);
    if (it == r.resolved.end())
        it = r.resolved.emplace(name, Resolve(name)).first;
    return it->second;
}

uint32_t Sprites::Version() { return R().version; }

void Sprites::LoadDefinitions() {
    // Done even when there is no definitions file, so that pictures and sidecars are looked up
    // afresh.
    Changed();
    if (!Resources::Exists("Sprites/sprites"))
        return;
    auto json = Resources::LoadJson("Sprites/sprites");
    if (!json || !json->is_object())
        return;
    for (auto& [name, v] : json->items()) {
        // Each entry is tried by itself, and Define comes last: a broken one is skipped whole and
        // the rest still load.
        try {
            auto found = R().defined.find(name);
            // Starts from an earlier definition of the same name, so a width, height, colour,
            // label or corner the entry leaves out keeps its value.
            SpriteInfo s = found != R().defined.end() ? found->second : SpriteInfo{};
            if (found == R().defined.end())
                s.color = ColorFromName(name);
            s.name = name;
            s.width = v.value("width", s.width);
            s.height = v.value("height", s.height);
            std::string shape = v.value("shape", std::string("panel"));
            s.shape = shape == "tile"     ? SpriteShape::Tile
                      : shape == "circle" ? SpriteShape::Circle
                      : shape == "icon"   ? SpriteShape::Icon
                      : shape == "solid"  ? SpriteShape::Solid
                                          : SpriteShape::Panel;
            if (v.contains("color")) {
                auto c = v["color"];
                // at() throws when there are fewer than three numbers, which rejects the entry; a
                // missing fourth means alpha 1.
                s.color = {c.at(0).get<float>(), c.at(1).get<float>(), c.at(2).get<float>(),
                           c.size() > 3 ? c.at(3).get<float>() : 1.0f};
            }
            s.label = v.value("label", s.label);
            s.cornerRadius = v.value("corner", s.cornerRadius);
            Define(s);
        } catch (const std::exception& e) {
            Log::Warning("Sprite definition '" + name + "' is broken: " + e.what());
        }
    }
}

void Sprites::Reset() {
    R().defined.clear();
    Changed();
}

} // namespace engine
