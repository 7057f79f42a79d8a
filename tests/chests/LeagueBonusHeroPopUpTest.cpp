// The bonus-hero popup: the league's bonus hero dealt at once, a shop's free card shown with
// the old reveal, cards the opener granted shown without a second grant, and no hero to
// show closing at once with the opener's callback.

#include "ChestPopupScene.h"

#include "chests/LeagueBonusHeroPopUp.h"
#include "heroes/Hero.h"
#include "text/Text.h"
#include "tournament/RestLeaderboard.h"
#include "ui/ViewParam.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Works on the chest popup scene, whose journal records the callbacks in order.
class LeagueBonusHeroPopUpTest : public chests_testing::ChestPopupScene {
protected:
    void SetUp() override {
        ChestPopupScene::SetUp();
        // The template is registered before the pool that names it is installed.
        LeagueBonusHeroPopUp::Register();
        chests_testing::InstallChestPopup({LeagueBonusHeroPopUp::TemplateName});
    }
    // Builds the parameter a league opener would pass: one key set to true and a callback that
    // leaves a mark in the journal.
    std::shared_ptr<Marvolt::UI::ViewParam> Param(const std::string& key) {
        auto param = std::make_shared<Marvolt::UI::ViewParam>();
        param->Add(key, true);
        param->Closed = [this] {
            journal.push_back("closed");
        };
        return param;
    }
    void Show(std::shared_ptr<Marvolt::UI::ViewParam> param) {
        PopupManager::Open(PopupID::LeagueBonusHero, std::move(param));
    }
    // Gives null unless the bonus-hero popup is at the head of the queue, so callers test the
    // result before they use it.
    static LeagueBonusHeroPopUp* Shown() {
        return PopupManager::Head().id() == PopupID::LeagueBonusHero
                   ? PopupManager::Get<LeagueBonusHeroPopUp>()
                   : nullptr;
    }
    // Writes the hero's state straight into its card holder, with no grant involved. The target of
    // 10 is what the progress bar's texts, such as 2/10, are measured against.
    std::shared_ptr<Hero> Unlocked(HeroId id, int cards) {
        auto hero = HeroesController::Instance().GetHero(id);
        hero->heroCardsHolder->_isLocked = false;
        hero->heroCardsHolder->_availableCardsCount = cards;
        hero->heroCardsHolder->SetTargetCardsCount(10);
        return hero;
    }
    // Waits for the card's reveal and the tap button, then taps the popup closed.
    bool RevealAndClose() {
        // Waits until the tap button shows and the only card on the table is revealed, since an
        // earlier tap would test something else. A timeout returns false without tapping, and the
        // popup is fetched again before the tap.
        if (!RunUntil(
                [] {
                    auto* popup = Shown();
                    return popup && popup->TapShown() && popup->TableCards().size() == 1 &&
                           popup->TableCards()[0]->IsRevealed();
                },
                6))
            return false;
        Shown()->OnTap();
        return RunUntil([] { return PopupManager::IsQueueEmpty(); });
    }
};

TEST_F(LeagueBonusHeroPopUpTest, NoBonusHeroOfTheLeagueLeftClosesAtOnceAndStillRunsTheCallback) {
    // Set before the popup is opened; for this league no bonus hero is found.
    RestLeaderboard::Instance().Data().PrevLeagueType = LeagueType::Bootcamp;
    Show(Param("showBonusHero"));
    ASSERT_TRUE(RunUntil([] { return PopupManager::IsQueueEmpty(); }));
    // Comparing the whole journal also catches a callback that runs twice.
    EXPECT_EQ(journal, (std::vector<std::string>{"closed"}));
}

TEST_F(LeagueBonusHeroPopUpTest, AFreeCardOfAnUnlockedHeroIsDealtAtOnceWithTheOldReveal) {
    auto hero = Unlocked(HeroId::Hero02, 2);
    // The pair is the hero and the number of cards to give: 2 held plus 3 dealt make the 5
    // expected at the end.
    auto param = std::make_shared<Marvolt::UI::ViewParam>("heroInfo", std::make_pair(HeroId::Hero02, 3));
    param->Closed = [this] {
        journal.push_back("closed");
    };
    Show(param);
    ASSERT_TRUE(RunUntil([] { return Shown() && !Shown()->TableCards().empty(); }, 3))
        << "dealt without a tap";
    EXPECT_EQ(Shown()->Hero(), HeroId::Hero02);
    // The bar, lock and new-hero sprites belong to the hero card's own type, so the cast is
    // asserted before any of them is read.
    auto* card = dynamic_cast<ChestHeroCardAnimationView*>(Shown()->TableCards()[0]);
    ASSERT_TRUE(card);
    EXPECT_FALSE(card->_newSprite->gameObject()->activeSelf()) << "the old hero's reveal";
    ASSERT_TRUE(RevealAndClose());
    EXPECT_EQ(hero->AvailableCardsCount(), 5);
    EXPECT_EQ(journal, (std::vector<std::string>{"closed"}));
}

TEST_F(LeagueBonusHeroPopUpTest, CardsTheOpenerGrantedAreShownWithoutASecondGrant) {
    // The hero already holds all 5 cards, 3 of them from the opener. The popup must show the step
    // from 5 - 3 = 2 up to 5 and leave the holder at 5; a second grant would make it 8.
    auto hero = Unlocked(HeroId::Hero02, 5);
    auto param = std::make_shared<Marvolt::UI::ViewParam>("heroInfo", std::make_pair(HeroId::Hero02, 3));
    param->Add("cardsGranted", true);
    Show(param);
    ASSERT_TRUE(RunUntil([] { return Shown() && !Shown()->TableCards().empty(); }, 3));
    auto* card = dynamic_cast<ChestHeroCardAnimationView*>(Shown()->TableCards()[0]);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->_progressbar->progressText->TextValue(), "2/10") << "the bar starts before the grant";
    ASSERT_TRUE(RunUntil([card] { return card->IsRevealed(); }, 4));
    // The bar still runs for a moment after the reveal, so its final text is read half a second
    // later.
    Advance(0.5f);
    EXPECT_EQ(card->_progressbar->progressText->TextValue(), "5/10");
    ASSERT_TRUE(RevealAndClose());
    EXPECT_EQ(hero->AvailableCardsCount(), 5);
}

TEST_F(LeagueBonusHeroPopUpTest, TheLeaguesLockedBonusHeroShowsItsCardsAndKeepsItsLock) {
    RestLeaderboard::Instance().Data().PrevLeagueType = LeagueType::Medieval;
    std::shared_ptr<Hero> bonus;
    // Keeps the first hero with this league's bonus property; the loop goes on but later matches
    // are ignored.
    for (const auto& hero : HeroesController::Instance().AllHeroes())
        if (!bonus && hero->heroInfo->BonusProperties == BonusHeroProperties::Medieval)
            bonus = hero;
    ASSERT_TRUE(bonus);
    ASSERT_TRUE(bonus->IsLocked());
    // Remembered so the end of the test can show that the popup displays cards without adding
    // them.
    const int cards = bonus->AvailableCardsCount();
    Show(Param("showBonusHero"));
    ASSERT_TRUE(RunUntil([] { return Shown() && !Shown()->TableCards().empty(); }, 3));
    EXPECT_EQ(Shown()->Hero(), bonus->Id());
    // The number on a locked hero's card is what its unlocking takes, not what the player holds.
    EXPECT_EQ(Shown()->TableCards()[0]->Count(), bonus->CardsToUnlock());
    auto* card = dynamic_cast<ChestHeroCardAnimationView*>(Shown()->TableCards()[0]);
    ASSERT_TRUE(card);
    ASSERT_TRUE(RunUntil([card] { return card->IsRewarded(); }, 4));
    // A further second lets a late unlock show itself, so the lock that is still there really
    // stays.
    Advance(1);
    EXPECT_TRUE(card->_lockSprite->gameObject()->activeSelf())
        << "no unlock for an unlock that did not happen";
    ASSERT_TRUE(RevealAndClose());
    EXPECT_EQ(bonus->AvailableCardsCount(), cards) << "its league grants its cards";
    EXPECT_EQ(journal, (std::vector<std::string>{"closed"}));
}

} // namespace
