#pragma once
// The names of an id enumeration's values, read by value: a value that is no id reads as its
// number.

#include <cstddef>
#include <string>

template <std::size_t N> std::string IdName(const char* const (&names)[N], int value) {
    if (value >= 0 && value < static_cast<int>(N))
        return names[value];
    return std::to_string(value);
}
