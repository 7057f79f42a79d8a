/*
 * Forwards to the shared MD5 helper, and checks a text by digesting it anew and comparing the hex
 * digits.
 */
#include "foundation/MD5Hash.h"

#include "foundation/StringExtensions.h"

#include <cctype>

namespace Marvolt::Crypto {

std::string MD5Hash::ToMD5Hash(std::string_view text) { return StringExtensions::ToMD5(text); }

bool MD5Hash::VerifyMd5Hash(std::string_view hash, std::string_view text) {
    const std::string digest = ToMD5Hash(text);
    // Equal lengths keep hash[i] in range in the loop below.
    if (digest.size() != hash.size())
        return false;
    for (size_t i = 0; i < digest.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(hash[i])) != digest[i])
            return false;
    return true;
}

} // namespace Marvolt::Crypto
