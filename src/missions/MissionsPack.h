#pragma once
// The saved state of the missions, one object graph: the three pools by difficulty, the
// three current missions (the very objects of the pools, kept shared through a save; the
// first Easy mission of a new pack lives only in the current list) and a few flags of the
// social tasks and the building achievements. Every change saves it.

#include "missions/Difficulty.h"
#include "missions/Mission.h"

#include "foundation/Nrbf.h"

#include <memory>
#include <string>
#include <vector>

namespace Missions {

class MissionsPack {
public:
    using List = std::vector<std::shared_ptr<Mission>>;

    // A new pack: the pools, then Hold 30 steps (Easy) and a random Normal and Hard one.
    MissionsPack();

    const List& Current() const { return _current; }
    const List& Pool(Difficulty difficulty) const;
    int CountNotClaimed() const;
    bool HasNotClaimed() const { return CountNotClaimed() > 0; }

    // The claim's reset of the count, then a save.
    void Claim(Mission& mission);
    // A random other mission of the same difficulty takes the slot; the old one goes back to
    // its pool clean. Saves; returns the new mission.
    std::shared_ptr<Mission> Change(Mission& old);
    // A uniform draw from the difficulty's pool; the second form leaves out the mission
    // itself (by identity).
    std::shared_ptr<Mission> GetRandomMission(Difficulty difficulty) const;
    std::shared_ptr<Mission> GetRandomMission(const Mission& mission) const;

    void Save() const;
    static const std::string& FilePath();

    bool InstagramSubscribeComplete() const { return _instagramSubscribeComplete; }
    void SetInstagramSubscribeComplete(bool value);
    bool YoutubeSubscribeComplete() const { return _youtubeSubscribeComplete; }
    void SetYoutubeSubscribeComplete(bool value);
    bool MissionCollectAllBuildingsClaimed() const { return _missionCollectAllBuildingsClaimed; }
    void SetMissionCollectAllBuildingsClaimed(bool value);
    bool MissionUpgradeBuildToLevelClaimed() const { return _missionUpgradeBuildToLevelClaimed; }
    void SetMissionUpgradeBuildToLevelClaimed(bool value);
    // All fifteen levels above 9 were reached at some time.
    static bool MissionCollectAllBuildingsComplete();
    // Some building was upgraded above level 3.
    static bool MissionUpgradeBuildToLevelComplete();

    // A loaded pack whose current list is not one mission per difficulty, or whose pools
    // are empty, is built new in those parts (logged).
    void Repair();

    NRBF_RECORD("Missions.MissionsPack")
    template <class F> static void NrbfFields(F& f) {
        f("_allEasy", &MissionsPack::_allEasy);
        f("_allNormal", &MissionsPack::_allNormal);
        f("_allHard", &MissionsPack::_allHard);
        f("_current", &MissionsPack::_current);
        f("_instagramSubscribeComplete", &MissionsPack::_instagramSubscribeComplete);
        f("_missionCollectAllBuildingsClaimed", &MissionsPack::_missionCollectAllBuildingsClaimed);
        f("_missionUpgradeBuildToLevelClaimed", &MissionsPack::_missionUpgradeBuildToLevelClaimed);
        f("_youtubeSubscribeComplete", &MissionsPack::_youtubeSubscribeComplete);
    }

private:
    static List NewPool(Difficulty difficulty);

    List _allEasy, _allNormal, _allHard, _current;
    bool _instagramSubscribeComplete = false;
    bool _missionCollectAllBuildingsClaimed = false;
    bool _missionUpgradeBuildToLevelClaimed = false;
    bool _youtubeSubscribeComplete = false;
};

} // namespace Missions
