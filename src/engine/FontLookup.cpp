/*
 * Asks fontconfig for its best match to a family, weight and slant, and accepts the match only if
 * it carries the family's name. Fontconfig is started once, on the first call; if that fails,
 * every lookup finds nothing. The patterns are held by unique_ptr, so each early return frees
 * them.
 */
#include "engine/FontLookup.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <mutex>
#include <strings.h>

namespace engine {

namespace {

using Pattern = std::unique_ptr<FcPattern, void (*)(FcPattern*)>;

// A face can list several family names, so each one is compared, ignoring case.
bool HasFamily(FcPattern* face, const std::string& family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(face, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        if (strcasecmp(reinterpret_cast<const char*>(name), family.c_str()) == 0)
            return true;
    return false;
}

} // namespace

std::optional<InstalledFace> FindInstalledFace(const std::string& family, bool bold, bool italic) {
    static std::once_flag once;
    static bool ready = false;
    std::call_once(once, [] { ready = FcInit() == FcTrue; });
    if (!ready || family.empty())
        return std::nullopt;

    Pattern wanted(FcPatternCreate(), FcPatternDestroy);
    if (!wanted)
        return std::nullopt;
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(wanted.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(wanted.get(), FC_SCALABLE, FcTrue);
    // FcFontMatch expects a pattern already completed by the configuration and the defaults, so
    // both substitutions come first.
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    Pattern found(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);
    if (!found || result != FcResultMatch || !HasFamily(found.get(), family))
        return std::nullopt;

    FcChar8* file = nullptr;
    if (FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch || !file)
        return std::nullopt;
    InstalledFace face;
    // The string belongs to the found pattern and is copied before that is freed.
    face.file = reinterpret_cast<const char*>(file);
    FcPatternGetInteger(found.get(), FC_INDEX, 0, &face.index);
    return face;
}

} // namespace engine
