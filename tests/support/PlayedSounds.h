#pragma once
// The sound effects the headless audio recorded since the last call, as "clip clip …",
// and the record cleared, for tests that check what a player hears.

#include "engine/Audio.h"

#include <string>

namespace testing_support {

inline std::string TakePlayedSounds() {
    std::string out;
    auto* recorder = engine::Audio::recorder();
    if (!recorder)
        return out;
    for (auto& e : recorder->Effects())
        out += (out.empty() ? "" : " ") + e.clip;
    recorder->Clear();
    return out;
}

} // namespace testing_support
