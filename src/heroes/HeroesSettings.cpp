/*
 * Parses the hero settings document into shared rarity tables and a roster of checked records. The
 * small parsers throw SettingsError on a wrong type, name or length, and Read catches it around
 * one table or one hero, so a fault costs that entry and the rest still loads. The rarity tables
 * must be read before the heroes, because a hero without its own table takes a pointer to the
 * shared one. Both ways in, the singleton's constructor and FromJson, start from three empty
 * tables and then call Read.
 */
#include "heroes/HeroesSettings.h"

#include "engine/Log.h"
#include "engine/Resources.h"

#include <array>
#include <set>
#include <stdexcept>
#include <string_view>

using nlohmann::json;

namespace {

// A fault in the document, with what was wrong.
struct SettingsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Accepts an enumerator by its exact, case-sensitive name or by its number, and throws for
// anything else. A key missing from the document arrives here as null when the caller supplied no
// other default, so it ends in the last throw as "unknown hero id null".
template <class E, size_t N>
E EnumByName(const json& value, const std::array<std::pair<std::string_view, E>, N>& names,
             const char* what) {
    if (value.is_string()) {
        for (const auto& [name, e] : names)
            if (value.get_ref<const std::string&>() == name)
                return e;
        throw SettingsError(std::string("unknown ") + what + " \"" + value.get<std::string>() + "\"");
    }
    if (value.is_number_integer()) {
        int number = value.get<int>();
        for (const auto& [name, e] : names)
            if (static_cast<int>(e) == number)
                return e;
    }
    throw SettingsError(std::string("unknown ") + what + " " + value.dump());
}

HeroId ParseHeroId(const json& value) {
    // The table is built once, on the first call. It holds string views, so the strings they point
    // at live in a static array as well; a local one would be gone when the lambda returns and
    // leave the views dangling.
    static const auto names = [] {
        std::array<std::pair<std::string_view, HeroId>, HeroCount> out{};
        static std::array<std::string, HeroCount> storage;
        for (int i = 0; i < HeroCount; ++i) {
            storage[i] = ToString(static_cast<HeroId>(i));
            out[i] = {storage[i], static_cast<HeroId>(i)};
        }
        return out;
    }();
    return EnumByName(value, names, "hero id");
}

HeroRarity ParseRarity(const json& value) {
    static constexpr std::array<std::pair<std::string_view, HeroRarity>, 3> names = {
        {{"Common", HeroRarity::Common}, {"Rare", HeroRarity::Rare}, {"Epic", HeroRarity::Epic}}};
    return EnumByName(value, names, "rarity");
}

HeroAvailable ParseAvailable(const json& value) {
    // A JSON boolean is neither a string nor an integer to EnumByName, which would reject it, so
    // it is handled first.
    if (value.is_boolean())
        return value.get<bool>() ? HeroAvailable::True : HeroAvailable::False;
    static constexpr std::array<std::pair<std::string_view, HeroAvailable>, 2> names = {
        {{"False", HeroAvailable::False}, {"True", HeroAvailable::True}}};
    return EnumByName(value, names, "availability");
}

BonusHeroProperties ParseBonus(const json& value) {
    static constexpr std::array<std::pair<std::string_view, BonusHeroProperties>, 6> names = {
        {{"None", BonusHeroProperties::None},
         {"Quella", BonusHeroProperties::Quella},
         {"Medieval", BonusHeroProperties::Medieval},
         {"Modern", BonusHeroProperties::Modern},
         {"Hitech", BonusHeroProperties::Hitech},
         {"Reset", BonusHeroProperties::Reset}}};
    return EnumByName(value, names, "bonus era");
}

HeroSkill ParseSkill(const json& value) {
    // To be matched by name, a skill must be spelled in the asset exactly as here,
    // "AddPersentToFinalScore" included.
    static constexpr std::array<std::pair<std::string_view, HeroSkill>, 8> names = {
        {{"AddPersentToFinalScore", HeroSkill::AddPersentToFinalScore},
         {"AddConsumableUndo", HeroSkill::AddConsumableUndo},
         {"AddConsumableDestroy", HeroSkill::AddConsumableDestroy},
         {"AddConsumableShuffle", HeroSkill::AddConsumableShuffle},
         {"TurnIntoBuild", HeroSkill::TurnIntoBuild},
         {"NearTileConvert", HeroSkill::NearTileConvert},
         {"AllTileConvert", HeroSkill::AllTileConvert},
         {"AddConsumableChange", HeroSkill::AddConsumableChange}}};
    return EnumByName(value, names, "skill kind");
}

// Only an absent key yields the fallback. A key that is present with null, "5" or 5.0 throws,
// because the library counts 5.0 as a float and not as an integer.
int Int(const json& object, const char* key, int fallback = 0) {
    if (!object.contains(key))
        return fallback;
    const json& value = object.at(key);
    if (!value.is_number_integer())
        throw SettingsError(std::string("\"") + key + "\" is not a whole number");
    return value.get<int>();
}

bool Bool(const json& object, const char* key) {
    if (!object.contains(key))
        return false;
    const json& value = object.at(key);
    if (!value.is_boolean())
        throw SettingsError(std::string("\"") + key + "\" is not true or false");
    return value.get<bool>();
}

// Returns a reference into the object, so the object must outlive its use. The empty list is
// static for the same reason: an absent key still needs something lasting to refer to.
const json& Array(const json& object, const char* key) {
    static const json empty = json::array();
    if (!object.contains(key))
        return empty;
    const json& value = object.at(key);
    if (!value.is_array())
        throw SettingsError(std::string("\"") + key + "\" is not a list");
    return value;
}

// Checks types only. An absent key leaves a count of 0 or an empty price list, which passes here
// and is refused later by CheckRarity for each hero that uses the table.
std::shared_ptr<Rarity> ReadRarity(const json& value) {
    if (!value.is_object())
        throw SettingsError("a rarity table is not an object");
    auto rarity = std::make_shared<Rarity>();
    rarity->cardsToUnlock = Int(value, "cardsToUnlock");
    rarity->levelsCount = Int(value, "levelsCount");
    for (const json& level : Array(value, "heroUpgradesLevels")) {
        if (!level.is_object())
            throw SettingsError("a level price is not an object");
        rarity->heroUpgradesLevels.push_back(
            std::make_shared<HeroUpgradeLevelInfo>(Int(level, "upgradeCost"), Int(level, "cardsToUpgrade")));
    }
    return rarity;
}

// Ensures that every level index below levelsCount has a price entry. With levelsCount 5, four
// prices throw and six pass, the surplus being kept.
void CheckRarity(const Rarity& rarity) {
    if (rarity.levelsCount < 1)
        throw SettingsError("its rarity has no levels");
    if (static_cast<int>(rarity.heroUpgradesLevels.size()) < rarity.levelsCount)
        throw SettingsError("its rarity prices " + std::to_string(rarity.heroUpgradesLevels.size()) +
                            " levels of " + std::to_string(rarity.levelsCount));
}

// Every level of the hero needs an entry in the skill: for levelsCount 5, three skill levels
// throw, while extra levels or extra values are kept. Call it after CheckRarity, so that
// levelsCount is at least 1.
std::shared_ptr<SkillInfo> ReadSkill(const json& value, int levelsCount) {
    if (!value.is_object())
        throw SettingsError("a skill is not an object");
    auto skill = std::make_shared<SkillInfo>();
    skill->skillType = ParseSkill(value.value("skillType", json()));
    // A TurnIntoBuild level needs two values, so [3] is refused for it but is enough for any other
    // kind.
    const size_t needed = skill->skillType == HeroSkill::TurnIntoBuild ? 2 : 1;
    for (const json& level : Array(value, "skillLevels")) {
        if (!level.is_array())
            throw SettingsError("a skill level is not a list of numbers");
        auto info = std::make_shared<SkillLevelInfo>();
        for (const json& number : level) {
            if (!number.is_number_integer())
                throw SettingsError("a skill value is not a whole number");
            info->values.push_back(number.get<int>());
        }
        // Reading "skillType" with [] on a const object requires the key to exist; ParseSkill has
        // already thrown if it did not.
        if (info->values.size() < needed)
            throw SettingsError("a level of its skill " + value["skillType"].dump() + " has too few values");
        skill->skillLevels.push_back(info);
    }
    if (static_cast<int>(skill->skillLevels.size()) < levelsCount)
        throw SettingsError("its skill " + value["skillType"].dump() + " has " +
                            std::to_string(skill->skillLevels.size()) + " levels of " +
                            std::to_string(levelsCount));
    return skill;
}

} // namespace

// Delegating first gives the three tables non-null values, so GetRarityByType can dereference them
// even when no document loads.
HeroesSettings::HeroesSettings() : HeroesSettings(true) {
    auto document = engine::Resources::LoadJson(AssetPath);
    if (!document) {
        engine::Log::Warning("Created new HeroesSettings");
        return;
    }
    Read(*document);
}

// The bool only tells this constructor apart from the default one, which loads the asset; its
// value is not used.
HeroesSettings::HeroesSettings(bool)
    : CommonRarity(std::make_shared<Rarity>()), RareRarity(std::make_shared<Rarity>()),
      EpicRarity(std::make_shared<Rarity>()) {}

std::unique_ptr<HeroesSettings> HeroesSettings::FromJson(const json& document) {
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<HeroesSettings> settings(new HeroesSettings(true));
    settings->Read(document);
    return settings;
}

const Rarity& HeroesSettings::GetRarityByType(HeroRarity rarity) const {
    switch (rarity) {
    case HeroRarity::Epic:
        return *EpicRarity;
    case HeroRarity::Rare:
        return *RareRarity;
    default:
        return *CommonRarity;
    }
}

// At most one record can match among those loaded by Read, which refuses repeated ids.
std::shared_ptr<HeroInfo> HeroesSettings::Find(HeroId id) const {
    for (const auto& info : heroes)
        if (info->heroId == id)
            return info;
    return nullptr;
}

void HeroesSettings::Read(const json& document) {
    if (!document.is_object()) {
        engine::Log::Warning("HeroesSettings is not an object; Created new HeroesSettings");
        return;
    }
    struct Table {
        const char* key;
        // A reference to the member pointer, so assigning through it replaces the table in the
        // settings object itself.
        std::shared_ptr<Rarity>& rarity;
    };
    for (Table table : {Table{"CommonRarity", CommonRarity}, Table{"RareRarity", RareRarity},
                        Table{"EpicRarity", EpicRarity}}) {
        if (!document.contains(table.key))
            continue;
        // ReadRarity throws before the assignment, so a faulty table leaves the empty one in
        // place. Its levelsCount of 0 then makes CheckRarity drop each hero relying on it.
        try {
            table.rarity = ReadRarity(document.at(table.key));
        } catch (const SettingsError& e) {
            engine::Log::Warning(std::string("HeroesSettings: ") + table.key + " left empty: " + e.what());
        }
    }
    const json* list = document.contains("heroes") ? &document.at("heroes") : nullptr;
    if (!list || !list->is_array()) {
        engine::Log::Warning("HeroesSettings has no list of heroes");
        return;
    }
    std::set<HeroId> seen;
    for (size_t i = 0; i < list->size(); ++i) {
        const json& value = (*list)[i];
        // Warnings name the hero by its position in the list until its id has been parsed.
        std::string name = "hero " + std::to_string(i);
        try {
            if (!value.is_object())
                throw SettingsError("it is not an object");
            auto info = std::make_shared<HeroInfo>();
            info->heroId = ParseHeroId(value.value("heroId", json()));
            name = ToString(info->heroId);
            // The id counts as seen before the remaining checks, so a second record is refused
            // even when the first one was left out for a later fault.
            if (!seen.insert(info->heroId).second)
                throw SettingsError("it is listed twice");
            info->rarityType = ParseRarity(value.value("rarityType", json("Common")));
            if (value.contains("rarity")) {
                info->rarity = ReadRarity(value.at("rarity"));
            } else {
                // The table is shared, not copied: heroes of one rarity point at the same object.
                info->rarity = info->rarityType == HeroRarity::Epic   ? EpicRarity
                               : info->rarityType == HeroRarity::Rare ? RareRarity
                                                                      : CommonRarity;
            }
            CheckRarity(*info->rarity);
            info->Available = ParseAvailable(value.value("Available", json("True")));
            info->BonusHero = Bool(value, "BonusHero");
            info->BonusProperties = ParseBonus(value.value("BonusProperties", json("None")));
            for (const json& skill : Array(value, "heroSkills"))
                info->heroSkills.push_back(ReadSkill(skill, info->rarity->levelsCount));
            info->AdsHero = Bool(value, "AdsHero");
            info->AdsUnlockCost = Int(value, "AdsUnlockCost");
            for (const json& cost : Array(value, "AdsUpgradeCost")) {
                if (!cost.is_number_integer())
                    throw SettingsError("\"AdsUpgradeCost\" holds something other than whole numbers");
                info->AdsUpgradeCost.push_back(cost.get<int>());
            }
            // Runs before the length check, which therefore judges the targets as the defaults
            // leave them.
            info->ApplyAdsDefaults();
            // Level 0 comes with the unlock, so a hero of 5 levels has 4 upgrades and needs at
            // least 4 targets.
            if (info->AdsHero &&
                static_cast<int>(info->AdsUpgradeCost.size()) < info->rarity->levelsCount - 1)
                throw SettingsError("its ads upgrade targets cover " +
                                    std::to_string(info->AdsUpgradeCost.size()) + " upgrades of " +
                                    std::to_string(info->rarity->levelsCount - 1));
            // Reached only after every check, so the roster never receives a half-read record.
            heroes.push_back(std::move(info));
        } catch (const SettingsError& e) {
            engine::Log::Warning("HeroesSettings: " + name + " left out: " + e.what());
        } catch (const json::exception& e) {
            // Errors thrown by the json library itself also cost just this hero.
            engine::Log::Warning("HeroesSettings: " + name + " left out: " + e.what());
        }
    }
}
