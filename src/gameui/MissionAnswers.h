#pragma once
// What the parts beneath the missions ask of them, in one interface that the missions install
// (Missions::InstallMissionAnswers, run as every program that links the game starts): the
// flags the missions' pack keeps for the extra chest's follow tasks and for the buildings
// window's two missions, and what the away reminders read of the missions. Until the missions
// have installed theirs the defaults of this class answer: no flag set (setting one keeps
// nothing), no building mission complete, no free chest and no mission coming.
//
// Main thread only.

#include "engine/Installable.h"

class MissionAnswers : public engine::Installable<MissionAnswers> {
public:
    virtual ~MissionAnswers() = default;

    // The extra chest's tasks: the player followed the game's pages (saved with the pack).
    virtual bool InstagramSubscribeComplete() { return false; }
    virtual void SetInstagramSubscribeComplete(bool value) {}
    virtual bool YoutubeSubscribeComplete() { return false; }
    virtual void SetYoutubeSubscribeComplete(bool value) {}

    // The buildings window's missions: done, and their rewards claimed (saved with the pack).
    virtual bool MissionCollectAllBuildingsComplete() { return false; }
    virtual bool MissionCollectAllBuildingsClaimed() { return false; }
    virtual void SetMissionCollectAllBuildingsClaimed(bool value) {}
    virtual bool MissionUpgradeBuildToLevelComplete() { return false; }
    virtual bool MissionUpgradeBuildToLevelClaimed() { return false; }
    virtual void SetMissionUpgradeBuildToLevelClaimed(bool value) {}

    // The away reminders: the free chest track's reward is there to take, else the seconds
    // until its active chest is (0 without one); missions wait to come, the longest for so many
    // seconds.
    virtual bool FreeChestAvailable() { return false; }
    virtual double FreeChestSecondsLeft() { return 0; }
    virtual bool HasComingSoonMissions() { return false; }
    virtual int LongestMissionWaitingTime() { return 0; }

    // The free gift's first guide: a completed mission's reward waits to be claimed.
    virtual bool HasNotClaimed() { return false; }
};
