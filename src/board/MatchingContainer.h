#pragma once
// The board's merge groups after the last settled step: each group's level is shown on one
// of its pieces, and the sum of the groups' populations is the core of the step score.
// Belongs to the board; its groups point at the board's cells, which live as long as it.

#include "board/CellsContainer.h"
#include "board/IBoardCell.h"

#include <cstdint>
#include <functional>
#include <vector>

class MatchingContainer {
public:
    using CellsSource = std::function<std::vector<IBoardCell*>()>;

    // The source gives the board's cells in board order.
    explicit MatchingContainer(CellsSource boardCells) : boardCells_(std::move(boardCells)) {}

    // Regroups the board and puts each group's level badge on its anchor piece: the top cell
    // of the group's rightmost column.
    void Refresh();
    // Splits the cells into groups by the board's rule (Rules::GroupAround), in the order of
    // each group's first cell; every cell ends in exactly one group.
    static std::vector<CellsContainer> FindContainers(std::vector<IBoardCell*> cells,
                                                      std::vector<CellsContainer> containers = {});

    // The sum of the groups' populations.
    double Score() const;
    // The same, fraction dropped.
    uint64_t Scores() const { return static_cast<uint64_t>(Score()); }
    // The highest group level; 0 before the first refresh.
    int GetMaxContainerLevel() const;

    const std::vector<CellsContainer>& Containers() const { return _containers; }

private:
    CellsSource boardCells_;
    std::vector<CellsContainer> _containers;
};
