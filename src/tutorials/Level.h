#pragma once
// A scripted tutorial level: a numbered part of the first-run sequence that the player is
// led through, which starts, tells whether it is done and reports its end.

#include "foundation/Data.h"

namespace Marvolt::Brickmoor::Tutorials {

class Level : public Marvolt::Data::Data {
public:
    virtual bool IsComplete() const = 0;
    virtual int LevelNumber() const = 0;
    virtual void Start() = 0;
    virtual void OnComplete() {}
    // Reads the level's board snapshots.
    virtual void Load() {}
};

} // namespace Marvolt::Brickmoor::Tutorials
