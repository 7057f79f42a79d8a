// The rolls of a chest's content: item chances and ranges, the spreading of hero cards, the
// promotion of common cards within a chest's budgets, heroes that may never be dealt, the
// Tutorial chest, and the fixed hero cards an opener may ask for.

#include "chests/ChestContentGenerator.h"
#include "chests/CardGenerator.h"

#include "engine/Random.h"
#include "heroes/HeroesController.h"
#include "heroes/HeroesSettings.h"
#include "store/Store.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using engine::LogLevel;
using H = HeroId;

namespace {

// Checks what a chest holds without opening any popup. Most tests hand-build hero lists and chest
// rows and pass them to CardGenerator's static Deal and DealFixed, so the expected shares don't
// depend on the shipped roster; the others go through the singletons and the shipped settings. The
// draws come from engine::Random, so a test sets the seed before it rolls, and loops over many
// seeds show that a rule holds whatever is drawn. Failure messages carry the case name or the
// seed, which is enough to repeat a failing roll.
class ChestContentGeneratorTest : public testing_support::EngineFixture {
protected:
    // The base fixture goes first, then the hero controller in its own order, Preload before
    // Initialize. Tests that ask for a hero or buy hero cards need the controller started.
    void SetUp() override {
        EngineFixture::SetUp();
        HeroesController::Instance().Preload();
        HeroesController::Instance().Initialize();
    }
};

// Heroes by hand: the shipped roster's shape unless a test gives its own.
CardGenerator::Heroes MakeHeroes(std::vector<H> common, std::vector<H> rare = {}, std::vector<H> epic = {},
                                 std::vector<H> notAvailable = {}) {
    return {std::move(common), std::move(rare), std::move(epic), std::move(notAvailable), 10};
}

// A rarity's chance, heroes count and cards count.
HeroesList L(int probability, int heroesCount, int cardsCount) {
    // Fields are set by name, so L(100, 3, 10) means a chance of 100, three heroes and ten cards,
    // whatever the order of the struct's members.
    HeroesList list;
    list.Probability = probability;
    list.HeroesCount = heroesCount;
    list.CardsCount = cardsCount;
    return list;
}

// A rarity left out is a default HeroesList, and the tests below expect it to deal no cards and
// pay no coins.
ChestData RowOf(HeroesList common, HeroesList rare = {}, HeroesList epic = {}) {
    ChestData row;
    row.CommonHeroes = common;
    row.RareHeroes = rare;
    row.EpicHeroes = epic;
    return row;
}

// Keeps the order of the entries, so comparing with {3, 3, 4} also checks that the last hero gets
// the remainder.
std::vector<int> Shares(const std::vector<HeroCardsEntry>& entries) {
    std::vector<int> shares;
    for (const auto& entry : entries)
        shares.push_back(entry.item2);
    return shares;
}

// A set drops duplicates: if it is smaller than the entry list, some hero was dealt twice.
std::set<H> Ids(const std::vector<HeroCardsEntry>& entries) {
    std::set<H> ids;
    for (const auto& entry : entries)
        ids.insert(entry.item1);
    return ids;
}

TEST_F(ChestContentGeneratorTest, TheTutorialChestHoldsHero01AndHero04WithTheirUnlockCount) {
    // Guards the literal 10 used below, so a changed unlock count stops the test here rather than
    // as a puzzling mismatch.
    ASSERT_EQ(HeroesSettings::Instance().CommonRarity->cardsToUnlock, 10);
    // Different seeds must give the same heroes in the same order, as this chest's content is not
    // drawn.
    for (uint64_t seed : {1u, 2u, 3u}) {
        engine::Random::InitState(seed);
        const auto cards = CardGenerator::Instance().GetRandomCards(ChestType::Tutorial);
        EXPECT_EQ(cards.heroes, (std::vector<HeroCardsEntry>{{H::Hero01, 10}, {H::Hero04, 10}}));
        EXPECT_EQ(cards.coins, 0);
    }
}

// The share is the cards divided by the heroes, rounded down: 10 cards over 3 heroes give 3, 3 and
// 10 - 6 = 4. With two candidates for three places the count drops to two, so 5 and 5. With 2
// cards over 3 heroes the share is 0, the empty entries are left out and the last hero takes both.
TEST_F(ChestContentGeneratorTest, CardsAreSpreadOverDifferentHeroesAndTheLastTakesTheRest) {
    struct Case {
        const char* name;
        CardGenerator::Heroes heroes;
        HeroesList common;
        std::vector<int> shares;
    };
    const Case cases[] = {
        {"three heroes",
         MakeHeroes({H::Hero01, H::Hero02, H::Hero03, H::Hero04, H::Hero05}),
         L(100, 3, 10),
         {3, 3, 4}},
        {"only two common heroes", MakeHeroes({H::Hero01, H::Hero02}), L(100, 3, 10), {5, 5}},
        {"an excluded hero does not count",
         MakeHeroes({H::Hero01, H::Hero08, H::Hero02}, {}, {}, {H::Hero08}),
         L(100, 3, 10),
         {5, 5}},
        {"one hero takes all", MakeHeroes({H::Hero01, H::Hero02}), L(100, 1, 7), {7}},
        {"fewer cards than heroes deal no empty card",
         MakeHeroes({H::Hero01, H::Hero02, H::Hero03}),
         L(100, 3, 2),
         {2}},
        {"no heroes count deals nothing", MakeHeroes({H::Hero01}), L(100, 0, 5), {}},
    };
    Chest chest;
    for (const Case& c : cases)
        for (uint64_t seed = 1; seed <= 20; ++seed) {
            engine::Random::InitState(seed);
            const auto cards = CardGenerator::Deal(ChestType::Gold, chest, RowOf(c.common), c.heroes);
            EXPECT_EQ(Shares(cards.heroes), c.shares) << c.name;
            EXPECT_EQ(Ids(cards.heroes).size(), cards.heroes.size()) << c.name << ": each hero once";
            EXPECT_FALSE(Ids(cards.heroes).count(H::Hero08)) << c.name;
            EXPECT_EQ(cards.coins, 0) << c.name;
        }
}

// Hero16 is the one rare hero and is also excluded, and the epic list is empty, so neither rarity
// has a candidate. Their 3 and 2 cards turn into coins, 5 times CoinsForCardCount, while the 4
// common cards still go to Hero01. The log line appears once for each of the two rarities.
TEST_F(ChestContentGeneratorTest, ARarityWithoutADealableHeroPaysTenCoinsACard) {
    Chest chest;
    const auto heroes = MakeHeroes({H::Hero01}, {H::Hero16}, {}, {H::Hero16});
    const auto cards =
        CardGenerator::Deal(ChestType::Gold, chest, RowOf(L(100, 1, 4), L(100, 2, 3), L(100, 1, 2)), heroes);
    EXPECT_EQ(cards.heroes, (std::vector<HeroCardsEntry>{{H::Hero01, 4}}));
    EXPECT_EQ(cards.coins, (3 + 2) * CardGenerator::CoinsForCardCount);
    EXPECT_EQ(logs->Count(LogLevel::Info, "Available hero ended"), 2);
}

TEST_F(ChestContentGeneratorTest, PromotedCommonCardsStayWithinTheBudgetAndForceTheRareCards) {
    Chest chest;
    // The chest's budget: at most this many common cards may become rare ones, which the upper
    // bound on promoted checks below.
    chest.RareCardNotGuaranteed = 2;
    const auto heroes = MakeHeroes({H::Hero01, H::Hero02, H::Hero03}, {H::Hero09, H::Hero10});
    // The rare roll never pays and its heroes count is 0: only promotions deal rare cards.
    const ChestData row = RowOf(L(100, 2, 20), L(0, 0, 3));
    int promotedChests = 0;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        engine::Random::InitState(seed);
        const auto cards = CardGenerator::Deal(ChestType::Gold, chest, row, heroes);
        int common = 0, rare = 0, rareHeroes = 0;
        for (const auto& entry : cards.heroes) {
            const bool isRare = entry.item1 == H::Hero09 || entry.item1 == H::Hero10;
            (isRare ? rare : common) += entry.item2;
            rareHeroes += isRare ? 1 : 0;
        }
        // The row deals 20 common cards, so those missing from the common heroes were promoted.
        // With 18 common cards left, promoted is 2 and the rare hero must hold 3 + 2 = 5.
        const int promoted = 20 - common;
        ASSERT_GE(promoted, 0);
        ASSERT_LE(promoted, 2) << "seed " << seed;
        // Without a promotion nothing forces the rare rarity, and its own chance of 0 deals no
        // cards.
        if (promoted == 0) {
            EXPECT_EQ(rare, 0);
            continue;
        }
        ++promotedChests;
        EXPECT_EQ(rare, 3 + promoted) << "the rarity's cards and the promoted ones";
        EXPECT_EQ(rareHeroes, 1) << "a heroes count of 0 counts as 1";
    }
    // 20 cards at 9 in 100 each: about 85 chests in 100 promote one.
    EXPECT_GT(promotedChests, 200);
    // About 254 of the 300 chests are expected to promote. Staying below 300 proves that at least
    // one seed took the branch without rare cards too.
    EXPECT_LT(promotedChests, 300);
}

// Ten thousand seeds make it likely that draws at the very ends of the range occur, where a wrong
// comparison would let a chance of 0 pay or a chance of 100 fail.
TEST_F(ChestContentGeneratorTest, AChanceOfZeroNeverPaysAndOneHundredAlwaysDoes) {
    Chest chest;
    const auto heroes = MakeHeroes({H::Hero01}, {H::Hero09}, {H::Hero17});
    for (uint64_t seed = 1; seed <= 10000; ++seed) {
        engine::Random::InitState(seed);
        // The smallest amount is 1, so a result of 0 can only mean that the chance did not pay.
        ASSERT_EQ(ChestContentGenerator::Roll({0, 1, 5}), 0) << seed;
        const int always = ChestContentGenerator::Roll({100, 2, 4});
        ASSERT_GE(always, 2);
        ASSERT_LE(always, 4);
        const auto cards =
            CardGenerator::Deal(ChestType::Gold, chest, RowOf(L(0, 1, 3), L(100, 1, 2), L(0, 1, 1)), heroes);
        // With no common cards dealt there is nothing to promote, so the rare hero holds exactly
        // the row's 2 cards.
        ASSERT_EQ(cards.heroes, (std::vector<HeroCardsEntry>{{H::Hero09, 2}})) << seed;
    }
}

TEST_F(ChestContentGeneratorTest, NoRollEverDealsAnAdsHeroOrALockedBonusHero) {
    // An unlocked bonus hero may be dealt: Hero18 gets its unlock cards.
    Store::Instance().BuyHeroCard(H::Hero18, HeroesSettings::Instance().EpicRarity->cardsToUnlock);
    ASSERT_FALSE(HeroesController::Instance().GetHero(H::Hero18)->IsLocked());
    const std::set<H> never{H::Hero08, H::Hero16, H::Hero19, H::Hero20, H::Hero21, H::Hero22};
    std::set<H> dealt;
    // Seeded once, outside the loops: the rolls go on along one random sequence and differ,
    // whereas a seed set inside would repeat the same roll.
    engine::Random::InitState(42);
    for (int type = 1; type <= 7; ++type)
        for (int roll = 0; roll < 10000; ++roll) {
            const ChestContent content = ChestContentGenerator::Generate(static_cast<ChestType>(type));
            for (const auto& entry : content.heroes) {
                ASSERT_FALSE(never.count(entry.item1)) << ToString(entry.item1) << " in chest " << type;
                ASSERT_GT(entry.item2, 0);
                dealt.insert(entry.item1);
            }
        }
    // Compared as sets, so order does not matter. Hero18 must be missing from the list, because it
    // was unlocked above.
    const auto notAvailable = CardGenerator::Instance().BonusNotAvailableHeroes;
    EXPECT_EQ(std::set<H>(notAvailable.begin(), notAvailable.end()), never);
    EXPECT_TRUE(dealt.count(H::Hero18)) << "the unlocked bonus hero";
    // Proof that the rolls reach ordinary heroes as well; the checks against the forbidden ones
    // would also pass if no hero were dealt.
    EXPECT_TRUE(dealt.count(H::Hero17));
}

// Five cards go to two heroes as 2 and 3, while six go to three heroes as 2 each and seven as 2, 2
// and 3. Too few candidates lower the number of heroes: six rare cards over two give 3 and 3. With
// no candidate each card pays ten coins, so 4 epic cards give 40.
TEST_F(ChestContentGeneratorTest, FixedCardsGoToTwoOrThreeHeroesOfTheirRarity) {
    struct Case {
        const char* name;
        int common, rare, epic;
        CardGenerator::Heroes heroes;
        std::vector<int> shares;
        int coins;
    };
    // Hero18 is both epic and excluded, which leaves Hero17 as the one epic candidate: the 3 epic
    // cards of the mixed case stay together as the last share.
    const auto roster = MakeHeroes({H::Hero01, H::Hero02, H::Hero03, H::Hero04}, {H::Hero09, H::Hero10},
                                   {H::Hero17, H::Hero18}, {H::Hero18});
    const Case cases[] = {
        {"one card", 1, 0, 0, roster, {1}, 0},
        {"five cards", 5, 0, 0, roster, {2, 3}, 0},
        {"six cards", 6, 0, 0, roster, {2, 2, 2}, 0},
        {"seven cards", 7, 0, 0, roster, {2, 2, 3}, 0},
        {"six rare, two candidates", 0, 6, 0, roster, {3, 3}, 0},
        {"every rarity in order", 2, 1, 3, roster, {1, 1, 1, 3}, 0},
        {"no epic candidate pays coins", 0, 0, 4, MakeHeroes({}, {}, {H::Hero18}, {H::Hero18}), {}, 40},
        {"negative counts give nothing", -3, 0, 0, roster, {}, 0},
    };
    for (const Case& c : cases)
        for (uint64_t seed = 1; seed <= 10; ++seed) {
            engine::Random::InitState(seed);
            const auto cards = CardGenerator::DealFixed(c.common, c.rare, c.epic, c.heroes);
            EXPECT_EQ(Shares(cards.heroes), c.shares) << c.name;
            EXPECT_EQ(cards.coins, c.coins) << c.name;
            EXPECT_EQ(Ids(cards.heroes).size(), cards.heroes.size()) << c.name;
            EXPECT_FALSE(Ids(cards.heroes).count(H::Hero18)) << c.name;
        }
}

TEST_F(ChestContentGeneratorTest, TheDebugTextListsEveryAmountAndHero) {
    // The amounts are coins, crystals, shuffle, change and destroy, then the heroes. Zero change
    // is included because the text must print it as well.
    const ChestContent content(12, 3, 1, 0, 2, {{H::Hero04, 5}, {H::Hero10, 2}});
    EXPECT_EQ(content.DebugInfo(), "Generated items:\n12 coins\n3 crystal\n1 shuffle\n0 change\n2 destroy\n"
                                   "5 Hero04\n2 Hero10\n");
    // Counts cards to show, not amounts: four amounts above zero and two hero entries make 6. The
    // zero change adds none, and a hero's 5 cards count as one.
    EXPECT_EQ(content.CardsCount(), 6);
}

} // namespace
