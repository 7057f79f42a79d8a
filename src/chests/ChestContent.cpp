/*
 * Turns a chest's amounts into a text listing and into the number of cards dealt, without changing
 * them.
 */
#include "chests/ChestContent.h"

std::string ChestContent::DebugInfo() const {
    std::string text = "Generated items:\n";
    text += std::to_string(coin) + " coins\n";
    text += std::to_string(crystal) + " crystal\n";
    text += std::to_string(shuffle) + " shuffle\n";
    text += std::to_string(change) + " change\n";
    text += std::to_string(destroy) + " destroy\n";
    for (const HeroCardsEntry& entry : heroes)
        text += std::to_string(entry.item2) + " " + ToString(entry.item1) + "\n";
    return text;
}

int ChestContent::CardsCount() const {
    int count = 0;
    // An amount above zero is one card whatever its size: 50 coins, 2 shuffles and two heroes make
    // 4.
    for (int amount : {coin, crystal, shuffle, change, destroy})
        count += amount > 0 ? 1 : 0;
    return count + static_cast<int>(heroes.size());
}
