#pragma once
// Upper and lower case of texts by the rules of a language (Turkish dotted and dotless i,
// German sharp s, Greek final sigma, Lithuanian dots ...), from ICU.

#include "localization/LanguageId.h"

#include <string>
#include <string_view>

namespace Marvolt::Localization {

// The locale ICU knows the language by ("en", "ru", "zh_Hans"); empty, the language-neutral
// rules, for Unknown and values outside the enumeration.
std::string LocaleName(LanguageId language);
// UTF-8 in and out; bad input bytes come out as U+FFFD, as Utf8::Decode reads them.
std::string ToLower(std::string_view text, LanguageId language = LanguageId::Unknown);
std::string ToUpper(std::string_view text, LanguageId language = LanguageId::Unknown);

} // namespace Marvolt::Localization
