#pragma once
// Leads a new player from the first completed mission to the missions screen, once: at a game
// start (not while the daily tournament waits for its result) with a mission claimable, or as
// soon as one completes, the mentor says so; the screen blurs, the finger points at the
// missions tab, and only that tab can be used. When the missions side menu has opened the
// mentor tells how to claim, the lesson is done (saved), and going back to the board ends it.
// While it runs Tutorial::IsMissionTutorialInProgress keeps the other lessons waiting; a
// guide that cannot go on (the board busy behind the first monolog) clears it and starts again
// at the next launch.

namespace Missions::FirstMissionGuide {

// Waits for the next game start (once, whatever the number of calls).
void Start();

} // namespace Missions::FirstMissionGuide
