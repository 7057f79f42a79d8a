#pragma once
// The track of three free chests beside the missions: one slot is active at a time; its
// chest can be claimed a few hours after it became active, and the claim makes the next slot
// active (after the third, the first again). Every chest of the track is an Envelope. The
// active slot's events are relayed with its index; the claim itself grants nothing (the
// chest popup does).

#include "missions/MissionSpecialReward.h"

#include "foundation/Event.h"
#include "foundation/Nrbf.h"

#include <memory>
#include <string>
#include <vector>

namespace Missions {

class MissionSpecial {
public:
    // A new track: three Envelope slots, the first active.
    MissionSpecial();
    ~MissionSpecial();

    Marvolt::Event<int, MissionSpecialReward&> RewardActive;
    Marvolt::Event<int, MissionSpecialReward&> RewardAvailable;
    Marvolt::Event<int, MissionSpecialReward&> RewardClaimed;
    Marvolt::Event<int, float> DurationTick;

    const std::vector<std::shared_ptr<MissionSpecialReward>>& Rewards() const { return _rewards; }
    // The active slot; null only for a damaged record.
    MissionSpecialReward* ActiveReward() const;
    int ActiveRewardIndex() const { return _activeRewardIndex; }
    bool HasAvailableReward() const;
    static ::ChestType SpecialChest() { return ::ChestType::Envelope; }
    std::vector<::ChestType> GetChests() const;

    // Relays the active slot's events (once, whatever the number of runs), runs it and saves.
    void Run();
    // Claims the active slot, makes the next one active and runs the track.
    void Claim();
    void Save() const;
    static const std::string& FilePath();

    // A loaded track with other than three slots or an index outside them is made whole:
    // missing slots are new Envelope ones, the index goes back to 0.
    void Repair();

    NRBF_RECORD("Missions.MissionSpecial")
    template <class F> static void NrbfFields(F& f) {
        f.NotSaved(&MissionSpecial::RewardActive);
        f.NotSaved(&MissionSpecial::RewardAvailable);
        f.NotSaved(&MissionSpecial::RewardClaimed);
        f.NotSaved(&MissionSpecial::DurationTick);
        f("_rewards", &MissionSpecial::_rewards);
        f("_activeRewardIndex", &MissionSpecial::_activeRewardIndex);
    }

private:
    void StopRelaying(MissionSpecialReward& reward);

    std::vector<std::shared_ptr<MissionSpecialReward>> _rewards;
    int32_t _activeRewardIndex = 0;
};

} // namespace Missions
