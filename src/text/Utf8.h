#pragma once
// UTF-8 to code points and back, for labels that lay out one quad per character. Broken
// bytes become U+FFFD, so no text can stop a label from drawing.

#include <string>
#include <string_view>

namespace Marvolt::Utf8 {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);
// Lower case for ASCII, Latin-1 and Cyrillic letters; others come back unchanged.
char32_t ToLower(char32_t c);
std::string ToLowerAscii(std::string s);

} // namespace Marvolt::Utf8
