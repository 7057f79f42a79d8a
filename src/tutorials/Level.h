#pragma once
// A scripted tutorial level: a numbered part of the first-run sequence that the player is
// led through, which starts, tells whether it is done and reports its end. A level keeps the
// board snapshots of its built-in assets "TutorialData/{class}/{n}" as its timeline.

#include "foundation/Data.h"
#include "foundation/Event.h"

#include <memory>
#include <string>
#include <vector>

class ProgressData;

namespace Marvolt::Brickmoor::Tutorials {

class Level : public Marvolt::Data::Data {
public:
    // The asset folder of the levels' snapshots.
    static constexpr const char* AssetFolder = "TutorialData";

    virtual bool IsComplete() const = 0;
    virtual int LevelNumber() const = 0;
    virtual void Start() = 0;
    // Raises Complete with the level number once, when anything listens, and forgets the
    // listeners.
    virtual void OnComplete();
    // Reads the level's board snapshots, numbered from 0 without gaps, up to the first
    // number without an asset.
    virtual void Load() {}

    // Raised by OnStep with the step; shared by every level.
    static Marvolt::Event<int>& Step();
    void OnStep(int step) { Step().SafeInvoke(step); }

    Marvolt::Event<int> Complete;
    std::vector<std::shared_ptr<ProgressData>> timeLine;

protected:
    // Load for the level's class name.
    void LoadTimeline(const std::string& className);
};

} // namespace Marvolt::Brickmoor::Tutorials
