/*
 * Keeps the saved list of chests in step with what the player has yet to receive. A chest enters
 * through Asked, or straight through WithContent, loses an item with each Granted call and leaves
 * through Finished. The id returned on entry ties these calls together. GrantLeftovers deals with
 * whatever that path left in the list.
 */
#include "chests/PendingChests.h"

#include "chests/ChestContentGenerator.h"
#include "common/AccrualType.h"
#include "engine/Log.h"
#include "store/Store.h"

#include <algorithm>

// The list owns the chest. Adding others does not move it, as the list holds shared pointers, but
// the result must not be used after Finished has erased it. Ids are handed out from 1, so 0 finds
// nothing.
PendingChest* PendingChests::Get(int id) {
    for (const auto& chest : Data().Chests)
        if (chest && chest->Id == id)
            return chest.get();
    return nullptr;
}

const PendingChest* PendingChests::Find(int id) { return Get(id); }

int PendingChests::Asked(ChestType type, const std::string& place) {
    auto chest = std::make_shared<PendingChest>();
    chest->Id = Data().NextId++;
    chest->ChestType = type;
    chest->Place = place;
    Data().Chests.push_back(chest);
    Save();
    return chest->Id;
}

// An id that is not kept gets a new chest with a fresh id, so the caller must go on with the
// returned id, not the one it passed.
int PendingChests::WithContent(int id, ChestType type, const std::string& place,
                               const ChestContent& content) {
    PendingChest* chest = Get(id);
    if (!chest) {
        Data().Chests.push_back(std::make_shared<PendingChest>());
        chest = Data().Chests.back().get();
        chest->Id = Data().NextId++;
    }
    chest->ChestType = type;
    chest->Place = place;
    chest->HasContent = true;
    chest->Coin = content.coin;
    chest->Crystal = content.crystal;
    chest->Shuffle = content.shuffle;
    chest->Change = content.change;
    chest->Destroy = content.destroy;
    // Emptied first, so that a second call for the same chest replaces its cards instead of adding
    // to them.
    chest->Heroes.clear();
    for (const HeroCardsEntry& entry : content.heroes)
        chest->Heroes.push_back(std::make_shared<PendingHeroCards>(entry.item1, entry.item2));
    Save();
    return chest->Id;
}

void PendingChests::Granted(int id, ChestCardKind kind, int count, HeroId hero) {
    PendingChest* chest = Get(id);
    if (!chest)
        return;
    auto takeOut = [count](int32_t& kept) {
        // Stops at zero: taking 5 from a kept 3 leaves 0, never a negative count.
        kept = std::max(0, kept - count);
    };
    switch (kind) {
    case ChestCardKind::Coin:
        takeOut(chest->Coin);
        break;
    case ChestCardKind::Crystal:
        takeOut(chest->Crystal);
        break;
    case ChestCardKind::Shuffle:
        takeOut(chest->Shuffle);
        break;
    case ChestCardKind::Change:
        takeOut(chest->Change);
        break;
    case ChestCardKind::Destroy:
        takeOut(chest->Destroy);
        break;
    // The first entry of this hero leaves whole, whatever the count; a second entry of the same
    // hero waits for its own card.
    case ChestCardKind::Hero: {
        auto& heroes = chest->Heroes;
        auto it = std::find_if(heroes.begin(), heroes.end(),
                               [&](const auto& cards) { return cards && cards->Hero == hero; });
        if (it != heroes.end())
            heroes.erase(it);
        break;
    }
    }
    Save();
}

void PendingChests::Finished(int id) {
    auto& chests = Data().Chests;
    const auto before = chests.size();
    // Null entries go along with the chest, and either kind of removal leads to a save.
    chests.erase(std::remove_if(chests.begin(), chests.end(),
                                [id](const auto& chest) { return !chest || chest->Id == id; }),
                 chests.end());
    if (chests.size() != before)
        Save();
}

ChestContent PendingChests::ContentOf(const PendingChest& chest) {
    ChestContent content(chest.Coin, chest.Crystal, chest.Shuffle, chest.Change, chest.Destroy, {});
    for (const auto& cards : chest.Heroes)
        if (cards)
            content.heroes.push_back({cards->Hero, cards->Count});
    return content;
}

void PendingChests::GrantLeftovers() {
    // The loop walks a copy that shares the chest objects, so a change to the saved list during a
    // grant cannot break the iteration.
    auto chests = Data().Chests;
    if (chests.empty())
        return;
    for (const auto& chest : chests) {
        if (!chest)
            continue;
        // A chest never rolled holds only zeros, so reading its fields would grant nothing.
        const ChestContent content =
            chest->HasContent ? ContentOf(*chest) : ChestContentGenerator::Generate(chest->ChestType);
        Store& store = Store::Instance();
        if (content.coin > 0)
            store.BuyCoins(content.coin, "Chest", true, AccrualType::Earned);
        if (content.crystal > 0)
            store.BuyCrystal(content.crystal, "Chest", AccrualType::Earned);
        if (content.shuffle > 0)
            store.BuyShuffle(content.shuffle, "Chest");
        if (content.change > 0)
            store.BuyChange(content.change, "Chest");
        if (content.destroy > 0)
            store.BuyDestroy(content.destroy, "Chest");
        for (const HeroCardsEntry& entry : content.heroes)
            ChestHeroCardAnimationView::GrantHeroCards(entry.item1, entry.item2);
        engine::Log::Info(std::string("A chest ") + ChestTypeName(chest->ChestType) + " from " +
                          (chest->Place.empty() ? std::string("a chest popup") : chest->Place) +
                          " left unopened was granted: " + content.DebugInfo());
    }
    Data().Chests.clear();
    Save();
}
