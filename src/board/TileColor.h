#pragma once
// The colours of plain tiles; a tile's content type is its colour's value.

enum class TileColor { Green = 1, Yellow = 2, White = 3 };
