#include "engine/Sprites.h"

#include "engine/Log.h"
#include "engine/Resources.h"

#include <map>

namespace engine {

namespace {
std::map<std::string, SpriteInfo>& Table() {
    static std::map<std::string, SpriteInfo> t;
    return t;
}
Color ColorFromName(const std::string& name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name)
        h = (h ^ c) * 16777619u;
    float r = 0.35f + ((h >> 0) & 0xFF) / 255.0f * 0.5f;
    float g = 0.35f + ((h >> 8) & 0xFF) / 255.0f * 0.5f;
    float b = 0.35f + ((h >> 16) & 0xFF) / 255.0f * 0.5f;
    return {r, g, b, 1};
}
} // namespace

void Sprites::Define(const SpriteInfo& info) { Table()[info.name] = info; }

bool Sprites::IsDefined(const std::string& name) { return Table().count(name) > 0; }

SpriteInfo Sprites::Get(const std::string& name) {
    auto it = Table().find(name);
    if (it != Table().end())
        return it->second;
    SpriteInfo s;
    s.name = name;
    s.color = ColorFromName(name);
    return s;
}

void Sprites::LoadDefinitions() {
    if (!Resources::Exists("Sprites/sprites"))
        return;
    auto json = Resources::LoadJson("Sprites/sprites");
    if (!json || !json->is_object())
        return;
    for (auto& [name, v] : json->items()) {
        try {
            SpriteInfo s = Get(name);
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

void Sprites::Reset() { Table().clear(); }

} // namespace engine
