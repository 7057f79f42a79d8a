#pragma once
// The game's texts: one accessor per key of the localization table, made from the table's
// key column when the game is built, so code can only name keys that exist. A property
// accessor returns the key's text in the current language; a format accessor fills "{0}"
// (and "{1}") of that text with its arguments. Texts also owns the loaded table, loaded on
// first use, and the two hint lists.

#include "localization/Keys.h"
#include "localization/LanguageId.h"
#include "localization/LocalizationDocument.h"
#include "localization/TextArray.h"
#include "localization/TextFormat.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Marvolt::Localization {

class Texts {
public:
    class IngameHints : public TextArray {
    public:
        IngameHints() { InitIndexes(); }
        std::span<const std::string_view> Array() const override { return array; }

    private:
        static constexpr std::array<std::string_view, 17> array = {
            "ingame_hint_builds_1",  "ingame_hint_builds_3",   "ingame_hint_builds_4",
            "ingame_hint_destroy_1", "ingame_hint_game_1",     "ingame_hint_game_3",
            "ingame_hint_game_4",    "ingame_hint_game_5",     "ingame_hint_hero_1",
            "ingame_hint_shuffle_1", "ingame_hint_shuffle_2",  "ingame_hint_shuffle_3",
            "ingame_hint_shuffle_4", "ingame_hint_undo_1",     "ingame_hint_undo_2",
            "ingame_hint_undo_3",    "ingame_hint_chests_hero"};
    };

    class LoadingHints : public TextArray {
    public:
        LoadingHints() { InitIndexes(); }
        std::span<const std::string_view> Array() const override { return array; }

    private:
        static constexpr std::array<std::string_view, 14> array = {
            "loading_1", "loading_10", "loading_11", "loading_12", "loading_13", "loading_14", "loading_2",
            "loading_3", "loading_4",  "loading_5",  "loading_6",  "loading_7",  "loading_8",  "loading_9"};
    };

    // The loaded table, or null when the asset is missing.
    static const LocalizationDocument* document();
    static IngameHints& ingameHints();
    static LoadingHints& loadingHints();
    // Loads the table again (the hint lists stay).
    static void Rebuild_DontCall();

    // The text of a key computed at run time, in the current language.
    static const std::string& GetTextByKey(std::string_view key);
    static bool ContainsLanguage(LanguageId language);
    static bool ContainsLanguage(std::string_view languageName, LanguageId& language);
    // The table's languages in header order (empty without a table).
    static const std::vector<LanguageId>& GetAvailableLanguages();

    // One generated accessor, for checks over all of them.
    struct AccessorInfo {
        const char* key;
        const char* name;
        int argumentCount;
        const std::string& (*property)();
        std::string (*format1)(const FormatArg&);
        std::string (*format2)(const FormatArg&, const FormatArg&);
    };
    static std::span<const AccessorInfo> Accessors();

    // The current-language text of the key as a format filled with the arguments; a text
    // that does not fit logs an error and comes back unformatted.
    static std::string FormatText(std::string_view key, std::initializer_list<FormatArg> args);

#include "localization/TextsAccessors.inc"
};

} // namespace Marvolt::Localization
