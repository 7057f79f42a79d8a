#pragma once
// The missions controller: the three current missions (one per difficulty) and the free-chest
// track, loaded on first use from the missions folder and saved on every change. It runs them
// once the first-run tutorial is over and turns their own events into the static events the
// side menu, the badges and the analytics follow; a slot whose cooldown is over gets a random
// other mission of its difficulty. It also leads a new player from the first completed
// mission to the missions screen (the first-mission guide).
//
// The controller listens to each current mission once: a mission that comes back to a slot
// is not heard twice, and one that leaves its slot is no longer heard.

#include "missions/Mission.h"
#include "missions/MissionSpecial.h"
#include "missions/MissionsPack.h"

#include "common/ChestType.h"
#include "foundation/Event.h"

#include <memory>

namespace Missions {

class Missions {
public:
    // Loaded on first use; a missing or damaged file gives a fresh pack / a new track.
    static ::Missions::MissionsPack& MissionsPack();
    static ::Missions::MissionSpecial& MissionSpecial();
    static const ::Missions::MissionsPack::List& CurrentMissions();

    // Current missions complete and not yet claimed.
    static int CountNotClaimed();
    static bool HasNotClaimed() { return CountNotClaimed() > 0; }
    // The free chest of the track can be claimed.
    static bool HasAvailableReward();
    // What the missions badge counts: the unclaimed missions and the free chest.
    static int NotificationsCount();
    // False until the first-run tutorial is complete.
    static bool HasNotifications();
    // Some slot cools down, and for how long at most (whole seconds, 0 when none does).
    static bool HasComingSoonMissions();
    static int LongestMissionWaitingTime();

    // Starts the missions: each current mission is granted and run, the track runs, and the
    // first-mission guide waits for a game start. Once a run; later calls do nothing.
    static void Run();
    static bool IsRunning();
    // Grants the mission, listens to it (once) and runs it.
    static void RunMission(Mission& mission);
    // Relays the track's events and runs it.
    static void RunSpecialMission();
    // The end of the first-run tutorial: the track's first chest is claimable in 15 minutes,
    // and the missions run.
    static void TutorialCompleted();

    // The chest a mission's claim gives: Gold for a Hard mission, Box otherwise.
    static ChestType Reward(const Mission& mission);
    // The claim of a finished complete mission: the count goes back to 0, saved; Claimed.
    static void Claim(Mission& mission);
    // The slot's mission is replaced by a random other one of its difficulty, which is run;
    // the old one goes back to its pool. Returns the new mission (null for a damaged pack).
    static std::shared_ptr<Mission> Change(Mission& mission);
    // Moves a finished mission's cooldown back by a watched video's minutes and saves.
    static void ShortenCooldown(Mission& mission);
    // Claims the track's active chest (the chest popup grants it) and moves to the next slot.
    static void ClaimSpecialReward();

    // A current mission was run (with none, once, when there are no current missions).
    static Marvolt::Event<Mission*>& Granted();
    // After the pack was saved: a count changed / a goal was reached / a claim / a finish.
    static Marvolt::Event<Mission&>& Updated();
    static Marvolt::Event<Mission&>& Completed();
    static Marvolt::Event<Mission&>& Claimed();
    // A slot's mission is about to be replaced.
    static Marvolt::Event<Mission&>& Changed();
    static Marvolt::Event<Mission&>& Finished();
    // The track's active slot (index and slot).
    static Marvolt::Event<int, MissionSpecialReward&>& SpecialRewardActive();
    static Marvolt::Event<int, MissionSpecialReward&>& SpecialRewardAvailable();
    static Marvolt::Event<int, MissionSpecialReward&>& SpecialRewardClaimed();
    static Marvolt::Event<int, float>& SpecialRewardDurationTick();

private:
    static void Listen(Mission& mission);
    static void StopListening(Mission& mission);
};

} // namespace Missions
