#pragma once
// What dropping a hero onto the board needs of the board: whether a hero stands on it
// already, whether the refill kept for the current step brought one, and the placing of
// the hero's piece.

#include "common/HeroId.h"

class IHeroDropBoard {
public:
    // Some piece on the board shows a hero's board picture.
    virtual bool HeroOnBoard() = 0;
    // The refill stored for the current step (for undo and redo) holds a hero.
    virtual bool IsHeroIntoStory() = 0;
    // Puts the hero into the empty cell with the lowest index, as a plain tile of a random
    // colour bearing the hero's board picture; the other empty cells are refilled as usual.
    virtual void PlaceHero(HeroId id) = 0;

protected:
    ~IHeroDropBoard() = default;
};
