/*
 * Splits the board's cells into merge groups, works out each group's level and shows it on one
 * cell. FindContainers copies the cells into the rules' own state, lets the rules decide the
 * groups and maps the places back to cells. Refresh stores the result, and the score and highest
 * level are read from it, so they stay as they were until the next Refresh.
 */
#include "board/MatchingContainer.h"

#include "board/LevelInfo.h"
#include "board/LevelProgress.h"
#include "board/rules/BoardRules.h"

#include <algorithm>
#include <array>

std::vector<CellsContainer> MatchingContainer::FindContainers(std::vector<IBoardCell*> cells,
                                                              std::vector<CellsContainer> containers) {
    namespace Rules = Marvolt::Brickmoor::Rules;
    // The cells as the rule sees them, by their places.
    Rules::State state;
    // Leads from a place in the rules' state back to its cell; places not among the given cells
    // stay null and are left out of the groups.
    std::array<IBoardCell*, Rules::CellCount> byPlace{};
    for (IBoardCell* cell : cells) {
        const Index& at = cell->CellIndex();
        if (at.x < 0 || at.y < 0 || at.x >= Rules::Size || at.y >= Rules::Size)
            continue;
        const size_t place = static_cast<size_t>(Rules::CellAt(at.x, at.y));
        byPlace[place] = cell;
        if (cell->HasContent())
            state.cells[place] = {cell->ContentType(), cell->ContentBuildingLevel(), cell->ContentScore(),
                                  HeroId::None};
    }
    while (!cells.empty()) {
        IBoardCell* first = cells.front();
        const Index& at = first->CellIndex();
        std::vector<IBoardCell*> group;
        if (at.x >= 0 && at.y >= 0 && at.x < Rules::Size && at.y < Rules::Size)
            for (int place : Rules::GroupAround(state, Rules::CellAt(at.x, at.y)))
                if (IBoardCell* member = byPlace[static_cast<size_t>(place)])
                    group.push_back(member);
        // A cell off the board, or one for which the rule gives no group, stands alone. This also
        // gives the erase below something to remove, so the loop moves on.
        if (group.empty())
            group.push_back(first);
        std::erase_if(cells,
                      [&](IBoardCell* c) { return std::find(group.begin(), group.end(), c) != group.end(); });
        containers.push_back(CellsContainer{std::move(group), 0});
    }
    return containers;
}

void MatchingContainer::Refresh() {
    _containers = FindContainers(boardCells_ ? boardCells_() : std::vector<IBoardCell*>{});
    for (CellsContainer& container : _containers) {
        uint32_t score = 0;
        IBoardCell* anchor = nullptr;
        for (IBoardCell* cell : container.cells) {
            // Every member's badge is hidden before the anchor's is shown, so a cell that was the
            // anchor earlier doesn't keep an old one.
            cell->HideLevelIndicator();
            if (cell->HasContent())
                score += cell->ContentScore();
            const Index& at = cell->CellIndex();
            // Larger x wins, then larger y: among (2,5), (3,0) and (3,2) the anchor is (3,2).
            if (!anchor || at.x > anchor->CellIndex().x ||
                (at.x == anchor->CellIndex().x && at.y > anchor->CellIndex().y))
                anchor = cell;
        }
        IBoardCell* first = container.cells.front();
        // The level stays 0 as FindContainers set it, and no badge is shown.
        if (!first->HasContent())
            continue; // a cell between two pieces has no group level
        container.level =
            LevelInfo::GetLevel(first->ContentType(), score, static_cast<int>(container.cells.size()),
                                first->ContentBuildingLevel());
        // For a level 24 group the next level is passed as 25, which LevelProgress clamps back to
        // 24.
        anchor->ShowLevelIndicator(
            container.level, LevelProgress(container.level, container.level + 1, static_cast<int>(score)));
    }
}

double MatchingContainer::Score() const {
    double sum = 0;
    // Groups at level 0 must be skipped, since the population lookup throws for a level outside
    // the table.
    for (const CellsContainer& container : _containers)
        if (container.level > 0)
            sum += LevelInfo::GetPopulationByLevel(container.level);
    return sum;
}

int MatchingContainer::GetMaxContainerLevel() const {
    int best = 0;
    for (const CellsContainer& container : _containers)
        best = std::max(best, container.level);
    return best;
}
