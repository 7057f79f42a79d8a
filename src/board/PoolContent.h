#pragma once
// The content pool: the board's pieces while they are off the board, and the spawn caps that
// decide which new tiles are dealt.

class PoolContent {
public:
    // Number of tile colours that may be dealt: 2 (Green, Yellow) or 3 (also White).
    static inline int MaxType = 2;
    // Exclusive upper bound of a new tile's level: levels 1 .. MaxLevel - 1 are dealt.
    static inline int MaxLevel = 2;
};
