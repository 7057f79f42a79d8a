#pragma once
// The line-up of up to three heroes shown on a league row; an empty slot holds None.

#include "common/HeroId.h"

#include "foundation/Nrbf.h"

#include <string>
#include <vector>

class Heroes {
public:
    // Saved fields, in their saved order.
    std::vector<HeroId> HeroList;
    // The line-up was marked for prestige (it shows the prestige-reset bonus hero).
    bool PrestigePlayer = false;

    Heroes() = default;
    // A fresh opponent's line-up: two heroes from the front of the pool for 2, else two or
    // three heroes, weaker ones left out in the higher leagues.
    explicit Heroes(int league);

    // count heroes drawn without repeats from the available heroes without a bonus mark, at
    // indexes from min to below max (0: the pool's size); max narrows as the pool shrinks.
    static std::vector<HeroId> NewRandomHeroes(int count, int min, int max);
    // Three slots: the first up to three ids, None in the rest.
    void SetHeroes(const std::vector<HeroId>& ids);
    bool Equal(const std::vector<HeroId>& ids) const;
    // Marks the line-up for prestige and puts the prestige-reset bonus hero in the last slot
    // unless it is already there.
    void CheckHeroesForPrestige();
    // The slots' names run together, "Hero01Hero05None".
    std::string ToString() const;

    NRBF_RECORD("Heroes")
    template <class F> static void NrbfFields(F& f) {
        f("HeroList", &Heroes::HeroList);
        f("PrestigePlayer", &Heroes::PrestigePlayer);
    }
};
