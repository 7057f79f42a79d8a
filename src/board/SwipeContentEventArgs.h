#pragma once
// A cell's piece leaves it in a drop, a refill or a clearing; carries nothing.

class SwipeContentEventArgs {};
