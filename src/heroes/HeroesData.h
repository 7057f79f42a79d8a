#pragma once
// The saved heroes: every hero of the roster, the equipped ones in the order they were
// equipped, the unlocked heroes still to be announced, and whether the ads heroes have had
// their new badge once.

#include "common/HeroId.h"
#include "heroes/Hero.h"

#include "foundation/Data.h"
#include "foundation/Nrbf.h"

#include <memory>
#include <vector>

class HeroesData : public Marvolt::Data::Data {
public:
    // Saved fields, in their saved order.
    std::vector<HeroId> EquippedHeroes;
    // One hero per settings record, in settings order.
    Marvolt::Nrbf::Dictionary<HeroId, std::shared_ptr<Hero>> Heroes;
    // Unlocked heroes the unlock window has not shown yet; no id twice.
    Marvolt::Nrbf::Stack<HeroId> HeroesUnlocked;
    bool AdsHeroesShowedAsNew = false;

    // A fresh roster: a locked hero for every hero of the settings, nothing equipped.
    HeroesData();
    HeroesData(const HeroesData&) = delete;
    HeroesData& operator=(const HeroesData&) = delete;

    // The number of equipped heroes.
    int HeroesCount() const { return static_cast<int>(EquippedHeroes.size()); }
    bool IsEquipped(HeroId id) const;
    bool IsUnlockedWaiting(HeroId id) const;
    // Puts the id on top of the unlocked stack unless the stack holds it already.
    void SetUnlock(HeroId id);

    NRBF_RECORD("HeroesData")
    template <class F> static void NrbfFields(F& f) {
        f("EquippedHeroes", &HeroesData::EquippedHeroes);
        f("Heroes", &HeroesData::Heroes);
        f("HeroesUnlocked", &HeroesData::HeroesUnlocked);
        f("AdsHeroesShowedAsNew", &HeroesData::AdsHeroesShowedAsNew);
    }
};
