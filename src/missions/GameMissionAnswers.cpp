/*
 * Answers questions about the missions for code that knows only the MissionAnswers interface, and
 * feeds mission events to the analytics. InstallMissionAnswers hands one GameMissionAnswers object
 * to the interface, and each of its calls is passed straight on to the pack, the free chest track
 * or the slot functions. The analytics side works the other way round: SubscribeAnalytics hangs
 * handlers on five events, four of the missions and one of the side menu, and UnsubscribeAnalytics
 * takes them off by owner.
 */
#include "missions/GameMissionAnswers.h"

#include "gameui/MissionAnswers.h"
#include "missions/Missions.h"
#include "missions/UISideMissions.h"

#include <memory>

namespace Missions {

namespace {

// Asks for the pack anew at each call, so no reference to it is kept between calls.
MissionsPack& Pack() { return Missions::MissionsPack(); }

class GameMissionAnswers final : public MissionAnswers {
public:
    bool InstagramSubscribeComplete() override { return Pack().InstagramSubscribeComplete(); }
    void SetInstagramSubscribeComplete(bool value) override { Pack().SetInstagramSubscribeComplete(value); }
    bool YoutubeSubscribeComplete() override { return Pack().YoutubeSubscribeComplete(); }
    void SetYoutubeSubscribeComplete(bool value) override { Pack().SetYoutubeSubscribeComplete(value); }

    // Completion is asked of the class through static functions and has no setter here; only the
    // claimed flags are read from and written to the pack object.
    bool MissionCollectAllBuildingsComplete() override {
        return MissionsPack::MissionCollectAllBuildingsComplete();
    }
    bool MissionCollectAllBuildingsClaimed() override { return Pack().MissionCollectAllBuildingsClaimed(); }
    void SetMissionCollectAllBuildingsClaimed(bool value) override {
        Pack().SetMissionCollectAllBuildingsClaimed(value);
    }
    bool MissionUpgradeBuildToLevelComplete() override {
        return MissionsPack::MissionUpgradeBuildToLevelComplete();
    }
    bool MissionUpgradeBuildToLevelClaimed() override { return Pack().MissionUpgradeBuildToLevelClaimed(); }
    void SetMissionUpgradeBuildToLevelClaimed(bool value) override {
        Pack().SetMissionUpgradeBuildToLevelClaimed(value);
    }

    bool FreeChestAvailable() override { return Missions::MissionSpecial().HasAvailableReward(); }
    // Gives 0 when no reward is active, so 0 alone does not mean that a chest is ready:
    // FreeChestAvailable tells that.
    double FreeChestSecondsLeft() override {
        const MissionSpecialReward* active = Missions::MissionSpecial().ActiveReward();
        return active ? active->SecondsLeftUntilAvailable() : 0;
    }
    bool HasComingSoonMissions() override { return Missions::HasComingSoonMissions(); }
    int LongestMissionWaitingTime() override { return Missions::LongestMissionWaitingTime(); }
    bool HasNotClaimed() override { return Missions::HasNotClaimed(); }
};

} // namespace

// The missions' answers hold no state of their own (they ask the pack and the track as they
// are), so a test's reset keeps them.
void InstallMissionAnswers() { MissionAnswers::Install(std::make_shared<GameMissionAnswers>()); }

// The difficulty goes out as the enum's number, so renumbering Difficulty would change what the
// reports mean.
Services::MissionReport AnalyticsReport(const Mission& mission) {
    return {static_cast<int>(mission.Difficulty()), mission.TechDescription()};
}

// The handlers keep the collector's bare address, so they have to be removed before the collector
// is destroyed. The same address is the owner key: UnsubscribeAnalytics must get this very
// AnalyticsCollector pointer.
void SubscribeAnalytics(Services::AnalyticsCollector& collector) {
    Services::AnalyticsCollector* c = &collector;
    Missions::Granted().Add(
        [c](Mission* mission) {
            // A grant can come without a mission, and it is reported as a null report.
            if (!mission) {
                c->Missions_Granted(nullptr);
                return;
            }
            const Services::MissionReport report = AnalyticsReport(*mission);
            // The report is a local of this handler, so its address is good only during the call.
            c->Missions_Granted(&report);
        },
        c);
    Missions::Completed().Add([c](Mission& mission) { c->Missions_Completed(AnalyticsReport(mission)); }, c);
    Missions::SpecialRewardAvailable().Add(
        [c](int index, MissionSpecialReward& reward) {
            c->Missions_SpecialRewardAvailable(index, reward.ChestType);
        },
        c);
    Missions::SpecialRewardClaimed().Add(
        [c](int index, MissionSpecialReward& reward) {
            c->Missions_SpecialRewardClaimed(index, reward.ChestType);
        },
        c);
    // The claim comes from the side menu's event, which alone carries the slot.
    UISideMissions::Claimed().Add(
        [c](Mission& mission, int slot) { c->Missions_Claimed(AnalyticsReport(mission), slot); }, c);
}

// Must name each event that SubscribeAnalytics adds to; one left out would keep calling the
// collector.
void UnsubscribeAnalytics(const void* owner) {
    Missions::Granted().RemoveOwner(owner);
    Missions::Completed().RemoveOwner(owner);
    Missions::SpecialRewardAvailable().RemoveOwner(owner);
    Missions::SpecialRewardClaimed().RemoveOwner(owner);
    UISideMissions::Claimed().RemoveOwner(owner);
}

} // namespace Missions
