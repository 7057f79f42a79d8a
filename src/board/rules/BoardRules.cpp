/*
 * Decides what one tap does to the 4 by 4 board and what the board is worth, on plain values with
 * no scene objects. Step runs a tap: it finds the group, merges it into the tapped cell, lets the
 * columns fall, looks for a further move and rolls the refill. Scoring is a separate path, in
 * which Groups splits the board and Population adds up the table's figures. Nothing is kept
 * between calls, but the random source moves on with each draw, so the order and number of draws
 * are part of the result.
 */
#include "board/rules/BoardRules.h"

#include "board/rules/LevelTable.h"
#include "engine/Random.h"

#include <algorithm>

namespace Marvolt::Brickmoor::Rules {

namespace {

bool Contains(const std::vector<int>& list, int cell) {
    return std::find(list.begin(), list.end(), cell) != list.end();
}

// Callers add up in 64 bits and come here last, so a large sum stops at MaxScore instead of
// wrapping round to a small one.
uint32_t Clamped(uint64_t score) { return static_cast<uint32_t>(std::min<uint64_t>(score, MaxScore)); }

} // namespace

// The order matters: both group walks go depth first through it and list their cells by it. A
// corner gives two cells, an edge three, an inner cell four.
std::vector<int> Neighbours(int cell) {
    const int x = cell % Size, y = cell / Size;
    std::vector<int> out;
    if (y > 0)
        out.push_back(CellAt(x, y - 1));
    if (x > 0)
        out.push_back(CellAt(x - 1, y));
    if (x < Size - 1)
        out.push_back(CellAt(x + 1, y));
    if (y < Size - 1)
        out.push_back(CellAt(x, y + 1));
    return out;
}

bool CanMerge(const Piece& a, const Piece& b) {
    // Two empty cells have equal types, so without this test gaps would join into groups.
    if (a.Empty() || b.Empty())
        return false;
    if (a.type != b.type || a.type == Level24Type)
        return false;
    if (a.type <= 4)
        return true;
    return a.level == b.level;
}

std::vector<int> TapGroup(const State& state, int tapped) {
    std::vector<int> group;
    auto walk = [&](auto& self, int current) -> void {
        for (int n : Neighbours(current)) {
            // The tapped cell is refused here, so Merge adds its score just once. The group
            // doubles as the list of visited cells, which ends the recursion.
            if (n == tapped || Contains(group, n) || !CanMerge(state.cells[n], state.cells[tapped]))
                continue;
            group.push_back(n);
            self(self, n);
        }
    };
    walk(walk, tapped);
    return group;
}

std::vector<int> GroupAround(const State& state, int start) {
    std::vector<int> group;
    auto walk = [&](auto& self, int current) -> void {
        for (int n : Neighbours(current)) {
            // Unlike in TapGroup, the start is not refused: with only cells 0 and 1 alike, a walk
            // from 0 lists 1 first and then 0.
            if (Contains(group, n) || !CanMerge(state.cells[current], state.cells[n]))
                continue;
            group.push_back(n);
            self(self, n);
        }
    };
    walk(walk, start);
    return group;
}

int TapLevel(const State& state, int tapped, const std::vector<int>& group) {
    const Piece& own = state.cells[tapped];
    if (group.empty() || own.Empty() || own.type > 3)
        return 0;
    uint64_t sum = own.score;
    for (int member : group)
        sum += state.cells[member].score;
    return LevelOfScore(static_cast<uint32_t>(std::min<uint64_t>(sum, UINT32_MAX)));
}

int TapLevel(const State& state, int tapped) { return TapLevel(state, tapped, TapGroup(state, tapped)); }

bool HasMove(const State& state) {
    for (int cell = 0; cell < CellCount; ++cell)
        if (!TapGroup(state, cell).empty())
            return true;
    return false;
}

std::vector<Group> Groups(const State& state) {
    std::vector<int> left;
    for (int cell = 0; cell < CellCount; ++cell)
        left.push_back(cell);
    std::vector<Group> groups;
    // Each pass removes at least the front cell, because a cell without like neighbours, an empty
    // one included, is put in alone; that is what ends the loop.
    while (!left.empty()) {
        Group group;
        group.cells = GroupAround(state, left.front());
        if (group.cells.empty())
            group.cells.push_back(left.front());
        std::erase_if(left, [&](int cell) { return Contains(group.cells, cell); });
        int anchor = -1;
        for (int cell : group.cells) {
            group.score += state.cells[cell].score;
            const int x = cell % Size, y = cell / Size;
            // A cell further right wins, and within one column the higher one: of cells 1, 2 and 6
            // the anchor is 6.
            if (anchor < 0 || x > anchor % Size || (x == anchor % Size && y > anchor / Size))
                anchor = cell;
        }
        group.anchor = anchor;
        const Piece& first = state.cells[group.cells.front()];
        if (!first.Empty())
            group.level =
                GroupLevel(first.type, group.score, static_cast<int>(group.cells.size()), first.level);
        groups.push_back(std::move(group));
    }
    return groups;
}

double Population(const std::vector<Group>& groups) {
    double sum = 0;
    // Empty cells carry level 0, for which LevelOf throws, so they have to be passed over.
    for (const Group& group : groups)
        if (group.level > 0)
            sum += LevelOf(group.level).population;
    return sum;
}

uint64_t BoardScore(const State& state, uint64_t level24Bonus) {
    return static_cast<uint64_t>(Population(Groups(state))) + level24Bonus;
}

Piece LevelUp(Piece piece, uint32_t scoreUnion, int count) {
    // Tiles worth 100 together would read as level 13 but are held at 72, which makes a level-10
    // building of type 4. A building gains one level for each piece instead: 72 with two others
    // goes to 92, level 12, type 6.
    if (piece.type < 4) {
        const uint64_t total = uint64_t{piece.score} + scoreUnion;
        const int level = LevelOfScore(Clamped(total));
        piece.score = level >= 10 ? LevelOf(10).score : Clamped(total);
    } else {
        piece.score = Clamped(uint64_t{piece.score} + 10ull * static_cast<uint64_t>(std::max(count, 0)));
    }
    // The level is read from the held score and the type from the level, so the three are set in
    // this order. Below level 10 a tile keeps its colour.
    piece.level = LevelOfScore(piece.score);
    if (piece.level >= 10)
        piece.type = TypeOfLevel(piece.level);
    return piece;
}

Piece Merge(const State& state, int tapped, const std::vector<int>& group) {
    uint64_t sum = 0;
    for (int member : group)
        sum += state.cells[member].score;
    Piece piece = LevelUp(state.cells[tapped], Clamped(sum), static_cast<int>(group.size()));
    // The merged piece shows its level's picture, a hero's no more.
    piece.hero = HeroId::None;
    return piece;
}

std::vector<Fall> Drop(State& state) {
    std::vector<Fall> falls;
    // An empty cell takes the nearest piece above it, and that piece's cell is filled in turn.
    auto fill = [&](auto& self, int cell) -> void {
        if (!state.cells[cell].Empty())
            return;
        int source = cell + Size;
        while (source < CellCount && state.cells[source].Empty())
            source += Size;
        if (source >= CellCount)
            return;
        state.cells[cell] = state.cells[source];
        state.cells[source] = Piece{};
        falls.push_back({source, cell});
        // With pieces at heights 1 and 3 of column 0, the falls are 4 to 0 and then 12 to 4: the
        // gap a fall leaves is closed before the outer loop moves on.
        self(self, source);
    };
    for (int x = 0; x < Size; ++x)
        for (int cell = x; cell < CellCount; cell += Size)
            fill(fill, cell);
    return falls;
}

int TileTypeForDraw(int r, int maxType) {
    if (maxType < 3)
        return r <= 50 ? 1 : 2;
    if (r <= 33)
        return 1;
    if (r <= 66)
        return 2;
    return 3;
}

std::optional<HeroId> RollHero(const std::vector<HeroChance>& equipped, engine::Random& random) {
    const int draw = random.Range(0, 100);
    std::vector<HeroId> candidates;
    // A chance of 10 passes for the draws 0 to 10. The second draw is taken only when a hero
    // passes, so the number of draws varies.
    for (const HeroChance& hero : equipped)
        if (hero.chance >= draw)
            candidates.push_back(hero.id);
    if (candidates.empty())
        return std::nullopt;
    return candidates[static_cast<size_t>(random.Range(0, static_cast<int>(candidates.size())))];
}

Refill RollRefill(const State& state, const HeroRoll& roll, engine::Random& random) {
    Refill refill;
    for (int cell = 0; cell < CellCount; ++cell)
        if (state.cells[cell].Empty())
            refill.cells.push_back(cell);
    const bool heroStands = std::any_of(state.cells.begin(), state.cells.end(),
                                        [](const Piece& piece) { return piece.hero != HeroId::None; });
    // This return comes before any draw, so random is left untouched and the cells stay in board
    // order.
    if (refill.cells.empty() || heroStands || roll.replayedHero)
        return refill;
    refill.hero = RollHero(roll.equipped, random);
    if (!refill.hero)
        return refill;
    refill.heroPiece =
        Piece{TileTypeForDraw(random.Range(0, 100), roll.maxType), 1, LevelOf(1).score, *refill.hero};
    // The others in a random order: each cell a fresh random key, sorted by it.
    std::vector<std::pair<float, int>> keyed;
    // Index 0 is left out because it is the hero's cell, where Step puts the piece. The stable
    // sort leaves equal keys in board order.
    for (size_t i = 1; i < refill.cells.size(); ++i)
        keyed.emplace_back(random.Value(), refill.cells[i]);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i)
        refill.cells[i + 1] = keyed[i].second;
    return refill;
}

StepResult Step(const State& state, int tapped, const HeroRoll& roll, engine::Random& random) {
    StepResult result;
    result.board = state;
    result.group = TapGroup(state, tapped);
    if (result.group.empty()) {
        result.moveLeft = HasMove(state);
        return result;
    }
    result.merged = true;
    result.piece = Merge(state, tapped, result.group);
    result.board.cells[tapped] = result.piece;
    for (int member : result.group)
        result.board.cells[member] = Piece{};
    result.falls = Drop(result.board);
    // Asked before the hero's piece is placed, so that piece cannot count towards a move.
    result.moveLeft = HasMove(result.board);
    result.refill = RollRefill(result.board, roll, random);
    if (result.refill.hero)
        result.board.cells[result.refill.cells.front()] = result.refill.heroPiece;
    return result;
}

} // namespace Marvolt::Brickmoor::Rules
