#pragma once
// The press of the store's buttons: 0.2 units down in local y over 0.1 s and back to its rest
// height over 0.1 s; and the colours of a price the wallet covers or does not.

#include "text/Text.h"

namespace engine {
class Transform;
}

namespace ButtonPress {

inline constexpr Marvolt::Color32 Affordable{255, 255, 255, 255};
inline constexpr Marvolt::Color32 TooDear{233, 79, 79, 255};

// Plays the press of the transform, coming back to restY; nothing without one.
void Play(engine::Transform* target, float restY);

} // namespace ButtonPress
