/*
 * Loads the chest descriptions from a JSON asset into one process-wide instance on first use and
 * answers lookups of chests and rows. The small readers return no value for unusable JSON, and
 * their callers decide whether that drops a row or falls back to a default. Read puts the pieces
 * together, and Keep stores the result, whether it came from the asset or from SetInstance.
 */
#include "chests/ChestsSettings.h"

#include "engine/Log.h"
#include "engine/Resettable.h"
#include "engine/Resources.h"
#include "gameui/TournamentAnswers.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <string>

namespace {

using nlohmann::json;

// The key is looked up first because operator[] on a const json must not be given a missing key. A
// number written as 2.0 does not count as an integer and is refused.
bool IsInt(const json& j, const char* key) { return j.contains(key) && j[key].is_number_integer(); }

// Gives all three numbers or nothing. ReadRow rejects the whole row when this fails for Soft or
// Hard, but takes zeros for a booster.
std::optional<Currency> ReadCurrency(const json& j) {
    if (!j.is_object() || !IsInt(j, "probability") || !IsInt(j, "min") || !IsInt(j, "max"))
        return std::nullopt;
    return Currency{j["probability"].get<int>(), j["min"].get<int>(), j["max"].get<int>()};
}

std::optional<HeroesList> ReadHeroes(const json& j) {
    if (!j.is_object() || !IsInt(j, "Probability") || !IsInt(j, "HeroesCount") || !IsInt(j, "CardsCount"))
        return std::nullopt;
    HeroesList list{j["Probability"].get<int>(), j["HeroesCount"].get<int>(), j["CardsCount"].get<int>(), {}};
    if (j.contains("Cards") && j["Cards"].is_array())
        for (const auto& card : j["Cards"])
            list.Cards.push_back(
                HeroCard{card.is_object() && IsInt(card, "count") ? card["count"].get<int>() : 0});
    return list;
}

// A whole number of a chest (a budget) that is not below 0; the default otherwise, with a
// warning when the field is there but unusable.
int ReadBudget(const json& chest, const char* key, ChestType type) {
    if (!chest.contains(key))
        return 0;
    // The type is tested before the value, since get<int> on a text would throw.
    if (!IsInt(chest, key) || chest[key].get<int>() < 0) {
        engine::Log::Warning(std::string("The asset ChestsSettings has a malformed ") + key +
                             " of the chest " + ChestTypeName(type) + "; 0 is used");
        return 0;
    }
    return chest[key].get<int>();
}

std::optional<ChestData> ReadRow(const json& j) {
    if (!j.is_object())
        return std::nullopt;
    ChestData row;
    // Without an integer here the row keeps its default league. Row picks by index and does not
    // look at this field.
    if (IsInt(j, "LeagueType"))
        row.leagueType = static_cast<LeagueType>(j["LeagueType"].get<int>());
    // A missing field becomes a null json, which the readers refuse because it is not an object.
    // This relies on the object check above, as value() throws on other types.
    auto soft = ReadCurrency(j.value("Soft", json()));
    auto hard = ReadCurrency(j.value("Hard", json()));
    auto common = ReadHeroes(j.value("CommonHeroes", json()));
    auto rare = ReadHeroes(j.value("RareHeroes", json()));
    auto epic = ReadHeroes(j.value("EpicHeroes", json()));
    if (!soft || !hard || !common || !rare || !epic)
        return std::nullopt;
    row.Soft = *soft;
    row.Hard = *hard;
    // The boosters are optional: a row without them holds none.
    row.Shuffle = ReadCurrency(j.value("Shuffle", json())).value_or(Currency{});
    row.Undo = ReadCurrency(j.value("Undo", json())).value_or(Currency{});
    row.Destroy = ReadCurrency(j.value("Destroy", json())).value_or(Currency{});
    row.CommonHeroes = *common;
    row.RareHeroes = *rare;
    row.EpicHeroes = *epic;
    return row;
}

ChestsSettings Read() {
    ChestsSettings settings;
    // A missing asset is accepted silently and gives an empty list; one that exists but holds no
    // list of chests also logs a warning.
    if (!engine::Resources::Exists(ChestsSettings::AssetName))
        return settings;
    auto asset = engine::Resources::LoadJson(ChestsSettings::AssetName);
    if (!asset || !asset->is_object() || !asset->value("chests", json()).is_array()) {
        engine::Log::Warning("The asset ChestsSettings is malformed: no list of chests");
        return settings;
    }
    if (asset->contains("SpeedAnimationOffset")) {
        const json& speed = (*asset)["SpeedAnimationOffset"];
        // The factor multiplies times, so 0 and negative numbers are refused. 100 still passes,
        // while 100.5 leaves the default of 1.
        if (speed.is_number() && speed.get<double>() > 0 && speed.get<double>() <= 100)
            settings.SpeedAnimationOffset = speed.get<float>();
        else
            engine::Log::Warning("The asset ChestsSettings has a malformed SpeedAnimationOffset; 1 is used");
    }
    for (const auto& item : (*asset)["chests"]) {
        int type = item.is_object() && IsInt(item, "Type") ? item["Type"].get<int>() : 0;
        // The range check comes before the cast, so chest.Type below lies between Envelope and
        // Tutorial.
        if (type < static_cast<int>(ChestType::Envelope) || type > static_cast<int>(ChestType::Tutorial) ||
            !item.value("ChestDatas", json()).is_array()) {
            engine::Log::Warning("The asset ChestsSettings has a chest without a known type or its rows");
            continue;
        }
        Chest chest;
        chest.Type = static_cast<ChestType>(type);
        chest.RareCardNotGuaranteed = ReadBudget(item, "RareCardNotGuaranteed", chest.Type);
        chest.EpicCardNotGuaranteed = ReadBudget(item, "EpicCardNotGuaranteed", chest.Type);
        for (const auto& rowJson : item["ChestDatas"]) {
            if (auto row = ReadRow(rowJson))
                chest.ChestDatas.push_back(*row);
            else
                engine::Log::Warning(
                    std::string("The asset ChestsSettings has a malformed row of the chest ") +
                    ChestTypeName(chest.Type));
        }
        // A chest whose rows were all refused is still kept, with an empty list; Row then returns
        // null for it.
        settings.chests.push_back(std::move(chest));
    }
    return settings;
}

} // namespace

namespace {

std::unique_ptr<ChestsSettings>& TheSettings() {
    static std::unique_ptr<ChestsSettings> instance;
    return instance;
}

// Replacing the instance destroys the old one, so references from Instance and pointers from
// GetChest or Row must not be kept across SetInstance. The reset is registered when no instance is
// held, so replacing one adds no second registration.
void Keep(ChestsSettings settings) {
    auto& instance = TheSettings();
    if (!instance)
        engine::Resettable::Register([] { TheSettings().reset(); });
    instance = std::make_unique<ChestsSettings>(std::move(settings));
}

} // namespace

ChestsSettings& ChestsSettings::Instance() {
    // After SetInstance the asset is not read unless a reset has cleared the instance.
    if (!TheSettings())
        Keep(Read());
    return *TheSettings();
}

void ChestsSettings::SetInstance(ChestsSettings settings) { Keep(std::move(settings)); }

const Chest* ChestsSettings::GetChest(ChestType type) const {
    for (const Chest& chest : chests)
        if (chest.Type == type)
            return &chest;
    return nullptr;
}

int ChestsSettings::CurrentRow() {
    // League value 5 gives row 3, values 1 and 2 give row 0, and 15 gives row 10.
    return std::clamp(TournamentAnswers::Current().NowLeagueTypeValue() - 2, 0, 10);
}

const ChestData* ChestsSettings::Row(const Chest& chest, int row) {
    if (chest.ChestDatas.empty())
        return nullptr;
    // The size is compared as an int so that a negative row lands in this branch and is raised to
    // 0. With 5 rows, row 7 goes on to the warning and gets index 4. The pointer refers into the
    // chest and lives no longer than its list of rows.
    if (row < static_cast<int>(chest.ChestDatas.size()))
        return &chest.ChestDatas[static_cast<size_t>(std::max(row, 0))];
    engine::Log::Warning(std::string("The chest ") + ChestTypeName(chest.Type) + " has no row " +
                         std::to_string(row) + "; its last row is used");
    return &chest.ChestDatas.back();
}
