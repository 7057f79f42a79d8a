// The developers' tools: the cheat window's score buttons never take off more than they
// added and carry their amounts to the board's events, its last-visit and debug buttons; the
// on-screen analytics log keeps the last 50 events in alternating colours, each as high as its
// lines, shows an event's text as text and slides in at the first click; the frame-rate meter
// settles at the frame rate and draws nothing before a frame was measured.

#include "screens/UICheats.h"

#include "board/PoolContent.h"
#include "engine/Clock.h"
#include "foundation/Utf8.h"
#include "screens/DebugLogElement.h"
#include "screens/DebugLogPlate.h"
#include "screens/FPSMeter.h"
#include "services/AnalyticsCollector.h"
#include "services/StatisticsController.h"
#include "support/EngineFixture.h"
#include "text/Text.h"
#include "ui/TouchItem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using Marvolt::EngineDebug::FPSMeter;

// Each test builds its own window or log plate, presses buttons through their OnClick events and
// then reads the result back from labels, event amounts or the plate's queue. Click and Label are
// the two helpers for this: one presses, the other reads a text. The analytics test drives the log
// through the collector instead, and the meter test steps frames by hand.
class UICheatsTest : public testing_support::EngineFixture {
protected:
    // A null button fails here, and the ASSERT leaves only this helper: the calling test runs on
    // with its click not made. ASSERT needs a function that returns void, so the helper can't
    // return a value.
    static void Click(const engine::Ref<TouchItem>& item) {
        ASSERT_TRUE(item.get());
        item->OnClick.SafeInvoke();
    }
    // A missing text reads as "(none)", so the comparison fails with a readable value instead of
    // following a null reference.
    static std::string Label(const engine::Ref<Marvolt::Text>& text) {
        return text ? text->Value() : "(none)";
    }
};

TEST_F(UICheatsTest, TheScoreButtonsTakeOffNoMoreThanTheyAdded) {
    auto* cheats = UICheats::Build(nullptr)->GetComponent<UICheats>();
    uint64_t added = 0, removed = 0;
    int removals = 0;
    // The amounts are summed from the events as well as read from the label, so a button that
    // updates one and forgets the other is noticed.
    UICheats::ScoreAdd().Add([&](uint64_t amount) { added += amount; });
    UICheats::ScoreRemove().Add([&](uint64_t amount) {
        removed += amount;
        ++removals;
    });
    Click(cheats->add100kButton);
    // Only 100,000 was added so far. A million is refused whole, not cut down to what is left, so
    // the label stays at 100K.
    Click(cheats->remove1mButton);
    EXPECT_EQ(removed, 0u) << "a million is more than was added";
    EXPECT_EQ(Label(cheats->totalAddedScoreText), "Score added: 100K");

    Click(cheats->remove100kButton);
    EXPECT_EQ(Label(cheats->totalAddedScoreText), "Score added: 0");
    // Only the removal counters start again. The added sum keeps its first 100,000, which is why
    // the next check on it expects 100,000 + 2 x 10,000,000.
    removed = 0;
    removals = 0;
    Click(cheats->add1mButton);
    Click(cheats->add1mButton);
    EXPECT_EQ(added, 100000u + 20000000u) << "the 1M button adds ten million";
    // Twenty removals of a million use up the 20,000,000 exactly. The 21st click finds nothing
    // left and must raise no event, so the total can't wrap below zero.
    for (int i = 0; i < 21; ++i)
        Click(cheats->remove1mButton);
    EXPECT_EQ(removals, 20);
    EXPECT_EQ(removed, 20000000u);
    EXPECT_EQ(cheats->AddedScore(), 0u);
    EXPECT_EQ(Label(cheats->totalAddedScoreText), "Score added: 0");

    struct Case {
        // A pointer to member lets the table name a button of the class; it is applied to the
        // window under test in the loop.
        engine::Ref<TouchItem> UICheats::*button;
        uint64_t amount;
    };
    const Case removes[] = {{&UICheats::remove10Button, 10},       {&UICheats::remove100Button, 100},
                            {&UICheats::remove1kButton, 1000},     {&UICheats::remove10kButton, 10000},
                            {&UICheats::remove100kButton, 100000}, {&UICheats::remove1mButton, 1000000}};
    // One click gives ten million, while the six removals together take 1,111,110, so none of them
    // is refused for lack of added score.
    Click(cheats->add1mButton);
    for (const Case& c : removes) {
        removed = 0;
        Click(cheats->*c.button);
        EXPECT_EQ(removed, c.amount) << "the button of " << c.amount;
    }
}

TEST_F(UICheatsTest, TheOtherButtonsSwitchEasyMatchingTheLogAndMoveTheLastVisit) {
    DebugLogPlate* plate = DebugLogPlate::Build();
    auto* cheats = UICheats::Build(nullptr)->GetComponent<UICheats>();
    // rfind from position 0 can match only at the very start, so this checks a prefix.
    EXPECT_EQ(Label(cheats->Version).rfind("Version: v.", 0), 0u) << Label(cheats->Version);
    EXPECT_NE(Label(cheats->Version).find(" (11094)"), std::string::npos) << Label(cheats->Version);
    // The label is looked up afresh on each call, so every check sees the text as it is after the
    // latest click.
    auto debugLabel = [&] {
        return cheats->EnableDebug->transform()
            ->Find("Label")
            ->gameObject()
            ->GetComponent<Marvolt::Text>()
            ->Value();
    };
    // The label names the state the log is in, not what a click would do: it says Disable while
    // the log is off.
    EXPECT_EQ(debugLabel(), "Debug: Disable");
    Click(cheats->EnableDebug);
    EXPECT_TRUE(plate->DebugLogEnable);
    EXPECT_TRUE(plate->gameObject()->activeSelf());
    EXPECT_EQ(debugLabel(), "Debug: Enable");
    Click(cheats->EnableDebug);
    EXPECT_FALSE(plate->gameObject()->activeSelf());
    EXPECT_EQ(debugLabel(), "Debug: Disable");

    PoolContent::EasyMatching = false;
    Click(cheats->EasyMatching);
    EXPECT_TRUE(PoolContent::EasyMatching);
    // The flag is static and outlives the window, so it is put back for whatever runs next in the
    // process.
    PoolContent::EasyMatching = false;

    StatisticsController& statistics = StatisticsController::Instance();
    // Taken as a copy before the click; the expected time is ten hours before this one.
    const auto before = statistics.LastVisit();
    Click(cheats->Remove10Hour);
    EXPECT_EQ(statistics.LastVisit(), before - std::chrono::hours(10));
    EXPECT_EQ(Label(cheats->NowLastVisitTime),
              "Now LastVisit Time: " + UICheats::DateTimeText(statistics.LastVisit()));
    // 13:05:09 must read 1:05:09 PM: the hour goes to the 12-hour clock without a leading zero,
    // minutes and seconds keep two digits.
    EXPECT_EQ(UICheats::DateTimeText(std::chrono::sys_days{std::chrono::year{2026} / 12 / 30} +
                                     std::chrono::hours(13) + std::chrono::minutes(5) +
                                     std::chrono::seconds(9)),
              "12/30/2026 1:05:09 PM");
}

TEST_F(UICheatsTest, TheLogKeepsFiftyEntriesInAlternatingColours) {
    DebugLogPlate* plate = DebugLogPlate::Build();
    // One entry more than the log holds, so exactly one eviction takes place.
    for (int i = 1; i <= 51; ++i)
        plate->AddNewDebug("entry " + std::to_string(i));
    ASSERT_EQ(plate->ElementsQueue.size(), 50u);
    EXPECT_EQ(plate->ElementsQueue.front()->Text->Value(), "entry 2") << "the 51st entry evicts the 1st";
    for (size_t i = 0; i < plate->ElementsQueue.size(); ++i) {
        // Entry 1 is gone, so index 0 holds entry 2 and index 49 holds entry 51. Odd numbers carry
        // the changed colour, even ones the base colour.
        const int number = static_cast<int>(i) + 2;
        const bool changed = number % 2 == 1;
        EXPECT_EQ(plate->ElementsQueue[i]->Text->GetColor32(),
                  changed ? DebugLogElement::ChangedColor : DebugLogElement::BaseColor)
            << "entry " << number;
    }
    // The 51st took back the 1st's entry: its colour is the one of an odd entry again.
    EXPECT_EQ(plate->ElementsQueue.back()->Text->Value(), "entry 51");

    auto* element = DebugLogElement::Build(nullptr, "Default");
    std::string words;
    // Where a line breaks depends on the font and the width, so words are added until the third
    // line appears instead of fixing their number.
    while (element->Text->CurrentLineCount < 3) {
        words += "word ";
        element->SetText(words, false);
    }
    // The loop also ends on four lines or more, and the height below holds for three only.
    ASSERT_EQ(element->Text->CurrentLineCount, 3);
    EXPECT_FLOAT_EQ(element->Size().y, 3.2f);
    EXPECT_FLOAT_EQ(element->Size().x, 10.0f);
}

TEST_F(UICheatsTest, TheLogWritesEveryAnalyticsEventAsTextAndSlidesInAtTheFirstClick) {
    DebugLogPlate* plate = DebugLogPlate::Build();
    Services::AnalyticsCollector& analytics = Services::AnalyticsCollector::Instance();
    analytics.GameOverPopupRetryClicked();
    analytics.OnWeChatLoginFailed("<c=Red>hidden</c>");
    ASSERT_EQ(plate->ElementsQueue.size(), 2u) << "collected while the log is off";
    EXPECT_EQ(plate->ElementsQueue[0]->Text->Value(), "gmover_retry_pressed()");
    EXPECT_EQ(plate->ElementsQueue[1]->Text->Value(),
              "tournament_wechat_login_failed( <c=GreenBuilding>reason:</c>\u2039c=Red>hidden\u2039/c>)")
        << "an event's own text opens no tag";
    // drawText is checked apart from Value, because a word can be in the value and still be lost
    // from what is drawn.
    EXPECT_NE(Marvolt::Utf8::Encode(plate->ElementsQueue[1]->Text->drawText).find("hidden"),
              std::string::npos);

    // The log starts off, so three changes leave it on. Had switching on collected the events
    // again, the queue would hold more than two.
    plate->ChangeState();
    plate->ChangeState();
    plate->ChangeState();
    EXPECT_EQ(plate->ElementsQueue.size(), 2u) << "on, off and on again: the same entries";
    EXPECT_FALSE(plate->Showed());
    plate->ShowButton->OnClick.SafeInvoke();
    EXPECT_TRUE(plate->Showed()) << "the first click slides the plate in";
    EXPECT_FLOAT_EQ(plate->Anchor.offset.x, DebugLogPlate::_showedXValue);
    plate->ShowButton->OnClick.SafeInvoke();
    EXPECT_FLOAT_EQ(plate->Anchor.offset.x, DebugLogPlate::_hidedXValue);
}

TEST_F(UICheatsTest, TheMeterSettlesAtTheFrameRateAndDrawsNothingBeforeAFrame) {
    FPSMeter* meter = FPSMeter::Instance();
    ASSERT_TRUE(meter);
    Step(1);
    EXPECT_TRUE(meter->Reading().empty()) << "not shown";
    FPSMeter::Show();
    // With the kept time at 0 and a frame of length 0, there is no time to divide by; the reading
    // must stay empty rather than show an endless rate.
    meter->deltaTime = 0;
    Step(1, 0.0f);
    EXPECT_TRUE(meter->Reading().empty()) << "a frame time of 0 has no rate: " << meter->Reading();
    Step(1);
    // stoi throws on an empty text, so from here on the meter must have a reading.
    const int first = std::stoi(meter->Reading());
    EXPECT_GT(first, 100) << "right after it is shown the reading starts high";
    int last = first;
    for (int i = 0; i < 200; ++i) {
        Step(1);
        const int reading = std::stoi(meter->Reading());
        // Each reading is compared with the one before, so the rate may only fall towards 60,
        // never bounce. Equal is allowed because whole numbers repeat while the rate settles.
        EXPECT_LE(reading, last) << "frame " << i;
        last = reading;
    }
    EXPECT_EQ(meter->Reading(), "60");
}

} // namespace
