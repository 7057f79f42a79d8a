/*
 * Declares marks for small local view classes, creates the views in a test scene and checks what
 * the registry and the four managers make of them. A ScopedScreen has to stand before the view it
 * marks is made, since windows and popups register on creation; menus and side menus are looked up
 * after a Step. Other tests query the registry directly, for a class declared twice and for the
 * framework's own screens.
 */
#include "ui/ScreenRegistry.h"

#include "ViewTestScene.h"
#include "ui/Dialog.h"
#include "ui/Menu.h"
#include "ui/MenuManager.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"
#include "ui/PreloaderPopup.h"
#include "ui/SideMenu.h"
#include "ui/SideMenuManager.h"
#include "ui/Window.h"
#include "ui/WindowManager.h"

using engine::LogLevel;
using namespace Marvolt::UI;

namespace {

// Empty classes are enough, because the registry finds a mark by the type of the class. Each test
// declares the marks it needs, so the same class can be marked in one test and unmarked in
// another.
class LanguagesWindow : public Window {};
class SecondLanguagesWindow : public Window {};
class GameMenu : public Menu {};
class StoreSide : public SideMenu {};
class ExitPopup : public Popup {};
// Derives from a class that gets a mark, to show that the mark belongs to the exact type and is
// not inherited.
class SubclassOfExitPopup : public ExitPopup {};

class ScreenRegistryTest : public view_test::ViewScene {};

TEST_F(ScreenRegistryTest, AViewRegistersWithItsManagerUnderItsClassMark) {
    ScopedScreen<LanguagesWindow> window{WindowRegisterAttribute(WindowID::Languages)};
    ScopedScreen<GameMenu> menu(MenuRegisterAttribute(MenuID::Game, true));
    ScopedScreen<StoreSide> side{SideMenuRegisterAttribute(SideMenuID::Store)};
    ScopedScreen<ExitPopup> popup(PopupRegisterAttribute(PopupID::ExitDialog, true));

    auto* languages = Make<LanguagesWindow>("Languages", false);
    auto* game = Make<GameMenu>("Game", false);
    auto* store = Make<StoreSide>("Store", false);
    auto* exit = Make<ExitPopup>("ExitDialog", false);
    EXPECT_EQ(WindowManager::Get(WindowID::Languages), languages) << "a window registers on creation";
    EXPECT_EQ(languages->Id(), WindowID::Languages);
    EXPECT_EQ(PopupManager::Get(PopupID::ExitDialog), exit) << "a popup registers on creation";
    EXPECT_EQ(exit->ID(), PopupID::ExitDialog);
    EXPECT_EQ(MenuManager::Get(MenuID::Game), nullptr) << "a menu waits for its first frame";
    // The frame the menus wait for. The main menu is also opened in it, without a call to
    // MenuManager::Open.
    Step();
    EXPECT_EQ(MenuManager::Get(MenuID::Game), game);
    EXPECT_EQ(MenuManager::mainMenu(), game) << "the mark makes it the main menu";
    EXPECT_EQ(game->state, ViewState::Open);
    EXPECT_EQ(SideMenuManager::Get(SideMenuID::Store), store);
    EXPECT_EQ(store->id(), SideMenuID::Store);
    EXPECT_EQ(logs->Count(LogLevel::Warning, "don't have attribute"), 0);
}

TEST_F(ScreenRegistryTest, AClassWithoutItsOwnMarkIsReportedAndStaysUnregistered) {
    // Marks the base alone; the popup case below must not profit from it.
    ScopedScreen<ExitPopup> popup(PopupRegisterAttribute(PopupID::ExitDialog, true));
    struct Case {
        const char* name;
        // A function rather than a finished view, so each view is created in its own turn of the
        // loop. The view types differ, and their pointers all convert to View*.
        std::function<View*()> make;
        const char* warning;
    } cases[] = {
        {"window", [this] { return Make<SecondLanguagesWindow>("W", false); },
         "SecondLanguagesWindow don't have attribute WindowRegistration"},
        {"popup subclass of a marked popup", [this] { return Make<SubclassOfExitPopup>("P", false); },
         "SubclassOfExitPopup don't have attribute PopupRegistration"},
        {"menu", [this] { return Make<Menu>("M", false); }, "Menu don't have attribute MenuRegistration"},
        {"side menu", [this] { return Make<SideMenu>("S", false); },
         "SideMenu don't have attribute SideMenuRegistration"},
    };
    for (const auto& c : cases) {
        c.make();
        // Menus register in their first frame, so their warning cannot be expected before it. An
        // exact count of one also rules out a repeated report.
        Step();
        EXPECT_EQ(logs->Count(LogLevel::Warning, c.warning), 1) << c.name;
    }
    EXPECT_EQ(PopupManager::Get(PopupID::ExitDialog), nullptr) << "the subclass took not its base's mark";
    EXPECT_EQ(MenuManager::mainMenu(), nullptr);
}

TEST_F(ScreenRegistryTest, AClassDeclaredTwiceKeepsItsFirstMark) {
    // The list may already hold entries from elsewhere in the program, so the test counts from its
    // present size.
    const size_t rejectedBefore = ScreenRegistry::Rejected().size();
    ScopedScreen<LanguagesWindow> first{WindowRegisterAttribute(WindowID::Languages)};
    {
        ScopedScreen<LanguagesWindow> second{WindowRegisterAttribute(WindowID::Credits)};
        // An ASSERT, because back() on the next line needs an element to be there.
        ASSERT_EQ(ScreenRegistry::Rejected().size(), rejectedBefore + 1);
        EXPECT_EQ(ScreenRegistry::Rejected().back().idName(), "Credits");
    }
    // Looked up after the inner block, when the second declaration has ended: its end must not
    // take away the entry of the same type that the first one made.
    const ScreenClass* entry = ScreenRegistry::Find(typeid(LanguagesWindow));
    ASSERT_NE(entry, nullptr) << "the second declaration's end leaves the first";
    EXPECT_EQ(entry->idName(), "Languages");
    EXPECT_EQ(entry->name, "LanguagesWindow");
    EXPECT_EQ(entry->kind(), ScreenKind::Window);
}

// No ScopedScreen here: these classes must be in the registry through their own declarations in
// the program.
TEST_F(ScreenRegistryTest, TheFrameworkScreensCarryTheirMarks) {
    struct Case {
        // A reference, since type_info cannot be copied; typeid yields an object that lasts as
        // long as the program.
        const std::type_info& type;
        const char* name;
        const char* id;
        // Expected name of the base class. Dialog shows that it is separate from the kind: its
        // base is DialogBase, yet its kind is Popup.
        const char* base;
    } cases[] = {
        {typeid(Dialog), "Dialog", "Dialog", "DialogBase"},
        {typeid(PreloaderPopup), "PreloaderPopup", "PreloaderPopup", "Popup"},
    };
    for (const auto& c : cases) {
        const ScreenClass* entry = ScreenRegistry::Find(c.type);
        ASSERT_NE(entry, nullptr) << c.name;
        EXPECT_EQ(entry->name, c.name);
        EXPECT_EQ(entry->kind(), ScreenKind::Popup) << c.name;
        EXPECT_EQ(entry->idName(), c.id) << c.name;
        EXPECT_EQ(entry->base, c.base) << c.name;
    }
}

} // namespace
