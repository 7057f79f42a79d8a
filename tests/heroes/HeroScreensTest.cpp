// The hero menu's cards and the hero unlock popup, headless, in the game's frames with the
// roster of the settings asset.

#include "HeroTesting.h"
#include "chests/ChestPopupScene.h"
#include "foundation/PoolObjects.h"
#include "heroes/AdsHeroUpgradeView.h"
#include "heroes/Hero.h"
#include "heroes/HeroAnimationView.h"
#include "heroes/HeroEquipView.h"
#include "heroes/HeroProgressbarView.h"
#include "heroes/HeroSkillDescriptionView.h"
#include "heroes/HeroTemplates.h"
#include "heroes/HeroUpgradeView.h"
#include "heroes/HeroView.h"
#include "heroes/HeroViewMenu.h"
#include "heroes/HeroesController.h"
#include "heroes/UIGameOverHeroUnlock.h"
#include "heroes/UIHeroChoose.h"
#include "heroes/UIHeroMenu.h"
#include "localization/Texts.h"
#include "screens/MentorPopups.h"
#include "services/AdvertisementService.h"
#include "services/AnalyticsCollector.h"
#include "services/FakeAds.h"
#include "services/VideoAdsPopup.h"
#include "store/Store.h"
#include "text/Text.h"
#include "tutorials/Tutorial.h"
#include "ui/PopupContent.h"
#include "ui/PopupManager.h"
#include "ui/ViewParam.h"
#include "ui/WindowManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <any>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Marvolt::Brickmoor::Tutorials::Tutorial;
using Marvolt::Localization::Texts;

// Builds a headless scene with pooled hero cards, popups and windows, and drives it as a player
// would, by opening screens, clicking buttons and stepping frames. The tests change state through
// the Store, the HeroesController or the views, then read it back from the widgets, the hero
// models and the analytics reports. Opening and closing take frames, so the helpers run the scene
// until a window reports itself open before a test touches it. The fixture also records closed
// popups, which lets a test tell one close from two.
class HeroScreensTest : public chests_testing::ChestPopupScene {
protected:
    // The base scene comes first, then the templates are registered, and after that the pool that
    // refers to them by name is built and initialised. The window frame and the fake
    // advertisements complete the scene before a test opens anything.
    void SetUp() override {
        ChestPopupScene::SetUp();
        HeroTemplates::Register();
        MentorPopups::Register();
        Services::VideoAdsPopup::Register();
        nlohmann::json objects = nlohmann::json::array();
        for (const char* name : {HeroViewMenu::TemplateName, HeroView::TemplateName,
                                 HeroEquipView::TemplateName, HeroUpgradeView::TemplateName,
                                 AdsHeroUpgradeView::TemplateName, HeroSkillDescriptionView::TemplateName})
            objects.push_back({{"template", name}, {"count", 0}});
        Marvolt::PoolObjects::SetInstance(Marvolt::PoolObjects::FromJson(
            {{"objects", objects},
             {"PopupList", {UIGameOverHeroUnlock::TemplateName, "Monolog", "VideoAdsPopup"}},
             {"WindowList", {UIHeroMenu::TemplateName, UIHeroChoose::TemplateName}}}));
        Marvolt::PoolObjects::Instance().Init(nullptr);
        MakeWindowFrame();
        auto fake = std::make_unique<services_testing::FakeAds>();
        // The video buttons in the tests below are pressed on the assumption that a rewarded video
        // is ready.
        fake->SetIsRewardedVideoLoaded(true);
        Services::AdvertisementService::Replace(std::move(fake));
        // The handler is registered with this fixture as its owner, which is the key TearDown uses
        // to take it off again.
        PopupManager::OnClose().Add([this](PopupID id) { closed.push_back(id); }, this);
    }
    // The handler captures this fixture, so it is removed before the scene is taken down and
    // cannot write to the list of a finished test. One test also calls TearDown and SetUp itself
    // between two passes, so the pair has to work more than once on the same object.
    void TearDown() override {
        PopupManager::OnClose().RemoveOwner(this);
        ChestPopupScene::TearDown();
    }
    static std::shared_ptr<Hero> TheHero(HeroId id) { return HeroesController::Instance().GetHero(id); }
    // Buys exactly the number of cards the unlock asks for, which leaves none of this purchase
    // towards the next level.
    static void Unlock(HeroId id) { Store::Instance().BuyHeroCard(id, TheHero(id)->CardsToUnlock()); }
    // The result is null when the popup does not exist or is of another class, so waiting
    // conditions test it before reading isOpened.
    static UIGameOverHeroUnlock* Unlocker() {
        return dynamic_cast<UIGameOverHeroUnlock*>(PopupManager::Get(PopupID::GameOverHeroUnlock));
    }
    static UIHeroMenu* Menu() { return dynamic_cast<UIHeroMenu*>(WindowManager::Get(WindowID::HeroMenu)); }
    // Looks the window up again on every step, because it may not exist yet when the wait begins.
    // The result can be null, which is why the callers assert on it first.
    UIHeroMenu* OpenMenu(HeroId id) {
        WindowManager::Open(WindowID::HeroMenu, std::make_shared<Marvolt::UI::ViewParam>("hero", id));
        RunUntil([] { return Menu() && Menu()->isOpened; });
        return Menu();
    }
    static UIHeroChoose* Choose() {
        return dynamic_cast<UIHeroChoose*>(WindowManager::Get(WindowID::HeroChoose));
    }
    // Returns the window when it has really opened and null otherwise, so one check against null
    // covers both a missing window and one still opening.
    UIHeroChoose* OpenChoose(Marvolt::UI::ViewParamPtr param = nullptr) {
        WindowManager::Open(WindowID::HeroChoose, std::move(param));
        RunUntil([] { return Choose() && Choose()->isOpened; });
        return Choose() && Choose()->isOpened ? Choose() : nullptr;
    }
    // Counts all reports of that name held by the collector, including those sent during a test's
    // preparation. Where earlier reports may exist, a test takes the count beforehand and compares
    // the difference.
    static int Sent(const std::string& name) {
        int n = 0;
        for (const auto& report : Services::AnalyticsCollector::Instance().Sent())
            n += report.name == name ? 1 : 0;
        return n;
    }

    // Ids of closed popups in the order of their closing, with repeats kept, so that std::count
    // gives the number of closes.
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
    // The first four cases pair a skill type with its own look. The value 9 is cast in from
    // outside those four to reach the fallback, whose icon and title are the same text.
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
    // The height is read before the popup opens, as the opening changes it and both closes are
    // later compared with this value.
    const float rest = frameContent->OpenedPositionY;
    PopupManager::Open(PopupID::GameOverHeroUnlock, std::make_shared<Marvolt::UI::ViewParam>());
    ASSERT_TRUE(RunUntil([] { return Unlocker() && Unlocker()->isOpened; }));
    UIGameOverHeroUnlock* popup = Unlocker();
    EXPECT_EQ(frameContent->OpenedPositionY, rest + UIGameOverHeroUnlock::OpenRaise);
    EXPECT_EQ(popup->Shown(), HeroId::Hero09) << "the last unlocked hero is on top";
    EXPECT_EQ(popup->RarityBG->sprite, "flat_Rare");
    EXPECT_EQ(popup->HeroName->TextValue(), TheHero(HeroId::Hero09)->Name());
    EXPECT_EQ(popup->Animation->skin(), "1.18");
    // Gives an empty string when track 0 has no entry. An empty track would therefore also end the
    // wait for "appear" to finish, and the check after that wait rules this out by naming the two
    // idle animations.
    const auto playing = [popup] {
        auto entry = popup->Animation->GetCurrent(0);
        return entry ? entry->animation : std::string();
    };
    EXPECT_EQ(playing(), "appear");
    ASSERT_TRUE(RunUntil([&] { return playing() != "appear"; }));
    EXPECT_TRUE(playing() == "idle_1" || playing() == "idle_2") << playing();
    // Hero03 was unlocked first and Hero09 second, so Hero09 is shown first and this step moves on
    // to Hero03 without closing the popup.
    popup->Continue();
    EXPECT_EQ(popup->Shown(), HeroId::Hero03) << "the next hero in the same opening";
    EXPECT_EQ(popup->RarityBG->sprite, "flat_Common");
    EXPECT_EQ(popup->ShownCount(), 2);
    // No hero is left after Hero03, so the first of these two calls starts the close and the
    // second arrives while it is under way. The count below would be 2 if each of them closed the
    // popup.
    popup->Continue();
    popup->Continue();
    ASSERT_TRUE(RunUntil([] { return PopupManager::IsQueueEmpty(); }));
    // A few frames more let a second close event, if there were one, reach the list before it is
    // counted.
    Step(5);
    EXPECT_EQ(std::count(closed.begin(), closed.end(), PopupID::GameOverHeroUnlock), 1);
    EXPECT_EQ(frameContent->OpenedPositionY, rest) << "the close lowers the frame again";
    EXPECT_EQ(Sent("newhero_popup_shown"), 2);
    EXPECT_FALSE(HeroesController::Instance().ExistHeroUnlocked());

    // Opened again with nothing waiting, it closes at once and the frame stays where it was.
    PopupManager::Open(PopupID::GameOverHeroUnlock, std::make_shared<Marvolt::UI::ViewParam>());
    ASSERT_TRUE(RunUntil([] { return PopupManager::IsQueueEmpty(); }));
    Step(5);
    // The list keeps the earlier close, so one more makes 2, while the report count stays at the 2
    // from the first opening.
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
    // The click goes through the button's own event, so the wiring between button and popup is
    // tested along with the sharing itself.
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
    // Pages count from zero in roster order, so Hero09 stands on page 8.
    EXPECT_EQ(menu->CurrentPage(), 8);
    EXPECT_EQ(menu->CrystalBackground->sprite, "flat_Rare");
    EXPECT_EQ(menu->RarityPlate->sprite, "plate_Rare");
    HeroViewMenu* rare = menu->View(8);
    EXPECT_TRUE(rare->UnlockShown()) << "a locked plain hero offers its unlock";
    EXPECT_FALSE(rare->HeroUpgrade()->IsShown());
    EXPECT_TRUE(rare->HeroAnimation()->IsPlaying());
    EXPECT_EQ(rare->HeroAnimation()->animation->skin(), "1.18_lock") << "locked without cards";
    // The menu stays open during the purchase, and the same card is read before and after it. The
    // skin therefore has to change in answer to the purchase, without a new opening.
    Store::Instance().BuyHeroCard(HeroId::Hero09, 1);
    EXPECT_EQ(rare->HeroAnimation()->animation->skin(), "1.18") << "a card shows the hero itself";

    // A locked ads hero: the video button, free with the camera, and no unlock button.
    HeroViewMenu* ads = menu->View(7);
    // The cast succeeds for the advertisement kind of upgrade view, which shows that this card
    // took that view and not the plain one.
    ASSERT_TRUE(dynamic_cast<AdsHeroUpgradeView*>(ads->HeroUpgrade()));
    EXPECT_FALSE(ads->UnlockShown());
    EXPECT_TRUE(ads->HeroUpgrade()->IsShown());
    EXPECT_EQ(ads->HeroUpgrade()->Label(), Texts::Store_label_free() + " <q=cam>");
    // Each press asks for one video, and the wait lets its popup leave the queue before the next
    // press. Pressing without the wait would pile requests on a popup still in progress.
    for (int i = 0; i < 10; ++i) {
        ads->HeroUpgrade()->UpgradeButton->OnClick.SafeInvoke();
        RunUntil([] { return !PopupManager::IsExistOnQueue(PopupID::VideoAdsPopup); });
    }
    EXPECT_FALSE(ads->HeroShown()->IsLocked()) << "ten video cards unlock it";
    EXPECT_EQ(ads->HeroUpgrade()->Label(), Texts::Buildings_upgradeButton());
    // The hero was unlocked while its card was in view, and it is not left waiting for the unlock
    // popup as the heroes bought with Unlock are.
    EXPECT_FALSE(HeroesController::Instance().ExistHeroUnlocked()) << "the popup does not announce it";

    // A locked bonus hero: the era that grants it, no buttons.
    HeroViewMenu* bonus = menu->View(18);
    EXPECT_FALSE(bonus->UnlockShown());
    EXPECT_TRUE(bonus->BonusDescriptionShown());
    EXPECT_EQ(bonus->_bonusHeroUnlockDescription->TextValue(), Texts::BonusHero_unlock_medieval());
    EXPECT_FALSE(bonus->HeroUpgrade()->IsShown());

    // The recorder is made just before the close, so recounts caused by the purchases and videos
    // above are not included in its number.
    heroes_testing::ServicesRecorder recorder;
    WindowManager::CloseLast();
    ASSERT_TRUE(RunUntil([] { return !Menu()->isOpened; }));
    EXPECT_EQ(recorder.badgeRecounts, 1) << "the close recounts the menu badge";
}

TEST_F(HeroScreensTest, AnUpgradeWithoutCoinsOrCrystalsSpendsNothingAndAHeroAtItsLastLevelShowsMax) {
    std::shared_ptr<Hero> hero = TheHero(HeroId::Hero02);
    Unlock(HeroId::Hero02);
    // With these cards the hero meets CanUpgrade, so the coins are the one thing missing when the
    // button is pressed.
    Store::Instance().BuyHeroCard(HeroId::Hero02, hero->NextLevelCards());
    ASSERT_TRUE(hero->CanUpgrade());
    UIHeroMenu* menu = OpenMenu(HeroId::Hero02);
    ASSERT_TRUE(menu);
    HeroUpgradeView* upgrade = menu->View(1)->HeroUpgrade();
    ASSERT_TRUE(upgrade && upgrade->IsActive());
    const int coins = Store::Instance().AllCoin();
    // The test depends on the starting coins being too few. If they covered the cost, the press
    // would simply upgrade the hero and the conversion would not be offered.
    ASSERT_LT(coins, hero->NextLevelCost());
    upgrade->UpgradeButton->OnClick.SafeInvoke();
    Step(3);
    EXPECT_EQ(hero->LevelIndex, 0) << "no upgrade without the coins";
    EXPECT_EQ(Store::Instance().AllCoin(), coins) << "nothing spent";

    // The conversion is offered; accepted without crystals, the mentor names the missing ones
    // and the way leads to the store's crystals.
    const int crystalsNeeded = Store::Instance().NeedHardToConvert(hero->NextLevelCost());
    ASSERT_EQ(Store::Instance().AllCrystal(), 0);
    ASSERT_EQ(PopupManager::Head().id(), PopupID::ConvertDialog);
    EXPECT_EQ(std::any_cast<int>((*PopupManager::Head().param())["hardCount"]), crystalsNeeded);
    // The dialog is taken from the head of the queue before CloseLast, because afterwards the head
    // is no longer this popup. The positive answer is then given on the kept object.
    auto convert = PopupManager::Head().param()->Dialog();
    ASSERT_TRUE(convert);
    PopupManager::CloseLast();
    convert->ClickPositive();
    ASSERT_TRUE(RunUntil([] { return PopupManager::Head().id() == PopupID::Monolog; }));
    auto monolog = PopupManager::Head().param()->Monolog();
    ASSERT_TRUE(monolog);
    EXPECT_EQ(monolog->Message, Texts::Store_convert_notEnoughCrystal(crystalsNeeded));
    // The count is taken before the monolog closes, so the wait below looks for exactly one new
    // report.
    const int toStore = Sent("hero_to_store");
    // Being at the head of the queue does not mean that the popup has finished opening, so the
    // close waits for isOpened.
    ASSERT_TRUE(RunUntil([] {
        auto* shown = PopupManager::Get(PopupID::Monolog);
        return shown && shown->isOpened;
    }));
    PopupManager::CloseLast();
    ASSERT_TRUE(RunUntil([toStore] { return Sent("hero_to_store") == toStore + 1; }))
        << "the monolog's close takes the way to the store";
    const auto& sent = Services::AnalyticsCollector::Instance().Sent();
    // The search runs from the newest report backwards and so finds the one just sent, even if
    // older ones share its name.
    const auto way =
        std::find_if(sent.rbegin(), sent.rend(), [](const auto& r) { return r.name == "hero_to_store"; });
    ASSERT_FALSE(way->params.empty());
    EXPECT_EQ(Services::ToString(way->params[0].second), "ToCrystals");
    EXPECT_EQ(hero->LevelIndex, 0);
    EXPECT_EQ(Store::Instance().AllCoin(), coins) << "still nothing spent";
    // The way to the store led out of the menu, so it is opened again and the upgrade view is
    // fetched anew rather than reusing the earlier pointer.
    menu = OpenMenu(HeroId::Hero02);
    ASSERT_TRUE(menu);
    upgrade = menu->View(1)->HeroUpgrade();
    ASSERT_TRUE(upgrade);

    heroes_testing::GiveCoins(100000);
    // Each round buys the cards for one level and presses the button once. The loop ends when the
    // last level is reached, so the coins given above have to cover the cost of every remaining
    // level.
    while (!hero->IsLastLevel()) {
        Store::Instance().BuyHeroCard(HeroId::Hero02, hero->NextLevelCards());
        upgrade->UpgradeButton->OnClick.SafeInvoke();
    }
    HeroProgressbarView* bar = menu->View(1)->_heroProgressbar.get();
    EXPECT_EQ(bar->Filled(), 1.0f);
    EXPECT_EQ(bar->progressbarText->TextValue(), Texts::Hero_label_max_level());
    EXPECT_FALSE(upgrade->IsShown()) << "no upgrade past the last level";
}

TEST_F(HeroScreensTest, TheChoiceCentresALockedAdsHerosVideoButtonAndTheEquipOfAHeroAtItsLastLevel) {
    Unlock(HeroId::Hero02);
    heroes_testing::GiveCoins(100000);
    std::shared_ptr<Hero> top = TheHero(HeroId::Hero02);
    while (!top->IsLastLevel()) {
        Store::Instance().BuyHeroCard(HeroId::Hero02, top->NextLevelCards());
        // Both conditions are asserted in each round, so a shortage of cards or coins stops the
        // test instead of leaving the loop at the same level.
        ASSERT_TRUE(top->CanUpgrade() && top->CanBuy());
        // This upgrades the hero directly, before any window exists, so the choice has to lay out
        // its buttons from the finished state when it opens.
        top->Upgrade(false);
    }
    Unlock(HeroId::Hero01);
    UIHeroChoose* window = OpenChoose();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->View(1)->HeroEquip()->transform()->localPosition(), HeroEquipView::CenterPosition)
        << "the last level has no upgrade beside the equip";
    // Hero01 has just been unlocked and still has levels ahead, so its equip button stands to the
    // left and leaves room for the upgrade.
    EXPECT_EQ(window->View(0)->HeroEquip()->transform()->localPosition(), HeroEquipView::LeftPosition);

    HeroView* ads = window->View(7);
    ASSERT_TRUE(ads->HeroShown()->heroInfo && ads->HeroShown()->heroInfo->AdsHero);
    ASSERT_TRUE(ads->HeroShown()->IsLocked());
    ASSERT_TRUE(dynamic_cast<AdsHeroUpgradeView*>(ads->HeroUpgrade()));
    // While the hero is locked there is no equip button to share the row, so x is 0. After the
    // tenth video the same view is expected at x 2.5 with y unchanged.
    EXPECT_EQ(ads->HeroUpgrade()->transform()->localPosition(), (engine::Vector3{0, -0.5f, 0}));
    EXPECT_EQ(ads->HeroUpgrade()->Label(), Texts::Store_label_free() + " <q=cam>");
    for (int i = 0; i < 10; ++i) {
        ads->HeroUpgrade()->UpgradeButton->OnClick.SafeInvoke();
        RunUntil([] { return !PopupManager::IsExistOnQueue(PopupID::VideoAdsPopup); });
    }
    ASSERT_FALSE(ads->HeroShown()->IsLocked()) << "ten video cards unlock it";
    EXPECT_EQ(ads->HeroUpgrade()->transform()->localPosition(), (engine::Vector3{2.5f, -0.5f, 0}))
        << "the unlocked hero's button moves beside the equip";
}

TEST_F(HeroScreensTest, TheChoicesPagesStandAThousandApartAndTheStartBouncesAfterTenIdleSeconds) {
    Unlock(HeroId::Hero01);
    UIHeroChoose* window = OpenChoose();
    ASSERT_NE(window, nullptr);
    // The first, second and last pages are sampled. Page 1 stands at x 1000, and with 22 pages the
    // last would stand at 21000.
    for (int i : {0, 1, window->ViewCount() - 1})
        EXPECT_EQ(window->View(i)->transform()->localPosition(), (engine::Vector3{i * 1000.0f, 0, 0})) << i;

    EXPECT_FALSE(window->StartBouncing());
    // Ninety steps of 0.1 make 9 seconds, one short of the limit, so small rounding in the steps
    // does not matter.
    Step(90, 0.1f);
    EXPECT_FALSE(window->StartBouncing()) << "nine idle seconds";
    window->View(0)->Equip();
    // Six more seconds would make 15 since the opening, well past the limit. Staying still here
    // shows that the equip put the idle time back to zero.
    Step(60, 0.1f);
    EXPECT_FALSE(window->StartBouncing()) << "an equip starts the idle time again";
    // Five seconds on top of the six since the equip make 11, which passes the limit of ten.
    Step(50, 0.1f);
    EXPECT_TRUE(window->StartBouncing()) << "past ten idle seconds";
}

TEST_F(HeroScreensTest, AFourthEquipReplacesTheThirdSlotAndTheSlotsAreRebuiltInRosterOrder) {
    for (HeroId id : {HeroId::Hero01, HeroId::Hero02, HeroId::Hero03, HeroId::Hero04})
        Unlock(id);
    HeroesController& heroes = HeroesController::Instance();
    // Hero03 is saved before Hero01 on purpose. The two orders then differ, and the slots show
    // which of them was used when the window opened.
    heroes.EquipHero(HeroId::Hero03);
    heroes.EquipHero(HeroId::Hero01);
    UIHeroChoose* window = OpenChoose();
    ASSERT_NE(window, nullptr);
    // An empty slot holds a null hero, which is turned into HeroId::None so that all slots can be
    // compared in the same way.
    auto slotHero = [window](int i) {
        const auto& hero = window->HeroesCards->heroesChards[static_cast<size_t>(i)]->HeroInSlot();
        return hero ? hero->Id() : HeroId::None;
    };
    EXPECT_EQ(slotHero(0), HeroId::Hero01) << "the slots follow the roster, not the saved order";
    EXPECT_EQ(slotHero(1), HeroId::Hero03);
    EXPECT_EQ(slotHero(2), HeroId::None);
    EXPECT_FALSE(window->HeroesCards->heroesChards[2]->TakesTaps()) << "an empty slot takes no tap";
    window->View(1)->Equip();
    EXPECT_EQ(slotHero(2), HeroId::Hero02);
    // All three slots are taken by now, by Hero01, Hero03 and Hero02. The newcomer replaces Hero02
    // in the third slot, and the first two stay as they are.
    window->View(3)->Equip();
    EXPECT_EQ(slotHero(2), HeroId::Hero04) << "a fourth hero takes the last slot";
    EXPECT_FALSE(window->View(1)->HeroEquip()->IsHeroEquipped) << "the replaced hero can be equipped again";
    // The saved list keeps the order of equipping, Hero03, Hero01, Hero02, and its last entry
    // becomes Hero04. It differs from what the slots show, so the two must not be compared
    // position by position.
    EXPECT_EQ(heroes.EquippedHeroes(), (std::vector<HeroId>{HeroId::Hero03, HeroId::Hero01, HeroId::Hero04}));
    EXPECT_EQ(Sent("hero_heroUnEquipped"), 1);

    // A slot switched off takes no tap, until it is switched on again.
    window->HeroesCards->heroesChards[0]->SetIsActive(false);
    EXPECT_FALSE(window->HeroesCards->heroesChards[0]->TakesTaps());
    window->HeroesCards->heroesChards[0]->SetIsActive(true);
    EXPECT_TRUE(window->HeroesCards->heroesChards[0]->TakesTaps());

    // Turning to a Rare page colours the window.
    window->SetNowHero(TheHero(HeroId::Hero09));
    EXPECT_EQ(window->CrystalBackground->sprite, "flat_Rare");
    EXPECT_EQ(window->RarityPlate->sprite, "plate_Rare");
}

TEST_F(HeroScreensTest, AHeroScrolledAwayFromLosesItsNewFlagOnlyOnceTheTutorialIsComplete) {
    // The second pass repeats the same scrolling with the tutorial unfinished, so the tutorial's
    // state is what makes the results differ.
    for (bool completed : {true, false}) {
        Tutorial::SetIsCompleted(completed);
        TheHero(HeroId::Hero01)->SetIsNew(true);
        TheHero(HeroId::Hero02)->SetIsNew(true);
        UIHeroChoose* window = OpenChoose();
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window->CurrentPage(), 0);
        EXPECT_TRUE(TheHero(HeroId::Hero01)->IsNew()) << completed << ": the page shown keeps its flag";
        window->SetNowHero(TheHero(HeroId::Hero02));
        ASSERT_TRUE(RunUntil([window] { return window->CurrentPage() == 1; }));
        // One more frame runs after the page number has changed, so that work done on the turn is
        // finished before the flags are read.
        Step();
        // With the tutorial complete the expected value is false, so the flag is gone. Without it
        // the expected value is true and the flag stays.
        EXPECT_EQ(TheHero(HeroId::Hero01)->IsNew(), !completed) << completed << ": the page left";
        EXPECT_TRUE(TheHero(HeroId::Hero02)->IsNew()) << completed << ": the page now shown";
        // A fresh scene keeps the first pass from affecting the second. SetUp also runs after the
        // last pass, which gives the framework's own TearDown a complete scene to take down.
        TearDown();
        SetUp();
    }
}

TEST_F(HeroScreensTest, ReInitializationTakesTheCardsAgainAndRebuildsTheSlotsFromTheSavedList) {
    for (HeroId id : {HeroId::Hero01, HeroId::Hero02, HeroId::Hero03})
        Unlock(id);
    UIHeroChoose* window = OpenChoose();
    ASSERT_NE(window, nullptr);
    window->View(1)->Equip();
    const int cards = window->ViewCount();
    ASSERT_EQ(cards, static_cast<int>(HeroesController::Instance().AllHeroes().size()));
    // The number of unused cards in the pool is kept as a baseline. If the rebuild took new cards
    // without giving the old ones back, or gave back more than it took, this number would change.
    const int idle = Marvolt::PoolObjects::IdleCount<HeroView>();
    const int equipped = Sent("hero_heroEquipped");

    window->ReInitialization();
    EXPECT_EQ(window->ViewCount(), cards);
    EXPECT_EQ(Marvolt::PoolObjects::IdleCount<HeroView>(), idle) << "the cards given back are taken again";
    const auto& slot = window->HeroesCards->heroesChards[0]->HeroInSlot();
    EXPECT_TRUE(slot && slot->Id() == HeroId::Hero02) << "the slot from the saved list";
    EXPECT_TRUE(window->View(1)->HeroEquip()->IsHeroEquipped);
    EXPECT_EQ(window->HeroesCards->heroesChards[1]->HeroInSlot(), nullptr);

    // The rebuilt cards equip once each: no handler of the cards given back remains.
    const int afterRebuild = Sent("hero_heroEquipped");
    EXPECT_EQ(afterRebuild, equipped + 1) << "the rebuilt slot is reported again";
    window->View(2)->Equip();
    // A handler left over from before the rebuild would answer the same equip a second time and
    // raise the count by 2.
    EXPECT_EQ(Sent("hero_heroEquipped"), afterRebuild + 1);
    EXPECT_EQ(HeroesController::Instance().EquippedHeroes(),
              (std::vector<HeroId>{HeroId::Hero02, HeroId::Hero03}));

    // Every hero unequipped through the window (the prestige reset), then rebuilt: empty slots.
    for (HeroId id : {HeroId::Hero02, HeroId::Hero03})
        window->HeroOnUnEquipted(TheHero(id));
    window->ReInitialization();
    for (const auto& card : window->HeroesCards->heroesChards)
        EXPECT_EQ(card->HeroInSlot(), nullptr);
    EXPECT_TRUE(HeroesController::Instance().EquippedHeroes().empty());
}

TEST_F(HeroScreensTest, TheHeroChoiceOpensOnTheAskedHerosPageAndEquipsAHeroById) {
    Unlock(HeroId::Hero01);
    Unlock(HeroId::Hero04);
    // The asked hero, Hero09, has not been unlocked here, which shows that opening on a page does
    // not depend on owning its hero.
    UIHeroChoose* window = OpenChoose(std::make_shared<Marvolt::UI::ViewParam>("hero", HeroId::Hero09));
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->ViewOf(HeroId::Hero09), nullptr);
    EXPECT_EQ(window->View(window->CurrentPage()), window->ViewOf(HeroId::Hero09));
    EXPECT_EQ(window->CrystalBackground->sprite, "flat_Rare") << "the background of the asked page";

    EXPECT_TRUE(window->EquipHero(HeroId::Hero04));
    EXPECT_TRUE(window->EquipHero(HeroId::Hero01));
    const auto slotHero = [window](size_t i) {
        const auto& hero = window->HeroesCards->heroesChards[i]->HeroInSlot();
        return hero ? hero->Id() : HeroId::None;
    };
    // Heroes equipped while the window is open fill the slots as they come, Hero04 before Hero01.
    // Roster order applies when the slots are rebuilt from the saved list.
    EXPECT_EQ(slotHero(0), HeroId::Hero04) << "in the order equipped";
    EXPECT_EQ(slotHero(1), HeroId::Hero01);
    // An id without a card gives false, so callers can tell that nothing was equipped.
    EXPECT_FALSE(window->EquipHero(HeroId::None)) << "no card shows it";
}

} // namespace
