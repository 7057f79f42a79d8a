#include "board/BoardWorld.h"

#include <utility>

namespace {

std::shared_ptr<BoardWorld>& Slot() {
    static std::shared_ptr<BoardWorld> installed;
    return installed;
}

} // namespace

BoardWorld& BoardWorld::Current() {
    static BoardWorld defaults;
    return Slot() ? *Slot() : defaults;
}

// The game's answers hold no state of their own (they ask the game's parts as they are), so a
// test's reset keeps them.
void BoardWorld::Install(std::shared_ptr<BoardWorld> world) { Slot() = std::move(world); }

bool BoardWorld::Installed() { return Slot() != nullptr; }
