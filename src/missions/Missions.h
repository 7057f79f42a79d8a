#pragma once
// The missions as the game screen reads them while the three mission slots are not built:
// the counter of the missions badge, the events after which the badge is refreshed, the
// collect-all-buildings flags the menu badge counts, and the progress record that mission
// views and building cards show in a bar. With no mission running there is nothing to
// claim, so the badge stays hidden; the events are raised by the missions once they exist.

#include "foundation/Event.h"

class Missions {
public:
    // A count toward a target: ValueCurrent of ValueDo, from ValueFrom (0 for missions).
    struct Progress {
        int ValueFrom = 0;
        int ValueDo = 0;
        int ValueCurrent = 0;

        Progress() = default;
        Progress(int valueFrom, int valueDo, int valueCurrent)
            : ValueFrom(valueFrom), ValueDo(valueDo), ValueCurrent(valueCurrent) {}
        // ValueCurrent / ValueDo × 100, at most 100; 0 for a target of 0 or less.
        float Percent() const;
    };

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
