/*
 * Pins down how strict UTF-8 decoding, validation, repair and encoding treat good and bad input.
 * Two tables cover chosen byte strings and code points, and a last test sends a wide range of code
 * points through Encode and back through Decode. Bad input is never dropped silently: it shows up
 * as U+FFFD in either direction.
 */
#include "foundation/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace Utf8 = Marvolt::Utf8;

namespace {

// Makes a failed comparison readable by printing code points instead of raw characters: U"é🏠"
// becomes "E9 1F3E0".
std::string Hex(std::u32string_view s) {
    std::string out;
    for (char32_t c : s) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%s%X", out.empty() ? "" : " ", static_cast<unsigned>(c));
        out += buffer;
    }
    return out;
}

TEST(Utf8Test, DecodingIsStrictAndReplacesEveryBadSequence) {
    struct Case {
        const char* name;
        std::string bytes;
        std::u32string decoded;
    };
    // A lead byte of a two- to four-byte form takes its continuation bytes with it, so C0 AF or F4
    // 90 80 80 gives one U+FFFD. F8 is no lead at all, so its five bytes give five. Literals are
    // split before a "b" because a hex escape would swallow that letter as another digit.
    const Case cases[] = {
        {"ascii", "Brick", U"Brick"},
        {"two, three and four bytes", "\xC3\xA9\xD0\x96\xE2\x82\xAC\xF0\x9F\x8F\xA0", U"éЖ€🏠"},
        {"the largest code point", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
        {"empty", "", U""},
        {"an embedded zero", std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
        {"overlong slash",
         "a\xC0\xAF"
         "b",
         U"a\uFFFDb"},
        {"overlong zero", "\xC0\x80", U"\uFFFD"},
        {"overlong three bytes", "\xE0\x80\xAF", U"\uFFFD"},
        {"overlong four bytes", "\xF0\x80\x80\xAF", U"\uFFFD"},
        {"an encoded high surrogate", "x\xED\xA0\x80y", U"x\uFFFDy"},
        {"an encoded low surrogate", "\xED\xBF\xBF", U"\uFFFD"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD"},
        {"a five-byte lead", "\xF8\x88\x80\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"a stray continuation byte", "a\x80z", U"a\uFFFDz"},
        {"a lead without its continuation", "\xC3z", U"\uFFFDz"},
        {"a sequence cut short at the end", "ok\xE2\x82", U"ok\uFFFD"},
        {"bytes that are never UTF-8", "\xFE\xFF", U"\uFFFD\uFFFD"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Hex(Utf8::Decode(c.bytes)), Hex(c.decoded)) << c.name;
        // Validity must agree with decoding that needed no replacement. This works as a test
        // because no row holds a properly encoded U+FFFD.
        EXPECT_EQ(Utf8::IsValid(c.bytes),
                  Utf8::Decode(c.bytes).find(Utf8::Replacement) == std::u32string::npos)
            << c.name;
        EXPECT_EQ(Utf8::Repair(c.bytes), Utf8::Encode(c.decoded)) << c.name;
    }
}

TEST(Utf8Test, EncodingWritesOnlyWhatUtf8CanCarry) {
    struct Case {
        const char* name;
        std::u32string text;
        std::string bytes;
    };
    // The edges row steps through 7F (one byte), 80 and 7FF (two), 800 and FFFF (three) and 10000
    // (four).
    const Case cases[] = {
        {"every length", U"aé€🏠", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8F\xA0"},
        {"the edges of each length", U"\x7F\x80\u07FF\u0800\uFFFF\U00010000",
         "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80"},
        {"a lone surrogate", std::u32string(1, char32_t(0xD800)), "\xEF\xBF\xBD"},
        {"a low surrogate between letters", std::u32string{U'a', char32_t(0xDFFF), U'b'},
         "a\xEF\xBF\xBD"
         "b"},
        {"past U+10FFFF", std::u32string(1, char32_t(0x110000)), "\xEF\xBF\xBD"},
        {"far past it", std::u32string(1, char32_t(0xFFFFFFFF)), "\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        const std::string encoded = Utf8::Encode(c.text);
        EXPECT_EQ(encoded, c.bytes) << c.name;
        EXPECT_TRUE(Utf8::IsValid(encoded)) << c.name;
    }
}

TEST(Utf8Test, EveryCodePointSurvivesTheRoundTrip) {
    // Visits each code point below 0x10000 and then each 97th, to keep the run short. Surrogates
    // are skipped because they encode as U+FFFD and cannot come back unchanged.
    for (char32_t c = 0; c <= 0x10FFFF; c += (c < 0x10000 ? 1 : 97)) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const std::u32string one(1, c);
        ASSERT_EQ(Utf8::Decode(Utf8::Encode(one)), one) << std::hex << static_cast<unsigned>(c);
    }
}

} // namespace
