/*
 * Draws and keeps the heroes shown for a league row. The constructor picks a range of roster
 * indexes, NewRandomHeroes draws from it, and SetHeroes stores the result in three slots. The
 * roster is read from HeroesController at each draw, so the same league can give other heroes
 * later.
 */
#include "tournament/Heroes.h"

#include "tournament/RestLeaderboard.h"

#include "engine/Random.h"
#include "heroes/HeroesController.h"

#include <algorithm>
#include <cmath>

namespace {
// The heroes an opponent may show: available ones without a bonus mark, in roster order.
std::vector<HeroId> NotBonusHeroes() {
    std::vector<HeroId> ids;
    for (const auto& hero : HeroesController::Instance().NotBonusHeroes())
        ids.push_back(hero->heroInfo->heroId);
    return ids;
}

// The available hero granted by the prestige reset, or None.
HeroId ResetBonusHero() {
    for (const auto& hero : HeroesController::Instance().BonusHeroes())
        if (hero->heroInfo->BonusProperties == BonusHeroProperties::Reset)
            return hero->heroInfo->heroId;
    return HeroId::None;
}
} // namespace

Heroes::Heroes(int league) {
    if (league == 2) {
        // The bound 2 does not narrow, so both draws take index 0 or 1 of what is left: two
        // different heroes out of the first three.
        SetHeroes(NewRandomHeroes(2, 0, 2));
        return;
    }
    // The upper bound is exclusive, so this gives two or three heroes.
    int count = engine::Random::Range(2, 4);
    // Half the league value, rounded down, is the number of heroes skipped at the front: league 5
    // gives 2.
    int min = static_cast<int>(std::floor(RestLeaderboard::Instance().GetNowLeagueTypeValue() * 0.5));
    int max = static_cast<int>(NotBonusHeroes().size()) - 1;
    SetHeroes(NewRandomHeroes(count, min, max));
}

std::vector<HeroId> Heroes::NewRandomHeroes(int count, int min, int max) {
    std::vector<HeroId> pool = NotBonusHeroes();
    if (max == 0)
        max = static_cast<int>(pool.size());
    std::vector<HeroId> drawn;
    for (int i = 0; i < count && !pool.empty(); ++i) {
        // A small roster cannot hold the whole range; the draw stays inside the pool.
        int index = std::clamp(engine::Random::Range(min, max), 0, static_cast<int>(pool.size()) - 1);
        drawn.push_back(pool[static_cast<size_t>(index)]);
        // Erasing the drawn hero is what prevents repeats.
        pool.erase(pool.begin() + index);
        if (max > 2)
            --max;
    }
    return drawn;
}

void Heroes::SetHeroes(const std::vector<HeroId>& ids) {
    HeroList.assign(3, HeroId::None);
    for (size_t i = 0; i < ids.size() && i < 3; ++i)
        HeroList[i] = ids[i];
}

// Compares all slots, so ids needs its None padding: two ids alone do not equal the line-up
// SetHeroes made from them.
bool Heroes::Equal(const std::vector<HeroId>& ids) const { return HeroList == ids; }

void Heroes::CheckHeroesForPrestige() {
    // Set before the early returns, so the mark stays even when no hero can be placed.
    PrestigePlayer = true;
    if (HeroList.empty())
        return;
    HeroId reset = ResetBonusHero();
    if (reset == HeroId::None)
        return;
    if (std::find(HeroList.begin(), HeroList.end(), reset) == HeroList.end())
        HeroList.back() = reset;
}

std::string Heroes::ToString() const {
    std::string text;
    // The :: is needed because the member ToString hides the free function.
    for (HeroId id : HeroList)
        text += ::ToString(id);
    return text;
}
