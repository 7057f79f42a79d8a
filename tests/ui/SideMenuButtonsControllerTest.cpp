/*
 * Builds the bar of three side menu tabs in a scene and checks how it follows the side menus and
 * the layout signals. Opening a side menu changes the tabs' pictures, the selected background and
 * the badge over a short time, so the tests advance the clock before they look. The tall and
 * banner layouts reach the bar in two ways, by a signal after it is built or by the installed
 * GameAnswers when the event came earlier, and each must take effect once.
 */
#include "ui/SideMenuButtonsController.h"

#include "ManagerTestScene.h"
#include "engine/Screen.h"
#include "foundation/GameAnswers.h"
#include "foundation/Loading.h"
#include "support/PlayedSounds.h"
#include "ui/BageNotificator.h"
#include "ui/LayoutSignals.h"
#include "ui/SideMenuButton.h"
#include "ui/SideMenuButtonWithBage.h"
#include "ui/TouchItem.h"

using Marvolt::Brickmoor::Loading::Loading;
using Marvolt::UI::LayoutSignals;

namespace {

// The screen's answers: tall, and whether the banner has shown already.
struct ScreenAnswers : Marvolt::GameAnswers {
    ScreenAnswers(bool tall, bool banner) : tall(tall), banner(banner) {}
    bool IsSabre() override { return tall; }
    bool BannerShowed() override { return banner; }
    bool tall, banner;
};

class SideMenuButtonsControllerTest : public manager_test::ManagerScene {
protected:
    // The answers and the high flag are static and would carry over into the next test, so they
    // are put back before the scene is taken down.
    void TearDown() override {
        Marvolt::GameAnswers::Install(nullptr);
        LayoutSignals::SetHigh(false);
        ManagerScene::TearDown();
    }
    // Screen size, answers and the high flag have to be set before this call, because the bar
    // takes its first layout from them while it is being built and started.
    SideMenuButtonsController* MakeBar() {
        auto* go = SideMenuButtonsController::Build(nullptr);
        go->SetActive(true);
        Step();
        return go->GetComponent<SideMenuButtonsController>();
    }
    // "selected" or "plain" once the tab's pictures have finished changing.
    static std::string Look(SideMenuButton* tab) {
        // Compares with the exact final values, so a tab in the middle of its change counts as
        // "changing" and not as either end state. The opened picture is the one that rises, and
        // its height is checked even when it is hidden.
        auto* opened = tab->openedSprite.get();
        auto* closed = tab->closedSprite.get();
        if (opened->enabled() && opened->color.a == 1 && !closed->enabled() &&
            opened->transform()->localPosition().y == SideMenuButton::RaisedY)
            return "selected";
        if (!opened->enabled() && closed->enabled() && closed->color.a == 1 &&
            opened->transform()->localPosition().y == 0)
            return "plain";
        return "changing";
    }
    // Order of the words: store, game, missions.
    std::string Looks(SideMenuButtonsController* bar) {
        return Look(bar->StoreButton()) + " " + Look(bar->GameButton()) + " " + Look(bar->MissionsButton());
    }
};

TEST_F(SideMenuButtonsControllerTest, TheGameTabIsSelectedFirstAndEachSlideSelectsTheTabOfItsSideMenu) {
    MakeSideMenus(); // the gameplay side menu registered before the bar
    SideMenuButtonsController* bar = MakeBar();
    EXPECT_EQ(SideMenuButtonsController::Instance(), bar);
    Advance(0.3f);
    EXPECT_EQ(Looks(bar), "plain selected plain");
    struct Case {
        SideMenuID tapped;
        // The cases share one bar and run in order, each starting from the tab the last one
        // selected. Missions comes twice, so it is reached from Store and from Gameplay.
        std::string looks;
    } cases[] = {{SideMenuID::Store, "selected plain plain"},
                 {SideMenuID::Missions, "plain plain selected"},
                 {SideMenuID::Gameplay, "plain selected plain"},
                 {SideMenuID::Missions, "plain plain selected"}};
    for (const auto& c : cases) {
        SideMenuManager::Open(c.tapped);
        Advance(0.3f);
        EXPECT_EQ(Looks(bar), c.looks) << ToString(c.tapped);
        EXPECT_EQ(bar->selectedBackgroundSprite->localPosition(),
                  bar->ButtonFor(c.tapped)->selectedBackgroundPosition)
            << ToString(c.tapped);
    }
}

TEST_F(SideMenuButtonsControllerTest, ATapOnATabPlaysTheBigClickAndTheBadgeRisesWithItsTab) {
    MakeSideMenus();
    SideMenuButtonsController* bar = MakeBar();
    // Takes away what was played while the scene was built, so that the next call returns the
    // sound of the tap alone.
    testing_support::TakePlayedSounds();
    bar->StoreButton()->UiItem->OnClick.SafeInvoke();
    EXPECT_EQ(testing_support::TakePlayedSounds(), "ClickBig");

    auto* tab = dynamic_cast<SideMenuButtonWithBage*>(bar->MissionsButton());
    // The cast gives null if the tab has no badge, and the lines below dereference it.
    ASSERT_NE(tab, nullptr);
    engine::Transform* badge = tab->_button->bage->transform();
    // Read before any slide to Missions; the badge must rise from this height and come back to it
    // when another tab is selected.
    const float plainY = badge->localPosition().y;
    EXPECT_FLOAT_EQ(tab->_badgeClosedPosition.y, plainY);
    SideMenuManager::Open(SideMenuID::Missions);
    Advance(0.3f);
    EXPECT_NEAR(badge->localPosition().y, plainY + SideMenuButtonWithBage::BadgeRise, 1e-4);
    SideMenuManager::Open(SideMenuID::Store);
    Advance(0.3f);
    EXPECT_NEAR(badge->localPosition().y, plainY, 1e-4);
}

TEST_F(SideMenuButtonsControllerTest, TheTallLayoutAppliesOnceAlsoWhenTheScreenWasFoundTallBefore) {
    SideMenuButtonsController* bar = MakeBar();
    Loading::SabreAspectRatio().SafeInvoke();
    EXPECT_EQ(bar->transform()->localScale(), SideMenuButtonsController::TallScale);
    EXPECT_EQ(bar->transform()->localPosition(), SideMenuButtonsController::TallPosition);
    // Moved away by hand: if the second signal applied the layout again, the bar would jump back
    // to TallPosition.
    bar->transform()->SetLocalPosition({0, 0, 0});
    Loading::SabreAspectRatio().SafeInvoke();
    EXPECT_EQ(bar->transform()->localPosition(), engine::Vector3(0, 0, 0)) << "once";

    // No signal is sent for this bar. The installed answer alone has to give it the tall position.
    Marvolt::GameAnswers::Install(std::make_shared<ScreenAnswers>(true, false));
    SideMenuButtonsController* later = MakeBar();
    EXPECT_EQ(later->transform()->localPosition(), SideMenuButtonsController::TallPosition);
}

TEST_F(SideMenuButtonsControllerTest, TheBannerMovesTheBarThenTheSideMenusPlaceTheirPlatesBelowIt) {
    MakeSideMenus();
    struct Case {
        const char* name;
        bool high;
        bool shownBefore;
        engine::Vector3 at;
    } cases[] = {
        {"a banner after the bar", false, false, SideMenuButtonsController::BannerPosition},
        {"a banner after the bar on the high game screen", true, false,
         SideMenuButtonsController::BannerHighPosition},
        {"a banner before the bar", false, true, SideMenuButtonsController::BannerPosition},
    };
    for (const auto& c : cases) {
        LayoutSignals::SetHigh(c.high);
        Marvolt::GameAnswers::Install(std::make_shared<ScreenAnswers>(false, c.shownBefore));
        // The side menus outlive the cases, so their counters start again from zero for each bar.
        store->bottomPlatesPlaced = missions->bottomPlatesPlaced = 0;
        SideMenuButtonsController* bar = MakeBar();
        if (!c.shownBefore)
            LayoutSignals::BannerShown().SafeInvoke();
        // The bar takes time to move, and the plates are placed by where it ends up; a count right
        // after the signal would mean they were placed too early.
        EXPECT_EQ(store->bottomPlatesPlaced, 0) << c.name << ": only when the bar has moved";
        Advance(0.15f);
        EXPECT_EQ(bar->transform()->localPosition(), c.at) << c.name;
        EXPECT_EQ(store->bottomPlatesPlaced, 1) << c.name;
        EXPECT_EQ(missions->bottomPlatesPlaced, 1) << c.name;
        // For the bar built after the banner this is the first signal it receives, and even then
        // the plates must not be placed again.
        LayoutSignals::BannerShown().SafeInvoke();
        Advance(0.15f);
        EXPECT_EQ(store->bottomPlatesPlaced, 1) << c.name << ": once";
        // The signal is shared, so the old bar must be gone before the next case sends it;
        // otherwise both bars could answer and the counts would no longer be one.
        engine::Destroy(bar->gameObject());
        Step();
    }
}

TEST_F(SideMenuButtonsControllerTest, OnATabletTheBarIsStretched) {
    // Width to height is 0.75 here and 0.5625 for the second size. The size is set before each bar
    // is built, and the second bar must keep its plain scale.
    engine::Screen::SetSize(1536, 2048);
    SideMenuButtonsController* bar = MakeBar();
    EXPECT_EQ(bar->transform()->localScale(), SideMenuButtonsController::TabletScale);
    engine::Screen::SetSize(1080, 1920);
    EXPECT_EQ(MakeBar()->transform()->localScale(), engine::Vector3(1, 1, 1));
}

} // namespace
