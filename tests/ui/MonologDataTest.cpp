/*
 * Pins down the values a new MonologData holds, what each constructor changes, and how
 * SetAlignByIndexCell turns a cell's side into the mentor's side. The last two tests run over
 * tables whose row names go into the failure messages, to tell which case broke.
 */
#include "ui/MonologData.h"

#include "engine/Audio.h"
#include "support/EngineFixture.h"

#include <functional>
#include <string>

using Marvolt::UI::MonologData;

namespace {

class MonologDataTest : public testing_support::EngineFixture {};

} // namespace

TEST_F(MonologDataTest, ANewMonologHasTheDefaults) {
    MonologData data;
    EXPECT_TRUE(data.TouchAreaIsActive);
    EXPECT_EQ(data.Align, MentorAlign::Center);
    EXPECT_EQ(data.Emotion, MentorEmotion::Normal);
    EXPECT_EQ(data.SpriteName, "");
    EXPECT_EQ(data.Message, "");
    EXPECT_EQ(data.DurationFadeIn, 0);
    EXPECT_EQ(data.DurationFadeOut, 0);
    ASSERT_NE(data.SoundUp, nullptr);
    EXPECT_EQ(data.SoundUp->name, "mentorUp");
    // Compares pointers: the data must hold the very clip that Audio returns for this name, not
    // merely one named alike.
    EXPECT_EQ(data.SoundUp, engine::Audio::Clip("mentorUp"));
    // An empty callback counts as false, so this fails if even one of the four is set, though it
    // does not tell which.
    EXPECT_FALSE(data.OnClickTapToContinue || data.OnClose || data.Open || data.OnOpen);
}

TEST_F(MonologDataTest, EachConstructorSetsOnlyWhatItNames) {
    using E = MentorEmotion;
    using A = MentorAlign;
    struct Case {
        const char* name;
        // A function rather than a finished object, so that the constructor under test runs inside
        // the loop, once for its row.
        std::function<MonologData()> make;
        std::string message;
        E emotion;
        A align;
    };
    const Case cases[] = {
        {"defaults", [] { return MonologData(); }, "", E::Normal, A::Center},
        {"emotion", [] { return MonologData(E::Panic); }, "", E::Panic, A::Center},
        {"emotion, align", [] { return MonologData(E::Cunning, A::Left); }, "", E::Cunning, A::Left},
        {"message", [] { return MonologData("hi"); }, "hi", E::Normal, A::Center},
        {"message, emotion", [] { return MonologData("hi", E::Panic); }, "hi", E::Panic, A::Center},
        {"message, emotion, align", [] { return MonologData("hi", E::Cunning, A::Right); }, "hi", E::Cunning,
         A::Right},
        {"message, align", [] { return MonologData("hi", A::Left); }, "hi", E::Normal, A::Left},
        {"align", [] { return MonologData(A::Right); }, "", E::Normal, A::Right},
    };
    for (const auto& c : cases) {
        MonologData data = c.make();
        EXPECT_EQ(data.Message, c.message) << c.name;
        EXPECT_EQ(data.Emotion, c.emotion) << c.name;
        EXPECT_EQ(data.Align, c.align) << c.name;
        EXPECT_TRUE(data.TouchAreaIsActive) << c.name;
        EXPECT_EQ(data.SpriteName, "") << c.name;
        // The pointer is read on the next line, so a null ends the whole test here and the
        // remaining rows are not tried.
        ASSERT_NE(data.SoundUp, nullptr) << c.name;
        EXPECT_EQ(data.SoundUp->name, "mentorUp") << c.name;
    }
}

TEST_F(MonologDataTest, TheMentorStandsOnTheSideAwayFromTheCell) {
    struct Case {
        const char* name;
        int side; // as the board numbers a cell's side: Right 0, Left 1
        MentorAlign mentor;
    };
    // Of the sides tried, 1 alone puts the mentor on the right; 5 and -1 end up on the left, just
    // as 0 does.
    const Case cases[] = {
        {"a cell on the left", 1, MentorAlign::Right},
        {"a cell on the right", 0, MentorAlign::Left},
        {"a side the board does not have", 5, MentorAlign::Left},
        {"a negative side", -1, MentorAlign::Left},
    };
    for (const auto& c : cases) {
        // Starting from every alignment shows that the result depends on the side alone; a call
        // that left Align untouched would fail, for instance, from Center.
        for (MentorAlign before : {MentorAlign::Left, MentorAlign::Center, MentorAlign::Right}) {
            MonologData data(before);
            data.SetAlignByIndexCell(c.side);
            EXPECT_EQ(data.Align, c.mentor) << c.name << " from " << static_cast<int>(before);
        }
    }
}
