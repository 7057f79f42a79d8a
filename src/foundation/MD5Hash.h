#pragma once
// The digest helpers of the crypto namespace: the same MD5 as StringExtensions::ToMD5, and
// checking a text against a digest.

#include <string>
#include <string_view>

namespace Marvolt::Crypto {

class MD5Hash {
public:
    // The 32 lower-case hex digits of the MD5 of the text's UTF-8 bytes (StringExtensions::ToMD5).
    static std::string ToMD5Hash(std::string_view text);
    // Whether the text's digest equals hash, letter case ignored.
    static bool VerifyMd5Hash(std::string_view hash, std::string_view text);
};

} // namespace Marvolt::Crypto
