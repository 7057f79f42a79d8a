/*
 * Builds, mends and saves the set of missions the player's slots are drawn from. Each difficulty
 * has a pool, and the current list holds one mission per difficulty, at the index equal to the
 * difficulty's value. The constructor and Repair see to the pools first, because the slots are
 * drawn from them; Change swaps a slot's mission for another from the same pool. Claims, swaps and
 * flag changes each write the whole pack to its file.
 */
#include "missions/MissionsPack.h"

#include "missions/DestroyCellCountOfLevel.h"
#include "missions/HoldSteps.h"
#include "missions/MakeLevel.h"
#include "missions/MatchTileCountWithType.h"
#include "missions/Settings.h"
#include "missions/UseChange.h"
#include "missions/UseDestroy.h"
#include "missions/UseShuffle.h"

#include "heroes/BuildingsController.h"
#include "services/StatisticsController.h"

#include "foundation/Storage.h"

#include "engine/Log.h"
#include "engine/Random.h"

#include <algorithm>

namespace Missions {

MissionsPack::MissionsPack()
    : _allEasy(NewPool(Difficulty::Easy)), _allNormal(NewPool(Difficulty::Normal)),
      _allHard(NewPool(Difficulty::Hard)) {
    // This Easy mission is an object of its own, outside _allEasy: the slot's first change can
    // draw any of the five pool missions, and this one does not come back.
    _current = {std::make_shared<HoldSteps>(30, Difficulty::Easy), GetRandomMission(Difficulty::Normal),
                GetRandomMission(Difficulty::Hard)};
}

// Each call makes new objects, so pools built here share no mission. A value outside the enum
// gives an empty list.
MissionsPack::List MissionsPack::NewPool(Difficulty difficulty) {
    using D = Difficulty;
    switch (difficulty) {
    case D::Easy:
        return {std::make_shared<MatchTileCountWithType>(10, TileColor::Green, D::Easy),
                std::make_shared<MatchTileCountWithType>(10, TileColor::Yellow, D::Easy),
                std::make_shared<MatchTileCountWithType>(10, TileColor::White, D::Easy),
                std::make_shared<MakeLevel>(15, D::Easy), std::make_shared<HoldSteps>(200, D::Easy)};
    case D::Normal:
        return {std::make_shared<HoldSteps>(300, D::Normal), std::make_shared<UseChange>(2, D::Normal),
                std::make_shared<UseShuffle>(2, D::Normal), std::make_shared<UseDestroy>(1, D::Normal),
                std::make_shared<DestroyCellCountOfLevel>(2, 10, D::Normal)};
    case D::Hard:
        return {std::make_shared<HoldSteps>(500, D::Hard),
                std::make_shared<MakeLevel>(20, D::Hard),
                std::make_shared<DestroyCellCountOfLevel>(5, 10, D::Hard),
                std::make_shared<DestroyCellCountOfLevel>(3, 15, D::Hard),
                std::make_shared<UseDestroy>(3, D::Hard),
                std::make_shared<UseChange>(8, D::Hard),
                std::make_shared<UseShuffle>(8, D::Hard)};
    }
    return {};
}

const MissionsPack::List& MissionsPack::Pool(Difficulty difficulty) const {
    switch (difficulty) {
    case Difficulty::Normal:
        return _allNormal;
    case Difficulty::Hard:
        return _allHard;
    case Difficulty::Easy:
        break;
    }
    return _allEasy;
}

void MissionsPack::Repair() {
    bool repaired = false;
    for (auto [pool, difficulty] :
         {std::pair{&_allEasy, Difficulty::Easy}, std::pair{&_allNormal, Difficulty::Normal},
          std::pair{&_allHard, Difficulty::Hard}}) {
        // Nulls go first, so that a pool made up only of nulls counts as empty and is rebuilt.
        std::erase(*pool, nullptr);
        if (pool->empty()) {
            *pool = NewPool(difficulty);
            repaired = true;
        }
    }
    // A short list gets null slots, which the loop below fills: a list of one gets two drawn
    // missions. A longer list loses its tail.
    _current.resize(3);
    for (int i = 0; i < 3; ++i) {
        auto& slot = _current[static_cast<size_t>(i)];
        if (!slot || static_cast<int>(slot->Difficulty()) != i) {
            slot = GetRandomMission(static_cast<Difficulty>(i));
            repaired = true;
        }
    }
    // Nothing is saved here; the repaired parts reach the file with the next Save.
    if (repaired)
        engine::Log::Warning("The missions pack was damaged and is made whole again");
}

int MissionsPack::CountNotClaimed() const {
    return static_cast<int>(std::count_if(_current.begin(), _current.end(), [](const auto& m) {
        return m && m->IsComplete() && !m->IsFinished;
    }));
}

void MissionsPack::Claim(Mission& mission) {
    mission.Claim();
    Save();
}

std::shared_ptr<Mission> MissionsPack::GetRandomMission(Difficulty difficulty) const {
    const List& pool = Pool(difficulty);
    if (pool.empty())
        return nullptr;
    // Counts on Range leaving out its upper bound: for a pool of 5 the index runs from 0 to 4.
    return pool[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
}

// Compares addresses, so a different object of the same kind stays a candidate. A pool that holds
// nothing but this mission gives null.
std::shared_ptr<Mission> MissionsPack::GetRandomMission(const Mission& mission) const {
    List others;
    for (const auto& m : Pool(mission.Difficulty()))
        if (m.get() != &mission)
            others.push_back(m);
    if (others.empty())
        return nullptr;
    return others[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(others.size())))];
}

// The caller must hold a shared reference to the old mission: assigning the slot can drop the last
// one, as with a new pack's first Easy mission, and the object is still used after that. With no
// candidate it returns null before anything is changed or saved.
std::shared_ptr<Mission> MissionsPack::Change(Mission& old) {
    auto next = GetRandomMission(old);
    const auto slot = static_cast<size_t>(old.Difficulty());
    if (!next || slot >= _current.size())
        return nullptr;
    _current[slot] = next;
    old.ForceComplete();
    Save();
    return next;
}

void MissionsPack::Save() const { Marvolt::Storage::Save(*this, FilePath()); }

const std::string& MissionsPack::FilePath() { return Settings::PackFilePath(); }

void MissionsPack::SetInstagramSubscribeComplete(bool value) {
    _instagramSubscribeComplete = value;
    Save();
}
void MissionsPack::SetYoutubeSubscribeComplete(bool value) {
    _youtubeSubscribeComplete = value;
    Save();
}
void MissionsPack::SetMissionCollectAllBuildingsClaimed(bool value) {
    _missionCollectAllBuildingsClaimed = value;
    Save();
}
void MissionsPack::SetMissionUpgradeBuildToLevelClaimed(bool value) {
    _missionUpgradeBuildToLevelClaimed = value;
    Save();
}

bool MissionsPack::MissionCollectAllBuildingsComplete() {
    const auto& levels = StatisticsController::Instance().GetOpenLevels();
    // Needs at least 15 entries of level 10 or higher; 14 are not enough.
    return std::count_if(levels.begin(), levels.end(), [](int level) { return level > 9; }) > 14;
}

bool MissionsPack::MissionUpgradeBuildToLevelComplete() {
    const auto& buildings = BuildingsController::Instance().AllBuildings();
    // Level 4 is the first that counts; null entries are skipped.
    return std::any_of(buildings.begin(), buildings.end(),
                       [](const auto& b) { return b && b->UpgradeLevel > 3; });
}

} // namespace Missions
