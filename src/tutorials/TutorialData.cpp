/*
 * Hands out the waiting tutorial levels from the front of the queue.
 */
#include "tutorials/TutorialData.h"

std::shared_ptr<TutorialData::Level> TutorialData::NextLevel() {
    if (IsComplete || Levels.empty())
        return nullptr;
    std::shared_ptr<Level> next = std::move(Levels.front());
    Levels.pop_front();
    return next;
}
