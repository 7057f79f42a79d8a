#pragma once
// Boards of the rule written as text, for tables of cases: four rows from the top down, cells
// apart by spaces. "." is an empty cell; "g3", "y3", "w3" a green, yellow or white tile of
// level 3 (its score the level's); "B12" a building of level 12 (its type and score those of
// the level); "gh" a green level-1 tile showing Hero01, "yh4" a yellow one showing Hero04.
// Cells are named as on a chess board: "a1" the bottom left, "d4" the top right.

#include "board/rules/BoardRules.h"
#include "board/rules/LevelTable.h"

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace rules_testing {

namespace Rules = Marvolt::Brickmoor::Rules;

inline int Colour(char c) {
    switch (c) {
    case 'g':
        return 1;
    case 'y':
        return 2;
    case 'w':
        return 3;
    default:
        throw std::invalid_argument(std::string("no tile colour ") + c);
    }
}

inline Rules::Piece PieceOf(const std::string& token) {
    if (token == ".")
        return {};
    if (token[0] == 'B') {
        const int level = std::stoi(token.substr(1));
        return {Rules::TypeOfLevel(level), level, Rules::BuildingScore(level), HeroId::None};
    }
    if (token.size() >= 2 && token[1] == 'h') {
        const int hero = token.size() > 2 ? std::stoi(token.substr(2)) : 1;
        return {Colour(token[0]), 1, Rules::LevelOf(1).score, static_cast<HeroId>(hero - 1)};
    }
    const int level = std::stoi(token.substr(1));
    return {Colour(token[0]), level, Rules::LevelOf(level).score, HeroId::None};
}

inline Rules::State Board(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> tokens;
    for (std::string token; in >> token;)
        tokens.push_back(token);
    if (tokens.size() != Rules::CellCount)
        throw std::invalid_argument("a board of " + std::to_string(tokens.size()) + " cells: " + text);
    Rules::State state;
    for (int i = 0; i < Rules::CellCount; ++i) {
        const int row = i / Rules::Size, x = i % Rules::Size;
        state.cells[static_cast<size_t>(Rules::CellAt(x, Rules::Size - 1 - row))] =
            PieceOf(tokens[static_cast<size_t>(i)]);
    }
    return state;
}

inline int CellNamed(const std::string& name) { return Rules::CellAt(name[0] - 'a', name[1] - '1'); }

inline std::string NameOf(int cell) {
    return std::string(1, static_cast<char>('a' + cell % Rules::Size)) +
           static_cast<char>('1' + cell / Rules::Size);
}

inline std::string Names(const std::vector<int>& cells) {
    std::string out;
    for (int cell : cells)
        out += (out.empty() ? "" : " ") + NameOf(cell);
    return out;
}

inline std::string FallsText(const std::vector<Rules::Fall>& falls) {
    std::string out;
    for (const Rules::Fall& fall : falls)
        out += (out.empty() ? "" : " ") + NameOf(fall.from) + ">" + NameOf(fall.to);
    return out;
}

} // namespace rules_testing
