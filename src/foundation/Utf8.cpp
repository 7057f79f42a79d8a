/*
 * Wraps the UTF-8 library so that its unchecked functions get only input they can handle: Decode
 * validates first and repairs a copy when that fails, and Append screens each code point for
 * Encode.
 */
#include "foundation/Utf8.h"

#include <utf8.h>

#include <iterator>

namespace Marvolt::Utf8 {

namespace {
bool CanEncode(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }
} // namespace

std::string Repair(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(out), Replacement);
    return out;
}

bool IsValid(std::string_view text) { return utf8::is_valid(text.begin(), text.end()); }

std::u32string Decode(std::string_view text) {
    std::u32string out;
    // Each code point takes at least one byte, so the byte count is an upper bound.
    out.reserve(text.size());
    if (IsValid(text)) {
        utf8::unchecked::utf8to32(text.begin(), text.end(), std::back_inserter(out));
    } else {
        const std::string repaired = Repair(text);
        utf8::unchecked::utf8to32(repaired.begin(), repaired.end(), std::back_inserter(out));
    }
    return out;
}

void Append(std::string& out, char32_t c) {
    utf8::unchecked::append(static_cast<uint32_t>(CanEncode(c) ? c : Replacement), std::back_inserter(out));
}

std::string Encode(std::u32string_view text) {
    std::string out;
    // Only a lower bound: a code point can take four bytes, so the string may still grow.
    out.reserve(text.size());
    for (char32_t c : text)
        Append(out, c);
    return out;
}

} // namespace Marvolt::Utf8
