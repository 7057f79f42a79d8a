#pragma once
// Stands in for the tutorial tournament and the last tutorial level, which are not built: the
// first run ends with the comics, leaving set what the end of those two lessons sets, in
// their order (the tournament's last step and the tutorial gift, then the first-run sequence
// over and both the tutorial and its tournament complete). The first game after the comics
// thus plays by the rules of every later game: the no-moves dialog, the third tile colour,
// paid boosters, the game menu's back key. Its two callers (the comics' end and the end of a
// later start that finds the comics seen) go when the tutorials take over.

namespace Marvolt::Brickmoor::Tutorials::FirstRunStandIn {

// Sets the flags the tutorials' end sets and raises the tutorial's Completed (on which the
// missions start); a record already complete is left as it is.
void Finish();

// A later start whose record has seen the comics but not the end of the first run (a record
// saved before the first run ended with the comics): the first run is finished now, before the
// board starts its game, so that the saved board resumes under the later rules.
void FinishUnfinishedFirstRun();

} // namespace Marvolt::Brickmoor::Tutorials::FirstRunStandIn
