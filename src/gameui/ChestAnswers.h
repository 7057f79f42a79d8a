#pragma once
// What the parts beneath the chests ask of them, in one interface that the chests install
// (InstallChestAnswers, run as every program that links the game starts): the chest opener
// (ChestOpener::Open), the owed chests of a claimed offer, and the roulette's spins that the
// away reminders read. Until the chests have installed theirs the defaults of this class
// answer: no chest opens (and a closed callback never runs), nothing is owed (id 0), and no
// spin is left.
//
// Main thread only.

#include "common/ChestType.h"
#include "engine/Installable.h"
#include "foundation/TimeManager.h"

#include <functional>
#include <string>

class ChestAnswers : public engine::Installable<ChestAnswers> {
public:
    virtual ~ChestAnswers() = default;

    // Keeps the chest as pending and opens its popup (ChestOpener::Open).
    virtual void Open(ChestType type, const std::string& place, std::function<void()> closed,
                      bool additionalReward) {}

    // An offer's owed chest, kept as pending from the claim on: its id. With cards, the hero
    // cards (so many rare and epic) are dealt now and owed as the chest's content.
    virtual int OweChest(ChestType type, const std::string& place) { return 0; }
    virtual int OweCards(ChestType type, const std::string& place, int rareCards, int epicCards) { return 0; }

    // The roulette: the spins for ads left, and when it last gave a reward.
    virtual int RouletteSpinsForAds() { return 0; }
    virtual Marvolt::TimeManager::DateTime RouletteLastReward() { return {}; }
};
