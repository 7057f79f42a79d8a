// Fuzz target of the save-file decoder: any bytes either decode to a record or fail with
// the codec's error; nothing crashes, hangs or allocates without bound.

#include "../foundation/NrbfSamples.h"

#include "foundation/Nrbf.h"

#include <cstddef>
#include <cstdint>
#include <span>

using namespace Marvolt::Brickmoor::Checks;

namespace {
template <class T> void TryDecode(std::span<const uint8_t> bytes) {
    try {
        auto record = Marvolt::Nrbf::Decode<T>(bytes);
        if (record)
            (void)Marvolt::Nrbf::Encode(*record);
    } catch (const Marvolt::Nrbf::FormatError&) {
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const uint8_t> bytes(data, size);
    TryDecode<Sample>(bytes);
    TryDecode<Drawing>(bytes);
    TryDecode<Link>(bytes);
    TryDecode<Empty>(bytes);
    return 0;
}
