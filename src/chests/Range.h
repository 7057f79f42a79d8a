#pragma once
// How many of a thing a chest may hold: from min to max, with a chance in percent.

struct Range {
    int min = 0;
    int max = 0;
    float probability = 0;

    constexpr bool operator==(const Range&) const = default;
};
