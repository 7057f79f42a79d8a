#pragma once
// The last part of the first-run sequence (level 3): the player equips two heroes on the hero
// choose window, led by the finger and the mentor, starts a game and receives his first
// boosters, and the first run is complete. Its script belongs to the game's lessons above
// this library, which install it (Script); without one the level only opens the hero choose
// window, whose close starts the new game.

#include "tutorials/Level.h"

#include <cstdint>
#include <functional>

namespace Marvolt::Brickmoor::Tutorials {

class LastTutorialWithFinger : public Level {
public:
    static constexpr const char* ClassName = "LastTutorialWithFinger";

    // Kept as the level has them; the script sets none of them.
    bool HeroBoardRepaintComplete = false;
    bool MatchingLevel12Complete = false;
    bool UseShuffleComplete = false;
    int32_t Steps = 0;

    // Loads the level's timeline.
    LastTutorialWithFinger();

    bool IsComplete() const override {
        return HeroBoardRepaintComplete && MatchingLevel12Complete && UseShuffleComplete;
    }
    int LevelNumber() const override { return 3; }
    void Start() override;
    void Load() override { LoadTimeline(ClassName); }

    // The level's script, run by Start; installed by the game's lessons.
    static std::function<void(LastTutorialWithFinger&)>& Script();
};

} // namespace Marvolt::Brickmoor::Tutorials
