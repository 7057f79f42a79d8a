#pragma once
// Text helpers: the MD5 names of the save files, the SHA-256 digest, and the text form of a possibly missing
// object.

#include <memory>
#include <sstream>
#include <string>
#include <string_view>

namespace Marvolt::StringExtensions {

// The 32 lower-case hex digits of the MD5 of the text's UTF-8 bytes. Safe on any thread.
std::string ToMD5(std::string_view text);
// The 64 lower-case hex digits of the SHA-256 of the text's bytes. Safe on any thread.
std::string ToSHA256(std::string_view text);

// The object's text form (its ToString(), or what it streams), or "null" for no object.
template <class T> std::string ToStringNullOk(const T* obj) {
    if (!obj)
        return "null";
    if constexpr (requires { obj->ToString(); }) {
        return std::string(obj->ToString());
    } else {
        std::ostringstream s;
        s << *obj;
        return s.str();
    }
}
template <class T> std::string ToStringNullOk(const std::shared_ptr<T>& obj) {
    return ToStringNullOk(obj.get());
}

} // namespace Marvolt::StringExtensions
