#pragma once
// Which way a connector joins two cells.

enum class AdapterType { Horizontal = 0, Vertical = 1 };
