/*
 * Reads the chests earned by videos from an asset on first use and keeps the list for later calls.
 * A missing asset gives an empty list silently, a malformed one gives it with a warning, and bad
 * entries are dropped singly while the rest keep their order.
 */
#include "store/AdsChestsSettings.h"

#include "engine/Log.h"
#include "engine/Resettable.h"
#include "engine/Resources.h"

#include <memory>

namespace {

AdsChestsSettings Read() {
    AdsChestsSettings settings;
    if (!engine::Resources::Exists("AdsChestsSettings"))
        return settings;
    auto json = engine::Resources::LoadJson("AdsChestsSettings");
    if (!json || !json->is_array()) {
        engine::Log::Warning("The asset AdsChestsSettings is malformed: not a list of chests");
        return settings;
    }
    for (const auto& item : *json) {
        // The object test comes first because value() throws on anything else. A missing key
        // yields null, which fails the integer test.
        if (!item.is_object() || !item.value("AdsTotal", nlohmann::json()).is_number_integer() ||
            !item.value("ChestType", nlohmann::json()).is_number_integer()) {
            engine::Log::Warning("The asset AdsChestsSettings has a chest without its video count or type");
            continue;
        }
        int type = item.value("ChestType", static_cast<int>(ChestType::Tutorial));
        // Checked before the cast, so a number outside Envelope to Tutorial never becomes a
        // ChestType.
        if (type < static_cast<int>(ChestType::Envelope) || type > static_cast<int>(ChestType::Tutorial)) {
            engine::Log::Warning("The asset AdsChestsSettings names an unknown chest type " +
                                 std::to_string(type));
            continue;
        }
        settings.AdsChestsSettingsList.emplace_back(item.value("AdsTotal", 0), static_cast<ChestType>(type));
    }
    return settings;
}

} // namespace

AdsChestsSettings& AdsChestsSettings::Instance() {
    static std::unique_ptr<AdsChestsSettings> instance;
    if (!instance) {
        instance = std::make_unique<AdsChestsSettings>(Read());
        // Once this callback runs, the next call reads the asset again and references returned
        // earlier are dangling.
        engine::Resettable::Register([] { instance.reset(); });
    }
    return *instance;
}
