#include "foundation/MD5Hash.h"
#include "foundation/StringExtensions.h"

#include <gtest/gtest.h>

using Marvolt::Crypto::MD5Hash;

namespace {

TEST(MD5HashTest, DigestsOfKnownTexts) {
    struct Case {
        const char* name;
        const char* text;
        const char* digest;
    } cases[] = {
        {"empty", "", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"sentence", "The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MD5Hash::ToMD5Hash(c.text), c.digest) << c.name;
        EXPECT_EQ(Marvolt::StringExtensions::ToMD5(c.text), c.digest)
            << c.name << ": the one digest of the game";
    }
    EXPECT_EQ(MD5Hash::ToMD5Hash("abc"), MD5Hash::ToMD5Hash("abc")) << "asked twice";
}

TEST(MD5HashTest, VerifyIgnoresLetterCase) {
    struct Case {
        const char* name;
        const char* hash;
        bool matches;
    } cases[] = {
        {"lower", "900150983cd24fb0d6963f7d28e17f72", true},
        {"upper", "900150983CD24FB0D6963F7D28E17F72", true},
        {"other_text", "d41d8cd98f00b204e9800998ecf8427e", false},
        {"too_short", "900150983cd24fb0", false},
        {"empty", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MD5Hash::VerifyMd5Hash(c.hash, "abc"), c.matches) << c.name;
}

} // namespace
