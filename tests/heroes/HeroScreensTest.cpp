// The hero menu's cards and the hero unlock popup, headless, in the game's frames with the
// roster of the settings asset.

#include "HeroTesting.h"
#include "chests/ChestPopupScene.h"
#include "foundation/PoolObjects.h"
#include "heroes/AdsHeroUpgradeView.h"
#include "heroes/Hero.h"
#include "heroes/HeroAnimationView.h"
#include "heroes/HeroProgressbarView.h"
#include "heroes/HeroSkillDescriptionView.h"
#include "heroes/HeroTemplates.h"
#include "heroes/HeroUpgradeView.h"
#include "heroes/HeroViewMenu.h"
#include "heroes/HeroesController.h"
#include "heroes/UIGameOverHeroUnlock.h"
#include "heroes/UIHeroMenu.h"
#include "localization/Texts.h"
#include "screens/MentorPopups.h"
#include "services/AdvertisementService.h"
#include "services/AnalyticsCollector.h"
#include "services/FakeAds.h"
#include "services/VideoAdsPopup.h"
#include "store/Store.h"
#include "text/Text.h"
#include "ui/PopupContent.h"
#include "ui/PopupManager.h"
#include "ui/ViewParam.h"
#include "ui/WindowManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Marvolt::Localization::Texts;

class HeroScreensTest : public chests_testing::ChestPopupScene {
protected:
    void SetUp() override {
        ChestPopupScene::SetUp();
        HeroTemplates::Register();
        MentorPopups::Register();
        Services::VideoAdsPopup::Register();
        nlohmann::json objects = nlohmann::json::array();
        for (const char* name : {HeroViewMenu::TemplateName, HeroUpgradeView::TemplateName,
                                 AdsHeroUpgradeView::TemplateName, HeroSkillDescriptionView::TemplateName})
            objects.push_back({{"template", name}, {"count", 0}});
        Marvolt::PoolObjects::SetInstance(Marvolt::PoolObjects::FromJson(
            {{"objects", objects},
             {"PopupList", {UIGameOverHeroUnlock::TemplateName, "Monolog", "VideoAdsPopup"}},
             {"WindowList", {UIHeroMenu::TemplateName}}}));
        Marvolt::PoolObjects::Instance().Init(nullptr);
        MakeWindowFrame();
        auto fake = std::make_unique<services_testing::FakeAds>();
        fake->SetIsRewardedVideoLoaded(true);
        Services::AdvertisementService::Replace(std::move(fake));
        PopupManager::OnClose().Add([this](PopupID id) { closed.push_back(id); }, this);
    }
    void TearDown() override {
        PopupManager::OnClose().RemoveOwner(this);
        ChestPopupScene::TearDown();
    }
    static std::shared_ptr<Hero> TheHero(HeroId id) { return HeroesController::Instance().GetHero(id); }
    static void Unlock(HeroId id) { Store::Instance().BuyHeroCard(id, TheHero(id)->CardsToUnlock()); }
    static UIGameOverHeroUnlock* Unlocker() {
        return dynamic_cast<UIGameOverHeroUnlock*>(PopupManager::Get(PopupID::GameOverHeroUnlock));
    }
    static UIHeroMenu* Menu() { return dynamic_cast<UIHeroMenu*>(WindowManager::Get(WindowID::HeroMenu)); }
    UIHeroMenu* OpenMenu(HeroId id) {
        WindowManager::Open(WindowID::HeroMenu, std::make_shared<Marvolt::UI::ViewParam>("hero", id));
        RunUntil([] { return Menu() && Menu()->isOpened; });
        return Menu();
    }
    static int Sent(const std::string& name) {
        int n = 0;
        for (const auto& report : Services::AnalyticsCollector::Instance().Sent())
            n += report.name == name ? 1 : 0;
        return n;
    }

    std::vector<PopupID> closed;
};

TEST_F(HeroScreensTest, EachSkillFamilyHasItsIconAndTitleAndAnyOtherValueShowsWTF) {
    struct Case {
        SkillType type;
        const char* icon;
        std::string title;
    };
    const Case cases[] = {
        {SkillType::AddConsumable, "ability_bonus", Texts::Hero_skill_type_bonus()},
        {SkillType::ConvertTile, "abiity_colored", Texts::Hero_skill_type_repaint()},
        {SkillType::ConvertToBuild, "ability_buildings", Texts::Hero_skill_type_convert()},
        {SkillType::ModifyFinalScore, "ability_score", Texts::Hero_skill_type_scores()},
        {static_cast<SkillType>(9), "WTF?!", "WTF?!"},
    };
    for (const Case& c : cases) {
        const auto look = HeroSkillDescriptionView::LookOf(c.type);
        EXPECT_EQ(look.icon, c.icon) << static_cast<int>(c.type);
        EXPECT_EQ(look.title, c.title) << static_cast<int>(c.type);
    }
}

TEST_F(HeroScreensTest, TwoHeroesUnlockedTogetherShowInOneOpeningAndContinueTwiceClosesOnce) {
    Unlock(HeroId::Hero03);
    Unlock(HeroId::Hero09);
    ASSERT_TRUE(HeroesController::Instance().ExistHeroUnlocked());
    Marvolt::UI::PopupContent* frameContent = Marvolt::UI::PopupContent::Instance();
    ASSERT_TRUE(frameContent);
    const float rest = frameContent->OpenedPositionY;
    PopupManager::Open(PopupID::GameOverHeroUnlock, std::make_shared<Marvolt::UI::ViewParam>());
    ASSERT_TRUE(RunUntil([] { return Unlocker() && Unlocker()->isOpened; }));
    UIGameOverHeroUnlock* popup = Unlocker();
    EXPECT_EQ(frameContent->OpenedPositionY, rest + UIGameOverHeroUnlock::OpenRaise);
    EXPECT_EQ(popup->Shown(), HeroId::Hero09) << "the last unlocked hero is on top";
    EXPECT_EQ(popup->RarityBG->sprite, "flat_Rare");
    EXPECT_EQ(popup->HeroName->TextValue(), TheHero(HeroId::Hero09)->Name());
    EXPECT_EQ(popup->Animation->skin(), "1.18");
    popup->Continue();
    EXPECT_EQ(popup->Shown(), HeroId::Hero03) << "the next hero in the same opening";
    EXPECT_EQ(popup->RarityBG->sprite, "flat_Common");
    EXPECT_EQ(popup->ShownCount(), 2);
    popup->Continue();
    popup->Continue();
    ASSERT_TRUE(RunUntil([] { return PopupManager::IsQueueEmpty(); }));
    Step(5);
    EXPECT_EQ(std::count(closed.begin(), closed.end(), PopupID::GameOverHeroUnlock), 1);
    EXPECT_EQ(frameContent->OpenedPositionY, rest) << "the close lowers the frame again";
    EXPECT_EQ(Sent("newhero_popup_shown"), 2);
    EXPECT_FALSE(HeroesController::Instance().ExistHeroUnlocked());

    // Opened again with nothing waiting, it closes at once and the frame stays where it was.
    PopupManager::Open(PopupID::GameOverHeroUnlock, std::make_shared<Marvolt::UI::ViewParam>());
    ASSERT_TRUE(RunUntil([] { return PopupManager::IsQueueEmpty(); }));
    Step(5);
    EXPECT_EQ(std::count(closed.begin(), closed.end(), PopupID::GameOverHeroUnlock), 2);
    EXPECT_EQ(frameContent->OpenedPositionY, rest);
    EXPECT_EQ(Sent("newhero_popup_shown"), 2) << "no hero shown";
}

TEST_F(HeroScreensTest, ThePopupsShareSavesTheHerosPictureOnceAndHidesTheButton) {
    Unlock(HeroId::Hero09);
    PopupManager::Open(PopupID::GameOverHeroUnlock, std::make_shared<Marvolt::UI::ViewParam>());
    ASSERT_TRUE(RunUntil([] { return Unlocker() && Unlocker()->isOpened; }));
    UIGameOverHeroUnlock* popup = Unlocker();
    EXPECT_TRUE(popup->ShareShown());
    popup->ShareButton->OnClick.SafeInvoke();
    ASSERT_FALSE(popup->SharedPath().empty());
    EXPECT_TRUE(std::filesystem::exists(popup->SharedPath()));
    EXPECT_FALSE(popup->ShareShown()) << "ShareOnSuccess hides the button";
    EXPECT_EQ(Sent("newhero_share"), 1);
}

TEST_F(HeroScreensTest, TheMenuTurnsToTheAskedHeroWithItsRarityAndItsButtons) {
    UIHeroMenu* menu = OpenMenu(HeroId::Hero09);
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->ViewCount(), 22);
    EXPECT_EQ(menu->CurrentPage(), 8);
    EXPECT_EQ(menu->CrystalBackground->sprite, "flat_Rare");
    EXPECT_EQ(menu->RarityPlate->sprite, "plate_Rare");
    HeroViewMenu* rare = menu->View(8);
    EXPECT_TRUE(rare->UnlockShown()) << "a locked plain hero offers its unlock";
    EXPECT_FALSE(rare->HeroUpgrade()->IsShown());
    EXPECT_TRUE(rare->HeroAnimation()->IsPlaying());

    // A locked ads hero: the video button, free with the camera, and no unlock button.
    HeroViewMenu* ads = menu->View(7);
    ASSERT_TRUE(dynamic_cast<AdsHeroUpgradeView*>(ads->HeroUpgrade()));
    EXPECT_FALSE(ads->UnlockShown());
    EXPECT_TRUE(ads->HeroUpgrade()->IsShown());
    EXPECT_EQ(ads->HeroUpgrade()->Label(), Texts::Store_label_free() + " <q=cam>");
    for (int i = 0; i < 10; ++i) {
        ads->HeroUpgrade()->UpgradeButton->OnClick.SafeInvoke();
        RunUntil([] { return !PopupManager::IsExistOnQueue(PopupID::VideoAdsPopup); });
    }
    EXPECT_FALSE(ads->HeroShown()->IsLocked()) << "ten video cards unlock it";
    EXPECT_EQ(ads->HeroUpgrade()->Label(), Texts::Buildings_upgradeButton());
    EXPECT_FALSE(HeroesController::Instance().ExistHeroUnlocked()) << "the popup does not announce it";

    // A locked bonus hero: the era that grants it, no buttons.
    HeroViewMenu* bonus = menu->View(18);
    EXPECT_FALSE(bonus->UnlockShown());
    EXPECT_TRUE(bonus->BonusDescriptionShown());
    EXPECT_EQ(bonus->_bonusHeroUnlockDescription->TextValue(), Texts::BonusHero_unlock_medieval());
    EXPECT_FALSE(bonus->HeroUpgrade()->IsShown());
}

TEST_F(HeroScreensTest, AnUpgradeWithoutCoinsOrCrystalsSpendsNothingAndAHeroAtItsLastLevelShowsMax) {
    std::shared_ptr<Hero> hero = TheHero(HeroId::Hero02);
    Unlock(HeroId::Hero02);
    Store::Instance().BuyHeroCard(HeroId::Hero02, hero->NextLevelCards());
    ASSERT_TRUE(hero->CanUpgrade());
    UIHeroMenu* menu = OpenMenu(HeroId::Hero02);
    ASSERT_TRUE(menu);
    HeroUpgradeView* upgrade = menu->View(1)->HeroUpgrade();
    ASSERT_TRUE(upgrade && upgrade->IsActive());
    const int coins = Store::Instance().AllCoin();
    ASSERT_LT(coins, hero->NextLevelCost());
    upgrade->UpgradeButton->OnClick.SafeInvoke();
    Step(3);
    EXPECT_EQ(hero->LevelIndex, 0) << "no upgrade without the coins";
    EXPECT_EQ(Store::Instance().AllCoin(), coins) << "nothing spent";

    heroes_testing::GiveCoins(100000);
    while (!hero->IsLastLevel()) {
        Store::Instance().BuyHeroCard(HeroId::Hero02, hero->NextLevelCards());
        upgrade->UpgradeButton->OnClick.SafeInvoke();
    }
    HeroProgressbarView* bar = menu->View(1)->_heroProgressbar.get();
    EXPECT_EQ(bar->Filled(), 1.0f);
    EXPECT_EQ(bar->progressbarText->TextValue(), Texts::Hero_label_max_level());
    EXPECT_FALSE(upgrade->IsShown()) << "no upgrade past the last level";
}

} // namespace
