#pragma once
// A drop and refill, or the clearing of the board, begins; carries nothing.

class DropCellsOnBoardEventArgs {};
