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
    // Changes whenever a layer is defined (so cached orders know to look again).
    static uint32_t Version();
};

// A renderer's sorting layer: its name, a string like any other, and its drawing order,
// looked up once per change of the name or of the layers. The name changes by assignment.
class SortingLayerName : public std::string {
public:
    SortingLayerName() : std::string("Default") {}
    explicit SortingLayerName(std::string name) : std::string(std::move(name)) {}
    SortingLayerName& operator=(const std::string& name) {
        std::string::operator=(name);
        version_ = 0;
        return *this;
    }
    SortingLayerName& operator=(std::string&& name) {
        std::string::operator=(std::move(name));
        version_ = 0;
        return *this;
    }
    SortingLayerName& operator=(const char* name) {
        std::string::operator=(name);
        version_ = 0;
        return *this;
    }
    // SortingLayers::Order of the name.
    int order() const {
        if (version_ != SortingLayers::Version()) {
            order_ = SortingLayers::Order(*this);
            version_ = SortingLayers::Version();
        }
        return order_;
    }

private:
    mutable int order_ = 0;
    mutable uint32_t version_ = 0; // 0: not looked up yet
};

} // namespace engine
