// The free gift's rules: one pick as a seeded table of rolls, the new pair that repeats
// neither itself nor the old pair, the third rare after two on the old pair, and the count
// toward the free seventh claim.

#include "chests/MovieRewards.h"

#include "engine/Random.h"
#include "store/SpecialOffersPack.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

using Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem::SpecialOffersPack;
using MovieRewards::Rewards;
using T = MovieRewardType;

// Adds nothing to the engine fixture: each test builds its own pack or element lists, so no state
// passes from one test to another through this class.
class MovieRewardsTest : public testing_support::EngineFixture {};

// Each call allocates new elements with count 1, so two lists never share an element even when
// their types match. The tests rely on that to tell which list a pick came from.
Rewards Elements(std::initializer_list<T> types, RewardRarity rarity) {
    Rewards list;
    for (T type : types)
        list.push_back(std::make_shared<MovieRewardElement>(type, 1, rarity));
    return list;
}

// Compares shared pointers, so it asks whether this very object is in the list. An equal type and
// count in another object does not match.
bool Holds(const Rewards& list, const std::shared_ptr<MovieRewardElement>& element) {
    return std::find(list.begin(), list.end(), element) != list.end();
}

// The cases sit on both sides of the boundary: 89 is still common and 90 is rare. The last three
// rows take a pool below its need: one common left turns even a roll of 1 into a rare, while an
// empty rare pool sends 95, or a single common, back to common.
TEST_F(MovieRewardsTest, ARollPicksCommonUpTo89WhileTwoAreLeftElseRare) {
    const Rewards twoCommon = Elements({T::Hard, T::Soft}, RewardRarity::Common);
    const Rewards oneCommon = Elements({T::Soft}, RewardRarity::Common);
    const Rewards rare = Elements({T::Destroy, T::Change}, RewardRarity::Rare);
    struct Case {
        const char* name;
        int roll;
        const Rewards* common;
        const Rewards* rare;
        RewardRarity want;
    };
    const Rewards none;
    for (const Case& c : {Case{"Roll1", 1, &twoCommon, &rare, RewardRarity::Common},
                          Case{"Roll89", 89, &twoCommon, &rare, RewardRarity::Common},
                          Case{"Roll90", 90, &twoCommon, &rare, RewardRarity::Rare},
                          Case{"Roll100", 100, &twoCommon, &rare, RewardRarity::Rare},
                          Case{"OneCommonLeft", 1, &oneCommon, &rare, RewardRarity::Rare},
                          Case{"NoRareLeft", 95, &twoCommon, &none, RewardRarity::Common},
                          Case{"OneCommonNoRare", 50, &oneCommon, &none, RewardRarity::Common}}) {
        // The roll is passed in, so the seed may change which element of a pool comes out but must
        // not change the rarity.
        for (uint64_t seed = 1; seed <= 5; ++seed) {
            engine::Random::InitState(seed);
            const auto picked = MovieRewards::Pick(c.roll, *c.common, *c.rare);
            ASSERT_TRUE(picked) << c.name;
            EXPECT_EQ(picked->Rarity, c.want) << c.name;
            EXPECT_TRUE(Holds(c.want == RewardRarity::Common ? *c.common : *c.rare, picked)) << c.name;
        }
    }
    EXPECT_EQ(MovieRewards::Pick(1, none, none), nullptr);
}

TEST_F(MovieRewardsTest, ANewPairNeverRepeatsItselfOrTheOldPair) {
    SpecialOffersPack pack;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        engine::Random::InitState(seed);
        // A copy, because the draw replaces the pack's pair. The pack lives across the loop, so
        // from the second seed on the old pair is the one the previous seed drew.
        const Rewards old = pack.CurrentMovieRewards();
        MovieRewards::DrawNewPair(pack);
        const Rewards& now = pack.CurrentMovieRewards();
        ASSERT_EQ(now.size(), 2u) << seed;
        EXPECT_NE(now[0], now[1]) << seed;
        for (const auto& element : now) {
            EXPECT_FALSE(Holds(old, element)) << "seed " << seed;
            EXPECT_TRUE(Holds(pack.CommonFreeGiftContent(), element) ||
                        Holds(pack.RareFreeGiftContent(), element));
        }
    }
}

TEST_F(MovieRewardsTest, WithTwoRareOnTheOldPairTheNextRareIsTheThird) {
    SpecialOffersPack pack;
    const Rewards& rare = pack.RareFreeGiftContent();
    ASSERT_EQ(rare.size(), 3u);
    std::set<std::shared_ptr<MovieRewardElement>> rareSeen;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        // Set again for every seed, since the draw overwrites it and the next round would start
        // from another pair.
        pack.SetCurrentMovieRewards({rare[0], rare[1]});
        engine::Random::InitState(seed);
        MovieRewards::DrawNewPair(pack);
        for (const auto& element : pack.CurrentMovieRewards())
            if (element->Rarity == RewardRarity::Rare)
                rareSeen.insert(element);
    }
    // Equality checks two things: neither old rare came back, and the third did turn up at least
    // once in the 200 draws.
    EXPECT_EQ(rareSeen, (std::set<std::shared_ptr<MovieRewardElement>>{rare[2]}));
}

TEST_F(MovieRewardsTest, SixPaidClaimsThenAFreeOneThatStartsTheCountAgain) {
    int count = 0;
    for (int claim = 1; claim <= 6; ++claim) {
        // The count runs 0 to 5 here, and each paid claim adds one. Only at 6 does the gift become
        // free, and claiming it returns the count to 0.
        ASSERT_FALSE(MovieRewards::GiveFree(count, false)) << claim;
        count = MovieRewards::CountAfterClaim(count, false);
    }
    EXPECT_EQ(count, 6);
    EXPECT_TRUE(MovieRewards::GiveFree(count, false));
    count = MovieRewards::CountAfterClaim(count, true);
    EXPECT_EQ(count, 0) << "set at once, never -1 first";
    EXPECT_TRUE(MovieRewards::GiveFree(0, true)) << "the first gift is free";
    EXPECT_EQ(MovieRewards::CountAfterClaim(0, true), 0);
}

} // namespace
