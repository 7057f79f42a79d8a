#pragma once
// Where the chest popup stands: the chest shown closed, cards being dealt, every card dealt,
// the chest gone and the summary shown.

enum class ChestPopupStatus { Locked = 0, Unlocked = 1, LastItem = 2, Closed = 3 };
