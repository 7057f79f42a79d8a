/*
 * Turns a chest's settings row, or fixed counts per rarity, into hero cards plus coins for cards
 * that no hero can take. The constructor sorts the roster by rarity once, while CurrentHeroes
 * works out afresh for each roll which heroes are barred. GetRandomCards and FixedCards gather
 * that state and pass it to the static Deal and DealFixed, which depend only on their arguments
 * and the random source. In Deal the common step must run first, because it decides how many cards
 * move up to the rare and epic steps.
 */
#include "chests/CardGenerator.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resettable.h"
#include "heroes/HeroesController.h"
#include "heroes/HeroesSettings.h"

#include <algorithm>
#include <memory>

namespace {

bool Contains(const std::vector<HeroId>& list, HeroId id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Keeps the pool's order. An empty result is what makes the dealing code pay coins.
std::vector<HeroId> Dealable(const std::vector<HeroId>& pool, const std::vector<HeroId>& notAvailable) {
    std::vector<HeroId> out;
    for (HeroId id : pool)
        if (!Contains(notAvailable, id))
            out.push_back(id);
    return out;
}

// One roll's budgets, promotions and result.
struct DealState {
    // Promotions still allowed in this roll: copied from the chest and counted down here, so the
    // settings stay unchanged.
    int rareNotGuaranteed = 0;
    int epicNotGuaranteed = 0;
    // Common cards already turned; Deal takes them off the common count and adds them to the
    // higher rarity.
    int rareRandomCards = 0;
    int epicRandomCards = 0;
    CardGenerator::Cards result;
};

// Spreads cards over n of the candidates, n = min(dealable, heroesCount); a rarity with cards
// but no dealable hero pays coins instead. A share of 0 (fewer cards than heroes) deals no card.
void Spread(int cards, int heroesCount, const std::vector<HeroId>& pool,
            const std::vector<HeroId>& notAvailable, CardGenerator::Cards& result) {
    // A row that asks for no cards or no heroes pays nothing, not even coins. With this out of the
    // way, n can be 0 below only because no hero is dealable.
    if (cards <= 0 || heroesCount <= 0)
        return;
    std::vector<HeroId> candidates = Dealable(pool, notAvailable);
    const int n = std::min(static_cast<int>(candidates.size()), heroesCount);
    if (n == 0) {
        engine::Log::Info("Available hero ended");
        result.coins += cards * CardGenerator::CoinsForCardCount;
        return;
    }
    for (int i = 0; i < n; ++i) {
        // 10 cards over 3 heroes give 3, 3 and 4. 2 cards over 3 give 0, 0 and 2, so a single hero
        // gets both.
        const int share = CardGenerator::GetCount(cards, n, i == n - 1);
        const HeroId hero = CardGenerator::RandomHero(candidates, notAvailable);
        // Removing the hero keeps the picks different. It happens for a share of 0 too, so that
        // hero's turn is used up.
        candidates.erase(std::find(candidates.begin(), candidates.end(), hero));
        if (share > 0)
            result.heroes.push_back({hero, share});
    }
}

} // namespace

CardGenerator& CardGenerator::Instance() {
    static std::unique_ptr<CardGenerator> instance;
    if (!instance) {
        // The constructor is private, so std::make_unique could not reach it. The reset hook drops
        // the object, and the next call sorts the roster again.
        instance.reset(new CardGenerator());
        engine::Resettable::Register([] { instance.reset(); });
    }
    return *instance;
}

CardGenerator::CardGenerator() { SortHeroesByUnique(); }

// Appends without clearing, so it must run once per object, as the constructor does. A rarity
// other than Rare or Epic counts as common.
void CardGenerator::SortHeroesByUnique() {
    for (const auto& hero : HeroesController::Instance().AllHeroes()) {
        switch (hero->RarityType()) {
        case HeroRarity::Rare:
            _rareHeroes.push_back(hero->Id());
            break;
        case HeroRarity::Epic:
            _epicHeroes.push_back(hero->Id());
            break;
        default:
            _commonHeroes.push_back(hero->Id());
            break;
        }
    }
}

CardGenerator::Heroes CardGenerator::CurrentHeroes() {
    Heroes heroes{_commonHeroes, _rareHeroes, _epicHeroes, {}, 0};
    for (const auto& hero : HeroesController::Instance().AllHeroes()) {
        // A bonus hero is barred only while locked, so unlocking one makes it dealable at the next
        // roll; an ads hero stays barred either way.
        const bool lockedBonus =
            hero->heroInfo->BonusProperties != BonusHeroProperties::None && hero->IsLocked();
        if (hero->heroInfo->AdsHero || lockedBonus)
            heroes.notAvailable.push_back(hero->Id());
    }
    const auto& common = HeroesSettings::Instance().CommonRarity;
    heroes.commonCardsToUnlock = common ? common->cardsToUnlock : 0;
    BonusNotAvailableHeroes = heroes.notAvailable;
    return heroes;
}

// The hero state is read before the chest is looked up, so BonusNotAvailableHeroes is refreshed
// even when the result is empty.
CardGenerator::Cards CardGenerator::GetRandomCards(ChestType type) {
    const Heroes heroes = CurrentHeroes();
    const Chest* chest = ChestsSettings::Instance().GetChest(type);
    if (!chest) {
        engine::Log::Warning(std::string("The chest settings have no chest ") + ChestTypeName(type) +
                             "; it holds no hero cards");
        return {};
    }
    const ChestData* row = ChestsSettings::Row(*chest, ChestsSettings::CurrentRow());
    if (!row)
        return {};
    return Deal(type, *chest, *row, heroes);
}

CardGenerator::Cards CardGenerator::FixedCards(int common, int rare, int epic) {
    return DealFixed(common, rare, epic, CurrentHeroes());
}

CardGenerator::Cards CardGenerator::Deal(ChestType type, const Chest& chest, const ChestData& row,
                                         const Heroes& heroes) {
    DealState state;
    state.rareNotGuaranteed = chest.RareCardNotGuaranteed;
    state.epicNotGuaranteed = chest.EpicCardNotGuaranteed;
    // Returns before any draw; neither the row nor the barred list has a say in this chest.
    if (type == ChestType::Tutorial) {
        state.result.heroes = {{HeroId::Hero01, heroes.commonCardsToUnlock},
                               {HeroId::Hero04, heroes.commonCardsToUnlock}};
        return state.result;
    }
    if (Have(row.CommonHeroes.Probability)) {
        int cards = row.CommonHeroes.CardsCount;
        if (state.rareNotGuaranteed > 0 || state.epicNotGuaranteed > 0) {
            for (int i = 0; i < cards; ++i) {
                // A card that misses rare gets a second, separate draw for epic. A used-up budget
                // stops the test before its draw, so later cards take fewer random numbers.
                if (state.rareNotGuaranteed > 0 && RandomEpicOrRareHeroWithChance(90, 99)) {
                    --state.rareNotGuaranteed;
                    ++state.rareRandomCards;
                    continue;
                }
                if (state.epicNotGuaranteed > 0 && RandomEpicOrRareHeroWithChance(99, 100)) {
                    --state.epicNotGuaranteed;
                    ++state.epicRandomCards;
                }
            }
            // Subtracted after the loop, so each original card gets its try. With 20 cards, 2
            // turned rare and 1 epic, 17 are spread as common.
            cards -= state.rareRandomCards + state.epicRandomCards;
        }
        Spread(cards, row.CommonHeroes.HeroesCount, heroes.common, heroes.notAvailable, state.result);
    }
    // The promoted counts are copied here, so this table has to be built after the common step.
    const struct {
        const HeroesList& list;
        int promoted;
        const std::vector<HeroId>& pool;
    } higher[] = {{row.RareHeroes, state.rareRandomCards, heroes.rare},
                  {row.EpicHeroes, state.epicRandomCards, heroes.epic}};
    for (const auto& rarity : higher) {
        // The chance is rolled even when promotions would force the deal anyway.
        if (!Have(rarity.list.Probability) && rarity.promoted == 0)
            continue;
        int cards = rarity.list.CardsCount;
        int heroesCount = rarity.list.HeroesCount;
        // Promoted cards join the row's own count, even if its roll missed: CardsCount 4,
        // HeroesCount 0 and 2 promotions deal 6 cards to one hero.
        if (rarity.promoted > 0) {
            cards += rarity.promoted;
            heroesCount = std::max(heroesCount, 1);
        }
        Spread(cards, heroesCount, rarity.pool, heroes.notAvailable, state.result);
    }
    return state.result;
}

CardGenerator::Cards CardGenerator::DealFixed(int common, int rare, int epic, const Heroes& heroes) {
    Cards result;
    const struct {
        int cards;
        const std::vector<HeroId>& pool;
    } rarities[] = {{common, heroes.common}, {rare, heroes.rare}, {epic, heroes.epic}};
    for (const auto& rarity : rarities) {
        const int cards = rarity.cards;
        if (cards <= 0)
            continue;
        std::vector<HeroId> candidates = Dealable(rarity.pool, heroes.notAvailable);
        // Capping by the card count gives each hero at least one card: 1 card goes to 1 hero, 5
        // cards to 2 and 7 to 3. The result is 0 only when no hero is dealable.
        const int k = std::clamp(cards > 5 ? 3 : 2, 0, std::min(static_cast<int>(candidates.size()), cards));
        if (k == 0) {
            engine::Log::Info("Available hero ended");
            result.coins += cards * CoinsForCardCount;
            continue;
        }
        for (int i = 0; i < k; ++i) {
            const int pick = engine::Random::Range(0, static_cast<int>(candidates.size()));
            // The last hero takes what the even shares leave: 7 cards over 3 heroes give 2, 2 and
            // 3.
            const int share = i == k - 1 ? cards - (cards / k) * (k - 1) : cards / k;
            result.heroes.push_back({candidates[static_cast<size_t>(pick)], share});
            candidates.erase(candidates.begin() + pick);
        }
    }
    return result;
}

bool CardGenerator::Have(int chance) { return engine::Random::Range(1, 101) <= chance; }

int CardGenerator::GetCount(int cardCount, int heroCount, bool last) {
    if (heroCount <= 0)
        return 0;
    return cardCount / heroCount + (last ? cardCount % heroCount : 0);
}

// The upper end is excluded: 90 and 99 accept nine draws of a hundred, 99 and 100 accept one.
bool CardGenerator::RandomEpicOrRareHeroWithChance(int min, int max) {
    const int r = engine::Random::Range(1, 101);
    return min <= r && r < max;
}

// Filters the candidates itself, so a list that still holds barred heroes is fine. Spread passes a
// filtered, non-empty list, so it does not get None.
HeroId CardGenerator::RandomHero(const std::vector<HeroId>& candidates,
                                 const std::vector<HeroId>& notAvailable) {
    const std::vector<HeroId> allowed = Dealable(candidates, notAvailable);
    if (allowed.empty()) {
        engine::Log::Info("Available hero ended");
        return HeroId::None;
    }
    return allowed[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(allowed.size())))];
}
