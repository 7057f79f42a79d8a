/*
 * Opens the monolog popup through PopupManager and closes it by tap, Back or CloseLast, checking
 * the message, the tap area and how often the data's two callbacks run. Counted makes data whose
 * callbacks raise the fixture's counters, and Open shows it. Closing takes time, so the tests
 * advance the clock before they look at the queue and the final counts.
 */
#include "screens/Monolog.h"

#include "MentorPopupsScene.h"
#include "engine/GameObject.h"
#include "support/PlayedSounds.h"
#include "text/Text.h"
#include "ui/BackManager.h"
#include "ui/MonologData.h"
#include "ui/PopupManager.h"
#include "ui/TouchItem.h"

#include <memory>
#include <string>

using engine::LogLevel;
using Marvolt::UI::MonologData;
using Marvolt::UI::ViewParam;

namespace {

class MonologTest : public mentor_test::MentorPopupsScene {
protected:
    // A monolog's data that counts its continuations and closes.
    std::shared_ptr<MonologData> Counted(const std::string& message, bool tapArea = true) {
        auto data = std::make_shared<MonologData>(message);
        data->TouchAreaIsActive = tapArea;
        data->OnClickTapToContinue = [this] {
            ++continued;
        };
        data->OnClose = [this] {
            ++closes;
        };
        return data;
    }
    Monolog* Open(std::shared_ptr<ViewParam> param) {
        return OpenShown<Monolog>(PopupID::Monolog, std::move(param));
    }
    // A tap on the screen above the message box, where the board is.
    void TapTheScreen() { Tap({0.5f, 3}); }
    // Also false while the popup itself is inactive, so this tells something about the tap area
    // only when the popup is open.
    bool TapAreaOn(Monolog* monolog) const { return monolog->touchArea->gameObject()->activeInHierarchy(); }

    int continued = 0;
    int closes = 0;
};

TEST_F(MonologTest, ItSaysTheMessageAndItsTapAreaFollowsEachOpening) {
    // The rows depend on their order: the third has withData false, so its tapArea is never passed
    // on and it expects the second row's message and switched-off tap area.
    struct Opening {
        const char* name;
        bool withData;
        bool tapArea;
        bool tapAreaOn;
        const char* said;
    };
    // An opening without data keeps what the one before left.
    const Opening openings[] = {
        {"tap area on", true, true, true, "Hello!"},
        {"tap area off", true, false, false, "Wait for it"},
        {"without data", false, true, false, "Wait for it"},
        {"on again", true, true, true, "Go on"},
    };
    for (const Opening& o : openings) {
        auto param = o.withData ? std::make_shared<ViewParam>(Counted(o.said, o.tapArea))
                                : std::make_shared<ViewParam>();
        Monolog* monolog = Open(param);
        ASSERT_NE(monolog, nullptr) << o.name;
        ASSERT_EQ(PopupManager::Opened(), PopupID::Monolog) << o.name;
        EXPECT_EQ(TapAreaOn(monolog), o.tapAreaOn) << o.name;
        EXPECT_EQ(monolog->message->TextValue(), o.said) << o.name;
        // The popup has to be gone before the next row, because an opening made while one is still
        // shown waits in the queue.
        PopupManager::CloseLast();
        Advance(1);
        ASSERT_TRUE(PopupManager::IsQueueEmpty()) << o.name;
    }
}

TEST_F(MonologTest, ATapAnywhereGoesOnOncePerClose) {
    // Both rounds open the same param, so its callbacks must work again on a reopening: the
    // counters read 1 after the first round and 2 after the second.
    auto param = std::make_shared<ViewParam>(Counted("Tap a group of matching pieces."));
    for (int round = 1; round <= 2; ++round) {
        Open(param);
        testing_support::TakePlayedSounds();
        TapTheScreen();
        EXPECT_EQ(testing_support::TakePlayedSounds(), "window_dialog_close click")
            << "round " << round << ": the tap area took the tap (the frame's collider clicks back)";
        TapTheScreen(); // a second tap while it closes
        Advance(1);
        EXPECT_TRUE(PopupManager::IsQueueEmpty()) << "round " << round;
        EXPECT_EQ(continued, round) << "round " << round << ": the continuation ran once";
        EXPECT_EQ(closes, round) << "round " << round;
    }
}

TEST_F(MonologTest, AMonologClosedByBackRunsTheSameContinuation) {
    Open(std::make_shared<ViewParam>(Counted("Back")));
    BackManager::Back();
    // The second Back comes while the popup is closing and must not run the callbacks again.
    BackManager::Back();
    Advance(1);
    EXPECT_TRUE(PopupManager::IsQueueEmpty());
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(closes, 1);
}

TEST_F(MonologTest, WithItsTapAreaOffNoTapClosesItButItsOpenerDoes) {
    Monolog* monolog = Open(std::make_shared<ViewParam>(Counted("Watch the board", false)));
    TapTheScreen(); // outside the popup: the frame's blocking collider
    Tap({0, -5});   // on the message box
    // Time enough for a close, had either tap started one, to finish and show in the checks below.
    Advance(1);
    EXPECT_EQ(PopupManager::Opened(), PopupID::Monolog) << "still shown";
    EXPECT_EQ(continued, 0);
    // This answer does not bind the opener: CloseLast below still closes the popup.
    EXPECT_FALSE(monolog->CanCloseOpen());
    PopupManager::CloseLast();
    Advance(1);
    EXPECT_TRUE(PopupManager::IsQueueEmpty());
    EXPECT_EQ(continued, 1) << "the continuation runs whatever closed it";
}

TEST_F(MonologTest, TwoMonologsQueueAndEachSaysItsOwnMessage) {
    PopupManager::Open(PopupID::Monolog, std::make_shared<ViewParam>(Counted("First")));
    PopupManager::Open(PopupID::Monolog, std::make_shared<ViewParam>(Counted("Second")));
    Advance(1);
    // One component serves both monologs, so this pointer is read again after the first has
    // closed.
    auto* monolog = PopupManager::Get<Monolog>(PopupID::Monolog);
    EXPECT_EQ(monolog->message->TextValue(), "First");
    TapTheScreen();
    Advance(1.5f);
    EXPECT_EQ(PopupManager::Opened(), PopupID::Monolog);
    EXPECT_EQ(monolog->message->TextValue(), "Second");
    // Only the first monolog has closed; the second is still on screen and has not continued.
    EXPECT_EQ(continued, 1);
}

TEST_F(MonologTest, AMonologWithoutItsLabelSaysSo) {
    // The object stays inactive until the component is on it; activation and one step then let it
    // report the missing label.
    auto* go = engine::GameObject::Create("Monolog", nullptr, false);
    go->AddComponent<Monolog>();
    go->SetActive(true);
    Step();
    EXPECT_TRUE(logs->Has(LogLevel::Warning, "Message is missing"));
}

} // namespace
