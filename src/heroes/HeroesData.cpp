/*
 * Fills the roster from the settings singleton, so constructing this data loads the settings, and
 * searches the two saved id lists linearly.
 */
#include "heroes/HeroesData.h"

#include "heroes/HeroesSettings.h"

#include <algorithm>

HeroesData::HeroesData() {
    // Null records are skipped, since each hero is built from its record.
    for (const auto& info : HeroesSettings::Instance().heroes)
        if (info)
            Heroes.Add(info->heroId, std::make_shared<Hero>(info));
}

bool HeroesData::IsEquipped(HeroId id) const {
    return std::find(EquippedHeroes.begin(), EquippedHeroes.end(), id) != EquippedHeroes.end();
}

bool HeroesData::IsUnlockedWaiting(HeroId id) const {
    return std::find(HeroesUnlocked.begin(), HeroesUnlocked.end(), id) != HeroesUnlocked.end();
}

void HeroesData::SetUnlock(HeroId id) {
    if (!IsUnlockedWaiting(id))
        HeroesUnlocked.Push(id);
}
