#include "foundation/MD5Hash.h"

#include "engine/Log.h"

#include <openssl/evp.h>

#include <cctype>
#include <memory>

namespace Marvolt::Crypto {

namespace {
// The one digest object, made on first use.
EVP_MD_CTX* MD5() {
    static std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    return context.get();
}
} // namespace

std::string MD5Hash::ToMD5Hash(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_MD_CTX* md5 = MD5();
    if (!md5 || EVP_DigestInit_ex(md5, EVP_md5(), nullptr) != 1 ||
        EVP_DigestUpdate(md5, text.data(), text.size()) != 1 ||
        EVP_DigestFinal_ex(md5, digest, &length) != 1) {
        engine::Log::Error("The MD5 digest could not be computed");
        return {};
    }
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

bool MD5Hash::VerifyMd5Hash(std::string_view hash, std::string_view text) {
    std::string digest = ToMD5Hash(text);
    if (digest.empty() || digest.size() != hash.size())
        return false;
    for (size_t i = 0; i < digest.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(hash[i])) != digest[i])
            return false;
    return true;
}

} // namespace Marvolt::Crypto
