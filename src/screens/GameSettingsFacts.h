#pragma once
// The game's facts for the player's settings' rules (SettingsFacts): the statistics' booster
// uses, the wallet's boosters, the tournament's time left and the analytics' report.

namespace Marvolt::Brickmoor {

// Installs the game's facts for the settings; every program that links the game calls it as it
// starts. It may be called again.
void InstallSettingsFacts();

} // namespace Marvolt::Brickmoor
