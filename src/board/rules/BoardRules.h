#pragma once
// The board's rule as plain values: the 16 cells' pieces and the functions that decide a
// step. Which neighbours join (the merge rule), the group a tap merges, the merged piece's
// new level and score from the level table, the falls of the columns, the order the empty
// cells are refilled in with the hero roll, whether a move is left, and the groups that score
// the board. The scene (Cell, Board, the content pool) asks these and plays their results.

#include "common/HeroId.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {
class Random;
}

namespace Marvolt::Brickmoor::Rules {

inline constexpr int Size = 4;
inline constexpr int CellCount = Size * Size;
// The type of a level-24 building, which never merges.
inline constexpr int Level24Type = 7;
// The highest merge score a piece holds.
inline constexpr uint32_t MaxScore = 2147483648u;

// One cell's piece; type 0 is an empty cell. Types 1 to 3 are the tiles' colours, 4 and up
// buildings (4 at level 10); level is the building level its picture shows, hero the hero a
// piece shows (None for any other piece).
struct Piece {
    int type = 0;
    int level = 0;
    uint32_t score = 0;
    HeroId hero = HeroId::None;

    bool Empty() const { return type == 0; }
    friend bool operator==(const Piece&, const Piece&) = default;
};

// The board: a cell's place is 4 * y + x, the bottom row first, each row left to right.
struct State {
    std::array<Piece, CellCount> cells{};

    friend bool operator==(const State&, const State&) = default;
};

inline constexpr int CellAt(int x, int y) { return Size * y + x; }

// The cells beside one, in the order below, left, right, above: those on the board.
std::vector<int> Neighbours(int cell);
// The merge rule: two tiles or two level-10 buildings of one type, or two buildings of one
// type and level; never a level-24 building, never a missing piece.
bool CanMerge(const Piece& a, const Piece& b);
// The group a tap on the cell merges, without the tapped cell: depth first through the
// neighbours in their order, each joining when it merges with the tapped piece. Empty when
// no neighbour is alike.
std::vector<int> TapGroup(const State& state, int tapped);
// The group around a cell with the cell itself, which comes back in through its first like
// neighbour (depth first, each neighbour compared with the cell it is reached from); empty
// when no neighbour is alike.
std::vector<int> GroupAround(const State& state, int start);
// The level a tap's group of tiles would reach (the glow shows from 10 on); 0 without a
// group or for buildings.
int TapLevel(const State& state, int tapped, const std::vector<int>& group);
int TapLevel(const State& state, int tapped);
// Some cell has a group.
bool HasMove(const State& state);

// A scoring group: its cells (a lone cell alone), its level (0 for an empty cell) and the
// anchor that shows the level, the top cell of its rightmost column.
struct Group {
    std::vector<int> cells;
    int level = 0;
    uint32_t score = 0;
    int anchor = 0;
};
// Every cell in exactly one group, in the order of each group's first cell.
std::vector<Group> Groups(const State& state);
// The sum of the groups' populations.
double Population(const std::vector<Group>& groups);
// The board's score without the heroes' shares: the population, fraction dropped, plus the
// game's level-24 bonus.
uint64_t BoardScore(const State& state, uint64_t level24Bonus);

// The piece levelled up by a group of count other pieces whose scores sum to scoreUnion: a
// tile takes the sum (held at the level-10 score from level 10 on), a building 10 a piece.
// Its level follows its new score, a tile's type the building that level makes.
Piece LevelUp(Piece piece, uint32_t scoreUnion, int count);
// The merged piece: the tapped piece levelled up by the group's scores.
Piece Merge(const State& state, int tapped, const std::vector<int>& group);

// A fall of a piece down its column.
struct Fall {
    int from = 0;
    int to = 0;
    friend bool operator==(const Fall&, const Fall&) = default;
};
// Every column falls into its empty cells keeping its order, each from the bottom cell up;
// the state is changed and the falls come in the order played.
std::vector<Fall> Drop(State& state);

// What the hero roll needs: whether a hero already stands on the board or the step played
// again after an undo brought one, and the equipped heroes with their spawn chances.
struct HeroChance {
    HeroId id = HeroId::None;
    int chance = 0;
};
struct HeroRoll {
    bool replayedHero = false;
    std::vector<HeroChance> equipped;
    // The colours new tiles are dealt from (the pool's spawn cap), for the hero's tile.
    int maxType = 3;
};
// The hero roll alone: a draw of 0..99, and when equipped heroes' chances are at or over
// it, one of those drawn; none otherwise.
std::optional<HeroId> RollHero(const std::vector<HeroChance>& equipped, engine::Random& random);
// The colour a draw r of 0..99 gives while maxType colours may be dealt.
int TileTypeForDraw(int r, int maxType);
// The refill of the empty cells of a drop: the empty cells in board order, or, when a hero is
// rolled (a draw of 0..99 at or under an equipped hero's chance; one of those drawn), the
// hero's piece (a level-1 tile of a drawn colour) into the first and the others in a random
// order. The draws come from random, in that order.
struct Refill {
    std::vector<int> cells;
    std::optional<HeroId> hero;
    Piece heroPiece;
};
Refill RollRefill(const State& state, const HeroRoll& roll, engine::Random& random);

// One tap's step: the group, the merged piece (its level and score), the falls, the refill
// order with the hero rolled, and the board after it with the hero's piece placed and the
// other refilled cells empty (the pool deals their tiles). No group: nothing merges, nothing
// falls, no draw.
struct StepResult {
    bool merged = false;
    std::vector<int> group;
    Piece piece;
    std::vector<Fall> falls;
    Refill refill;
    State board;
    // A group stands among the pieces left, whatever the refill brings.
    bool moveLeft = false;
};
StepResult Step(const State& state, int tapped, const HeroRoll& roll, engine::Random& random);

} // namespace Marvolt::Brickmoor::Rules
