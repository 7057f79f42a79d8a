#include "ui/Menu.h"

#include "ViewTestScene.h"
#include "foundation/Loading.h"
#include "ui/SideMenu.h"

using Marvolt::UI::Menu;
using Marvolt::UI::SideMenu;

namespace {

class MenuTest : public view_test::ViewScene {};

TEST_F(MenuTest, MenusAndSideMenusStayActiveWhenClosed) {
    auto* menu = Make<Menu>("Main", false);
    auto* side = Make<SideMenu>("Store", false);
    Marvolt::Brickmoor::Loading::Loading::Complete().SafeInvoke();
    for (Marvolt::UI::View* view :
         {static_cast<Marvolt::UI::View*>(menu), static_cast<Marvolt::UI::View*>(side)}) {
        const std::string name = view->gameObject()->name();
        EXPECT_TRUE(view->gameObject()->activeSelf()) << name << " after start-up";
        view->Open(nullptr);
        view->OnOpen();
        view->Close();
        view->OnClose();
        EXPECT_TRUE(view->gameObject()->activeSelf()) << name << " after a close";
    }
}

TEST_F(MenuTest, ASideMenuOpenedWithoutItsOpenEndIsOpenButNotOpened) {
    auto* side = Make<SideMenu>("Store", false);
    // As the slide does: the state is set and Open runs, OnOpen never does.
    side->state = ViewState::Open;
    side->Open(nullptr);
    side->OnOpened(nullptr);
    EXPECT_TRUE(side->IsOpen());
    EXPECT_FALSE(side->isOpened);
}

} // namespace
