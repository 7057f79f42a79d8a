#pragma once
// What the heroes standing on the board need of it after a settled step: which hero a
// cell's piece shows, the turning of a hero piece into a building, and (for the repaints)
// the cells and the paint wave.

#include "board/IRepaintBoard.h"
#include "common/HeroId.h"

#include <functional>
#include <optional>

class IHeroStepBoard : public IRepaintBoard {
public:
    // The hero whose board picture the cell's piece shows; none for an empty cell or any
    // other piece.
    virtual std::optional<HeroId> HeroOn(IBoardCell& cell) = 0;
    // Plays the conversion of the cell's piece, which takes the score and population of the
    // building level, then calls onComplete.
    virtual void HeroConvertToBuild(IBoardCell& cell, int level, std::function<void()> onComplete) = 0;

protected:
    ~IHeroStepBoard() = default;
};
