#pragma once
// Keeps every chest from the moment it is asked for until each of its rewards was granted,
// so that a chest whose popup was cut short (the game killed between two cards) is not lost:
// the next start grants what is left through the store (reason "Chest"), rolling the content
// first when it was never rolled, with an info line per chest. Saved on every change. Main
// thread only.

#include "chests/ChestCardAnimationView.h"
#include "chests/ChestContent.h"
#include "chests/PendingChestsData.h"
#include "foundation/Manager.h"

#include <string>

class PendingChests : public Marvolt::Manager<PendingChests, PendingChestsData> {
public:
    // A chest was asked for; its id.
    int Asked(ChestType type, const std::string& place);
    // The chest's content was built; an id of no kept chest (0) keeps a new one. Its id.
    int WithContent(int id, ChestType type, const std::string& place, const ChestContent& content);
    // A card of the chest was granted: its item leaves the chest.
    void Granted(int id, ChestCardKind kind, int count, HeroId hero);
    // The chest was wholly handed over (or never will be): it is forgotten.
    void Finished(int id);
    // At start: grants every chest left and forgets it.
    void GrantLeftovers();

    // The kept chest of an id, or null.
    const PendingChest* Find(int id);
    // What is left of a kept chest.
    static ChestContent ContentOf(const PendingChest& chest);

private:
    friend class Marvolt::Manager<PendingChests, PendingChestsData>;
    PendingChests() = default;

    PendingChest* Get(int id);
};
