/*
 * Loads a level's numbered board snapshots and reports its end to its listeners, with a step event
 * that the levels share.
 */
#include "tutorials/Level.h"

#include "board/ProgressData.h"
#include "engine/Log.h"
#include "engine/Resettable.h"
#include "foundation/Storage.h"

namespace Marvolt::Brickmoor::Tutorials {

Marvolt::Event<int>& Level::Step() { return engine::ProcessWide<Marvolt::Event<int>>(); }

void Level::OnComplete() {
    if (Complete.Count() == 0)
        return;
    Complete.SafeInvoke(LevelNumber());
    // Dropping the listeners makes a second OnComplete return at the count check, unless something
    // has subscribed again.
    Complete.Clear();
}

void Level::LoadTimeline(const std::string& className) {
    timeLine.clear();
    const std::string folder = std::string(AssetFolder) + "/" + className + "/";
    // With assets 0, 1 and 3 the loop stops at 2, so the timeline holds two snapshots and 3 is not
    // read.
    for (int n = 0;; ++n) {
        auto snapshot = Marvolt::Storage::LoadFromTextAsset<ProgressData>(folder + std::to_string(n));
        if (!snapshot)
            break;
        timeLine.push_back(std::move(snapshot));
    }
    if (timeLine.empty())
        engine::Log::Info("The tutorial level " + className +
                          " has no board snapshots; it plays on the board as it is");
}

} // namespace Marvolt::Brickmoor::Tutorials
