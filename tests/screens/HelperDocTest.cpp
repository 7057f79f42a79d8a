/*
 * Plays the hint bubble frame by frame and checks where it stands and which hint it carries when
 * it is shown, hidden and tapped. Watch is the clock of these tests: it steps fixed frames and
 * logs every change of the localizer's key with its time. The tests compare those times with the
 * bubble's own constants, so the state kept between Watch calls matters.
 */
#include "screens/HelperDoc.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "localization/Settings.h"
#include "localization/Texts.h"
#include "screens/HintTemplates.h"
#include "support/EngineFixture.h"
#include "text/MVLTextLocalizer.h"
#include "text/Text.h"
#include "ui/TouchItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Marvolt::Brickmoor::UI::HelperDoc;

constexpr float Frame = 1.0f / 50;

class HelperDocTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        doc = HintTemplates::Bubble();
        Step();
    }
    // The key tells hints apart without depending on the language. A text without a localizer
    // counts as having no hint.
    std::string Key() const {
        auto* localizer = doc->text->gameObject()->GetComponent<Marvolt::Localization::MVLTextLocalizer>();
        return localizer ? localizer->Key() : "";
    }
    engine::Vector3 At() const { return doc->transform()->localPosition(); }
    // Frames for the seconds, noting each new hint key with the time it came.
    void Watch(float seconds) {
        for (float t = 0; t < seconds; t += Frame) {
            Step(1, Frame);
            clock += Frame;
            if (Key() != key) {
                key = Key();
                keys.push_back({clock, key});
            }
        }
    }
    struct Shown {
        float at;
        std::string key;
    };

    HelperDoc* doc = nullptr;
    float clock = 0;
    std::string key;
    std::vector<Shown> keys;
};

TEST_F(HelperDocTest, TheBubbleWaitsOutOfViewUntilAScreenRaisesIt) {
    EXPECT_EQ(At(), HelperDoc::hidePosition);
    EXPECT_FALSE(doc->Show());
    Watch(30);
    // `key` starts empty, so a hint key set at any frame of the 30 s would have been noted.
    EXPECT_TRUE(keys.empty());
    EXPECT_EQ(At(), HelperDoc::hidePosition);
}

TEST_F(HelperDocTest, ShowingTwicePlaysOnceAndHidingBringsNoOtherHint) {
    doc->SetShow(true);
    const std::string first = Key();
    EXPECT_FALSE(first.empty()) << "an in-game hint comes up";
    doc->SetShow(true);
    EXPECT_EQ(Key(), first) << "the second show changes nothing";
    Watch(0.3f);
    EXPECT_EQ(At(), HelperDoc::showPosition);
    EXPECT_EQ(doc->text->TextValue(), Marvolt::Localization::Texts::GetTextByKey(first));

    doc->SetShow(false);
    // Takes the present key as the baseline and drops what the earlier Watch noted; otherwise the
    // first hint would count as one that came after hiding.
    key = Key();
    keys.clear();
    Watch(15);
    EXPECT_EQ(At(), HelperDoc::hidePosition);
    EXPECT_TRUE(keys.empty()) << "no hint comes up after hiding";
}

TEST_F(HelperDocTest, ATapThreeSecondsInBringsTheNextHintAndRestartsTheTenSecondCount) {
    doc->SetShow(true);
    // With the first hint as the baseline, keys[0] is the hint that follows the tap.
    key = Key();
    Watch(3);
    doc->button->OnClick.SafeInvoke();
    Watch(0.1f);
    EXPECT_NE(At(), HelperDoc::showPosition) << "the hint goes down";
    // The clock reaches 3 + 0.1 + 12.5 = 15.6 s, enough for the change due about 13 s plus the
    // slide. A count not restarted by the tap would bring that change about 3 s sooner.
    Watch(12.5f);
    // Must stop the test here, since the lines below index the first two entries.
    ASSERT_GE(keys.size(), 2u);
    EXPECT_NEAR(keys[0].at, 3 + HelperDoc::SlideSeconds, 0.05f) << "the next hint once the old is down";
    EXPECT_NE(keys[0].key, "");
    // The count restarts at the tap: the following change is 10 s after it, not after the
    // first hint.
    EXPECT_NEAR(keys[1].at, 3 + doc->timeNextSeconds + HelperDoc::SlideSeconds, 0.05f);
    for (size_t i = 1; i < keys.size(); ++i)
        EXPECT_NE(keys[i].key, keys[i - 1].key) << "hint " << i;
}

} // namespace
