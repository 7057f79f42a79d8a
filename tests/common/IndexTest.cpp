/*
 * Checks how Index compares, hashes, steps across the board and turns into an alignment or text.
 * The tests hold tables of inputs and wanted results walked by a loop, and most loops add the
 * row's name or position to the message so that a failing row can be told apart. No state passes
 * between tests. The monolog test alone needs the engine fixture, because it feeds an alignment
 * from Index into MonologData.
 */
#include "common/Index.h"

#include "support/EngineFixture.h"
#include "ui/MonologData.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <unordered_map>

namespace {

// Equality and hash are expected separately, because unequal positions may share a hash while
// equal ones must not differ in it.
struct EqualityCase {
    const char* name;
    Index a;
    Index b;
    bool equal;
    bool sameHash;
};

TEST(IndexTest, EqualityIsByValueAndHashIsXorOfTheComponents) {
    // The hash is x ^ y, so 1 ^ 1 and 2 ^ 2 both give 0, and 1 ^ 2 and 2 ^ 1 both give 3. The
    // neighbours give 1 and 2 and so differ.
    const EqualityCase cases[] = {
        {"distinct objects of one position", Index(2, 3), Index(2, 3), true, true},
        {"mirrored diagonal", Index(1, 1), Index(2, 2), false, true},
        {"swapped components", Index(1, 2), Index(2, 1), false, true},
        {"origin and default", Index(0, 0), Index(), true, true},
        {"neighbours", Index(0, 1), Index(0, 2), false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.name;
        EXPECT_EQ(c.a != c.b, !c.equal) << c.name;
        EXPECT_EQ(c.a.Equals(&c.b), c.equal) << c.name;
        EXPECT_EQ(std::hash<Index>{}(c.a) == std::hash<Index>{}(c.b), c.sameHash) << c.name;
        EXPECT_EQ(c.a.GetHashCode(), c.a.x ^ c.a.y) << c.name;
    }
    // Equals takes a pointer, so null is a possible argument and has to compare unequal.
    EXPECT_FALSE(Index(1, 1).Equals(nullptr));
}

TEST(IndexTest, EqualPositionsFindTheSameMapEntry) {
    std::unordered_map<Index, std::string> map;
    map[Index(2, 3)] = "first";
    // An equal key overwrites the value instead of adding an entry, so four writes leave three
    // entries.
    map[Index(2, 3)] = "second";
    map[Index(1, 1)] = "diagonal";
    map[Index(2, 2)] = "other diagonal"; // same hash as (1, 1), a different key
    EXPECT_EQ(map.size(), 3u);
    EXPECT_EQ(map.at(Index(2, 3)), "second");
    EXPECT_EQ(map.at(Index(1, 1)), "diagonal");
}

TEST(IndexTest, NeighboursDoNoRangeCheck) {
    struct Case {
        const char* name;
        Index got;
        Index want;
    };
    // With rows and columns 0 to 3, as in the next test, this is the top right cell. Steps up or
    // right from it leave the board and must still return plain coordinates, such as (3, 4).
    const Index corner(3, 3);
    const Case cases[] = {
        {"Upper", corner.Upper(), Index(3, 4)},
        {"Lower", corner.Lower(), Index(3, 2)},
        {"Left", corner.Left(), Index(2, 3)},
        {"Right", corner.Right(), Index(4, 3)},
        {"UpperLeft", corner.UpperLeft(), Index(2, 4)},
        {"UpperRight", corner.UpperRight(), Index(4, 4)},
        {"BottomLeft", corner.BottomLeft(), Index(2, 2)},
        {"BottomRight", corner.BottomRight(), Index(4, 2)},
        {"GetNext zero", corner.GetNext(Index::zero), corner},
        {"operator +", corner + Index::bottomLeft, Index(2, 2)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want) << c.name << " gave " << c.got.ToString();
}

TEST(IndexTest, StepsAndOutOfRangeTestsKeepToTheBoard) {
    struct Case {
        const char* name;
        std::optional<Index> got;
        std::optional<Index> want;
    };
    // The lower bound belongs to the range and the upper one does not. From y = 1 two steps up
    // reach 3, which is below 4 and kept; from y = 3 one step reaches 4 and gives no value.
    const Case cases[] = {
        {"up from the top row", Index(3, 3).GetUpStep(1, 0, 4), std::nullopt},
        {"up inside", Index(3, 1).GetUpStep(2, 0, 4), Index(3, 3)},
        {"down to the bottom row", Index(0, 2).GetDownStep(2, 0, 4), Index(0, 0)},
        {"down below the board", Index(0, 0).GetDownStep(1, 0, 4), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want) << c.name;

    struct RangeCase {
        Index at;
        bool vertical;
        bool horizontal;
    };
    // The vertical test looks at y alone and the horizontal one at x alone: (3, 4) fails just the
    // first, (-1, 2) just the second, and (4, -1) both.
    const RangeCase ranges[] = {
        {Index(0, 0), false, false}, {Index(3, 3), false, false}, {Index(3, 4), true, false},
        {Index(-1, 2), false, true}, {Index(4, -1), true, true},
    };
    for (const auto& r : ranges) {
        EXPECT_EQ(r.at.IsVerticalOutRange(0, 4), r.vertical) << r.at.ToString();
        EXPECT_EQ(r.at.IsHorizontalOutRange(0, 4), r.horizontal) << r.at.ToString();
    }
}

TEST(IndexTest, AlignAndText) {
    // Indexed by column: the left half of a four-column board is 0 and 1, the right half 2 and 3.
    const Index::Align want[] = {Index::Align::Left, Index::Align::Left, Index::Align::Right,
                                 Index::Align::Right};
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(Index(x, 3).MyAlign(), want[x]) << "column " << x;
    // The numbers matter as well as the names, since the alignment is cast to int before it is
    // given to SetAlignByIndexCell.
    EXPECT_EQ(static_cast<int>(Index::Align::Right), 0);
    EXPECT_EQ(static_cast<int>(Index::Align::Left), 1);
    EXPECT_EQ(Index(2, -1).ToString(), "[2, -1]");
}

TEST(IndexTest, DirectionOffsets) {
    struct Case {
        const char* name;
        const Index& offset;
        Index want;
    };
    // y grows upwards, and a diagonal is the sum of its two straight offsets: left (-1, 0) plus up
    // (0, 1) is upperLeft (-1, 1).
    const Case cases[] = {
        {"zero", Index::zero, Index(0, 0)},
        {"up", Index::up, Index(0, 1)},
        {"down", Index::down, Index(0, -1)},
        {"left", Index::left, Index(-1, 0)},
        {"right", Index::right, Index(1, 0)},
        {"upperLeft", Index::upperLeft, Index(-1, 1)},
        {"upperRight", Index::upperRight, Index(1, 1)},
        {"bottomLeft", Index::bottomLeft, Index(-1, -1)},
        {"bottomRight", Index::bottomRight, Index(1, -1)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.offset, c.want) << c.name;
}

// A monolog about a cell puts the mentor on the other side of the board.
class IndexMonologTest : public testing_support::EngineFixture {};

TEST_F(IndexMonologTest, TheMentorStandsOnTheSideAwayFromTheCell) {
    using Marvolt::UI::MonologData;
    struct Case {
        const char* name;
        Index cell;
        MentorAlign mentor;
    };
    const Case cases[] = {
        {"column 0", Index(0, 2), MentorAlign::Right},
        {"column 1", Index(1, 0), MentorAlign::Right},
        {"column 2", Index(2, 3), MentorAlign::Left},
        {"column 3", Index(3, 1), MentorAlign::Left},
    };
    for (const auto& c : cases) {
        // No row expects Center, so a call that left the alignment unchanged would fail every row.
        MonologData data(MentorAlign::Center);
        // Column 0 aligns Left, passed as 1, and must give a mentor on the right; column 3 aligns
        // Right, passed as 0, and must give one on the left.
        data.SetAlignByIndexCell(static_cast<int>(c.cell.MyAlign()));
        EXPECT_EQ(data.Align, c.mentor) << c.name;
    }
}

} // namespace
