/*
 * Checks what a freshly made DialogData holds for each combination of constructor arguments, and
 * that a dialog can be handled through a pointer to its MonologData base. Arguments left out must
 * fall back to an empty message, Normal and Center.
 */
#include "ui/DialogData.h"

#include "support/EngineFixture.h"

#include <functional>
#include <string>

using Marvolt::UI::DialogData;

namespace {

class DialogDataTest : public testing_support::EngineFixture {};

} // namespace

TEST_F(DialogDataTest, EachConstructorSetsTheMonologPartAndLeavesTheCallbacksEmpty) {
    using E = MentorEmotion;
    using A = MentorAlign;
    struct Case {
        const char* name;
        // A factory instead of a ready object, so that every case names its constructor call and
        // the data is built inside the loop.
        std::function<DialogData()> make;
        std::string message;
        E emotion;
        A align;
    };
    const Case cases[] = {
        {"defaults", [] { return DialogData(); }, "", E::Normal, A::Center},
        {"emotion", [] { return DialogData(E::Panic); }, "", E::Panic, A::Center},
        {"emotion, align", [] { return DialogData(E::Normal, A::Right); }, "", E::Normal, A::Right},
        {"message", [] { return DialogData("sure?"); }, "sure?", E::Normal, A::Center},
        {"message, emotion", [] { return DialogData("sure?", E::Cunning); }, "sure?", E::Cunning, A::Center},
        {"message, emotion, align", [] { return DialogData("sure?", E::Panic, A::Left); }, "sure?", E::Panic,
         A::Left},
    };
    for (const auto& c : cases) {
        DialogData data = c.make();
        EXPECT_EQ(data.Message, c.message) << c.name;
        EXPECT_EQ(data.Emotion, c.emotion) << c.name;
        EXPECT_EQ(data.Align, c.align) << c.name;
        EXPECT_TRUE(data.TouchAreaIsActive) << c.name;
        // An ASSERT because the next line reads through this pointer.
        ASSERT_NE(data.SoundUp, nullptr) << c.name;
        EXPECT_EQ(data.SoundUp->name, "mentorUp") << c.name;
        // A single callback that is set makes the whole expression true, so one line covers all
        // four.
        EXPECT_FALSE(data.ClickPositive || data.ClickNegative || data.OnOpened || data.OnSkip) << c.name;
        EXPECT_FALSE(data.OnClickTapToContinue || data.OnClose || data.Open || data.OnOpen) << c.name;
    }
}

TEST_F(DialogDataTest, ADialogIsAMonologToTheMentor) {
    auto dialog = std::make_shared<DialogData>("sure?", MentorEmotion::Panic, MentorAlign::Right);
    std::shared_ptr<Marvolt::UI::MonologData> asMonolog = dialog;
    // The alignment starts as Right, so the change to Left is visible. Both pointers share one
    // object, which is why the result is read through dialog.
    asMonolog->SetAlignByIndexCell(0); // a cell on the right
    EXPECT_EQ(dialog->Align, MentorAlign::Left);
    EXPECT_EQ(asMonolog->Emotion, MentorEmotion::Panic);
}
