#include "foundation/GameAnswers.h"

#include "engine/Resettable.h"

#include <utility>

namespace Marvolt {

namespace {

std::shared_ptr<GameAnswers>& Slot() {
    static std::shared_ptr<GameAnswers> installed;
    return installed;
}

} // namespace

GameAnswers& GameAnswers::Current() {
    static GameAnswers defaults;
    return Slot() ? *Slot() : defaults;
}

void GameAnswers::Install(std::shared_ptr<GameAnswers> answers) {
    const bool had = Slot() != nullptr;
    Slot() = std::move(answers);
    // A test's reset forgets the answers (and this registration with them).
    if (!had && Slot())
        engine::Resettable::Register([] { Slot().reset(); });
}

bool GameAnswers::Installed() { return Slot() != nullptr; }

} // namespace Marvolt
