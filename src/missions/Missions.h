#pragma once
// The missions as the game screen reads them while the three mission slots are not built:
// the counter of the missions badge, the events after which the badge is refreshed and the
// collect-all-buildings flags the menu badge counts. With no mission running there is
// nothing to claim, so the badge stays hidden; the events are raised by the missions once
// they exist.

#include "missions/Progress.h"

#include "foundation/Event.h"

namespace Missions {

class Missions {
public:
    // The flags of the collect-all-buildings achievement.
    struct Pack {
        bool MissionCollectAllBuildingsComplete = false;
        bool MissionCollectAllBuildingsClaimed = false;
    };

    // The badge: a mission or the free chest waits to be claimed (never before the first-run
    // tutorial ends), and how many.
    static bool HasNotifications();
    static int NotificationsCount();
    static Pack& MissionsPack();

    static Marvolt::Event<>& SpecialRewardAvailable();
    static Marvolt::Event<>& SpecialRewardClaimed();
    static Marvolt::Event<>& Completed();
    static Marvolt::Event<>& Claimed();
    static Marvolt::Event<>& Finished();
};

} // namespace Missions
