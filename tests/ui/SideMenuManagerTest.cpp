/*
 * Opens side menus through the static SideMenuManager and checks the stack, the events, the log
 * and which side menu ends up open. The fixture has the manager's events written to a journal that
 * Take() returns and empties, so a check sees just what came since the last Take(). An accepted
 * open changes the stack at once, but the new side menu counts as Open when its slide ends, so
 * checks stand on both sides of an Advance(). The manager is shared by the rows of a table, which
 * therefore go back to gameplay through Reset().
 */
#include "ui/SideMenuManager.h"

#include "ManagerTestScene.h"

#include <functional>

using engine::LogLevel;
using manager_test::Journal;

namespace {

class SideMenuManagerTest : public manager_test::ManagerScene {
protected:
    void SetUp() override {
        ManagerScene::SetUp();
        MakeSideMenus();
        // Recording starts once the side menus exist, and Take() drops what was noted by then, so
        // a test starts from an empty journal.
        RecordManagers();
        Take();
    }
    // Taps the tabs one after the other, each once the slide before has ended.
    void OpenSettled(const std::vector<SideMenuID>& ids) {
        // Half a second outlasts the 0.25 s slide. An Open() during a slide is dropped, so too
        // short a wait would lose the next id of the list.
        for (SideMenuID id : ids) {
            SideMenuManager::Open(id);
            Advance(0.5f);
        }
        // The events of these preparing taps must not count among those of the call under test.
        Take();
    }
    static std::string Stack() { return SideMenuManager::StackToString(); }
    // Names the side menus that are Open, in the fixed order gameplay, store, missions, parted by
    // spaces. Comparing the result with a single name also proves the other two closed: with two
    // open it would read, say, "Store Missions".
    std::string OpenSideMenus() const {
        std::string open;
        for (Marvolt::UI::SideMenu* side :
             {static_cast<Marvolt::UI::SideMenu*>(gameplay), static_cast<Marvolt::UI::SideMenu*>(store),
              static_cast<Marvolt::UI::SideMenu*>(missions)})
            if (side->IsOpen())
                open += (open.empty() ? "" : " ") + ToString(side->id());
        return open;
    }
    // Back to the gameplay side menu, at rest.
    void Reset() {
        // Call this at rest, because during a slide the open would be dropped. It may slide
        // itself, hence the wait before the journal and the log are emptied.
        SideMenuManager::OpenGameplaySideMenu();
        Advance(0.5f);
        Take();
        logs->Clear();
    }
};

// The side-menu cases: the tabs tapped before, what is asked, the stack at once, the events
// at once and at the end of the slide (0.25 s), and the line logged.
TEST_F(SideMenuManagerTest, OpensMoveTheStackAtOnceAndSlideTheSideMenusIn) {
    // Open() with parameters behaves differently from a tap on a tab: it logs a line if the side
    // menu is already open, and it sends no OnCloseSideMenu for the one it covers.
    auto param = std::make_shared<Marvolt::UI::ViewParam>();
    // Stack strings list the top entry first, with gameplay at the bottom. Once a slide has begun,
    // all entries read Close, since the old top is no longer Open and the new one is not Open yet.
    // An empty "before" starts from gameplay; an empty "log" means that no side menu line may
    // appear.
    struct Case {
        const char* name;
        std::vector<SideMenuID> before;
        std::function<void()> act;
        std::string stackAtOnce;
        Journal atOnce;
        Journal atSlideEnd;
        std::string log;
        std::string openAfter;
    } cases[] = {
        {"the gameplay tab at rest",
         {},
         [] { SideMenuManager::Open(SideMenuID::Gameplay); },
         "Gameplay[Open]",
         {},
         {},
         "",
         "Gameplay"},
        {"the store tab",
         {},
         [] { SideMenuManager::Open(SideMenuID::Store); },
         "Store[Close]\nGameplay[Close]",
         {"side OnOpening Store", "side OnClosing Gameplay"},
         {"side OnOpenSideMenu Store", "side Transition Gameplay Store"},
         "",
         "Store"},
        {"the missions tab over the store",
         {SideMenuID::Store},
         [] { SideMenuManager::Open(SideMenuID::Missions); },
         "Missions[Close]\nStore[Close]\nGameplay[Close]",
         {"side OnCloseSideMenu Store", "side OnOpening Missions", "side OnClosing Store"},
         {"side OnOpenSideMenu Missions", "side Transition Store Missions"},
         "",
         "Missions"},
        {"the store tab over the missions: the missions are dropped",
         {SideMenuID::Store, SideMenuID::Missions},
         [] { SideMenuManager::Open(SideMenuID::Store); },
         "Store[Close]\nGameplay[Close]",
         {"side OnCloseSideMenu Missions", "side OnOpening Store", "side OnClosing Missions"},
         {"side OnOpenSideMenu Store", "side Transition Missions Store"},
         "",
         "Store"},
        {"the gameplay tab over the store and the missions: the store is never shown",
         {SideMenuID::Store, SideMenuID::Missions},
         [] { SideMenuManager::Open(SideMenuID::Gameplay); },
         "Gameplay[Close]",
         {"side OnCloseSideMenu Missions", "side OnOpening Gameplay", "side OnClosing Missions"},
         {"side OnOpenSideMenu Gameplay", "side Transition Missions Gameplay"},
         "",
         "Gameplay"},
        {"the open store's tab",
         {SideMenuID::Store},
         [] { SideMenuManager::Open(SideMenuID::Store); },
         "Store[Open]\nGameplay[Close]",
         {},
         {},
         "",
         "Store"},
        {"the open store with parameters",
         {SideMenuID::Store},
         [param] { SideMenuManager::Open(SideMenuID::Store, param); },
         "Store[Open]\nGameplay[Close]",
         {},
         {},
         "Side menu Store already opened",
         "Store"},
        {"the missions with parameters over the store: no close is announced",
         {SideMenuID::Store},
         [param] { SideMenuManager::Open(SideMenuID::Missions, param); },
         "Missions[Close]\nStore[Close]\nGameplay[Close]",
         {"side OnOpening Missions", "side OnClosing Store"},
         {"side OnOpenSideMenu Missions", "side Transition Store Missions"},
         "",
         "Missions"},
        {"an id without a side menu",
         {},
         [] { SideMenuManager::Open(static_cast<SideMenuID>(7)); },
         "Gameplay[Open]",
         {},
         {},
         "Unregistered side menu with id - 7",
         "Gameplay"},
        {"the close of the store announces it and changes nothing",
         {SideMenuID::Store},
         [this] { SideMenuManager::Close(store); },
         "Store[Open]\nGameplay[Close]",
         {"side OnCloseSideMenu Store"},
         {},
         "",
         "Store"},
        {"CloseLast with an empty stack",
         {},
         [] { SideMenuManager::CloseLast(); },
         "Gameplay[Open]",
         {},
         {},
         "",
         "Gameplay"},
        {"back to the gameplay side menu with nothing over it",
         {},
         [] { SideMenuManager::OpenGameplaySideMenu(); },
         "Gameplay[Open]",
         {},
         {},
         "",
         "Gameplay"},
    };
    // The rows run in one scene, and the Reset() that ends a row gives the next one gameplay at
    // rest. A row must therefore leave no slide running.
    for (const auto& c : cases) {
        OpenSettled(c.before);
        // Lines logged by the preparing taps would spoil the count of exactly one below.
        logs->Clear();
        c.act();
        EXPECT_EQ(Stack(), c.stackAtOnce) << c.name;
        EXPECT_EQ(Take(), c.atOnce) << c.name;
        // The two waits enclose the end of the slide: 0.2 s falls short of 0.25 s, and 0.2 + 0.1 =
        // 0.3 s is past it. Rows that start no slide expect nothing from either wait.
        Advance(0.2f);
        EXPECT_EQ(Take(), Journal{}) << c.name << ": the slide still runs";
        Advance(0.1f);
        EXPECT_EQ(Take(), c.atSlideEnd) << c.name;
        if (!c.log.empty()) {
            EXPECT_EQ(logs->Count(LogLevel::Info, c.log), 1) << c.name;
        } else {
            EXPECT_FALSE(logs->Has(LogLevel::Info, "Side menu")) << c.name;
        }
        EXPECT_EQ(OpenSideMenus(), c.openAfter) << c.name;
        Reset();
    }
}

// Right after the open, the stack already has the store on top, yet currentSideMenu() and Opened()
// still answer Gameplay. Code that asks during a slide gets the side menu being left, and
// CanOpen() tells it that a slide is running.
TEST_F(SideMenuManagerTest, ASlideTakesTheQuarterSecondAndTheSideMenuOpensAtItsEnd) {
    SideMenuManager::Open(SideMenuID::Store);
    EXPECT_EQ(SideMenuManager::currentSideMenu(), SideMenuID::Gameplay) << "neither is Open during the slide";
    EXPECT_EQ(SideMenuManager::Opened(), SideMenuID::Gameplay);
    EXPECT_FALSE(SideMenuManager::CanOpen());
    Advance(0.3f);
    EXPECT_EQ(SideMenuManager::currentSideMenu(), SideMenuID::Store);
    // The strip that carries the side menus moves, not the store: a side menu at x -10.8 reaches
    // the middle when the strip stands at +10.8.
    EXPECT_FLOAT_EQ(strip->localPosition().x, 10.8f) << "the store came to the middle";
    EXPECT_TRUE(SideMenuManager::CanOpen());
}

// Only one slide runs at a time: every open asked for during one is dropped, also from the
// handlers of the slide's own events.
TEST_F(SideMenuManagerTest, OpensDuringASlideAreDropped) {
    using Ask = std::function<void()>;
    // Handlers are added under this key, so RemoveOwner() can take them off again without touching
    // the journal's own.
    const void* owner = this;
    struct Case {
        const char* name;
        // Hooks the ask to an event of the slide; none for an ask during the slide.
        std::function<void(Ask)> hook;
    } cases[] = {
        {"during the slide", nullptr},
        {"from OnOpening",
         [owner](Ask ask) {
             SideMenuManager::OnOpening().Add([ask](SideMenuID) { ask(); }, owner);
         }},
        {"from OnClosing",
         [owner](Ask ask) {
             SideMenuManager::OnClosing().Add([ask](SideMenuID) { ask(); }, owner);
         }},
        {"from OnOpenSideMenu",
         [owner](Ask ask) {
             SideMenuManager::OnOpenSideMenu().Add([ask](SideMenuID) { ask(); }, owner);
         }},
        {"from Transition",
         [owner](Ask ask) {
             SideMenuManager::Transition().Add([ask](SideMenuID, SideMenuID) { ask(); }, owner);
         }},
    };
    for (const auto& c : cases) {
        bool asked = false;
        // Asks once per row, in three ways: a tap, an open with null parameters and the way back
        // to gameplay. The flag keeps later events, including those of an open that wrongly got
        // through, from asking again.
        Ask ask = [&asked] {
            if (asked)
                return;
            asked = true;
            SideMenuManager::Open(SideMenuID::Missions);
            SideMenuManager::Open(SideMenuID::Gameplay, nullptr);
            SideMenuManager::OpenGameplaySideMenu();
        };
        if (c.hook)
            c.hook(ask);
        SideMenuManager::Open(SideMenuID::Store);
        // Without a hook the ask comes 0.1 s into the slide, well before its end at 0.25 s.
        if (!c.hook) {
            Advance(0.1f);
            ask();
        }
        // One second has room for four slides of 0.25 s, so an open that was queued instead of
        // dropped would show up in the stack or the events.
        Advance(1);
        EXPECT_TRUE(asked) << c.name;
        EXPECT_EQ(Stack(), "Store[Open]\nGameplay[Close]") << c.name;
        Journal events = Take();
        EXPECT_EQ(std::count(events.begin(), events.end(), "side OnOpening Missions"), 0) << c.name;
        EXPECT_EQ(std::count(events.begin(), events.end(), "side OnOpening Gameplay"), 0) << c.name;
        EXPECT_FALSE(logs->Has(LogLevel::Info, "Side menu")) << c.name << ": dropped without a word";
        // The handlers refer to this row's local "asked", so they must be gone before the row
        // ends; a later event would otherwise use a dead variable. All four events are cleared
        // because the row doesn't tell which one it hooked.
        SideMenuManager::OnOpening().RemoveOwner(owner);
        SideMenuManager::OnClosing().RemoveOwner(owner);
        SideMenuManager::OnOpenSideMenu().RemoveOwner(owner);
        SideMenuManager::Transition().RemoveOwner(owner);
        Reset();
    }
}

// Leaves out MakeSideMenus(), so its tests decide which side menus exist and when.
class SideMenuRegistrationTest : public manager_test::ManagerScene {};

// A side menu opened before the gameplay side menu registers still slides in, and the next
// tap slides again: the slide ends and lets the next one run.
TEST_F(SideMenuRegistrationTest, BeforeTheGameplaySideMenuRegistersASideMenuStillSlidesIn) {
    RecordManagers();
    auto* strip = engine::GameObject::Create("SideMenus")->transform();
    // The object stays inactive until its position and its component are set, so the store starts
    // at its place on the strip.
    auto* go = engine::GameObject::Create("Store", strip, false);
    go->transform()->SetLocalPosition({-10.8f, 0, 0});
    auto* store = go->AddComponent<StoreSide>();
    go->SetActive(true);
    Step();
    SideMenuManager::Open(SideMenuID::Store);
    Advance(0.5f);
    EXPECT_TRUE(store->IsOpen());
    EXPECT_FLOAT_EQ(strip->localPosition().x, 10.8f) << "the store slid to the middle";
    EXPECT_TRUE(SideMenuManager::CanOpen());
    // With no gameplay side menu to leave, the events name Unregistered as the one closing and as
    // the start of the transition.
    EXPECT_EQ(Take(), Journal({"side OnOpening Store", "side OnClosing Unregistered",
                               "side OnOpenSideMenu Store", "side Transition Unregistered Store"}));
    // Going back works without a gameplay side menu too: the store closes, the stack empties and
    // CanOpen() shows that the manager isn't stuck in a slide.
    SideMenuManager::OpenGameplaySideMenu();
    Advance(0.5f);
    EXPECT_FALSE(store->IsOpen());
    EXPECT_TRUE(SideMenuManager::IsStackEmpty());
    EXPECT_TRUE(SideMenuManager::CanOpen());
}

// The first to register keeps its place: a second side menu with the same id logs a warning, and
// lookups go on returning the first.
TEST_F(SideMenuManagerTest, ASecondGameplaySideMenuOrIdStaysOutAndTheDumpsNameThem) {
    MakeView<GameplaySide>("SecondGameplay");
    EXPECT_EQ(logs->Count(LogLevel::Warning, "Gameplay side menu already registered Gameplay"), 1);
    MakeView<StoreSide>("SecondStore");
    EXPECT_EQ(logs->Count(LogLevel::Warning, "Side menu Store already registered"), 1);
    EXPECT_EQ(SideMenuManager::Get(SideMenuID::Store), store);
    EXPECT_EQ(SideMenuManager::Get<MissionsSide>(), missions);
    EXPECT_EQ(SideMenuManager::gameplaySideMenu(), gameplay);
    // The dictionary's dump leaves out gameplay, which is reached through gameplaySideMenu().
    // Unlike the stack's string, it ends its last line with a line break.
    EXPECT_EQ(SideMenuManager::DictionaryToString(), "Store[Close]\nMissions[Close]\n");
}

} // namespace
