#pragma once
// The cheat window's score events: ScoreAdd carries an amount a developer adds to the board's
// score, ScoreRemove one taken off again. The window with its buttons is not built yet, so
// only its events stand, for the board to hear.

#include "foundation/Event.h"

#include <cstdint>

class UICheats {
public:
    static Marvolt::Event<uint64_t>& ScoreAdd();
    static Marvolt::Event<uint64_t>& ScoreRemove();
};
