#pragma once
// A board position: column x from the left, row y from the bottom. Compared by value; the
// eight direction offsets and the neighbour helpers do no range check.

#include "foundation/Nrbf.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

class Index {
public:
    enum class Align { Right = 0, Left = 1 };

    int x = 0;
    int y = 0;

    Index() = default;
    Index(int x, int y) : x(x), y(y) {}

    // Shared direction offsets, in their declaration order.
    static const Index zero;
    static const Index up;
    static const Index down;
    static const Index left;
    static const Index right;
    static const Index upperLeft;
    static const Index upperRight;
    static const Index bottomLeft;
    static const Index bottomRight;

    Index Upper() const { return GetNext(up); }
    Index Lower() const { return GetNext(down); }
    Index Left() const { return GetNext(left); }
    Index Right() const { return GetNext(right); }
    Index UpperLeft() const { return GetNext(upperLeft); }
    Index UpperRight() const { return GetNext(upperRight); }
    Index BottomLeft() const { return GetNext(bottomLeft); }
    Index BottomRight() const { return GetNext(bottomRight); }
    Index GetNext(const Index& offset) const { return Index(x + offset.x, y + offset.y); }

    // (x, y + step) when minRange <= y + step < maxRange, else none.
    std::optional<Index> GetUpStep(int step, int minRange, int maxRange) const;
    // (x, y - step) under the same test, else none.
    std::optional<Index> GetDownStep(int step, int minRange, int maxRange) const;
    bool IsVerticalOutRange(int minRange, int maxRange) const { return y >= maxRange || y < minRange; }
    bool IsHorizontalOutRange(int minRange, int maxRange) const { return x >= maxRange || x < minRange; }

    // Which side of the board the position is on: columns 0 and 1 are Left.
    Align MyAlign() const { return x < 2 ? Align::Left : Align::Right; }

    bool Equals(const Index* other) const { return other && *this == *other; }
    friend bool operator==(const Index& a, const Index& b) { return a.x == b.x && a.y == b.y; }
    friend Index operator+(const Index& a, const Index& b) { return a.GetNext(b); }

    int GetHashCode() const { return x ^ y; }
    std::string ToString() const;

    NRBF_RECORD("Index")
    template <class F> static void NrbfFields(F& f) {
        f("x", &Index::x);
        f("y", &Index::y);
    }
};

template <> struct std::hash<Index> {
    size_t operator()(const Index& index) const noexcept { return static_cast<size_t>(index.GetHashCode()); }
};
