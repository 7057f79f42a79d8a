/*
 * Registers a small class for each screen id the tests use, makes the screens on demand and writes
 * down what the managers announce. The Scoped marks are members, so they are built before SetUp,
 * which adds the window and popup frames. A test then calls MakeMenus, MakeSideMenus and
 * AddTemplates for the kinds it needs: menus and side menus are active objects at once, while
 * windows and popups are inactive templates in the pool's lists. From the call of RecordManagers
 * on, the events it subscribes to go to one shared journal, which Take hands over and empties.
 */
#pragma once
// Small screens of every kind for the tests of the screen managers, shown in the game's own
// frames over the scene's blur: three menus, three side menus under one sliding strip,
// windows and popups made from the pool's templates on their first open, and a journal of
// every manager event ("window Opening SettingsWindow").

#include "FrameTestScene.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "foundation/PoolObjects.h"
#include "ui/DialogBase.h"
#include "ui/Menu.h"
#include "ui/MenuManager.h"
#include "ui/MonologBase.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenRegistry.h"
#include "ui/SideMenu.h"
#include "ui/SideMenuManager.h"
#include "ui/Window.h"
#include "ui/WindowManager.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace manager_test {

using Marvolt::UI::ViewParamPtr;

// The id is not used in the body. It makes every id a type of its own, so that a registration
// mark, a template and Copies can each name one screen by its class alone.
template <MenuID Id> class TestMenu : public Marvolt::UI::Menu {};
template <SideMenuID Id> class TestSideMenu : public Marvolt::UI::SideMenu {
public:
    // Counts the calls of InitBottomPlate, whose override here does nothing else and does not call
    // the base.
    int bottomPlatesPlaced = 0;
    void InitBottomPlate() override { ++bottomPlatesPlaced; }
};
template <WindowID Id> class TestWindow : public Marvolt::UI::Window {};

// The tutorial window: its own back handling counts the presses and closes it only when
// allowed.
class TestTutorialWindow : public Marvolt::UI::Window {
public:
    int backPressed = 0;
    bool canClose = false;
    void OnBackPressed() override {
        ++backPressed;
        if (canClose)
            WindowManager::Close(WindowID::Tutorial);
    }
};

// A popup whose skip and redirects the test sets.
class RecordingPopup : public Marvolt::UI::Popup {
public:
    bool skip = false;
    // Empty stands for no redirect. RedirectedData hands out its pointer as it stands, which is
    // null until a test sets it.
    std::optional<PopupID> next;
    std::shared_ptr<Marvolt::UI::RedirectedPopupData> data;
    int skipped = 0;
    ViewParamPtr skippedWith;
    bool IsSkip() const override { return skip; }
    std::optional<PopupID> RedirectedID() const override { return next; }
    std::shared_ptr<Marvolt::UI::RedirectedPopupData> RedirectedData() const override { return data; }
    // Records the skip and leaves out the base handling. The counter takes in every call, while
    // skippedWith keeps the parameter of the latest one only.
    void Skip(ViewParamPtr viewParam) override {
        ++skipped;
        skippedWith = std::move(viewParam);
    }
};
template <PopupID Id> class TestPopup : public RecordingPopup {};
class TestMonolog : public Marvolt::UI::MonologBase {};
// A booster-use dialog the player asked not to show again.
class TestBoosterDialog : public Marvolt::UI::DialogBase {
public:
    bool skip = false;
    bool IsSkip() const override { return skip; }
};

// The screen pointers stay null until the Make method for their kind has run. Call RecordManagers
// before the step under test, because earlier events are not written down.
class ManagerScene : public frame_test::FrameScene {
protected:
    template <class T> using Scoped = Marvolt::UI::ScopedScreen<T>;
    using MenuMark = Marvolt::UI::MenuRegisterAttribute;
    using SideMark = Marvolt::UI::SideMenuRegisterAttribute;
    using WindowMark = Marvolt::UI::WindowRegisterAttribute;
    using PopupMark = Marvolt::UI::PopupRegisterAttribute;

    using GameMenu = TestMenu<MenuID::Game>;
    using MainMenu = TestMenu<MenuID::Main>;
    using LeagueMapMenu = TestMenu<MenuID::LeagueMap>;
    using GameplaySide = TestSideMenu<SideMenuID::Gameplay>;
    using StoreSide = TestSideMenu<SideMenuID::Store>;
    using MissionsSide = TestSideMenu<SideMenuID::Missions>;
    using Settings = TestWindow<WindowID::SettingsWindow>;
    using Languages = TestWindow<WindowID::Languages>;
    using Credits = TestWindow<WindowID::Credits>;
    using Update = TestPopup<PopupID::UpdateDialog>;
    using HighLevel = TestPopup<PopupID::HighLevelOpened>;
    using HeroUnlock = TestPopup<PopupID::GameOverHeroUnlock>;
    using Exit = TestPopup<PopupID::ExitDialog>;

    void SetUp() override {
        FrameScene::SetUp();
        windowFrame = MakeWindowFrame();
        popupFrame = MakePopupFrame();
    }

    // The game screen, the main menu and the league map, registered.
    void MakeMenus() {
        game = Make<GameMenu>("Game");
        mainScreen = Make<MainMenu>("Main");
        leagueMap = Make<LeagueMapMenu>("LeagueMap");
        // The frame comes after all three menus exist, so whatever a menu does in its first frame
        // finds the others there.
        Step();
    }
    // The gameplay side menu in the middle of the strip, the store left and the missions right.
    void MakeSideMenus() {
        strip = engine::GameObject::Create("SideMenus")->transform();
        // The x values are local to the strip, so moving the strip carries all three screens and
        // keeps them 10.8 apart.
        gameplay = Make<GameplaySide>("Gameplay", strip, 0);
        store = Make<StoreSide>("Store", strip, -10.8f);
        missions = Make<MissionsSide>("Missions", strip, 10.8f);
        Step();
    }
    // Window and popup templates in the pool's lists, named like their ids.
    void AddTemplates() {
        AddTemplate<Settings>(WindowID::SettingsWindow);
        AddTemplate<Languages>(WindowID::Languages);
        AddTemplate<Credits>(WindowID::Credits);
        AddTemplate<TestTutorialWindow>(WindowID::Tutorial);
        AddTemplate<Update>(PopupID::UpdateDialog);
        AddTemplate<HighLevel>(PopupID::HighLevelOpened);
        AddTemplate<HeroUnlock>(PopupID::GameOverHeroUnlock);
        AddTemplate<Exit>(PopupID::ExitDialog);
        AddTemplate<TestMonolog>(PopupID::Monolog);
        AddTemplate<TestBoosterDialog>(PopupID::UseUndoDialog);
    }
    // The type of the id picks the list: a WindowID goes to WindowList, a PopupID, through the
    // overload below, to PopupList. The monolog and the booster dialog have popup ids and so land
    // among the popups.
    template <class T> void AddTemplate(WindowID id) {
        Marvolt::PoolObjects::Instance().WindowList.emplace_back(Template<T>(ToString(id)));
    }
    template <class T> void AddTemplate(PopupID id) {
        Marvolt::PoolObjects::Instance().PopupList.emplace_back(Template<T>(ToString(id)));
    }

    // Every manager event, in the order raised.
    void RecordManagers() {
        // Fixes the event's name and returns the handler to subscribe. The handler copies a
        // pointer to a string literal, which outlives this call, and writes through this into the
        // fixture's journal, so it is valid only while the fixture lives.
        auto menuNote = [this](const char* what) {
            return [this, what](MenuID id) {
                journal.push_back(std::string("menu ") + what + " " + ToString(id));
            };
        };
        MenuManager::OnOpening() += menuNote("OnOpening");
        MenuManager::OnOpenMenu() += menuNote("OnOpenMenu");
        MenuManager::OnCloseMenu() += menuNote("OnCloseMenu");
        MenuManager::OnFocused() += menuNote("OnFocused");
        // Carries two ids, so it gets a handler of its own; the screen left comes first, as in
        // "menu Transition Main Game" for a change from the main menu to the game.
        MenuManager::Transition() += [this](MenuID from, MenuID to) {
            journal.push_back("menu Transition " + ToString(from) + " " + ToString(to));
        };
        auto sideNote = [this](const char* what) {
            return [this, what](SideMenuID id) {
                journal.push_back(std::string("side ") + what + " " + ToString(id));
            };
        };
        SideMenuManager::OnOpening() += sideNote("OnOpening");
        SideMenuManager::OnClosing() += sideNote("OnClosing");
        SideMenuManager::OnOpenSideMenu() += sideNote("OnOpenSideMenu");
        SideMenuManager::OnCloseSideMenu() += sideNote("OnCloseSideMenu");
        SideMenuManager::Transition() += [this](SideMenuID from, SideMenuID to) {
            journal.push_back("side Transition " + ToString(from) + " " + ToString(to));
        };
        auto windowNote = [this](const char* what) {
            return [this, what](WindowID id) {
                journal.push_back(std::string("window ") + what + " " + ToString(id));
            };
        };
        WindowManager::Opening() += windowNote("Opening");
        WindowManager::OnOpenWindow() += windowNote("OnOpenWindow");
        WindowManager::OnClose() += windowNote("OnClose");
        auto popupNote = [this](const char* what) {
            return [this, what](PopupID id) {
                journal.push_back(std::string("popup ") + what + " " + ToString(id));
            };
        };
        PopupManager::Opening() += popupNote("Opening");
        PopupManager::OnOpen() += popupNote("OnOpen");
        PopupManager::OnClose() += popupNote("OnClose");
        PopupManager::OnCloseComplete() += popupNote("OnCloseComplete");
    }
    std::vector<std::string> Take() {
        auto taken = std::move(journal);
        // A moved-from vector is valid but its contents are unspecified, so clear makes sure that
        // the next Take returns only later events.
        journal.clear();
        return taken;
    }
    // Long enough for a few opens, closes, fades or slides in a row to end.
    void Settle() { Advance(3); }
    // The screens of a class made from its template (the template left out).
    template <class T> std::vector<T*> Copies() {
        std::vector<T*> copies;
        auto& pool = Marvolt::PoolObjects::Instance();
        // The argument true takes in inactive objects, so copies that are switched off are found,
        // and with them the templates, which are created inactive.
        for (T* view : engine::FindObjectsOfType<T>(true)) {
            bool isTemplate = false;
            // A template is known by being the very object in one of the two lists; names would
            // not do, as a copy may bear the same one.
            for (auto* list : {&pool.WindowList, &pool.PopupList})
                for (auto& entry : *list)
                    isTemplate = isTemplate || entry.get() == view->gameObject();
            if (!isTemplate)
                copies.push_back(view);
        }
        return copies;
    }

    // One mark per class, alive from before SetUp until after TearDown, as members of the fixture
    // are.
    Scoped<GameMenu> gameMark{MenuMark(MenuID::Game, true)};
    Scoped<MainMenu> mainMark{MenuMark(MenuID::Main)};
    Scoped<LeagueMapMenu> leagueMapMark{MenuMark(MenuID::LeagueMap)};
    Scoped<GameplaySide> gameplayMark{SideMark(SideMenuID::Gameplay, true)};
    Scoped<StoreSide> storeMark{SideMark(SideMenuID::Store)};
    Scoped<MissionsSide> missionsMark{SideMark(SideMenuID::Missions)};
    Scoped<Settings> settingsMark{WindowMark(WindowID::SettingsWindow)};
    Scoped<Languages> languagesMark{WindowMark(WindowID::Languages)};
    Scoped<Credits> creditsMark{WindowMark(WindowID::Credits)};
    Scoped<TestTutorialWindow> tutorialMark{WindowMark(WindowID::Tutorial)};
    Scoped<Update> updateMark{PopupMark(PopupID::UpdateDialog)};
    Scoped<HighLevel> highLevelMark{PopupMark(PopupID::HighLevelOpened)};
    Scoped<HeroUnlock> heroUnlockMark{PopupMark(PopupID::GameOverHeroUnlock)};
    Scoped<Exit> exitMark{PopupMark(PopupID::ExitDialog, true)};
    Scoped<TestMonolog> monologMark{PopupMark(PopupID::Monolog)};
    Scoped<TestBoosterDialog> boosterMark{PopupMark(PopupID::UseUndoDialog)};

    Marvolt::UI::WindowContent* windowFrame = nullptr;
    Marvolt::UI::PopupContent* popupFrame = nullptr;
    GameMenu* game = nullptr;
    MainMenu* mainScreen = nullptr;
    LeagueMapMenu* leagueMap = nullptr;
    engine::Transform* strip = nullptr;
    GameplaySide* gameplay = nullptr;
    StoreSide* store = nullptr;
    MissionsSide* missions = nullptr;
    std::vector<std::string> journal;

private:
    // The object is created inactive and gets its place and component before SetActive, so the
    // view starts up complete and where it belongs, not first at the origin.
    template <class T> T* Make(const char* name, engine::Transform* parent = nullptr, float x = 0) {
        auto* go = engine::GameObject::Create(name, parent, false);
        go->transform()->SetLocalPosition({x, 0, 0});
        T* view = go->AddComponent<T>();
        go->SetActive(true);
        return view;
    }
    // Like Make, but the object is left inactive: it serves as the pattern for copies and is not
    // itself a screen on show.
    template <class T> engine::GameObject* Template(const std::string& name) {
        auto* go = engine::GameObject::Create(name, nullptr, false);
        go->AddComponent<T>();
        return go;
    }
};

using Journal = std::vector<std::string>;

} // namespace manager_test
