// The picture card of the store's hero cards: the hero on a card of its rarity with its count,
// its name in the language of the moment, and the card handed out again by the pool.

#include "store/screens/StorePanelHeroView.h"

#include "StoreSideScene.h"
#include "heroes/Hero.h"
#include "heroes/HeroesController.h"
#include "localization/Settings.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using Marvolt::PoolObjects;
using Marvolt::Brickmoor::StoreSystem::StorePanelHeroView;
using Marvolt::Localization::LanguageId;

// Each test works on one card that SetUp takes from the pool once the pool and the hero roster are
// ready. The tests fill it through Init, then read its sprites and labels directly.
class StorePanelHeroViewTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        store_test::PoolTheHeroCards();
        HeroesController::Instance().Preload();
        HeroesController::Instance().Initialize();
        card =
            PoolObjects::Get<StorePanelHeroView>(engine::GameObject::Create("Slot")->transform(), {0, 0, 0});
        Step();
    }
    // Null until SetUp has run; each test asserts it first, so a failed Get ends the test before
    // the pointer is used.
    StorePanelHeroView* card = nullptr;
};

TEST_F(StorePanelHeroViewTest, ARareHeroWithTwoCardsShowsItsRaritysCardAndX2) {
    ASSERT_TRUE(card);
    card->Init(HeroId::Hero09, 2);
    const Hero& hero = *HeroesController::Instance().GetHero(HeroId::Hero09);
    EXPECT_EQ(card->_backgroundSprite->sprite, "Store/card_rare");
    EXPECT_EQ(card->_countText->TextValue(), "X2");
    // A hero with no sprite name makes the expected value "?", so a blank sprite cannot pass
    // unnoticed.
    EXPECT_EQ(card->_heroSprite->sprite, hero.SpriteName().value_or("?"));
    EXPECT_EQ(card->_heroNameText->TextValue(), hero.Name());
    // A second Init without a release: the background must go from card_rare to card_epic.
    card->Init(HeroId::Hero17, 1);
    EXPECT_EQ(card->_backgroundSprite->sprite, "Store/card_epic");
}

TEST_F(StorePanelHeroViewTest, ALanguageChangeRenamesTheHero) {
    ASSERT_TRUE(card);
    Marvolt::Localization::Settings::SetLanguage(LanguageId::English);
    card->Init(HeroId::Hero02, 1);
    const std::string english = card->_heroNameText->TextValue();
    Marvolt::Localization::Settings::SetLanguage(LanguageId::Russian);
    // Init is not called again, so the label itself has to follow the language change.
    EXPECT_EQ(card->_heroNameText->TextValue(), HeroesController::Instance().GetHero(HeroId::Hero02)->Name());
    // Without this, a name that is the same in both languages would satisfy the check above.
    EXPECT_NE(card->_heroNameText->TextValue(), english);
    Marvolt::Localization::Settings::SetLanguage(LanguageId::English);
}

TEST_F(StorePanelHeroViewTest, ACardGivenBackIsResetAndHandedOutAgain) {
    ASSERT_TRUE(card);
    card->Init(HeroId::Hero02, 3);
    EXPECT_FALSE(card->CanUse()) << "in use";
    PoolObjects::Release(card);
    EXPECT_TRUE(card->CanUse());
    EXPECT_FALSE(card->HeroShown());
    EXPECT_EQ(card->_countText->TextValue(), "");
    EXPECT_EQ(card->_heroNameText->TextValue(), "");
    // The same pointer shows that the released card was reused, not a new one built.
    EXPECT_EQ(PoolObjects::Get<StorePanelHeroView>(), card);
}

} // namespace
