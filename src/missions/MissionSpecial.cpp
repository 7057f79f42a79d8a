/*
 * Runs a ring of three free chest rewards, one active at a time. Run connects the active reward's
 * events to the track's own, adding the slot's index, then starts the reward and saves. Claim
 * collects the active reward, moves to the next slot and runs that one. Both call Repair first, so
 * the code after it can rely on three rewards and a valid index.
 */
#include "missions/MissionSpecial.h"

#include "missions/Settings.h"

#include "foundation/Storage.h"

#include "engine/Log.h"

namespace Missions {

MissionSpecial::MissionSpecial() {
    for (int i = 0; i < 3; ++i)
        _rewards.push_back(std::make_shared<MissionSpecialReward>(::ChestType::Envelope));
}

// The relays hold this track's address, so they must not outlive it.
MissionSpecial::~MissionSpecial() {
    for (auto& reward : _rewards)
        if (reward)
            StopRelaying(*reward);
}

// Null for an index out of range or an empty slot, both possible until Repair has run.
MissionSpecialReward* MissionSpecial::ActiveReward() const {
    if (_activeRewardIndex < 0 || _activeRewardIndex >= static_cast<int>(_rewards.size()))
        return nullptr;
    return _rewards[static_cast<size_t>(_activeRewardIndex)].get();
}

bool MissionSpecial::HasAvailableReward() const {
    const MissionSpecialReward* reward = ActiveReward();
    return reward && reward->IsActive && reward->SecondsLeftUntilAvailable() <= 0;
}

std::vector<::ChestType> MissionSpecial::GetChests() const {
    std::vector<::ChestType> chests;
    for (const auto& reward : _rewards)
        chests.push_back(reward ? reward->ChestType : SpecialChest());
    return chests;
}

void MissionSpecial::Repair() {
    bool repaired = _rewards.size() != 3;
    // Resizing comes first, as it may add empty slots for the loop to fill: two rewards and index
    // 5 become three rewards and index 0.
    _rewards.resize(3);
    for (auto& reward : _rewards)
        if (!reward) {
            reward = std::make_shared<MissionSpecialReward>(::ChestType::Envelope);
            repaired = true;
        }
    if (_activeRewardIndex < 0 || _activeRewardIndex > 2) {
        _activeRewardIndex = 0;
        repaired = true;
    }
    if (repaired)
        engine::Log::Warning("The free-chest track was damaged and is made whole again");
}

void MissionSpecial::StopRelaying(MissionSpecialReward& reward) {
    reward.RewardActive.RemoveOwner(this);
    reward.RewardAvailable.RemoveOwner(this);
    reward.RewardClaimed.RemoveOwner(this);
    reward.DurationTick.RemoveOwner(this);
}

void MissionSpecial::Run() {
    Repair();
    MissionSpecialReward* reward = ActiveReward();
    const int index = _activeRewardIndex;
    // Clearing first keeps a second Run from relaying each event twice.
    StopRelaying(*reward);
    // The index is captured by value, so a relay reports the slot it was made for.
    reward->RewardActive.Add([this, index, reward] { RewardActive.SafeInvoke(index, *reward); }, this);
    reward->RewardAvailable.Add([this, index, reward] { RewardAvailable.SafeInvoke(index, *reward); }, this);
    reward->RewardClaimed.Add([this, index, reward] { RewardClaimed.SafeInvoke(index, *reward); }, this);
    reward->DurationTick.Add([this, index](float seconds) { DurationTick.SafeInvoke(index, seconds); }, this);
    // Started only after the relays are in place, so that events raised during the start are
    // passed on.
    reward->Run();
    Save();
}

void MissionSpecial::Claim() {
    Repair();
    MissionSpecialReward* reward = ActiveReward();
    // Claimed while the relays and the old index still stand, so what the reward raises here goes
    // out under its own slot.
    reward->Claim();
    // All four relays go, the tick's too: the next run relays the slot again.
    StopRelaying(*reward);
    // Slots go 0, 1, 2 and back to 0.
    _activeRewardIndex = (_activeRewardIndex + 1) % 3;
    ActiveReward()->ChestType = ::ChestType::Envelope;
    Run();
    Save();
}

void MissionSpecial::Save() const { Marvolt::Storage::Save(*this, FilePath()); }

const std::string& MissionSpecial::FilePath() { return Settings::SpecialFilePath(); }

} // namespace Missions
