/*
 * Hashes text with OpenSSL and returns the digest as hex. The two public functions differ only in
 * the algorithm and the name they hand to one shared helper, which throws std::runtime_error when
 * a digest step fails.
 */
#include "foundation/StringExtensions.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace Marvolt::StringExtensions {

namespace {

// The digest's lower-case hex digits. A fresh digest context per call, so any thread may ask.
std::string HexDigest(const EVP_MD* kind, const char* name, std::string_view text) {
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // The checks stop at the first failure, so a null context is never used.
    if (!ctx || EVP_DigestInit_ex(ctx.get(), kind, nullptr) != 1 ||
        EVP_DigestUpdate(ctx.get(), text.data(), text.size()) != 1 ||
        EVP_DigestFinal_ex(ctx.get(), digest, &length) != 1)
        throw std::runtime_error(std::string(name) + " is not available");
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // The high half goes first: byte 0x3f gives '3', then 'f'.
        out.push_back(hex[digest[i] >> 4]);
        out.push_back(hex[digest[i] & 0xf]);
    }
    return out;
}

} // namespace

std::string ToMD5(std::string_view text) { return HexDigest(EVP_md5(), "MD5", text); }

std::string ToSHA256(std::string_view text) { return HexDigest(EVP_sha256(), "SHA-256", text); }

} // namespace Marvolt::StringExtensions
