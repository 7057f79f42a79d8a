#pragma once
// The game's one UTF-8 codec, strict both ways: a byte sequence that is not UTF-8 (a stray
// or missing continuation byte, an overlong form, a surrogate, a value past U+10FFFF) and a
// code point that UTF-8 cannot carry each become U+FFFD, so no text can stop a label from
// drawing or a file from being written.

#include <string>
#include <string_view>

namespace Marvolt::Utf8 {

constexpr char32_t Replacement = 0xFFFD;

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);
// Appends one code point.
void Append(std::string& out, char32_t c);
// The text with every bad sequence replaced; valid UTF-8 comes back unchanged.
std::string Repair(std::string_view text);
bool IsValid(std::string_view text);

} // namespace Marvolt::Utf8
