#pragma once
// The saved state of the hero-card shop: the heroes on sale in this rotation and the last
// one, when the rotation began (device clock), the cards bought in it and the free card pack.

#include "common/HeroId.h"

#include "foundation/Data.h"
#include "foundation/Nrbf.h"

#include <cstdint>
#include <vector>

class StoreHeroesData : public Marvolt::Data::Data {
public:
    // Saved fields, in their saved order. A fresh record has nothing on sale, a rotation
    // begun at the earliest time (so the first one ends at once) and an unavailable free
    // pack of three cards of Hero01.
    std::vector<HeroId> NowHeroes;
    std::vector<HeroId> PrevHeroes;
    Marvolt::Nrbf::DateTime StartTimerTime;
    // One entry per card bought in this rotation.
    std::vector<HeroId> BoughtHeroes;
    HeroId FreeHeroId = HeroId::Hero01;
    int32_t FreeHeroCardsCount = 3;
    bool IsFreeHeroAvailable = false;

    NRBF_RECORD("StoreHeroesData")
    template <class F> static void NrbfFields(F& f) {
        f("NowHeroes", &StoreHeroesData::NowHeroes);
        f("PrevHeroes", &StoreHeroesData::PrevHeroes);
        f("StartTimerTime", &StoreHeroesData::StartTimerTime);
        f("BoughtHeroes", &StoreHeroesData::BoughtHeroes);
        f("FreeHeroId", &StoreHeroesData::FreeHeroId);
        f("FreeHeroCardsCount", &StoreHeroesData::FreeHeroCardsCount);
        f("IsFreeHeroAvailable", &StoreHeroesData::IsFreeHeroAvailable);
    }
};
