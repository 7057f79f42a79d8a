/*
 * Holds two process-wide tables: 32 numbered layer names that become mask bits, and a list of
 * sorting layers whose index is the drawing order. Defining a new sorting layer appends it and
 * raises a version, which tells holders of a cached order to look it up again. Nothing here locks.
 */
#include "engine/Layers.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {
// Slots without a name here, such as 3, 6 and 7, stay empty until Define fills them.
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> n = [] {
        std::array<std::string, 32> a;
        a[0] = "Default";
        a[1] = "TransparentFX";
        a[2] = "Ignore Raycast";
        a[4] = "Water";
        a[5] = "UI";
        a[8] = "Game";
        a[9] = "Menu";
        a[10] = "SideMenu";
        a[11] = "Window";
        a[12] = "Popup";
        a[13] = "Mentor";
        a[14] = "Tutorial";
        a[15] = "Effects";
        a[16] = "Fade";
        return a;
    }();
    return n;
}
uint32_t& SortingVersion() {
    // Starts at 1 because SortingLayerName uses 0 for an order not looked up yet.
    static uint32_t v = 1;
    return v;
}
std::vector<std::string>& Sorting() {
    static std::vector<std::string> s{"Background", "Default", "Board",  "Other",    "Content",
                                      "GUI",        "Effects", "UI",     "Menu",     "SideMenu",
                                      "Window",     "Popup",   "Mentor", "Tutorial", "Fade"};
    return s;
}
} // namespace

int LayerMask::NameToLayer(const std::string& name) {
    auto& n = Names();
    // Unnamed slots never match; if two slots share a name, the lower number wins.
    for (int i = 0; i < 32; ++i)
        if (!n[i].empty() && n[i] == name)
            return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    return layer >= 0 && layer < 32 ? Names()[layer] : std::string();
}

uint32_t LayerMask::GetMask(std::initializer_list<const char*> names) {
    uint32_t m = 0;
    for (auto* n : names) {
        int l = NameToLayer(n);
        // Unknown names add no bit. "Water" (4) and "UI" (5) give 0x30.
        if (l >= 0)
            m |= 1u << l;
    }
    return m;
}

void LayerMask::Define(int layer, const std::string& name) {
    if (layer >= 0 && layer < 32)
        Names()[layer] = name;
}

void SortingLayers::Define(const std::string& name) {
    auto& s = Sorting();
    if (std::find(s.begin(), s.end(), name) == s.end()) {
        s.push_back(name);
        // A known name leaves the version alone, so cached orders stay valid. On wrapping round, 0
        // is skipped to keep its meaning.
        if (++SortingVersion() == 0)
            SortingVersion() = 1;
    }
}

uint32_t SortingLayers::Version() { return SortingVersion(); }

int SortingLayers::Order(const std::string& name) {
    auto& s = Sorting();
    auto it = std::find(s.begin(), s.end(), name);
    if (it == s.end())
        it = std::find(s.begin(), s.end(), "Default");
    // Nothing removes entries, so "Default" is found and the index stays in range.
    return static_cast<int>(it - s.begin());
}

const std::vector<std::string>& SortingLayers::All() { return Sorting(); }

} // namespace engine
