/*
 * Runs through the slots in order and hands the same call to each system present, so a slot left
 * empty is simply skipped.
 */
#include "screens/ConfettiEffector.h"

namespace Marvolt::Brickmoor {

void ConfettiEffector::Play() {
    for (auto& system : particles)
        if (system)
            system->Play(false);
}

void ConfettiEffector::Stop() {
    for (auto& system : particles)
        if (system)
            system->Stop(false);
}

void ConfettiEffector::Clear() {
    for (auto& system : particles)
        if (system)
            system->Clear(false);
}

} // namespace Marvolt::Brickmoor
