#include "ui/PopupManager.h"

#include "ViewTestScene.h"
#include "support/EngineFixture.h"
#include "ui/Popup.h"
#include "ui/ScreenRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class PopupManagerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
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
    EXPECT_EQ(events,
              (std::vector<std::string>{"open 9", "close 9", "closed 9", "open 2", "close 2", "closed 2"}));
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
        EXPECT_EQ(PopupManager::IsExistOnQueue(c.id), c.count == 1) << "popup " << int(c.id);
        EXPECT_EQ(PopupManager::IsChest(), c.id == PopupID::ChestPopup) << "popup " << int(c.id);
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

class RegisteredPopupTest : public view_test::ViewScene {
protected:
    void SetUp() override {
        ViewScene::SetUp();
        first = Make<First>("UpdateDialog", false);
        second = Make<Second>("HighLevelOpened", false);
        third = Make<Third>("GameOverHeroUnlock", false);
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
        Advance(2);
        PopupManager::CloseLast();
        Advance(2);
        ASSERT_TRUE(PopupManager::IsQueueEmpty()) << c.name;
        logs->Clear();
    }
}

TEST_F(RegisteredPopupTest, ASkippedPopupRunsItsSkipAndRaisesNoEvent) {
    first->skip = true;
    PopupManager::Open(PopupID::UpdateDialog, nullptr);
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
