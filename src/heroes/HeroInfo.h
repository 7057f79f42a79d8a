#pragma once
// One hero's settings: identity, rarity and its tables, availability, the bonus and ads
// flags and the skills. A saved copy is kept inside every saved hero; the current settings
// replace it when the heroes are bound at start.

#include "common/HeroId.h"
#include "heroes/BonusHeroProperties.h"
#include "heroes/HeroAvailable.h"
#include "heroes/HeroRarity.h"
#include "heroes/Rarity.h"
#include "heroes/SkillInfo.h"

#include <memory>
#include <vector>

class HeroInfo : public Marvolt::Data::Data {
public:
    HeroId heroId = HeroId::None;
    HeroRarity rarityType = HeroRarity::Common;
    std::shared_ptr<Rarity> rarity;
    HeroAvailable Available = HeroAvailable::False;
    // Granted by league progress rather than by cards from chests.
    bool BonusHero = false;
    BonusHeroProperties BonusProperties = BonusHeroProperties::None;
    std::vector<std::shared_ptr<SkillInfo>> heroSkills;
    // Cards come one by one from rewarded videos; unlock and upgrade targets come from the two
    // fields below and upgrades cost no coins.
    bool AdsHero = false;
    int32_t AdsUnlockCost = 0;
    // Entry i: the cards needed while the hero is at level index i.
    std::vector<int32_t> AdsUpgradeCost;

    // The card targets an ads hero gets when it has none of its own.
    static constexpr int32_t DefaultAdsUnlockCost = 10;
    static const std::vector<int32_t>& DefaultAdsUpgradeCost();

    // An ads hero without upgrade targets takes the default ones. The settings apply it to
    // every record they read; a loaded record's hook runs before its fields are filled, when
    // it cannot yet tell an ads hero, so a loaded copy is completed the same way by whoever
    // keeps it.
    void ApplyAdsDefaults();

    NRBF_RECORD("HeroInfo")
    template <class F> static void NrbfFields(F& f) {
        f("heroId", &HeroInfo::heroId);
        f("rarityType", &HeroInfo::rarityType);
        f("rarity", &HeroInfo::rarity);
        f("Available", &HeroInfo::Available);
        f("BonusHero", &HeroInfo::BonusHero);
        f("BonusProperties", &HeroInfo::BonusProperties);
        f("heroSkills", &HeroInfo::heroSkills);
        f("AdsHero", &HeroInfo::AdsHero);
        f("AdsUnlockCost", &HeroInfo::AdsUnlockCost);
        f("AdsUpgradeCost", &HeroInfo::AdsUpgradeCost);
    }
};
