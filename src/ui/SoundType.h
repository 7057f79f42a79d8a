#pragma once
// The click sound a marked button plays: "click" or "click_back".

namespace Marvolt::UI {

enum class SoundType : int {
    Positive = 0,
    Negative = 1,
};

} // namespace Marvolt::UI
