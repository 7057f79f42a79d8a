/*
 * Tests a label that shows waiting by cycling dots after its text. The table test checks the pure
 * step from one text to the next; the others run the component on the fixture's clock and read the
 * text it has reached. Enabling the component makes a step at once and further steps follow every
 * 0.2 s, which fixes the sample times used below.
 */
#include "foundation/labels/ThreeDots.h"

#include "engine/GameObject.h"
#include "support/EngineFixture.h"
#include "text/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ThreeDotsTest : public testing_support::EngineFixture {
protected:
    // A waiting label with its dots, enabled at once unless asked otherwise.
    ThreeDots* MakeDots(const std::string& text, bool withLabel = true) {
        // Created inactive so that the label and its text are in place before SetActive starts the
        // dots.
        auto* go = engine::GameObject::Create("Waiting", nullptr, false);
        auto* dots = go->AddComponent<ThreeDots>();
        if (withLabel) {
            dots->Text = go->AddComponent<Marvolt::Text>();
            dots->Text->SetTextValue(text);
        }
        go->SetActive(true);
        return dots;
    }
    // Advances to a point of time measured from the start of the test's clock.
    void AdvanceTo(float seconds) {
        if (seconds > elapsed)
            Advance(seconds - elapsed);
        elapsed = seconds;
    }
    // Counts only the time passed through AdvanceTo; a direct Advance or Step leaves it behind the
    // clock.
    float elapsed = 0;
};

TEST_F(ThreeDotsTest, NextTextAddsOneDotThenTwoAndDropsThree) {
    struct Case {
        const char* text;
        const char* next;
    };
    // A text without a dot gains one, a text with a dot anywhere gains two, and three dots
    // together are removed. That is why "a.b" becomes "a.b.." and two dots become four.
    const Case cases[] = {
        {"Loading", "Loading."},
        {"Loading.", "Loading..."},
        {"Loading..", "Loading...."},
        {"Loading...", "Loading"},
        {"", "."},
        {"a", "a."},
        {".", "..."},
        {"..", "...."},
        {"...", ""},
        {"a.b", "a.b.."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ThreeDots::NextText(c.text), c.next) << "\"" << c.text << "\"";
}

TEST_F(ThreeDotsTest, AWordCyclesThroughOneDotThreeDotsAndNoneEveryFifthOfASecond) {
    ThreeDots* dots = MakeDots("Loading");
    struct Case {
        float at;
        const char* text;
    };
    // Samples lie midway between the changes at 0, 0.2, 0.4 s and so on, so small rounding in the
    // clock cannot move a change across one.
    const Case cases[] = {{0.1f, "Loading."}, {0.3f, "Loading..."}, {0.5f, "Loading"},
                          {0.7f, "Loading."}, {0.9f, "Loading..."}, {1.1f, "Loading"}};
    for (const auto& c : cases) {
        AdvanceTo(c.at);
        EXPECT_EQ(dots->TextValue(), c.text) << "at " << c.at << " s";
    }
}

TEST_F(ThreeDotsTest, DisablingFreezesTheTextAndEnablingResumesFromIt) {
    ThreeDots* dots = MakeDots("Wait");
    AdvanceTo(0.3f);
    ASSERT_EQ(dots->TextValue(), "Wait...");
    dots->SetEnabled(false);
    AdvanceTo(1.5f);
    EXPECT_EQ(dots->TextValue(), "Wait...") << "frozen while disabled";
    // Enabling at 1.5 s steps from "Wait..." to "Wait" immediately, and the next change is due at
    // 1.7 s, between the two samples below.
    dots->SetEnabled(true);
    EXPECT_EQ(dots->TextValue(), "Wait") << "the next step comes on enabling";
    AdvanceTo(1.6f);
    EXPECT_EQ(dots->TextValue(), "Wait");
    AdvanceTo(1.8f);
    EXPECT_EQ(dots->TextValue(), "Wait.");
}

TEST_F(ThreeDotsTest, AQuickDisableAndEnableKeepsOneChangeEveryFifthOfASecond) {
    ThreeDots* dots = MakeDots("Wait");
    AdvanceTo(0.1f);
    dots->SetEnabled(false);
    // The restart steps "Wait." to "Wait..." at once. A cycle left over from before the disable
    // would add its own changes to the count below.
    dots->SetEnabled(true);
    ASSERT_EQ(dots->TextValue(), "Wait...");
    int changes = 0;
    std::string last = dots->TextValue();
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        if (dots->TextValue() != last)
            ++changes;
        last = dots->TextValue();
    }
    EXPECT_EQ(changes, 5) << "one second, one change every 0.2 s";
}

TEST_F(ThreeDotsTest, DotsWithoutALabelWarnAndDoNothing) {
    // With no label there is nothing to read, so TextValue gives an empty string and the log holds
    // a warning but no error.
    ThreeDots* dots = MakeDots("", false);
    Advance(0.5f);
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "Text component is missing"));
    EXPECT_EQ(dots->TextValue(), "");
    EXPECT_TRUE(logs->Texts(engine::LogLevel::Error).empty());
}

} // namespace
