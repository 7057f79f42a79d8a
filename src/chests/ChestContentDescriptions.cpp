/*
 * Turns the chest settings' row for the player's league into lists of item ranges and keeps them
 * in one static table. A lookup reads the current row first, drops a table built for another row,
 * builds a new one if none is left and returns a copy of the asked type's entry. Callers can
 * therefore change what they get without touching the table.
 */
#include "chests/ChestContentDescriptions.h"

#include "chests/ChestsSettings.h"
#include "engine/Resettable.h"

namespace {

using Item = ChestContentDescriptionItemType;

// A card count is fixed, so it stands at both ends of the range: a CardsCount of 5 gives 5 to 5.
Range Cards(const HeroesList& heroes) {
    return {heroes.CardsCount, heroes.CardsCount, static_cast<float>(heroes.Probability)};
}

Range Amount(const Currency& currency) {
    return {currency.min, currency.max, static_cast<float>(currency.probability)};
}

} // namespace

std::optional<ChestDescriptionsData>& ChestContentDescriptions::data() {
    static std::optional<ChestDescriptionsData> table;
    static bool registered = false;
    // The reset clears the flag along with the table, so the next call after a reset registers
    // again.
    if (!registered) {
        registered = true;
        engine::Resettable::Register([] {
            table.reset();
            registered = false;
        });
    }
    return table;
}

ChestDescriptionsData ChestContentDescriptions::Build(int league) {
    ChestDescriptionsData table;
    table.League = league;
    const ChestsSettings& settings = ChestsSettings::Instance();
    for (ChestType type :
         {ChestType::Gift, ChestType::Envelope, ChestType::Box, ChestType::Gold, ChestType::Legendary}) {
        const Chest* chest = settings.GetChest(type);
        const ChestData* row = chest ? ChestsSettings::Row(*chest, league) : nullptr;
        // A type without a chest or row gets no entry, which the lookup answers with an empty
        // description.
        if (!row)
            continue;
        ChestContentDescription& description = table.chests[type];
        description.items = {
            {Item::Soft, Amount(row->Soft)},
            {Item::Hard, Amount(row->Hard)},
            {Item::CardCommon, Cards(row->CommonHeroes)},
            {Item::CardRare, Cards(row->RareHeroes)},
            {Item::CardEpic, Cards(row->EpicHeroes)},
        };
    }
    return table;
}

ChestContentDescription ChestContentDescriptions::GetChestContentData(ChestType type) {
    const int league = ChestsSettings::CurrentRow();
    auto& table = data();
    // This has to come before the emptiness test below, which then rebuilds a dropped table in the
    // same call.
    if (table && table->League != league)
        table.reset();
    if (!table)
        table = Build(league);
    auto it = table->chests.find(type);
    return it == table->chests.end() ? ChestContentDescription{} : it->second;
}
