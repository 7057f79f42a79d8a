#include "tournament/Tournament.h"

#include "foundation/RemoteData.h"

#include <chrono>

Tournament::Tournament() : _startTime(Marvolt::TimeManager::GetCurrentDateTime()) {}

int Tournament::TournamentLength() { return Marvolt::RemoteData::TournamentLength; }

float Tournament::SecondsLeft() const {
    auto end = _startTime + std::chrono::hours(TournamentLength());
    return std::chrono::duration<float>(end - Marvolt::TimeManager::GetCurrentDateTime()).count();
}

Tournament::DateTime Tournament::EndTournamentTime() const {
    return _startTime + std::chrono::hours(TournamentLength());
}
