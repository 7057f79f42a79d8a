// Fuzz target of the save-file decoder: any bytes either decode to a record of each record
// class or fail with the codec's error; nothing crashes, hangs or allocates without bound.
// Every class of golden_records::Table() is tried on every input, and the program refuses to
// start when a record class of the game is missing from the table.

#include "records/GoldenRecords.h"

#include "foundation/Nrbf.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <span>
#include <typeindex>

namespace Nrbf = Marvolt::Nrbf;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::set<std::type_index> tried;
    for (const auto& entry : golden_records::Table())
        tried.insert(*entry.type);
    int missing = 0;
    for (const auto& record : Nrbf::RecordClasses())
        if (!record.abstract && !golden_records::IsCodecCheck(record.name.fullName) &&
            !tried.count(*record.type)) {
            std::fprintf(stderr, "%.*s (declared in %.*s) is not in golden_records::Table()\n",
                         static_cast<int>(record.name.fullName.size()), record.name.fullName.data(),
                         static_cast<int>(record.declaredIn.size()), record.declaredIn.data());
            ++missing;
        }
    if (missing)
        std::exit(1);
    std::fprintf(stderr, "decoding %zu record classes\n", golden_records::Table().size());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Nrbf::Document doc;
    try {
        doc = Nrbf::Parse(std::span<const uint8_t>(data, size));
    } catch (const Nrbf::FormatError&) {
        return 0;
    }
    for (const auto& entry : golden_records::Table()) {
        try {
            (void)entry.reSave(doc);
        } catch (const Nrbf::FormatError&) {
        }
    }
    return 0;
}
