#pragma once
// Sample records of the missions' saved classes, for their golden files and round trips:
// one of each kind as the pools hold them, a finished one with its moment.

#include "missions/DestroyCellCountOfLevel.h"
#include "missions/HoldSteps.h"
#include "missions/MakeLevel.h"
#include "missions/MatchTileCountWithType.h"
#include "missions/MissionSpecial.h"
#include "missions/MissionsPack.h"
#include "missions/UseChange.h"
#include "missions/UseDestroy.h"
#include "missions/UseShuffle.h"
#include "missions/UseUndo.h"

#include "engine/Random.h"

#include <memory>

namespace missions_testing {

// 2026-03-01 10:00 local time, as a finished mission keeps it.
inline Marvolt::Nrbf::DateTime SampleMoment() {
    return {639079560000000000LL, Marvolt::Nrbf::DateTime::Kind::Local};
}

inline std::shared_ptr<Missions::Progress> MakeSampleProgress() {
    return std::make_shared<Missions::Progress>(0, 30, 12);
}
inline std::shared_ptr<Missions::HoldSteps> MakeSampleHoldSteps() {
    return std::make_shared<Missions::HoldSteps>(30, Missions::Difficulty::Easy);
}
inline std::shared_ptr<Missions::MakeLevel> MakeSampleMakeLevel() {
    auto mission = std::make_shared<Missions::MakeLevel>(20, Missions::Difficulty::Hard);
    mission->IsFinished = true;
    mission->ChangingTime = SampleMoment();
    return mission;
}
inline std::shared_ptr<Missions::MatchTileCountWithType> MakeSampleMatchTileCountWithType() {
    return std::make_shared<Missions::MatchTileCountWithType>(10, TileColor::Yellow,
                                                              Missions::Difficulty::Easy);
}
inline std::shared_ptr<Missions::DestroyCellCountOfLevel> MakeSampleDestroyCellCountOfLevel() {
    return std::make_shared<Missions::DestroyCellCountOfLevel>(3, 15, Missions::Difficulty::Hard);
}
inline std::shared_ptr<Missions::UseUndo> MakeSampleUseUndo() {
    return std::make_shared<Missions::UseUndo>(4, Missions::Difficulty::Normal);
}
inline std::shared_ptr<Missions::UseShuffle> MakeSampleUseShuffle() {
    auto mission = std::make_shared<Missions::UseShuffle>(2, Missions::Difficulty::Normal);
    mission->IsFinished = true;
    mission->ChangingTime = SampleMoment();
    return mission;
}
inline std::shared_ptr<Missions::UseDestroy> MakeSampleUseDestroy() {
    return std::make_shared<Missions::UseDestroy>(3, Missions::Difficulty::Hard);
}
inline std::shared_ptr<Missions::UseChange> MakeSampleUseChange() {
    return std::make_shared<Missions::UseChange>(8, Missions::Difficulty::Hard);
}

inline std::shared_ptr<Missions::MissionSpecialReward> MakeSampleMissionSpecialReward() {
    auto reward = std::make_shared<Missions::MissionSpecialReward>(ChestType::Envelope);
    reward->IsActive = true;
    reward->StartTimerTime = SampleMoment();
    return reward;
}
// The first slot active since the sample moment.
inline std::shared_ptr<Missions::MissionSpecial> MakeSampleMissionSpecial() {
    auto track = std::make_shared<Missions::MissionSpecial>();
    track->Rewards()[0]->IsActive = true;
    track->Rewards()[0]->StartTimerTime = SampleMoment();
    return track;
}

// A new pack from a fixed seed, with its social flag set; its slots are shared with the pools.
inline std::shared_ptr<Missions::MissionsPack> MakeSampleMissionsPack() {
    engine::Random::InitState(44);
    auto pack = std::make_shared<Missions::MissionsPack>();
    pack->Current()[2]->IsFinished = true;
    pack->Current()[2]->ChangingTime = SampleMoment();
    return pack;
}

} // namespace missions_testing
