#pragma once
// Named render/physics layers (numbers 0..31, used in masks) and sorting layers (drawing order).

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class LayerMask {
public:
    // -1 for an unknown name.
    static int NameToLayer(const std::string& name);
    static std::string LayerToName(int layer);
    static uint32_t GetMask(std::initializer_list<const char*> names);
    static void Define(int layer, const std::string& name);
    static constexpr uint32_t Everything = 0xFFFFFFFFu;
};

class SortingLayers {
public:
    // Layers draw in the order they were defined; "Default" is always there.
    static void Define(const std::string& name);
    static int Order(const std::string& name); // unknown names draw with "Default"
    static const std::vector<std::string>& All();
};

} // namespace engine
