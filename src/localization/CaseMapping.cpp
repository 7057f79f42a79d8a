/*
 * Changes case in one round trip: UTF-8 is decoded to code points, ICU maps them under the
 * language's locale, and the result is encoded again.
 */
#include "localization/CaseMapping.h"

#include "foundation/Utf8.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <array>

namespace Marvolt::Localization {

namespace {

// In the order of LanguageId.
constexpr std::array<const char*, 43> Locales = {
    "af", "ar",      "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en",      "et",      "fo", "fi", "fr",
    "de", "el",      "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt",      "nb",      "pl", "pt", "ro",
    "ru", "sr_Latn", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi", "zh_Hans", "zh_Hant", ""};
// Ties the table's size to the enumeration, so a new language without a locale stops the build;
// the order is not checked.
static_assert(Locales.size() == static_cast<size_t>(LanguageId::Unknown) + 1);

icu::Locale LocaleOf(LanguageId language) {
    const std::string name = LocaleName(language);
    // An empty name picks the root locale explicitly.
    return name.empty() ? icu::Locale::getRoot() : icu::Locale(name.c_str());
}

// Texts cross into ICU as code points, so the game's one UTF-8 codec reads and writes them.
icu::UnicodeString FromUtf8(std::string_view text) {
    const std::u32string points = Utf8::Decode(text);
    return icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(points.data()),
                                         static_cast<int32_t>(points.size()));
}

std::string ToUtf8(const icu::UnicodeString& text) {
    // Counts code points, not UTF-16 units: a letter and an emoji are three units but two points.
    // The buffer has no room for a terminator, which ICU reports as a warning that U_SUCCESS
    // accepts.
    std::u32string points(static_cast<size_t>(text.countChar32()), U'\0');
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length =
        text.toUTF32(reinterpret_cast<UChar32*>(points.data()), static_cast<int32_t>(points.size()), status);
    // A failed conversion gives an empty text.
    points.resize(U_SUCCESS(status) ? static_cast<size_t>(length) : 0);
    return Utf8::Encode(points);
}

} // namespace

std::string LocaleName(LanguageId language) {
    const auto value = static_cast<int32_t>(language);
    if (value < 0 || value >= static_cast<int32_t>(Locales.size()))
        return {};
    return Locales[static_cast<size_t>(value)];
}

std::string ToLower(std::string_view text, LanguageId language) {
    return ToUtf8(FromUtf8(text).toLower(LocaleOf(language)));
}

std::string ToUpper(std::string_view text, LanguageId language) {
    // The result can be longer than the input: "ß" becomes "SS".
    return ToUtf8(FromUtf8(text).toUpper(LocaleOf(language)));
}

} // namespace Marvolt::Localization
