// The missions side menu's scroll: the background follows the value by the parallax factor,
// the bottom plate rides with the content at its end, the banner and the tall screen change
// the layout once (also when they came before the side menu), the tab bar places the bottom
// plate, and a close scrolls back to the top.

#include "missions/UISideMissions.h"
#include "missions/MissionSpecialView.h"
#include "missions/MissionView.h"

#include "store/StoreScroll.h"
#include "tutorials/Tutorial.h"

#include "foundation/GameAnswers.h"
#include "foundation/Loading.h"
#include "support/EngineFixture.h"
#include "ui/LayoutSignals.h"
#include "ui/SideMenuButtonsController.h"

#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "engine/Transform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using Marvolt::Brickmoor::Tutorials::Tutorial;
using Marvolt::Brickmoor::UI::StoreScroll;

namespace {

// Stands in for a banner that was already showing before the menu was built.
struct BannerShown : Marvolt::GameAnswers {
    bool BannerShowed() override { return true; }
};

class UISideMissionsTest : public testing_support::EngineFixture {
protected:
    // The frame stepped after the build lets the menu's start-up work run before a test reads its
    // layout.
    UISideMissions* Build() {
        UISideMissions* menu = UISideMissions::Build(engine::GameObject::Create("Strip")->transform(), 0);
        Step();
        return menu;
    }
    static float BackgroundY(UISideMissions* menu) {
        return menu->_backGround->transform()->localPosition().y;
    }
};

TEST_F(UISideMissionsTest, TheBackgroundFollowsTheScrollAndThePlateRidesWithTheContentAtItsEnd) {
    UISideMissions* menu = Build();
    StoreScroll* scroll = menu->_scroll.get();
    EXPECT_FLOAT_EQ(scroll->length, UISideMissions::ContentLength - UISideMissions::ViewLength);
    const float plateY = menu->_views[0]->transform()->position().y;
    scroll->SetValue(0.5f);
    Step(3);
    EXPECT_NEAR(BackgroundY(menu), -1.5f, 1e-4) << "half the way, times -3";
    // The content moves up by the scroll's travel times the value, so at 0.5 a view is half the
    // travel higher.
    EXPECT_NEAR(menu->_views[0]->transform()->position().y, plateY + scroll->length * 0.5f, 1e-4);
    EXPECT_EQ(menu->_bottomPlate->parent(), menu->_bottomPlateParent.get());
    const float pinned = menu->_bottomPlate->position().y;

    // At the end the plate changes parent, from the fixed anchor to the one inside the content.
    // Both anchors have to be at the same height at that moment, or the plate would jump; the
    // local position of zero shows it sits exactly on the new anchor.
    scroll->SetValue(1);
    Step(3);
    EXPECT_NEAR(BackgroundY(menu), -3, 1e-4);
    EXPECT_EQ(menu->_bottomPlate->parent(), menu->_bottomPlateContentParent.get()) << "rides at the end";
    EXPECT_NEAR(menu->_bottomPlate->position().y, pinned, 1e-4) << "where it was pinned";
    EXPECT_EQ(menu->_bottomPlate->localPosition(), (engine::Vector3{0, 0, 0}));

    // Checked without a step: the plate goes back to the fixed anchor within SetValue itself, as
    // soon as the value leaves the end.
    scroll->SetValue(0.9f);
    EXPECT_EQ(menu->_bottomPlate->parent(), menu->_bottomPlateParent.get());
    EXPECT_NEAR(menu->_bottomPlate->position().y, pinned, 1e-4);
}

TEST_F(UISideMissionsTest, TheContentDrawsUnderTheTitleAndTheTabBar) {
    UISideMissions* menu = Build();
    // Each renderer is checked, since a single one left on another layer could draw over the title
    // or the tab bar.
    for (auto* renderer :
         menu->_scroll->content->gameObject()->GetComponentsInChildren<engine::Renderer>(true))
        EXPECT_EQ(std::string(renderer->sortingLayerName), "Content") << renderer->gameObject()->name();
    // The special view has to be under the missions content to be scaled and moved with it on a
    // tall screen.
    EXPECT_EQ(menu->SpecialView->transform()->parent(), menu->_missionsContent.get());
}

// The layouts in each order, each raised twice; the content's length and the scroll's travel.
struct LayoutCase {
    const char* name;
    // Before means the state holds when the menu is built; after means the signal is raised on the
    // finished menu. A case may set both, and the change must still apply once.
    bool bannerBefore, bannerAfter, tallBefore, tallAfter;
    float length;
};

class UISideMissionsLayoutTest : public UISideMissionsTest, public testing::WithParamInterface<LayoutCase> {};

TEST_P(UISideMissionsLayoutTest, EachLayoutAppliesOnce) {
    const LayoutCase& c = GetParam();
    // Has to be in place before Build, because no signal follows in a case that sets only the
    // earlier flag.
    if (c.bannerBefore)
        Marvolt::GameAnswers::Install(std::make_shared<BannerShown>());
    if (c.tallBefore)
        Tutorial::Instance().IsSabre = true;
    UISideMissions* menu = Build();
    // Raises each signal twice to show that the second one changes nothing: a banner takes the
    // length from 17 to 18, not to 19.
    for (int i = 0; i < 2; ++i) {
        if (c.bannerAfter)
            Marvolt::UI::LayoutSignals::BannerShown().SafeInvoke();
        if (c.tallAfter)
            Marvolt::Brickmoor::Loading::Loading::OnSabreAspectRatio();
    }
    const bool tall = c.tallBefore || c.tallAfter;
    EXPECT_FLOAT_EQ(menu->Length(), c.length) << c.name;
    // Content shorter than the view leaves nothing to scroll, so the travel stops at 0 and does
    // not go negative.
    EXPECT_FLOAT_EQ(menu->_scroll->length, std::max(0.0f, c.length - UISideMissions::ViewLength)) << c.name;
    const engine::Vector3 scale = tall ? UISideMissions::TallScale : engine::Vector3{1, 1, 1};
    const engine::Vector3 at = tall ? UISideMissions::TallPosition : engine::Vector3{0, 0, 0};
    EXPECT_EQ(menu->_missionsContent->localScale(), scale) << c.name;
    EXPECT_EQ(menu->_missionsContent->localPosition(), at) << c.name;
    EXPECT_FLOAT_EQ(menu->_prolaxCoff, tall ? -0.5f : -3.0f) << c.name;
    // The pinned plate meets its anchor in the content at the content's end.
    StoreScroll* scroll = menu->_scroll.get();
    // Catches a layout that changes the content's length without the matching travel or anchor,
    // since the plate would then jump at the end.
    scroll->SetValue(1);
    EXPECT_NEAR(menu->_bottomPlateContentParent->position().y, menu->_bottomPlateParent->position().y, 1e-4)
        << c.name;
}

// The banner adds 1 to the length and the tall screen brings 17 down to 12.5. Together they give
// 12.5 + 1 = 13.5, with the banner known before the build and the tall screen signalled after it.
INSTANTIATE_TEST_SUITE_P(Layouts, UISideMissionsLayoutTest,
                         testing::Values(LayoutCase{"none", false, false, false, false, 17},
                                         LayoutCase{"banner after", false, true, false, false, 18},
                                         LayoutCase{"banner before", true, true, false, false, 18},
                                         LayoutCase{"tall after", false, false, false, true, 12.5f},
                                         LayoutCase{"tall before", false, false, true, true, 12.5f},
                                         LayoutCase{"both", true, false, false, true, 13.5f}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "banner after" becomes "banner_after". The names must
                             // also differ from one another.
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (ch == ' ')
                                     ch = '_';
                             return name;
                         });

TEST_F(UISideMissionsTest, TheTabBarPlacesTheBottomPlateAboveItself) {
    SideMenuButtonsController::Build(engine::GameObject::Create("Screen")->transform())->SetActive(true);
    UISideMissions* menu = Build();
    SideMenuButtonsController* bar = SideMenuButtonsController::Instance();
    ASSERT_NE(bar, nullptr);
    // The bar is moved after the menu was built, so InitBottomPlate has to read its present
    // position. The anchor in the content must follow as well, which the check at value 1 shows.
    bar->transform()->SetPosition({0, -9.7f, -3});
    menu->InitBottomPlate();
    EXPECT_NEAR(menu->_bottomPlateParent->position().y, -9.7f + UISideMissions::PlateAboveTabBar, 1e-4);
    EXPECT_FLOAT_EQ(menu->_scroll->Value(), 0) << "back at the top";
    menu->_scroll->SetValue(1);
    EXPECT_NEAR(menu->_bottomPlateContentParent->position().y, menu->_bottomPlateParent->position().y, 1e-4);
}

TEST_F(UISideMissionsTest, ClosingScrollsBackToTheTop) {
    UISideMissions* menu = Build();
    menu->_scroll->SetValue(0.7f);
    menu->OnClose();
    EXPECT_FLOAT_EQ(menu->_scroll->Value(), 0);
    // The jump to the top also has to leave the plate on its fixed anchor, ready for the next
    // opening.
    EXPECT_EQ(menu->_bottomPlate->parent(), menu->_bottomPlateParent.get());
}

} // namespace
