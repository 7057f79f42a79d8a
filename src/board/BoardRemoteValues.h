#pragma once
// The remote settings the board's values read, in one place.

#include "foundation/RemoteData.h"

namespace BoardRemoteValues {

// Coins of a level-10 building at upgrade level 1.
inline int TenLevelBuildingFirstLevelSoft() { return Marvolt::RemoteData::TenLevelBuildingFirstLevelSoft; }

// Rewarded videos allowed per game for one booster each.
inline int CountVideoForUseUndo() { return Marvolt::RemoteData::countVideoForUseUndo; }
inline int CountVideoForUseShuffle() { return Marvolt::RemoteData::countVideoForUseShuffle; }
inline int CountVideoForUseDestroy() { return Marvolt::RemoteData::countVideoForUseDestroy; }
inline int CountVideoForUseChange() { return Marvolt::RemoteData::countVideoForUseChange; }

} // namespace BoardRemoteValues
