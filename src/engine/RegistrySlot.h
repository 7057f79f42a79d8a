#pragma once
// A component's place in one of the engine's lists (the renderers to draw, the cameras), so
// that leaving the list costs the same however long it is. A copy of a component is in no
// list: copying a slot gives an empty one.

#include <cstddef>
#include <cstdint>

namespace engine::detail {

struct RegistrySlot {
    static constexpr size_t None = static_cast<size_t>(-1);
    size_t index = None;
    uint64_t seq = 0; // the order the component joined in
    uint8_t list = 0; // which of the owner's lists holds it (0: none)

    RegistrySlot() = default;
    RegistrySlot(const RegistrySlot&) {}
    RegistrySlot& operator=(const RegistrySlot&) { return *this; }
};

} // namespace engine::detail
