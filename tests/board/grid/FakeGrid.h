#pragma once
// A small board of fake cells for the board's values: pieces given as (type, score,
// building level), grouped by the board's rule (board/rules), and a record of the level
// badges shown.
// Its names stand apart from the live board's helpers (board_testing), whose Tile takes the
// same arguments and makes another kind of piece.

#include "board/ContentData.h"
#include "board/IBoardCell.h"
#include "board/LevelInfo.h"
#include "board/LevelProgress.h"
#include "board/rules/BoardRules.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fake_grid {

struct Piece {
    int type;
    uint32_t score;
    int level;
};

// A tile of the colour at the level's start score.
inline Piece Tile(int colour, int level) { return {colour, LevelInfo::GetScoreByLevel(level), level}; }
// A building of the type and level.
inline Piece Building(int type, int level) { return {type, LevelInfo::GetScoreByLevel(level), level}; }

class FakeGrid;

class FakeCell final : public IBoardCell {
public:
    FakeCell(FakeGrid* grid, Index index) : grid_(grid), index_(index) {}

    std::optional<Piece> piece;
    bool badgeShown = false;
    int badgeLevel = 0;
    float badgePercent = -1;
    int hideCount = 0;

    const Index& CellIndex() const override { return index_; }
    std::shared_ptr<ContentData> CurrentContentData() const override {
        if (!piece)
            return nullptr;
        std::string sprite = piece->type > 3
                                 ? std::to_string(piece->level)
                                 : ContentData::GetSpriteNameByTypeAndLevel(piece->type, piece->level);
        return std::make_shared<ContentData>(piece->type, sprite, piece->score);
    }
    bool HasContent() const override { return piece.has_value(); }
    int ContentType() const override { return piece->type; }
    uint32_t ContentScore() const override { return piece->score; }
    int ContentBuildingLevel() const override { return piece->level; }
    std::vector<IBoardCell*> MatchingGroup() override;
    void HideLevelIndicator() override {
        badgeShown = false;
        ++hideCount;
    }
    void ShowLevelIndicator(int level, const LevelProgress& progress) override {
        badgeShown = true;
        badgeLevel = level;
        badgePercent = progress.Percent();
    }

private:
    FakeGrid* grid_;
    Index index_;
};

// Cells row by row from the bottom, left to right, as the live board lists them.
class FakeGrid {
public:
    explicit FakeGrid(int size = 4) : size_(size) {
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                cells_.push_back(std::make_unique<FakeCell>(this, Index(x, y)));
    }
    // Rows given from the top down, as a board is drawn.
    void Fill(const std::vector<std::vector<Piece>>& rowsTopDown) {
        for (size_t r = 0; r < rowsTopDown.size(); ++r)
            for (size_t x = 0; x < rowsTopDown[r].size(); ++x)
                At(static_cast<int>(x), size_ - 1 - static_cast<int>(r)).piece = rowsTopDown[r][x];
    }
    FakeCell& At(int x, int y) { return *cells_[y * size_ + x]; }
    FakeCell* Find(const Index& at) {
        if (at.x < 0 || at.y < 0 || at.x >= size_ || at.y >= size_)
            return nullptr;
        return &At(at.x, at.y);
    }
    std::vector<IBoardCell*> Cells() {
        std::vector<IBoardCell*> list;
        for (auto& c : cells_)
            list.push_back(c.get());
        return list;
    }
    std::vector<FakeCell*> FakeCells() {
        std::vector<FakeCell*> list;
        for (auto& c : cells_)
            list.push_back(c.get());
        return list;
    }

    // The grid as the rule sees it (a 4x4 grid: a smaller one stands in its bottom left).
    Marvolt::Brickmoor::Rules::State RuleState() const {
        Marvolt::Brickmoor::Rules::State state;
        for (const auto& c : cells_)
            if (c->piece)
                state.cells[static_cast<size_t>(RulePlace(*c))] = {c->piece->type, c->piece->level,
                                                                   c->piece->score, HeroId::None};
        return state;
    }
    static int RulePlace(const FakeCell& c) {
        return Marvolt::Brickmoor::Rules::CellAt(c.CellIndex().x, c.CellIndex().y);
    }
    FakeCell* AtRulePlace(int place) {
        return Find(Index(place % Marvolt::Brickmoor::Rules::Size, place / Marvolt::Brickmoor::Rules::Size));
    }

private:
    int size_;
    std::vector<std::unique_ptr<FakeCell>> cells_;
};

inline std::vector<IBoardCell*> FakeCell::MatchingGroup() {
    std::vector<IBoardCell*> group;
    for (int place : Marvolt::Brickmoor::Rules::GroupAround(grid_->RuleState(), FakeGrid::RulePlace(*this)))
        group.push_back(grid_->AtRulePlace(place));
    return group;
}

} // namespace fake_grid
