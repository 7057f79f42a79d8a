/*
 * Joins the saved missions and the free-chest track to the rest of the game. Both records are
 * loaded on first use into one process-wide State, which also holds the static events. Run grants
 * and runs the current missions, then the track; from there a mission's own event first saves the
 * pack and is then passed on through the matching static event. Change moves that listening from
 * the old mission to its replacement.
 */
#include "missions/Missions.h"

#include "missions/FirstMissionGuide.h"

#include "foundation/RemoteData.h"
#include "foundation/Storage.h"
#include "tutorials/Tutorial.h"

#include "engine/Log.h"
#include "engine/Resettable.h"

#include <algorithm>
#include <cmath>

namespace Missions {

namespace {

using Marvolt::Brickmoor::Tutorials::Tutorial;

// A tick is 100 nanoseconds, so a minute is 600,000,000 ticks.
constexpr int64_t TicksPerSecond = 10'000'000;
constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
// The first free chest after the tutorial: claimable this long after the tutorial's end.
constexpr int64_t FirstChestMinutes = 15;

struct State {
    std::shared_ptr<::Missions::MissionsPack> pack;
    std::shared_ptr<::Missions::MissionSpecial> special;
    bool running = false;
    // The owner of the controller's handlers on the missions and on the track.
    const int handlers = 0;
    Marvolt::Event<Mission*> granted;
    Marvolt::Event<Mission&> updated, completed, claimed, changed, finished;
    Marvolt::Event<int, MissionSpecialReward&> specialActive, specialAvailable, specialClaimed;
    Marvolt::Event<int, float> specialTick;
};

// On the heap for the whole run (a test's reset forgets it): the track's running countdown
// must not outlive the global timer at exit.
State& TheState() { return engine::ProcessWide<State>(); }

// Only the address counts, not the int's value: handlers are added and removed by this pointer, so
// both sides must take it from here.
const void* Owner() { return &TheState().handlers; }

} // namespace

namespace {

// The record from its file, a fresh one for a missing or damaged file, made whole.
template <class T> T& Loaded(std::shared_ptr<T>& held) {
    if (!held) {
        // The fallback is an argument, so a fresh record is built before the load even when the
        // file is there.
        held = Marvolt::Storage::Load<T>(T::FilePath(), std::make_shared<T>());
        if (!held)
            held = std::make_shared<T>();
        held->Repair();
    }
    return *held;
}

} // namespace

::Missions::MissionsPack& Missions::MissionsPack() { return Loaded(TheState().pack); }

::Missions::MissionSpecial& Missions::MissionSpecial() { return Loaded(TheState().special); }

const ::Missions::MissionsPack::List& Missions::CurrentMissions() { return MissionsPack().Current(); }

int Missions::CountNotClaimed() { return MissionsPack().CountNotClaimed(); }

bool Missions::HasAvailableReward() { return MissionSpecial().HasAvailableReward(); }

// Does not ask about the tutorial, as HasNotifications does. Two unclaimed missions and a free
// chest give 3.
int Missions::NotificationsCount() { return CountNotClaimed() + (HasAvailableReward() ? 1 : 0); }

bool Missions::HasNotifications() {
    if (!Tutorial::IsCompleted())
        return false;
    return HasNotClaimed() || HasAvailableReward();
}

bool Missions::HasComingSoonMissions() {
    const auto& current = CurrentMissions();
    return std::any_of(current.begin(), current.end(),
                       [](const auto& m) { return m && m->SecondsLeft() > 0; });
}

int Missions::LongestMissionWaitingTime() {
    float longest = 0;
    for (const auto& mission : CurrentMissions())
        if (mission)
            longest = std::max(longest, mission->SecondsLeft());
    // The cast drops the fraction: 59.9 seconds gives 59, and 0.4 gives 0 although
    // HasComingSoonMissions is still true then.
    return static_cast<int>(longest);
}

bool Missions::IsRunning() { return TheState().running; }

void Missions::Run() {
    State& state = TheState();
    if (state.running)
        return;
    // Set before the grants, so that a Granted handler that calls Run again returns at once.
    state.running = true;
    // A copy: a handler may change a slot while the missions are granted.
    const auto current = CurrentMissions();
    for (const auto& mission : current)
        if (mission)
            RunMission(*mission);
    if (current.empty())
        state.granted.SafeInvoke(nullptr);
    RunSpecialMission();
    if (!Tutorial::IsEasyMissionCompleted())
        FirstMissionGuide::Start();
}

void Missions::TutorialCompleted() {
    ::Missions::MissionSpecial& track = MissionSpecial();
    if (MissionSpecialReward* reward = track.ActiveReward()) {
        const int64_t wait = static_cast<int64_t>(Marvolt::RemoteData::missionSpecialGrantCooldown.value()) *
                             60 * TicksPerMinute;
        // Backdates the start so that 15 minutes of the full wait are left. The remote value is in
        // hours: with 4 the wait is 240 minutes and the start lies 225 minutes ago.
        reward->StartTimerTime.ticks = Mission::DeviceNow().ticks - wait + FirstChestMinutes * TicksPerMinute;
        reward->StartTimerTime.kind = Mission::DeviceNow().kind;
        // When the missions already run, the Run below returns at once, so the track has to be run
        // again here. Otherwise the new start is saved and the Run below runs the track.
        if (IsRunning())
            track.Run();
        else
            track.Save();
    }
    Run();
}

// Removing first keeps one set of handlers per mission, however often this is called. Each handler
// saves before it relays, so listeners of the static events act after the save.
void Missions::Listen(Mission& mission) {
    StopListening(mission);
    mission.Updated.Add(
        [](Mission& m) {
            MissionsPack().Save();
            TheState().updated.SafeInvoke(m);
        },
        Owner());
    mission.Completed.Add(
        [](Mission& m) {
            MissionsPack().Save();
            TheState().completed.SafeInvoke(m);
        },
        Owner());
    mission.Finished.Add(
        [](Mission& m) {
            MissionsPack().Save();
            TheState().finished.SafeInvoke(m);
        },
        Owner());
}

void Missions::StopListening(Mission& mission) {
    mission.Updated.RemoveOwner(Owner());
    mission.Completed.RemoveOwner(Owner());
    mission.Finished.RemoveOwner(Owner());
}

// Granted goes out first, and the handlers are in place before Run, so that what Run raises is
// saved and passed on.
void Missions::RunMission(Mission& mission) {
    TheState().granted.SafeInvoke(&mission);
    Listen(mission);
    mission.Run();
}

// Clears the controller's handlers before adding them, so a repeated call does not relay an event
// twice. Unlike the mission handlers, these relays save nothing themselves.
void Missions::RunSpecialMission() {
    ::Missions::MissionSpecial& track = MissionSpecial();
    track.RewardActive.RemoveOwner(Owner());
    track.RewardAvailable.RemoveOwner(Owner());
    track.RewardClaimed.RemoveOwner(Owner());
    track.DurationTick.RemoveOwner(Owner());
    track.RewardActive.Add([](int i, MissionSpecialReward& r) { TheState().specialActive.SafeInvoke(i, r); },
                           Owner());
    track.RewardAvailable.Add(
        [](int i, MissionSpecialReward& r) { TheState().specialAvailable.SafeInvoke(i, r); }, Owner());
    track.RewardClaimed.Add(
        [](int i, MissionSpecialReward& r) { TheState().specialClaimed.SafeInvoke(i, r); }, Owner());
    track.DurationTick.Add([](int i, float seconds) { TheState().specialTick.SafeInvoke(i, seconds); },
                           Owner());
    track.Run();
}

ChestType Missions::Reward(const Mission& mission) {
    return mission.Difficulty() == Difficulty::Hard ? ChestType::Gold : ChestType::Box;
}

void Missions::Claim(Mission& mission) {
    MissionsPack().Claim(mission);
    TheState().claimed.SafeInvoke(mission);
}

std::shared_ptr<Mission> Missions::Change(Mission& mission) {
    // Kept alive through the change: the slot may hold the only reference.
    std::shared_ptr<Mission> keep;
    for (const auto& m : CurrentMissions())
        if (m.get() == &mission)
            keep = m;
    // Listeners still find the old mission in its slot and not yet reset.
    TheState().changed.SafeInvoke(mission);
    mission.Reset();
    // Must come before the pack's Change, which calls ForceComplete on the old mission: an event
    // raised there would otherwise be relayed like one from play.
    StopListening(mission);
    std::shared_ptr<Mission> next = MissionsPack().Change(mission);
    // The pack has left the slot as it was, so the old mission, reset by now, is listened to
    // again.
    if (!next) {
        engine::Log::Warning(
            "The missions pack has no other mission for the slot; the slot keeps its mission");
        Listen(mission);
        return nullptr;
    }
    // Does not go through RunMission, so Granted is not raised for a replacement; the caller gets
    // it as the return value.
    Listen(*next);
    next->Run();
    return next;
}

void Missions::ShortenCooldown(Mission& mission) {
    if (mission.ChangingTime.ticks == 0)
        return;
    const double minutes = Marvolt::RemoteData::MissionResetTimeForAds.value();
    // Rounds to whole ticks, so a fractional setting keeps its part of a minute: 0.5 moves the
    // time back by 300,000,000 ticks, or 30 seconds.
    mission.ChangingTime.ticks -=
        static_cast<int64_t>(std::llround(minutes * static_cast<double>(TicksPerMinute)));
    MissionsPack().Save();
}

void Missions::ClaimSpecialReward() { MissionSpecial().Claim(); }

Marvolt::Event<Mission*>& Missions::Granted() { return TheState().granted; }
Marvolt::Event<Mission&>& Missions::Updated() { return TheState().updated; }
Marvolt::Event<Mission&>& Missions::Completed() { return TheState().completed; }
Marvolt::Event<Mission&>& Missions::Claimed() { return TheState().claimed; }
Marvolt::Event<Mission&>& Missions::Changed() { return TheState().changed; }
Marvolt::Event<Mission&>& Missions::Finished() { return TheState().finished; }
Marvolt::Event<int, MissionSpecialReward&>& Missions::SpecialRewardActive() {
    return TheState().specialActive;
}
Marvolt::Event<int, MissionSpecialReward&>& Missions::SpecialRewardAvailable() {
    return TheState().specialAvailable;
}
Marvolt::Event<int, MissionSpecialReward&>& Missions::SpecialRewardClaimed() {
    return TheState().specialClaimed;
}
Marvolt::Event<int, float>& Missions::SpecialRewardDurationTick() { return TheState().specialTick; }

} // namespace Missions
