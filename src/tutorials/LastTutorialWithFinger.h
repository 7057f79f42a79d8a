#pragma once
// The last part of the first-run sequence (level 3): the player picks heroes on the hero
// choose window and starts a game. What stands is its start, which opens the hero choose
// window (whose close starts the new game); the pointing finger's guidance, its monologs
// and the boosters lesson that completes the first run are still to come.

#include "tutorials/Level.h"

namespace Marvolt::Brickmoor::Tutorials {

class LastTutorialWithFinger : public Level {
public:
    bool IsComplete() const override { return false; }
    int LevelNumber() const override { return 3; }
    void Start() override;
};

} // namespace Marvolt::Brickmoor::Tutorials
