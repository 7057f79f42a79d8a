// A hero as the player meets it: cards counted toward unlock and upgrades, the badges, level
// ups paid in coins with the exact costs and reasons, and the return to locked.

#include "HeroTesting.h"

#include "heroes/Hero.h"
#include "heroes/HeroServices.h"
#include "heroes/HeroesSettings.h"
#include "heroes/ModifyScore.h"

#include "board/SessionController.h"
#include "engine/Audio.h"
#include "store/Store.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace heroes_testing;

// The helper here starts a hero from hand-made or asset settings. The cases then act on it through
// the store's card grants and its own methods, and watch the static events, the recorder and the
// logs for the effects.
class HeroTest : public testing_support::EngineFixture {
protected:
    // Run has to come before a card is granted: a hero that is constructed but not run keeps 0
    // cards, as CardsBeforeTheHeroRunsAreNotCounted checks with a grant of 50.
    std::shared_ptr<Hero> RunHero(std::shared_ptr<HeroInfo> info) {
        auto hero = std::make_shared<Hero>(std::move(info));
        hero->Run();
        return hero;
    }
};

// One row of the card table: grants bought in order for a fresh Hero03, then the state expected
// once they are all in.
struct CardCase {
    const char* name;
    // The id is part of the grant because a row may buy cards for a hero other than the Hero03
    // under test.
    std::vector<std::pair<HeroId, int>> grants;
    bool locked;
    // Cards left after the unlock has taken its 5. A grant of 7 leaves 2, while a locked hero
    // still shows its full count, such as 4 of 5.
    int available;
    int target;
    bool upgradeBadge;
    int unlockEvents;
};

// The unlock uses up its cards and the count starts again toward the first upgrade. Two grants of
// 3 make 6: the second one crosses 5, unlocks the hero and leaves 1.
TEST_F(HeroTest, CardsUnlockAndRaiseTheUpgradeBadge) {
    // Unlock at 5 cards, the first upgrade at 5 more.
    const CardCase cases[] = {
        {"short of the unlock", {{HeroId::Hero03, 4}}, true, 4, 5, false, 0},
        {"exactly the unlock", {{HeroId::Hero03, 5}}, false, 0, 5, false, 1},
        {"surplus over the unlock carried over", {{HeroId::Hero03, 7}}, false, 2, 5, false, 1},
        {"unlock and upgrade in one grant", {{HeroId::Hero03, 10}}, false, 5, 5, true, 1},
        {"upgrade reached in later grants",
         {{HeroId::Hero03, 5}, {HeroId::Hero03, 3}, {HeroId::Hero03, 2}},
         false,
         5,
         5,
         true,
         1},
        {"unlock reached in two grants", {{HeroId::Hero03, 3}, {HeroId::Hero03, 3}}, false, 1, 5, false, 1},
        {"another hero's cards", {{HeroId::Hero04, 9}}, true, 0, 5, false, 0},
    };
    for (const auto& c : cases) {
        auto hero = RunHero(MakeInfo(HeroId::Hero03));
        int unlocks = 0;
        // Unlocked is a static event shared by all heroes, so the handler checks the id as well as
        // counting.
        auto handler = Hero::Unlocked().Add([&](const HeroUnlockedEventArgs& e) {
            EXPECT_EQ(e.Id, HeroId::Hero03) << c.name;
            ++unlocks;
        });
        for (auto [id, count] : c.grants)
            Store::Instance().BuyHeroCard(id, count);
        EXPECT_EQ(hero->IsLocked(), c.locked) << c.name;
        EXPECT_EQ(hero->AvailableCardsCount(), c.available) << c.name;
        EXPECT_EQ(hero->TargetCardsCount(), c.target) << c.name;
        EXPECT_EQ(hero->NewCanUpgrade(), c.upgradeBadge) << c.name;
        EXPECT_EQ(hero->IsNew(), !c.locked) << c.name << ": the new badge comes with the unlock";
        EXPECT_EQ(unlocks, c.unlockEvents) << c.name;
        EXPECT_EQ(hero->ProgressString(), std::to_string(c.available) + "/" + std::to_string(c.target))
            << c.name;
        // The handler refers to the counter of this pass of the loop, so it has to be gone before
        // the counter is; otherwise the next row's unlock would call into a dead variable.
        Hero::Unlocked().Remove(handler);
    }
}

// Of the 10 cards 5 pay the unlock and 5 reach the first target, which raises the badge. The
// eleventh card makes 6 of 5: the upgrade stays possible, but the badge the player has dismissed
// stays down.
TEST_F(HeroTest, TheUpgradeBadgeIsRaisedOncePerTarget) {
    ServicesRecorder recorder;
    auto hero = RunHero(MakeInfo(HeroId::Hero03));
    Store::Instance().BuyHeroCard(HeroId::Hero03, 10);
    ASSERT_TRUE(hero->NewCanUpgrade());
    hero->SetNewCanUpgrade(false); // the player has seen it
    Store::Instance().BuyHeroCard(HeroId::Hero03, 1);
    EXPECT_FALSE(hero->NewCanUpgrade()) << "cards beyond a reached target raise no second badge";
    EXPECT_EQ(hero->AvailableCardsCount(), 6);
    EXPECT_TRUE(hero->CanUpgrade());
    // A lower bound, because a changed badge saves too, so a grant that unlocks may cause more
    // than one save. The recount below is compared exactly.
    EXPECT_GE(recorder.saves, 2) << "every grant saves the heroes";
    EXPECT_EQ(recorder.badgeRecounts, 2) << "every grant of its own recounts the menu badge";
}

TEST_F(HeroTest, AnUnlockTellsTheMovesOfTheGame) {
    // The move count is set before the cards are bought, since the event carries the count as it
    // stands at the unlock.
    SessionController::Instance().SetMoves(7);
    auto hero = RunHero(MakeInfo(HeroId::Hero09));
    std::vector<std::pair<HeroId, int>> seen;
    Hero::Unlocked().Add([&](const HeroUnlockedEventArgs& e) { seen.push_back({e.Id, e.Steps}); });
    Store::Instance().BuyHeroCard(HeroId::Hero09, 5);
    // Stops the test here if the event did not come exactly once, so that reading the first entry
    // below is valid.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], std::make_pair(HeroId::Hero09, 7));
}

TEST_F(HeroTest, CardsBeforeTheHeroRunsAreNotCounted) {
    auto hero = std::make_shared<Hero>(MakeInfo(HeroId::Hero02));
    Store::Instance().BuyHeroCard(HeroId::Hero02, 50);
    EXPECT_TRUE(hero->IsLocked());
    EXPECT_EQ(hero->AvailableCardsCount(), 0);
}

// Follows one hero through its whole level table. Coins go 300 to 200, then 850 to 600, then to 0.
// Cards left after each upgrade are 2, 0 and 0.
TEST_F(HeroTest, UpgradesSpendTheCoinsOfTheLevelTableWithTheirReason) {
    ServicesRecorder recorder;
    GiveCoins(300);
    auto hero = RunHero(MakeInfo(HeroId::Hero05));
    std::vector<HeroId> upgraded;
    Hero::Upgraded().Add([&](HeroId id) { upgraded.push_back(id); });
    Store::Instance().BuyHeroCard(HeroId::Hero05, 5 + 7); // unlock, and 7 against the first target of 5
    ASSERT_TRUE(hero->CanUpgrade());
    ASSERT_TRUE(hero->CanBuy());
    hero->Upgrade(false);
    // LevelIndex counts from 0 but the spend reason counts from 1, so reaching index 1 is reported
    // as "to 2".
    EXPECT_EQ(hero->LevelIndex, 1);
    EXPECT_EQ(recorder.spends, (std::vector<std::pair<int, std::string>>{{100, "upgradeHero Hero05 to 2"}}));
    EXPECT_EQ(HeroServices::AllCoin(), 200);
    EXPECT_EQ(hero->AvailableCardsCount(), 2) << "7 cards against a target of 5 leave 2";
    EXPECT_EQ(hero->TargetCardsCount(), 8);
    EXPECT_EQ(upgraded, std::vector<HeroId>{HeroId::Hero05});

    // The 2 cards left over and these 6 meet the target of 8 exactly, so coins are the one thing
    // missing for the next upgrade.
    Store::Instance().BuyHeroCard(HeroId::Hero05, 6);
    EXPECT_FALSE(hero->CanBuy()) << "200 coins against 250";
    hero->Upgrade(false); // callers test CanBuy; a price the wallet cannot cover upgrades nothing
    EXPECT_EQ(hero->LevelIndex, 1);
    EXPECT_EQ(HeroServices::AllCoin(), 200);
    // A refused upgrade must leave the cards alone as well as the coins; taking the 8 cards before
    // testing the price would show here.
    EXPECT_EQ(hero->AvailableCardsCount(), 8);
    EXPECT_EQ(upgraded.size(), 1u);
    EXPECT_EQ(recorder.spends.size(), 1u);
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "Hero05 is not upgraded: the coins are not there"));
    // 200 and 650 make 850; the price of 250 leaves 600, which is exactly the price of the last
    // upgrade.
    GiveCoins(650);
    hero->Upgrade(false);
    EXPECT_EQ(HeroServices::AllCoin(), 600);
    EXPECT_EQ(recorder.spends.back(), std::make_pair(250, std::string("upgradeHero Hero05 to 3")));
    Store::Instance().BuyHeroCard(HeroId::Hero05, 12);
    hero->Upgrade(false);
    EXPECT_EQ(hero->LevelIndex, 3);
    EXPECT_TRUE(hero->IsLastLevel());
    EXPECT_EQ(HeroServices::AllCoin(), 0);
    EXPECT_EQ(upgraded.size(), 3u);
    EXPECT_EQ(recorder.spends.back(), std::make_pair(600, std::string("upgradeHero Hero05 to 4")));
    // There is no next row in the table at the last level, so the target becomes a fixed constant,
    // seen as 99999 in the progress text.
    EXPECT_EQ(hero->TargetCardsCount(), HeroCardsHolder::LastLevelTarget);
    EXPECT_EQ(hero->ProgressString(), "0/99999");
    EXPECT_FALSE(hero->CanUpgrade());
    // Lowers the badge first, so that the check after the grant can only see a badge raised by
    // that grant.
    hero->SetNewCanUpgrade(false);
    Store::Instance().BuyHeroCard(HeroId::Hero05, 3);
    EXPECT_EQ(hero->AvailableCardsCount(), 3) << "cards still count at the last level";
    EXPECT_FALSE(hero->NewCanUpgrade());
}

TEST_F(HeroTest, AnUpgradePlaysItsSoundOnlyWhenItHappens) {
    auto hero = RunHero(MakeInfo(HeroId::Hero05));
    Store::Instance().BuyHeroCard(HeroId::Hero05, 10);
    auto* recorder = engine::Audio::recorder();
    ASSERT_TRUE(recorder);
    // Filters by clip name, so other effects do not disturb the count. The comparison adds 1 for a
    // match and 0 otherwise.
    auto upgradeSounds = [recorder] {
        int count = 0;
        for (const auto& effect : recorder->Effects())
            count += effect.clip == "CharacterUpgrade";
        return count;
    };
    recorder->Clear();
    // The 10 cards leave 5 against the target of 5, so the cards suffice and the missing 100 coins
    // alone stop the upgrade.
    hero->Upgrade(false); // no coins
    EXPECT_EQ(upgradeSounds(), 0);
    GiveCoins(100);
    hero->Upgrade(false);
    EXPECT_EQ(upgradeSounds(), 1);
    EXPECT_EQ(hero->LevelIndex, 1);
}

TEST_F(HeroTest, AHeroAtItsLastLevelStaysThere) {
    ServicesRecorder recorder;
    auto hero = RunHero(MakeInfo(HeroId::Hero05));
    // Index 3 is the last of the four levels MakeInfo builds. Setting it directly skips the climb,
    // so no earlier upgrade can add to the recorded spends.
    hero->LevelIndex = 3;
    hero->Upgrade(false);
    EXPECT_EQ(hero->LevelIndex, 3);
    EXPECT_TRUE(recorder.spends.empty());
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "Hero05 is at its last level"));
}

// The ads costs replace the rarity's numbers: 3 cards unlock instead of 5, and the first target is
// 2 instead of 5. No coins are granted in this test, so the upgrade has to work without them.
TEST_F(HeroTest, AnAdsHeroCountsItsOwnTargetsAndPaysNoCoins) {
    ServicesRecorder recorder;
    auto info = MakeInfo(HeroId::Hero08);
    info->AdsHero = true;
    info->AdsUnlockCost = 3;
    info->AdsUpgradeCost = {2, 4, 6};
    auto hero = RunHero(info);
    EXPECT_EQ(hero->TargetCardsCount(), 3);
    Store::Instance().BuyHeroCard(HeroId::Hero08, 3);
    EXPECT_FALSE(hero->IsLocked());
    EXPECT_EQ(hero->TargetCardsCount(), 2);
    Store::Instance().BuyHeroCard(HeroId::Hero08, 2);
    // The argument true marks an upgrade paid by video, which takes the cards but leaves the
    // wallet untouched.
    hero->Upgrade(true);
    EXPECT_EQ(hero->LevelIndex, 1);
    EXPECT_EQ(hero->TargetCardsCount(), 4);
    EXPECT_TRUE(recorder.spends.empty()) << "a video upgrade spends no coins";
}

// Buys exactly the cards each step needs, so nothing carries over and a wrong target shows at the
// level where it occurs.
TEST_F(HeroTest, EveryHeroOfTheAssetClimbsItsLevelsForItsExactCosts) {
    for (const auto& info : HeroesSettings::Instance().heroes) {
        // A recorder per hero keeps the spends of one hero out of the comparison for the next; its
        // destructor unsubscribes it at the end of the pass.
        ServicesRecorder recorder;
        GiveCoins(1000000);
        auto hero = RunHero(info);
        const std::string name = ToString(info->heroId);
        Store::Instance().BuyHeroCard(info->heroId, hero->CardsToUnlock());
        ASSERT_FALSE(hero->IsLocked()) << name;
        std::vector<std::pair<int, std::string>> expected;
        while (!hero->IsLastLevel()) {
            const int next = hero->LevelIndex + 1;
            // The two tables are indexed differently. The rarity's entry 0 is the unlocked level,
            // so the cost of leaving index 0 stands at entry 1, while the ads list has no such
            // entry and keeps that cost at entry 0.
            const int cards = info->AdsHero ? info->AdsUpgradeCost[hero->LevelIndex]
                                            : info->rarity->heroUpgradesLevels[next]->cardsToUpgrade;
            EXPECT_EQ(hero->TargetCardsCount(), cards) << name << " at level index " << hero->LevelIndex;
            Store::Instance().BuyHeroCard(info->heroId, cards);
            ASSERT_TRUE(hero->CanUpgrade()) << name;
            // Ads heroes add nothing to the expected list, so the comparison after the climb also
            // proves that they spent no coins.
            if (!info->AdsHero)
                expected.push_back({info->rarity->heroUpgradesLevels[next]->upgradeCost,
                                    "upgradeHero " + name + " to " + std::to_string(next + 1)});
            hero->Upgrade(info->AdsHero);
        }
        EXPECT_EQ(hero->LevelIndex, info->rarity->levelsCount - 1) << name;
        EXPECT_EQ(recorder.spends, expected) << name;
        EXPECT_EQ(hero->TargetCardsCount(), HeroCardsHolder::LastLevelTarget) << name;
    }
}

TEST_F(HeroTest, AClearReturnsTheHeroToLocked) {
    auto hero =
        RunHero(MakeInfo(HeroId::Hero06, {{HeroSkill::AddPersentToFinalScore, {{5}, {10}, {15}, {20}}}}));
    Store::Instance().BuyHeroCard(HeroId::Hero06, 10);
    // The 10 cards unlock the hero and fill the first target. The video flag spares the test a
    // coin grant, and index 1 gives the second skill value, 10.
    hero->Upgrade(true);
    ASSERT_EQ(hero->GetSkills<ModifyScore>().at(0)->Percent, 10);
    int newStateChanges = 0;
    // Connected after the unlock and the upgrade, so the count holds just what the two clears
    // below report.
    Hero::NewStateChanged().Add([&] { ++newStateChanges; });
    HeroServices::ClearHeroDataByID(HeroId::Hero07); // another hero
    EXPECT_FALSE(hero->IsLocked());
    HeroServices::ClearHeroDataByID(HeroId::Hero06);
    EXPECT_TRUE(hero->IsLocked());
    EXPECT_EQ(hero->LevelIndex, 0);
    EXPECT_EQ(hero->AvailableCardsCount(), 0);
    EXPECT_EQ(hero->TargetCardsCount(), 5);
    EXPECT_FALSE(hero->NewCanUpgrade());
    EXPECT_FALSE(hero->IsNew());
    EXPECT_EQ(newStateChanges, 1);
    EXPECT_EQ(hero->GetSkills<ModifyScore>().at(0)->Percent, 5) << "skills back at the first level";
    // After the clear the target is 5 again, so 5 new cards are enough; the hero must still be
    // listening for grants.
    Store::Instance().BuyHeroCard(HeroId::Hero06, 5);
    EXPECT_FALSE(hero->IsLocked()) << "a cleared hero unlocks again";
}

// Saving and reporting follow different rules. Two sets and two clears give 2 saves, one per real
// change, and 2 reports, one per clear; setting the badge reports nothing.
TEST_F(HeroTest, TheNewBadgeSavesOnChangeAndReportsEveryClear) {
    ServicesRecorder recorder;
    auto hero = RunHero(MakeInfo(HeroId::Hero01));
    int newStateChanges = 0;
    Hero::NewStateChanged().Add([&] { ++newStateChanges; });
    hero->SetIsNew(true);
    hero->SetIsNew(true);
    EXPECT_EQ(recorder.saves, 1) << "setting the same value again does not save";
    hero->SetIsNew(false);
    hero->SetIsNew(false);
    EXPECT_EQ(recorder.saves, 2);
    EXPECT_EQ(newStateChanges, 2) << "every clear is reported, also of a cleared badge";
}

TEST_F(HeroTest, NamesAndBoardPictures) {
    // The whole sprite name has to match: the shorter "1.1" and a name with a trailing space both
    // give no hero.
    EXPECT_EQ(Hero::GetHeroName("1.110"), HeroId::Hero11);
    EXPECT_EQ(Hero::GetHeroName("1.1"), std::nullopt);
    EXPECT_EQ(Hero::GetHeroName("1.10 "), std::nullopt);
    EXPECT_EQ(Hero::heroSpriteNames().size(), static_cast<size_t>(HeroCount));
    EXPECT_EQ(Hero::GetName(HeroId::Hero01), "Mason Max");
    EXPECT_EQ(Hero::GetName(HeroId::None), "");
    EXPECT_EQ(Hero::NameKey(HeroId::Hero22), "hero_name_hero22");
    // Not run, since the names and the sprite come from the hero's settings and need no card
    // counting.
    auto hero = std::make_shared<Hero>(MakeInfo(HeroId::Hero12));
    EXPECT_EQ(hero->ToString(), "Hero12");
    EXPECT_EQ(hero->SpriteName(), "1.111");
}

} // namespace
