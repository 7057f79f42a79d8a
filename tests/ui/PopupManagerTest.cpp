/*
 * Checks the popup queue at three levels: bare entries without screens, popups made by hand with
 * their animations, and popups made from pool templates. A request first follows redirects, may
 * end in a skip, and otherwise joins the queue, whose head is the popup shown. Closing the head
 * raises OnClose; by the time OnCloseComplete is raised it has left the queue, and the next popup
 * opens after that. The tests record these events as text and compare the whole sequence, so both
 * order and count matter. PopupManager is static, so looped cases empty the queue before going on.
 */
#include "ui/PopupManager.h"

#include "ManagerTestScene.h"
#include "ViewTestScene.h"
#include "foundation/PoolObjects.h"
#include "support/EngineFixture.h"
#include "ui/Popup.h"
#include "ui/ScreenRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Without screens there is nothing to animate, so in these tests opening and closing are finished
// when the call returns, and no time has to pass.
class PopupManagerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The pool offers no popup screens: every popup here is a bare entry of the queue.
        Marvolt::PoolObjects::SetInstance(std::make_unique<Marvolt::PoolObjects>());
        // Builds one handler per event, differing in its prefix. The inner lambda copies what and
        // this, since note itself is gone when the events fire; the pointer stays good because the
        // prefixes are string literals.
        auto note = [this](const char* what) {
            return [this, what](PopupID id) {
                events.push_back(std::string(what) + std::to_string(int(id)));
            };
        };
        PopupManager::OnOpen() += note("open ");
        PopupManager::OnClose() += note("close ");
        PopupManager::OnCloseComplete() += note("closed ");
    }
    static void Open(PopupID id) { PopupManager::Open(id, std::make_shared<Marvolt::UI::ViewParam>()); }
    std::vector<std::string> events;
};

TEST_F(PopupManagerTest, PopupsShowOneAtATimeInTheOrderAsked) {
    Open(PopupID::ConvertDialog);
    Open(PopupID::Monolog);
    EXPECT_EQ(PopupManager::Opened(), PopupID::ConvertDialog);
    EXPECT_EQ(PopupManager::QueueCount(), 2);
    PopupManager::CloseLast();
    EXPECT_EQ(PopupManager::Opened(), PopupID::Monolog);
    PopupManager::CloseLast();
    PopupManager::CloseLast(); // nothing left
    EXPECT_TRUE(PopupManager::IsQueueEmpty());
    EXPECT_EQ(PopupManager::Opened(), PopupID::Unregistered);
    // The numbers are the enum values: ConvertDialog is 9 and Monolog 2. Popup 9 is fully closed
    // before 2 opens, and the third CloseLast, on an empty queue, adds no event.
    EXPECT_EQ(events,
              (std::vector<std::string>{"open 9", "close 9", "closed 9", "open 2", "close 2", "closed 2"}));
}

TEST_F(PopupManagerTest, APopupAskedForAsTheQueueEmptiesIsAnnouncedOnce) {
    Open(PopupID::ConvertDialog);
    // Runs inside CloseLast, when 9 has already left the queue. The nested Open finds it empty and
    // shows 12 at once; CloseLast, on continuing, must not announce 12 a second time.
    PopupManager::OnCloseComplete() += [](PopupID id) {
        if (id == PopupID::ConvertDialog)
            Open(PopupID::GameOverDialog);
    };
    PopupManager::CloseLast();
    EXPECT_EQ(events, (std::vector<std::string>{"open 9", "close 9", "closed 9", "open 12"}));
    EXPECT_EQ(PopupManager::Opened(), PopupID::GameOverDialog);
}

TEST_F(PopupManagerTest, OnlyMonologDialogAndChestStandInTheQueueTwice) {
    struct Case {
        PopupID id;
        int count;
    };
    const Case cases[] = {{PopupID::Monolog, 2},        {PopupID::Dialog, 2},
                          {PopupID::ChestPopup, 2},     {PopupID::ConvertDialog, 1},
                          {PopupID::GameOverDialog, 1}, {PopupID::DialogUndoExpended, 1}};
    for (const Case& c : cases) {
        Open(c.id);
        Open(c.id);
        EXPECT_EQ(PopupManager::QueueCount(), c.count) << "popup " << int(c.id);
        // IsExistOnQueue answers whether a repeat would be refused, not whether the id is there:
        // for Monolog it is false with two queued, for ConvertDialog true with one.
        EXPECT_EQ(PopupManager::IsExistOnQueue(c.id), c.count == 1) << "popup " << int(c.id);
        EXPECT_EQ(PopupManager::IsChest(), c.id == PopupID::ChestPopup) << "popup " << int(c.id);
        // This ends only because bare entries close within the call. A popup with an animation
        // ignores CloseLast while it opens, and as no time passes here the loop would never
        // finish.
        while (!PopupManager::IsQueueEmpty())
            PopupManager::CloseLast();
    }
}

// A popup whose redirect and skip the test sets.
class Redirecting : public Marvolt::UI::Popup {
public:
    std::optional<PopupID> next;
    bool skip = false;
    int skipped = 0;
    std::optional<PopupID> RedirectedID() const override { return next; }
    bool IsSkip() const override { return skip; }
    void Skip(Marvolt::UI::ViewParamPtr) override { ++skipped; }
};
class First : public Redirecting {};
class Second : public Redirecting {};
class Third : public Redirecting {};

// Popups here have views with animations, so a test must let time pass before a popup counts as
// opened or closed.
class RegisteredPopupTest : public view_test::ViewScene {
protected:
    void SetUp() override {
        ViewScene::SetUp();
        first = Make<First>("UpdateDialog", false);
        second = Make<Second>("HighLevelOpened", false);
        third = Make<Third>("GameOverHeroUnlock", false);
        // OnClose is not recorded in this fixture, so the expected lists go from open straight to
        // closed.
        PopupManager::Opening() += [this](PopupID id) {
            events.push_back("opening " + ToString(id));
        };
        PopupManager::OnOpen() += [this](PopupID id) {
            events.push_back("open " + ToString(id));
        };
        PopupManager::OnCloseComplete() += [this](PopupID id) {
            events.push_back("closed " + ToString(id));
        };
    }
    Marvolt::UI::ScopedScreen<First> firstMark{Marvolt::UI::PopupRegisterAttribute(PopupID::UpdateDialog)};
    Marvolt::UI::ScopedScreen<Second> secondMark{
        Marvolt::UI::PopupRegisterAttribute(PopupID::HighLevelOpened)};
    Marvolt::UI::ScopedScreen<Third> thirdMark{
        Marvolt::UI::PopupRegisterAttribute(PopupID::GameOverHeroUnlock)};
    First* first = nullptr;
    Second* second = nullptr;
    Third* third = nullptr;
    std::vector<std::string> events;
};

TEST_F(RegisteredPopupTest, ARegisteredPopupOpensAndClosesThroughItsOwnAnimation) {
    PopupManager::Open(PopupID::UpdateDialog, nullptr);
    PopupManager::Open(PopupID::HighLevelOpened, nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"opening UpdateDialog", "open UpdateDialog"}));
    EXPECT_EQ(PopupManager::Opened(), PopupID::Unregistered) << "still opening";
    PopupManager::CloseLast();
    Advance(2);
    EXPECT_EQ(PopupManager::Opened(), PopupID::UpdateDialog) << "a close while opening does nothing";
    PopupManager::CloseLast();
    PopupManager::CloseLast();
    EXPECT_EQ(logs->Count(engine::LogLevel::Info, "Popup UpdateDialog already closed"), 1);
    Advance(2);
    EXPECT_EQ(events,
              (std::vector<std::string>{"opening UpdateDialog", "open UpdateDialog", "closed UpdateDialog",
                                        "opening HighLevelOpened", "open HighLevelOpened"}));
}

TEST_F(RegisteredPopupTest, RedirectsAreFollowedToTheirEndAndALoopStopsWithAnErrorLine) {
    // firstTo, secondTo and thirdTo become the redirects of UpdateDialog, HighLevelOpened and
    // GameOverHeroUnlock, and requests start at UpdateDialog. In the case "back to the first" it
    // leads to HighLevelOpened, whose own redirect names UpdateDialog again; that id was already
    // visited, so the walk stops at HighLevelOpened and logs the error. A redirect to ChestPopup,
    // which has no registered popup, leaves the id at UpdateDialog without that error.
    struct Case {
        const char* name;
        std::optional<PopupID> firstTo, secondTo, thirdTo;
        PopupID shown;
        bool loop;
    } cases[] = {
        {"no redirect", {}, {}, {}, PopupID::UpdateDialog, false},
        {"a chain of two",
         PopupID::HighLevelOpened,
         PopupID::GameOverHeroUnlock,
         {},
         PopupID::GameOverHeroUnlock,
         false},
        {"to a popup that is not registered", PopupID::ChestPopup, {}, {}, PopupID::UpdateDialog, false},
        {"back to the first",
         PopupID::HighLevelOpened,
         PopupID::UpdateDialog,
         {},
         PopupID::HighLevelOpened,
         true},
        {"to itself", PopupID::UpdateDialog, {}, {}, PopupID::UpdateDialog, true},
    };
    for (const auto& c : cases) {
        first->next = c.firstTo;
        second->next = c.secondTo;
        third->next = c.thirdTo;
        PopupManager::Open(PopupID::UpdateDialog, nullptr);
        EXPECT_EQ(PopupManager::Head().id(), c.shown) << c.name;
        EXPECT_EQ(PopupManager::QueueCount(), 1) << c.name;
        EXPECT_EQ(logs->Count(engine::LogLevel::Error, "Popup redirect loop"), c.loop ? 1 : 0) << c.name;
        // The popup has to finish opening first, because CloseLast does nothing during the
        // opening.
        Advance(2);
        PopupManager::CloseLast();
        Advance(2);
        // Stops the test here, since a popup still queued would stay the head and spoil the
        // following cases.
        ASSERT_TRUE(PopupManager::IsQueueEmpty()) << c.name;
        logs->Clear();
    }
}

TEST_F(RegisteredPopupTest, ASkippedPopupRunsItsSkipAndRaisesNoEvent) {
    first->skip = true;
    PopupManager::Open(PopupID::UpdateDialog, nullptr);
    // Cleared so that the second request can be skipped only by the popup it is redirected to; the
    // count of first stays at 1.
    first->skip = false;
    second->skip = true;
    first->next = PopupID::HighLevelOpened;
    PopupManager::Open(PopupID::UpdateDialog, nullptr);
    EXPECT_EQ(first->skipped, 1);
    EXPECT_EQ(second->skipped, 1) << "the popup redirected to is asked too";
    EXPECT_TRUE(PopupManager::IsQueueEmpty());
    EXPECT_TRUE(events.empty());
}

} // namespace

namespace {

using manager_test::Journal;
using manager_test::RecordingPopup;
using manager_test::TestBoosterDialog;
using manager_test::TestMonolog;
using Marvolt::UI::MonologData;
using Marvolt::UI::ViewParam;

// The queue with popups made from the pool's templates, shown in the game's popup frame.
class PopupQueueTest : public manager_test::ManagerScene {
protected:
    void SetUp() override {
        ManagerScene::SetUp();
        AddTemplates();
        RecordManagers();
    }
    static void Open(PopupID id, std::shared_ptr<ViewParam> param = nullptr) {
        PopupManager::Open(id, std::move(param));
    }
    static std::shared_ptr<ViewParam> Saying(const char* message) {
        return std::make_shared<ViewParam>(std::make_shared<MonologData>(message));
    }
    // Asking for a popup is enough to have it made from its template, so tests can set it up
    // before it is opened.
    template <class T> static T* Made(PopupID id) { return PopupManager::Get<T>(id); }
    // Closes the head and waits for every popup to be gone.
    void CloseEverything() {
        // Limited to ten rounds, so a popup that refuses to close cannot hang the test. A round
        // closes the head and then lets the next one finish opening, as CloseLast would have no
        // effect on it earlier.
        for (int i = 0; i < 10 && !PopupManager::IsQueueEmpty(); ++i) {
            PopupManager::CloseLast();
            Settle();
        }
        Take();
    }
};

TEST_F(PopupQueueTest, TheFirstPopupShowsAtOnceTheNextWaitsAndARepeatIsDropped) {
    Open(PopupID::UpdateDialog);
    EXPECT_EQ(Take(), Journal({"popup Opening UpdateDialog", "popup OnOpen UpdateDialog"}));
    EXPECT_EQ(Copies<Update>().size(), 1u) << "made from its template on its first open";
    Open(PopupID::HighLevelOpened);
    Open(PopupID::UpdateDialog);
    Open(PopupID::HighLevelOpened);
    EXPECT_EQ(Take(), Journal{});
    EXPECT_EQ(PopupManager::QueueCount(), 2) << "a repeated id is dropped, shown or waiting";
    EXPECT_EQ(PopupManager::Opened(), PopupID::Unregistered) << "still opening";
    Settle();
    EXPECT_EQ(PopupManager::Opened(), PopupID::UpdateDialog);
    // One line per entry, the head first; a popup waiting its turn is still in state Close.
    EXPECT_EQ(PopupManager::StackToString(), "UpdateDialog[Open]\nHighLevelOpened[Close]\n");
}

TEST_F(PopupQueueTest, TwoMonologsShowOneAfterTheOtherEachWithItsOwnWords) {
    auto first = Saying("first");
    auto second = Saying("second");
    Open(PopupID::Monolog, first);
    Open(PopupID::Monolog, second);
    EXPECT_EQ(PopupManager::QueueCount(), 2);
    auto* monolog = Made<TestMonolog>(PopupID::Monolog);
    // Both requests share one view, so the second parameters must stay in the queue until their
    // turn; handing them over at once would replace the words on show.
    EXPECT_EQ(monolog->param, first);
    Settle();
    EXPECT_EQ(monolog->MonologData->Message, "first");
    PopupManager::CloseLast();
    Settle();
    EXPECT_EQ(monolog->param, second);
    EXPECT_EQ(monolog->MonologData->Message, "second");
    EXPECT_EQ(Take(),
              Journal({"popup Opening Monolog", "popup OnOpen Monolog", "popup OnClose Monolog",
                       "popup OnCloseComplete Monolog", "popup Opening Monolog", "popup OnOpen Monolog"}));
    EXPECT_EQ(Copies<TestMonolog>().size(), 1u) << "the same monolog popup both times";
}

TEST_F(PopupQueueTest, TheExitPopupShowsOnlyWhenNothingElseIsQueued) {
    Open(PopupID::UpdateDialog);
    Open(PopupID::ExitDialog);
    EXPECT_EQ(PopupManager::QueueCount(), 1) << "dropped while busy";
    Settle();
    CloseEverything();
    Open(PopupID::ExitDialog);
    EXPECT_EQ(PopupManager::Head().id(), PopupID::ExitDialog);
    EXPECT_EQ(Take(), Journal({"popup Opening ExitDialog", "popup OnOpen ExitDialog"}));
    EXPECT_FALSE(logs->Has(engine::LogLevel::Info, "ExitDialog"));
}

TEST_F(PopupQueueTest, CloseLastDoesNothingWhileTheHeadOpensAndIsRefusedWhileItCloses) {
    Open(PopupID::UpdateDialog);
    Take();
    PopupManager::CloseLast();
    Settle();
    EXPECT_EQ(Take(), Journal{}) << "a close during the open animation does nothing";
    EXPECT_EQ(PopupManager::Opened(), PopupID::UpdateDialog);
    EXPECT_FALSE(logs->Has(engine::LogLevel::Info, "already closed"));
    PopupManager::CloseLast();
    // Opened names a popup only while it is fully open: it gives Unregistered during the opening
    // and again as soon as closing starts.
    EXPECT_EQ(PopupManager::Opened(), PopupID::Unregistered) << "closing";
    PopupManager::CloseLast();
    EXPECT_EQ(logs->Count(engine::LogLevel::Info, "Popup UpdateDialog already closed"), 1);
    Settle();
    // Three calls to CloseLast, one close: the first came too early and the third too late.
    EXPECT_EQ(Take(), Journal({"popup OnClose UpdateDialog", "popup OnCloseComplete UpdateDialog"}));
    EXPECT_TRUE(PopupManager::IsQueueEmpty());
}

TEST_F(PopupQueueTest, AClosedPopupLeavesTheQueueIsAnnouncedThenTheNextOpensWithItsOwnParameters) {
    auto param = std::make_shared<ViewParam>();
    Open(PopupID::UpdateDialog);
    Open(PopupID::HighLevelOpened, param);
    Settle();
    Take();
    std::string atCloseComplete;
    // Takes its picture inside the event, because once Settle returns the next popup is open. At
    // that moment UpdateDialog has left the queue, so the count is 1, and HighLevelOpened has not
    // begun to open.
    PopupManager::OnCloseComplete().Add([&](PopupID) {
        atCloseComplete = std::to_string(PopupManager::QueueCount()) + " queued, " +
                          (Made<HighLevel>(PopupID::HighLevelOpened)->IsOpen() ? "shown" : "not shown yet");
    });
    PopupManager::CloseLast();
    Settle();
    EXPECT_EQ(Take(), Journal({"popup OnClose UpdateDialog", "popup OnCloseComplete UpdateDialog",
                               "popup Opening HighLevelOpened", "popup OnOpen HighLevelOpened"}));
    EXPECT_EQ(atCloseComplete, "1 queued, not shown yet");
    EXPECT_EQ(Made<HighLevel>(PopupID::HighLevelOpened)->param, param);
}

TEST_F(PopupQueueTest, APopupOpenedWhenAnotherHasClosedShowsAtOnceOrWaitsItsTurn) {
    struct Case {
        const char* name;
        bool anotherWaits;
        Journal events;
    } cases[] = {
        {"the queue has just emptied: shown at once",
         false,
         {"popup OnClose UpdateDialog", "popup OnCloseComplete UpdateDialog",
          "popup Opening GameOverHeroUnlock", "popup OnOpen GameOverHeroUnlock"}},
        {"another popup waits: queued behind it",
         true,
         {"popup OnClose UpdateDialog", "popup OnCloseComplete UpdateDialog", "popup Opening HighLevelOpened",
          "popup OnOpen HighLevelOpened"}},
    };
    for (const auto& c : cases) {
        Open(PopupID::UpdateDialog);
        if (c.anotherWaits)
            Open(PopupID::HighLevelOpened);
        Settle();
        Take();
        // Asks for GameOverHeroUnlock from within the closing of UpdateDialog. With nothing
        // waiting it becomes the head, leaving 1 queued; with HighLevelOpened waiting it goes
        // behind it, leaving 2. The id check keeps later closes from asking again.
        auto handler = PopupManager::OnCloseComplete().Add([](PopupID id) {
            if (id == PopupID::UpdateDialog)
                Open(PopupID::GameOverHeroUnlock);
        });
        PopupManager::CloseLast();
        Settle();
        // Removed before the next case, which adds its own; otherwise both would answer the same
        // close.
        PopupManager::OnCloseComplete().Remove(handler);
        EXPECT_EQ(Take(), c.events) << c.name;
        EXPECT_EQ(PopupManager::QueueCount(), c.anotherWaits ? 2 : 1) << c.name;
        if (c.anotherWaits) {
            EXPECT_EQ(PopupManager::StackToString(), "HighLevelOpened[Open]\nGameOverHeroUnlock[Close]\n")
                << c.name;
        }
        CloseEverything();
    }
}

TEST_F(PopupQueueTest, ASkippedBoosterDialogRunsItsSkipAndRaisesNoEvent) {
    // The popup is asked whether it skips before it is queued, so the flag must be set ahead of
    // Open.
    Made<TestBoosterDialog>(PopupID::UseUndoDialog)->skip = true;
    Take();
    int skipped = 0;
    auto data = std::make_shared<Marvolt::UI::DialogData>();
    data->OnSkip = [&] {
        ++skipped;
    };
    Open(PopupID::UseUndoDialog, std::make_shared<ViewParam>(data));
    EXPECT_EQ(skipped, 1);
    EXPECT_TRUE(PopupManager::IsQueueEmpty());
    Settle();
    EXPECT_EQ(Take(), Journal{});
}

TEST_F(PopupQueueTest, ARequestFollowsTheRedirectsByIdAndByData) {
    auto* update = Made<Update>(PopupID::UpdateDialog);
    auto* highLevel = Made<HighLevel>(PopupID::HighLevelOpened);
    auto* heroUnlock = Made<HeroUnlock>(PopupID::GameOverHeroUnlock);
    auto callers = std::make_shared<ViewParam>();
    auto redirected = std::make_shared<ViewParam>();
    using Data = Marvolt::UI::RedirectedPopupData;
    // A redirect by id keeps the caller's parameters, one by data brings its own. In "by id, then
    // by data", UpdateDialog leads to HighLevelOpened, whose data names GameOverHeroUnlock with
    // redirected, and that pair is shown. When the data names ChestPopup, which is not registered,
    // only the parameters are taken. When the target skips, shownWith is what its Skip receives,
    // and that is callers even after a redirect by data.
    struct Case {
        const char* name;
        std::function<void()> set;
        PopupID shown; // Unregistered: none, a skip ran
        std::shared_ptr<ViewParam> shownWith;
        std::string warning;
    } cases[] = {
        {"no redirect", [] {}, PopupID::UpdateDialog, callers, ""},
        {"by id", [&] { update->next = PopupID::HighLevelOpened; }, PopupID::HighLevelOpened, callers, ""},
        {"by data", [&] { update->data = std::make_shared<Data>(PopupID::GameOverHeroUnlock, redirected); },
         PopupID::GameOverHeroUnlock, redirected, ""},
        {"by id, then by data",
         [&] {
             update->next = PopupID::HighLevelOpened;
             highLevel->data = std::make_shared<Data>(PopupID::GameOverHeroUnlock, redirected);
         },
         PopupID::GameOverHeroUnlock, redirected, ""},
        {"by data to a popup that is not registered: the id stays, the parameters change",
         [&] { update->data = std::make_shared<Data>(PopupID::ChestPopup, redirected); },
         PopupID::UpdateDialog, redirected, "Unregistered popup ChestPopup"},
        {"by id to a popup that skips",
         [&] {
             update->next = PopupID::GameOverHeroUnlock;
             heroUnlock->skip = true;
         },
         PopupID::Unregistered, callers, ""},
        {"by data to a popup that skips: it skips with the caller's parameters",
         [&] {
             update->data = std::make_shared<Data>(PopupID::GameOverHeroUnlock, redirected);
             heroUnlock->skip = true;
         },
         PopupID::Unregistered, callers, ""},
    };
    for (const auto& c : cases) {
        // The same three popups serve all cases, so what the last case set is undone first. The
        // casts give the list one element type.
        for (RecordingPopup* popup :
             {static_cast<RecordingPopup*>(update), static_cast<RecordingPopup*>(highLevel),
              static_cast<RecordingPopup*>(heroUnlock)}) {
            popup->next.reset();
            popup->data.reset();
            popup->skip = false;
            popup->skipped = 0;
        }
        c.set();
        logs->Clear();
        Open(PopupID::UpdateDialog, callers);
        // An empty queue gives a head with the id Unregistered, which is how a skipped case is
        // recognised.
        EXPECT_EQ(PopupManager::Head().id(), c.shown) << c.name;
        if (c.shown == PopupID::Unregistered) {
            EXPECT_EQ(heroUnlock->skipped, 1) << c.name;
            EXPECT_EQ(heroUnlock->skippedWith, c.shownWith) << c.name;
            EXPECT_TRUE(PopupManager::IsQueueEmpty()) << c.name;
        } else {
            EXPECT_EQ(PopupManager::Get(c.shown)->param, c.shownWith) << c.name;
        }
        if (!c.warning.empty()) {
            EXPECT_EQ(logs->Count(engine::LogLevel::Warning, c.warning), 1) << c.name;
        }
        Settle();
        CloseEverything();
    }
}

class SecondExit : public RecordingPopup {};

TEST_F(PopupQueueTest, ASecondPopupOfAnIdStaysOutAndASecondExitPopupIsAnOrdinaryOne) {
    Marvolt::UI::ScopedScreen<SecondExit> mark{
        Marvolt::UI::PopupRegisterAttribute(PopupID::LeagueBonusHero, true)};
    auto* update = Made<Update>(PopupID::UpdateDialog);
    MakeView<Update>("UpdateDialog");
    EXPECT_EQ(logs->Count(engine::LogLevel::Warning, "Popup already registered, id - UpdateDialog"), 1);
    EXPECT_EQ(PopupManager::Get(PopupID::UpdateDialog), update);
    // ExitDialog must be made first: it takes the place of the exit popup, and the later one is
    // refused that place with a warning but stays registered under its own id.
    Made<Exit>(PopupID::ExitDialog);
    MakeView<SecondExit>("LeagueBonusHero");
    EXPECT_EQ(logs->Count(engine::LogLevel::Warning, "Exit popup already registered, id - LeagueBonusHero"),
              1);
    Open(PopupID::UpdateDialog);
    Open(PopupID::LeagueBonusHero);
    // An exit popup would have been dropped here, as UpdateDialog is already queued, and the count
    // would be 1.
    EXPECT_EQ(PopupManager::QueueCount(), 2) << "not taken for the exit popup";
    // This lists registered popups, queued or not, in the order they were made: ExitDialog appears
    // although it was never opened.
    EXPECT_EQ(PopupManager::DictionaryToString(),
              "UpdateDialog[Opening]\nExitDialog[Close]\nLeagueBonusHero[Close]\n");
    EXPECT_EQ(PopupManager::Get<SecondExit>(), PopupManager::Get(PopupID::LeagueBonusHero));
}

} // namespace
