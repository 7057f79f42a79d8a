#include "chests/ChestOpener.h"

#include "chests/ChestContentGenerator.h"
#include "engine/Log.h"
#include "store/AccrualType.h"
#include "store/Store.h"

ChestContent ChestOpener::Open(ChestType type, const std::string& place, std::function<void()> closed) {
    const ChestContent content = ChestContentGenerator::Generate(type);
    const std::string reason = "Chest " + place;
    Store& store = Store::Instance();
    if (content.coin > 0)
        store.BuyCoins(content.coin, reason, false, AccrualType::Earned);
    if (content.crystal > 0)
        store.BuyCrystal(content.crystal, reason, AccrualType::Earned);
    if (content.shuffle > 0)
        store.BuyShuffle(content.shuffle, reason);
    if (content.change > 0)
        store.BuyChange(content.change, reason);
    if (content.destroy > 0)
        store.BuyDestroy(content.destroy, reason);
    for (const HeroCardsEntry& entry : content.heroes)
        store.BuyHeroCard(entry.item1, entry.item2);
    engine::Log::Info(std::string("Chest ") + ChestTypeName(type) + " from " + place + ": " +
                      std::to_string(content.coin) + " coins, " + std::to_string(content.crystal) +
                      " crystals, " + std::to_string(content.shuffle) + " shuffle, " +
                      std::to_string(content.change) + " change, " + std::to_string(content.destroy) +
                      " destroy, " + std::to_string(content.heroes.size()) + " heroes' cards");
    if (closed)
        closed();
    return content;
}
