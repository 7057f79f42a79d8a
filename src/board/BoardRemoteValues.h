#pragma once
// The remote settings the board's values read, in one place. Until the remote-settings
// service is in, each gives its built-in default.

namespace BoardRemoteValues {

// Coins of a level-10 building at upgrade level 1 (remote key "TenLevelBuildingFirstLevelSoft").
inline int TenLevelBuildingFirstLevelSoft() { return 6; }

// Rewarded videos allowed per game for one booster each.
inline int CountVideoForUseUndo() { return 3; }
inline int CountVideoForUseShuffle() { return 10; }
inline int CountVideoForUseDestroy() { return 5; }
inline int CountVideoForUseChange() { return 5; }

} // namespace BoardRemoteValues
