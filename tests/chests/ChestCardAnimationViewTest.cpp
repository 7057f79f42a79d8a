// The hero card's reveals: coins for a hero at its last level, the bar's tick to its new
// count, the new hero's badge and unlock, a locked bonus hero that keeps its lock, and the
// progress bar set at once.

#include "ChestPopupScene.h"

#include "chests/ChestContentFactory.h"
#include "heroes/Hero.h"
#include "heroes/Rarity.h"
#include "support/PlayedSounds.h"
#include "text/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using chests_testing::Wallets;

namespace {

class ChestCardAnimationViewTest : public chests_testing::ChestPopupScene {
protected:
    std::shared_ptr<Hero> TheHero(HeroId id) { return HeroesController::Instance().GetHero(id); }
    // A hero unlocked with cards of its target.
    std::shared_ptr<Hero> Unlocked(HeroId id, int cards, int target) {
        // Writes the holder's state directly, without playing through an unlock. Call it before
        // Reveal, because the card shows the counts it finds when it is revealed.
        auto hero = TheHero(id);
        hero->heroCardsHolder->_isLocked = false;
        hero->heroCardsHolder->_availableCardsCount = cards;
        hero->heroCardsHolder->SetTargetCardsCount(target);
        return hero;
    }
    // Plays the steps of a dealt card in their order: taken from the factory, switched on, initial
    // animation, opening. The reward comes later, while frames run, so callers wait for IsRewarded
    // before they look at the hero or the wallets.
    ChestHeroCardAnimationView* Reveal(HeroId id, int count) {
        ChestHeroCardAnimationView* card = ChestContentFactory::GetHero(id, count);
        card->gameObject()->SetActive(true);
        card->PlayInitCardAnimation();
        card->PlayOpenCardAnimation();
        return card;
    }
    // Looks at the object's own active flag and ignores its parents; a missing part counts as not
    // shown.
    static bool Shown(const engine::Component* part) { return part && part->gameObject()->activeSelf(); }
    static std::string Label(const engine::Ref<Marvolt::Text>& text) {
        // A missing text gives a question mark, so the comparison fails readably instead of
        // crashing on a null reference.
        return text ? text->TextValue() : "?";
    }
};

TEST_F(ChestCardAnimationViewTest, ALastLevelHerosCardsTurnIntoTenCoinsEach) {
    auto hero = Unlocked(HeroId::Hero02, 0, 10);
    // Levels are counted from zero, so the last one is the count minus one.
    hero->LevelIndex = hero->LevelsCount() - 1;
    // The wallets are compared as a difference, which keeps the test independent of what the
    // player starts with. Four cards at ten coins each make 40.
    const Wallets before = Wallets::Now();
    ChestHeroCardAnimationView* card = Reveal(HeroId::Hero02, 4);
    EXPECT_FALSE(card->IsHeroCardsReward());
    ASSERT_TRUE(RunUntil([card] { return card->IsRewarded(); }));
    EXPECT_EQ(Wallets::Now() - before, (Wallets{40, 0, 0, 0, 0}));
    EXPECT_EQ(Label(card->_coinsCountText), "40");
    EXPECT_TRUE(Shown(card->_coinSprite.get()));
    EXPECT_FALSE(card->_progressbar->IsVisible()) << "the bar hides for the convert";
    EXPECT_EQ(hero->AvailableCardsCount(), 0) << "no card is added to the hero";
    // Returning a card to the pool must not pay again for a reward already granted.
    Marvolt::PoolObjects::Release(card);
    EXPECT_EQ(Wallets::Now() - before, (Wallets{40, 0, 0, 0, 0})) << "its return grants nothing more";
}

TEST_F(ChestCardAnimationViewTest, TheBarCountsToTheNewCardsAndItsFillStopsFull) {
    auto hero = Unlocked(HeroId::Hero02, 8, 10);
    ChestHeroCardAnimationView* card = Reveal(HeroId::Hero02, 5);
    ChestHeroCardProgressbarView* bar = card->_progressbar.get();
    EXPECT_EQ(Label(bar->progressText), "8/10");
    EXPECT_FLOAT_EQ(bar->Fill(), 0.8f);
    EXPECT_FALSE(Shown(card->_newSprite.get()));
    ASSERT_TRUE(RunUntil([card] { return card->IsRewarded(); }));
    Advance(0.5f);
    // 8 + 5 cards give 13 of 10: the label shows the surplus, while the fill stops at 1 instead of
    // 1.3.
    EXPECT_EQ(Label(bar->progressText), "13/10");
    EXPECT_FLOAT_EQ(bar->Fill(), 1.0f);
    EXPECT_EQ(hero->AvailableCardsCount(), 13);
    EXPECT_EQ(card->_levelUpArrowSprite->color.a, 1.0f) << "the hero can go up a level now";
}

TEST_F(ChestCardAnimationViewTest, ANewHeroReachingItsTargetShowsItsBadgeAndUnlocks) {
    auto hero = TheHero(HeroId::Hero05);
    ASSERT_TRUE(hero->IsLocked());
    ASSERT_TRUE(hero->heroCardsHolder->IsNew());
    const int target = hero->TargetCardsCount();
    // Exactly the target number of cards is dealt, the smallest amount that has to unlock the hero
    // when none are held yet.
    ChestHeroCardAnimationView* card = Reveal(HeroId::Hero05, target);
    EXPECT_TRUE(Shown(card->_newSprite.get())) << "the new badge";
    EXPECT_TRUE(Shown(card->_lockSprite.get()));
    ASSERT_TRUE(RunUntil([card] { return card->IsRewarded(); }));
    EXPECT_FALSE(hero->IsLocked());
    // At 0.3 s the hero is already unlocked in the data, but the card still draws the lock. The
    // 0.6 s that follow cover the rest of the wait and the change to the open lock.
    Advance(0.3f);
    EXPECT_TRUE(Shown(card->_lockSprite.get())) << "the lock stays until 0.4 s after the unlock";
    Advance(0.15f + 0.4f + 0.05f);
    EXPECT_FLOAT_EQ(card->_progressbar->Fill(), 1.0f);
    EXPECT_FALSE(Shown(card->_lockSprite.get()));
    EXPECT_TRUE(Shown(card->_unlockSprite.get()));
    EXPECT_FLOAT_EQ(card->_unlockSprite->color.a, 1.0f);
    // The card is still read after its release because the pool keeps the object. Its parts must
    // be back in their starting state, or the next hero dealt with it would show the open lock or
    // the badge of this one.
    Marvolt::PoolObjects::Release(card);
    EXPECT_TRUE(card->_lockSprite->gameObject()->activeSelf()) << "the lock is back for the next dealing";
    EXPECT_FALSE(card->_unlockSprite->gameObject()->activeSelf());
    EXPECT_FALSE(card->_newSprite->gameObject()->activeSelf());
}

TEST_F(ChestCardAnimationViewTest, ALockedBonusHeroKeepsItsLockAndGetsNoCard) {
    std::shared_ptr<Hero> bonus;
    for (const auto& hero : HeroesController::Instance().BonusHeroes())
        if (hero->IsLocked())
            bonus = hero;
    ASSERT_TRUE(bonus);
    const int cards = bonus->AvailableCardsCount();
    // A full target of cards would unlock an ordinary hero, so only the bonus rule can keep this
    // one locked.
    ChestHeroCardAnimationView* card = Reveal(bonus->Id(), bonus->TargetCardsCount());
    ASSERT_TRUE(RunUntil([card] { return card->IsRewarded(); }));
    // Longer than the 0.9 s in which the unlock of an ordinary hero has been played, so a wrong
    // unlock would show by now.
    Advance(1.5f);
    EXPECT_EQ(bonus->AvailableCardsCount(), cards);
    EXPECT_TRUE(bonus->IsLocked());
    EXPECT_TRUE(Shown(card->_lockSprite.get())) << "no unlock is played for an unlock that did not happen";
    EXPECT_FALSE(Shown(card->_unlockSprite.get()));
}

TEST_F(ChestCardAnimationViewTest, TheBarSetAtOnceShowsItsCountAndShare) {
    ChestHeroCardAnimationView* card = ChestContentFactory::GetHero(HeroId::Hero02, 1);
    ChestHeroCardProgressbarView* bar = card->_progressbar.get();
    // No frame runs between this call and the checks: label, fill and drawn width must all change
    // within it.
    bar->SetImmediately(3, 10);
    EXPECT_EQ(Label(bar->progressText), "3/10");
    EXPECT_FLOAT_EQ(bar->Fill(), 0.3f);
    EXPECT_FLOAT_EQ(card->_progressBarFront->fillWidth, 0.3f) << "the drawn share of the fill";
    // Hiding the bar has to switch off the renderer of its fill too, not only change the bar's own
    // answer.
    bar->SetVisible(false);
    EXPECT_FALSE(bar->IsVisible());
    EXPECT_FALSE(card->_progressBarFront->enabled());
}

TEST_F(ChestCardAnimationViewTest, AHeroCardShowsTheSpritesOfItsRarity) {
    const struct {
        HeroRarity rarity;
        const char* name;
    } cases[] = {{HeroRarity::Common, "common"}, {HeroRarity::Rare, "rare"}, {HeroRarity::Epic, "epic"}};
    for (const auto& c : cases) {
        std::shared_ptr<Hero> hero;
        // Keeps the first hero of the wanted rarity; the check on hero stops later ones from
        // replacing it.
        for (const auto& candidate : HeroesController::Instance().AllHeroes())
            if (!hero && candidate->RarityType() == c.rarity)
                hero = candidate;
        ASSERT_TRUE(hero) << c.name;
        ChestHeroCardAnimationView* card = ChestContentFactory::GetHero(hero->Id(), 1);
        const std::string r = c.name;
        EXPECT_EQ(card->_backgroundSprite->sprite, "Chests/card_back_" + r);
        EXPECT_EQ(card->_frontSprite->sprite, "Chests/card_front_" + r);
        EXPECT_EQ(card->_edgeSprite->sprite, "Chests/card_edge_" + r);
        EXPECT_EQ(card->_progressBarFront->sprite, "Chests/card_progbar_front_" + r);
        // Each card goes back before the next rarity is asked for, so the next round may get the
        // same object and must set all four sprites anew.
        Marvolt::PoolObjects::Release(card);
    }
}

} // namespace
