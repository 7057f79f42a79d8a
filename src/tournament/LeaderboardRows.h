#pragma once
// The pool templates of the league rows: the current tournament's row and the player's marked
// row, the results' row and the player's marked results row. Each is a plate of the row's
// width with its parts placed from the left; every renderer stands on the sorting layer
// "Window" (the rows are shown in windows), and a window that takes one puts it on its own
// render layer.

#include "engine/GameObject.h"

namespace LeaderboardRows {

// Height of a row in world units.
inline constexpr float TournamentRowHeight = 1.2f;
inline constexpr float TournamentRowWidth = 9.4f;
inline constexpr float ResultRowHeight = 1.1f;
inline constexpr float ResultRowWidth = 8.2f;

engine::GameObject* BuildTournamentRow(engine::Transform* parent);
engine::GameObject* BuildTournamentMarkedRow(engine::Transform* parent);
engine::GameObject* BuildResultRow(engine::Transform* parent);
engine::GameObject* BuildResultMarkedRow(engine::Transform* parent);

// Registers the four templates with the object pool.
void Register();

} // namespace LeaderboardRows
