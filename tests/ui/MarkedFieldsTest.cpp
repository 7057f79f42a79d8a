/*
 * Taps are sent to buttons whose fields carry marks, and the sounds, navigation, opened links and
 * click reports that follow are compared with what the marks ask for. Make builds each view
 * inactive, lets the test fill its fields and only then activates it, so the wiring finds them
 * set. Dialogs write their journal through the global pointer noted, which the fixture sets for
 * the length of one test. TakePlayedSounds serves twice around a tap: before it to drop earlier
 * sounds, after it to read the new ones.
 */
#include "ui/MarkedFields.h"

#include "TouchTestScene.h"
#include "engine/Platform.h"
#include "support/PlayedSounds.h"
#include "ui/DialogBase.h"
#include "ui/Menu.h"
#include "ui/MenuManager.h"
#include "ui/PopupManager.h"
#include "ui/ScreenRegistry.h"
#include "ui/SideMenu.h"
#include "ui/SideMenuManager.h"
#include "ui/ViewItem.h"
#include "ui/Window.h"
#include "ui/WindowManager.h"

#include <functional>
#include <string>
#include <vector>

using namespace Marvolt::UI;
using testing_support::TakePlayedSounds;

namespace {

// Points at the running fixture's lines from SetUp to TearDown and is null otherwise, in which
// case Note drops the line.
std::vector<std::string>* noted = nullptr;
void Note(const std::string& line) {
    if (noted)
        noted->push_back(line);
}

// A dialog that writes down its choice and its back step, then does what a dialog does.
class JournalDialog : public DialogBase {
public:
    // Each override notes its line first and calls the base second, so whatever the base call sets
    // off appears later in the journal.
    void OnClickPositiveButton() override {
        Note("choice positive");
        DialogBase::OnClickPositiveButton();
    }
    void BackButton() override {
        Note("back");
        DialogBase::BackButton();
    }
    void OnClickFeedbackSound(SoundType type) override {
        Note(type == SoundType::Positive ? "sound click" : "sound click_back");
        DialogBase::OnClickFeedbackSound(type);
    }
};

// A widget with fields of every kind the wiring meets.
class Panel : public ViewItem {
public:
    engine::Ref<TouchItem> first;
    engine::Ref<TouchItem> later; // set only after the wiring
    std::vector<engine::Ref<TouchItem>> list;
    engine::Ref<TouchItem> shared;
    engine::Ref<TouchItem> link;
    engine::Ref<TouchItem> clipSound;
    engine::Ref<TouchItem> analytics;
    std::vector<TouchItem*> reported;

    void OnClickAnalyticsEvent(TouchItem* item) override { reported.push_back(item); }

protected:
    // Declares its own fields before handing on to the base class; the order of the declarations
    // decides the order in which an item held by two fields plays its sounds.
    void DeclareMarkedFields(MarkedFields& fields) override {
        fields.Add(first, FeedbackSoundAttribute(SoundType::Negative));
        fields.Add(later, FeedbackSoundAttribute());
        fields.Add(list, FeedbackSoundAttribute());
        fields.Add(shared, FeedbackSoundAttribute());
        fields.Add(link, OpenUrlAttribute("https://www.marvolt.com/brickmoor"));
        fields.Add(clipSound, FeedbackSoundAttribute(std::make_shared<engine::AudioClip>()));
        fields.Add(analytics, AnalyticsClickEventAttribute(), FeedbackFXAttribute());
        ViewItem::DeclareMarkedFields(fields);
    }
};

// A subclass whose own field holds the same item as one of its base class's fields.
class DerivedPanel : public Panel {
public:
    engine::Ref<TouchItem> again;

protected:
    // Declares the subclass's field before Panel's. Calling Panel first would turn round the two
    // sounds of an item held in both again and shared.
    void DeclareMarkedFields(MarkedFields& fields) override {
        fields.Add(again, FeedbackSoundAttribute(SoundType::Negative));
        Panel::DeclareMarkedFields(fields);
    }
};

// A screen whose buttons navigate while it is not busy.
class Launcher : public ViewItem {
public:
    bool busy = false;
    engine::Ref<TouchItem> window, menu, side, back;
    // While busy is true the navigation marks are refused, but the sound marks on the same buttons
    // still play.
    bool CanCloseOpen() const override { return !busy; }

protected:
    void DeclareMarkedFields(MarkedFields& fields) override {
        fields.Add(window, FeedbackSoundAttribute(), OpenWindowAttribute(WindowID::HeroMenu));
        fields.Add(menu, FeedbackSoundAttribute(), OpenMenuAttribute(MenuID::Main));
        fields.Add(side, FeedbackSoundAttribute(), OpenSideMenuAttribute(SideMenuID::Store));
        fields.Add(back, BackButtonAttribute(), FeedbackSoundAttribute(SoundType::Negative));
        ViewItem::DeclareMarkedFields(fields);
    }
};

// Each screen has an empty type of its own because ScopedScreen ties a registration to a type.
class HeroMenuWindow : public Window {};
class GameScreen : public Menu {};
class MainScreen : public Menu {};
class GameplaySide : public SideMenu {};
class StoreSide : public SideMenu {};
class OnlyPopup : public JournalDialog {};

class MarkedFieldsTest : public touch_test::TouchScene {
protected:
    void SetUp() override {
        TouchScene::SetUp();
        noted = &lines;
    }
    void TearDown() override {
        // Cleared before the scene is torn down, so a dialog that still acts during the teardown
        // writes nothing into lines.
        noted = nullptr;
        TouchScene::TearDown();
    }
    TouchItem* Button(const char* name, float x) { return MakeItem(name, {x, 0, 0}); }
    // Creates the object inactive, adds the view, runs setUp on it, activates it and lets one
    // frame pass. A field must be filled inside setUp to be wired; one assigned on the returned
    // view comes too late.
    template <class T> T* Make(const char* name, std::function<void(T*)> setUp) {
        auto* go = engine::GameObject::Create(name, nullptr, false);
        auto* view = go->AddComponent<T>();
        setUp(view);
        go->SetActive(true);
        Step();
        return view;
    }
    std::vector<std::string> lines;
};

TEST_F(MarkedFieldsTest, ADialogButtonRecordsTheChoiceThenGoesBackThenPlaysItsSound) {
    ScopedScreen<OnlyPopup> mark{PopupRegisterAttribute(PopupID::Dialog)};
    TouchItem* yes = Button("Yes", -2);
    TouchItem* no = Button("No", 2);
    auto* dialog = Make<OnlyPopup>("Dialog", [&](OnlyPopup* d) {
        d->positiveButton = yes;
        d->negativeButton = no;
    });
    PopupManager::Open(PopupID::Dialog, nullptr);
    // The dialog needs time to finish opening; the assertion below stops the test if it is not
    // Open before the tap.
    Advance(1);
    ASSERT_EQ(dialog->state, ViewState::Open);
    // Opening the dialog may leave sounds and journal lines behind, so both are emptied to leave
    // just what the tap causes.
    TakePlayedSounds();
    lines.clear();
    Tap({-2, 0});
    EXPECT_EQ(lines, (std::vector<std::string>{"choice positive", "back", "sound click"}));
    EXPECT_EQ(TakePlayedSounds(), "window_close click") << "the close starts before the click sounds";
}

TEST_F(MarkedFieldsTest, EachFieldIsWiredAsItsMarksSayWhenTheItemIsPressed) {
    auto* panel = Make<Panel>("Panel", [&](Panel* p) {
        p->first = Button("First", -4);
        p->list = {Button("InList", -2)};
        p->shared = Button("Shared", 0);
        p->link = Button("Link", 2);
        p->clipSound = Button("Clip", 4);
        p->analytics = Button("Analytics", 6);
    });
    // Assigned after Make has activated the panel, so the mark declared for this field does not
    // reach the button.
    panel->later = Button("Later", -6);
    TakePlayedSounds();
    struct Case {
        const char* name;
        float x;
        const char* sounds;
    } cases[] = {
        {"a negative sound mark", -4, "click_back"},
        {"a list of touch items is never wired", -2, ""},
        {"an item set after the wiring stays unwired", -6, ""},
        {"a mark made with a clip plays the positive sound", 4, "click"},
        {"a link opens in the browser, silently", 2, ""},
        {"analytics and effect make no sound", 6, ""},
    };
    // One panel serves all the cases, so the sounds are taken after each tap; a sound left over
    // would show up in the next case.
    for (const auto& c : cases) {
        Tap({c.x, 0});
        EXPECT_EQ(TakePlayedSounds(), c.sounds) << c.name;
    }
    // Both lists are compared whole after six taps, which also proves that the other five buttons
    // opened no link and reported no click.
    EXPECT_EQ(engine::Platform::openedUrls(), std::vector<std::string>{"https://www.marvolt.com/brickmoor"});
    EXPECT_EQ(panel->reported, std::vector<TouchItem*>{panel->analytics.get()}) << "the click is reported";
}

TEST_F(MarkedFieldsTest, TheSubclassFieldsComeFirstAndAnItemInTwoFieldsPlaysTwice) {
    TouchItem* item = Button("Both", 0);
    Make<DerivedPanel>("Panel", [&](DerivedPanel* p) {
        p->again = item;
        p->shared = item;
    });
    TakePlayedSounds();
    Tap({0, 0});
    // The field again carries the Negative mark and gives click_back; shared carries the default
    // mark and gives click.
    EXPECT_EQ(TakePlayedSounds(), "click_back click");
}

TEST_F(MarkedFieldsTest, ABusyScreenNavigatesNowhereButStillSoundsItsButtons) {
    ScopedScreen<HeroMenuWindow> window{WindowRegisterAttribute(WindowID::HeroMenu)};
    // Game and Gameplay are registered with the extra flag true. With just these showing, both
    // stacks still count as empty, which is what the busy cases rely on.
    ScopedScreen<GameScreen> game(MenuRegisterAttribute(MenuID::Game, true));
    ScopedScreen<MainScreen> main{MenuRegisterAttribute(MenuID::Main)};
    ScopedScreen<GameplaySide> gameplay(SideMenuRegisterAttribute(SideMenuID::Gameplay, true));
    ScopedScreen<StoreSide> store{SideMenuRegisterAttribute(SideMenuID::Store)};
    Make<HeroMenuWindow>("HeroMenu", [](HeroMenuWindow*) {});
    Make<GameScreen>("Game", [](GameScreen*) {});
    Make<MainScreen>("Main", [](MainScreen*) {});
    auto* sides = engine::GameObject::Create("SideMenus");
    Make<GameplaySide>("Gameplay",
                       [&](GameplaySide* s) { s->transform()->SetParent(sides->transform(), false); });
    Make<StoreSide>("Store", [&](StoreSide* s) {
        s->transform()->SetParent(sides->transform(), false);
        s->transform()->SetLocalPosition({11, 0, 0});
    });
    auto* launcher = Make<Launcher>("Launcher", [&](Launcher* l) {
        l->window = Button("OpenWindow", -4);
        l->menu = Button("OpenMenu", -2);
        l->side = Button("OpenSide", 0);
        l->back = Button("Back", 2);
    });
    // The order of the cases matters. The busy ones come first and must leave every stack empty.
    // Then the window opens, the back case closes it again, and the menu and the side menu open
    // with no window in the way. For the back case, navigated means that the window stack is
    // empty.
    struct Case {
        const char* name;
        bool busy;
        float x;
        std::function<bool()> navigated;
        const char* sound;
    } cases[] = {
        {"window", true, -4, [] { return !WindowManager::IsStackEmpty(); }, "click"},
        {"menu", true, -2, [] { return !MenuManager::IsStackEmpty(); }, "click"},
        {"side menu", true, 0, [] { return !SideMenuManager::IsStackEmpty(); }, "click"},
        {"window", false, -4, [] { return WindowManager::Opened() == WindowID::HeroMenu; }, "click"},
        {"back", false, 2, [] { return WindowManager::IsStackEmpty(); }, "click_back"},
        {"menu", false, -2, [] { return !MenuManager::IsStackEmpty(); }, "click"},
        {"side menu", false, 0, [] { return !SideMenuManager::IsStackEmpty(); }, "click"},
    };
    for (const auto& c : cases) {
        launcher->busy = c.busy;
        TakePlayedSounds();
        Tap({c.x, 0});
        // Taken before the second of waiting below, so sounds made later in a screen's opening are
        // not mixed in.
        std::string sounds = TakePlayedSounds();
        // Opening or closing a screen can add sounds of its own, so the button's sound is searched
        // for among them. The spaces on both sides make it match as a whole word: " click " is not
        // found in " click_back ".
        EXPECT_NE((" " + sounds + " ").find(std::string(" ") + c.sound + " "), std::string::npos)
            << c.name << (c.busy ? " while busy" : "") << ": " << sounds;
        Advance(1);
        EXPECT_EQ(c.navigated(), !c.busy) << c.name << (c.busy ? " while busy" : "");
    }
}

} // namespace
