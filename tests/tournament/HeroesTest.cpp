/*
 * Checks how a line-up of three hero slots is drawn at random, set by hand, compared and marked
 * for prestige. The draws depend on shared state, the roster in HeroesSettings and, where a test
 * sets it, the current player's league, so both are put in place before a Heroes is constructed.
 * Most results are compared through ToString(), which joins the three slot names and writes None
 * for an empty slot. Random line-ups are drawn 200 times and judged by the heroes and sizes that
 * turn up.
 */
#include "tournament/Heroes.h"

#include "TournamentTesting.h"

#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using tournament_testing::UsePlayer;
using tournament_testing::UseRoster;

namespace {

class HeroesTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The roster is put in place before each test, once the engine fixture is up. Tests here
        // switch heroes off in it and do not switch them back.
        UseRoster();
    }
};

// The heroes of a line-up, without its empty slots.
std::vector<HeroId> Shown(const Heroes& heroes) {
    std::vector<HeroId> ids;
    for (HeroId id : heroes.HeroList)
        if (id != HeroId::None)
            ids.push_back(id);
    return ids;
}

TEST_F(HeroesTest, ASecondLeagueLineUpHoldsTwoHeroesFromTheFrontOfThePool) {
    std::set<HeroId> seen;
    for (int i = 0; i < 200; ++i) {
        Heroes heroes(2);
        // Asserted rather than expected because the next line indexes slot 2. The list keeps three
        // slots even when the last one is empty.
        ASSERT_EQ(heroes.HeroList.size(), 3u);
        EXPECT_EQ(heroes.HeroList[2], HeroId::None) << heroes.ToString();
        auto ids = Shown(heroes);
        ASSERT_EQ(ids.size(), 2u) << heroes.ToString();
        EXPECT_NE(ids[0], ids[1]) << heroes.ToString();
        for (HeroId id : ids) {
            EXPECT_TRUE(id == HeroId::Hero01 || id == HeroId::Hero02 || id == HeroId::Hero03)
                << heroes.ToString();
            seen.insert(id);
        }
    }
    // All three front heroes must have turned up over the 200 draws, so a draw that kept to one
    // fixed pair would fail here.
    EXPECT_EQ(seen.size(), 3u);
}

struct LeagueCase {
    const char* name;
    LeagueType league;
    // Heroes that may appear, not ones that must: a hero outside the set fails the test, one that
    // is not drawn does not.
    std::set<HeroId> possible;
};

TEST_F(HeroesTest, OtherLineUpsHoldTwoOrThreeHeroesNeverThePoolsLastNorBonusOrUnavailableOnes) {
    const LeagueCase cases[] = {
        {"first league",
         LeagueType::Bootcamp,
         {HeroId::Hero01, HeroId::Hero02, HeroId::Hero03, HeroId::Hero04, HeroId::Hero05}},
        // From the fourth league on the weakest heroes of the pool are left out.
        {"fourth league", LeagueType::Modern, {HeroId::Hero03, HeroId::Hero04, HeroId::Hero05}},
    };
    for (const auto& c : cases) {
        UsePlayer(c.league);
        std::set<size_t> counts;
        for (int i = 0; i < 200; ++i) {
            Heroes heroes(3);
            auto ids = Shown(heroes);
            counts.insert(ids.size());
            // A set drops repeats, so the sizes agree only when the heroes are all different.
            EXPECT_EQ(std::set<HeroId>(ids.begin(), ids.end()).size(), ids.size())
                << c.name << " repeats " << heroes.ToString();
            for (HeroId id : ids)
                EXPECT_TRUE(c.possible.count(id)) << c.name << ": " << heroes.ToString();
        }
        // Both sizes must occur: 200 line-ups that all had three heroes would fail as well.
        EXPECT_EQ(counts, (std::set<size_t>{2, 3})) << c.name;
    }
}

TEST_F(HeroesTest, ATinyRosterGivesWhatItHas) {
    auto& roster = HeroesSettings::Instance().heroes;
    for (size_t i = 1; i < roster.size(); ++i) // Hero01 only
        roster[i]->Available = HeroAvailable::False;
    UsePlayer(LeagueType::Ultimate);
    Heroes heroes(3);
    EXPECT_EQ(heroes.ToString(), "Hero01NoneNone");
    // Hero01 was the last hero still available, so the next draw has nothing to pick from and all
    // three slots stay empty.
    roster[0]->Available = HeroAvailable::False;
    EXPECT_EQ(Heroes(2).ToString(), "NoneNoneNone");
}

TEST_F(HeroesTest, SettingHeroesFillsThreeSlots) {
    struct Case {
        const char* name;
        std::vector<HeroId> ids;
        const char* text;
    };
    // A short list is padded with None and a long one is cut: of four ids the fourth, Hero04, is
    // dropped.
    const Case cases[] = {
        {"none", {}, "NoneNoneNone"},
        {"one", {HeroId::Hero05}, "Hero05NoneNone"},
        {"three", {HeroId::Hero03, HeroId::Hero01, HeroId::Hero22}, "Hero03Hero01Hero22"},
        {"four", {HeroId::Hero01, HeroId::Hero02, HeroId::Hero03, HeroId::Hero04}, "Hero01Hero02Hero03"},
    };
    for (const auto& c : cases) {
        Heroes heroes;
        heroes.SetHeroes(c.ids);
        EXPECT_EQ(heroes.ToString(), c.text) << c.name;
        EXPECT_EQ(heroes.HeroList.size(), 3u) << c.name;
    }
}

TEST_F(HeroesTest, EqualMeansTheSameHeroesInTheSameOrder) {
    Heroes heroes;
    heroes.SetHeroes({HeroId::Hero01, HeroId::Hero02});
    EXPECT_TRUE(heroes.Equal({HeroId::Hero01, HeroId::Hero02, HeroId::None}));
    EXPECT_FALSE(heroes.Equal({HeroId::Hero02, HeroId::Hero01, HeroId::None}));
    // The stored list is padded to Hero01, Hero02, None, so the same two heroes without the
    // padding do not count as equal.
    EXPECT_FALSE(heroes.Equal({HeroId::Hero01, HeroId::Hero02}));
}

TEST_F(HeroesTest, APrestigeLineUpShowsTheResetHeroInItsLastSlot) {
    struct Case {
        const char* name;
        std::vector<HeroId> ids;
        const char* text;
    };
    // Hero08 is the reset hero. It takes the last slot whether that slot is empty or holds Hero03,
    // but a line-up that already has it in the first slot is left as it is, without a second copy.
    const Case cases[] = {
        {"two heroes", {HeroId::Hero01, HeroId::Hero02}, "Hero01Hero02Hero08"},
        {"three heroes", {HeroId::Hero01, HeroId::Hero02, HeroId::Hero03}, "Hero01Hero02Hero08"},
        {"already there", {HeroId::Hero08, HeroId::Hero02, HeroId::Hero03}, "Hero08Hero02Hero03"},
    };
    for (const auto& c : cases) {
        Heroes heroes;
        heroes.SetHeroes(c.ids);
        heroes.CheckHeroesForPrestige();
        EXPECT_EQ(heroes.ToString(), c.text) << c.name;
        EXPECT_TRUE(heroes.PrestigePlayer) << c.name;
    }
    // Without a reset hero in the roster only the mark changes.
    HeroesSettings::Instance().Find(HeroId::Hero08)->Available = HeroAvailable::False;
    Heroes heroes;
    heroes.SetHeroes({HeroId::Hero01});
    heroes.CheckHeroesForPrestige();
    EXPECT_EQ(heroes.ToString(), "Hero01NoneNone");
    EXPECT_TRUE(heroes.PrestigePlayer);
}

} // namespace
