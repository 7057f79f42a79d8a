/*
 * Opens, clicks, closes and skips dialogs while a shared journal records the order in which
 * callbacks and events arrive. Answers supplies callbacks that write their own names, Advance lets
 * the opening or closing run to its end, and TakeJournal hands over the entries so that each stage
 * is compared by itself. A click only stores the choice; the matching callback comes after the
 * close has ended, and a close without a click counts as negative.
 */
#include "ui/DialogBase.h"

#include "ViewTestScene.h"
#include "ui/Dialog.h"
#include "ui/DialogData.h"
#include "ui/TouchItem.h"

using engine::LogLevel;
using Marvolt::UI::DialogBase;
using Marvolt::UI::DialogData;
using Marvolt::UI::ViewParam;

namespace {

class DialogBaseTest : public view_test::ViewScene {
protected:
    TouchItem* Button(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<TouchItem>();
    }
    // Both buttons exist before the dialog is made, and the set-up lambda assigns them, so the
    // test can reach them through the dialog's own fields.
    template <class T = DialogBase> T* MakeDialog(const std::string& name) {
        auto* yes = Button(name + ".yes");
        auto* no = Button(name + ".no");
        return Make<T>(name, false, [yes, no](T* dialog) {
            dialog->positiveButton = yes;
            dialog->negativeButton = no;
        });
    }
    // With positive set to false, ClickPositive stays empty while the other three callbacks are
    // still filled. The lambdas capture the fixture, so they must not be called after the test has
    // ended.
    std::shared_ptr<ViewParam> Answers(bool positive = true) {
        auto data = std::make_shared<DialogData>("Buy?");
        if (positive)
            data->ClickPositive = [this] {
                journal.push_back("positive");
            };
        data->ClickNegative = [this] {
            journal.push_back("negative");
        };
        data->OnOpened = [this] {
            journal.push_back("data.OnOpened");
        };
        data->OnSkip = [this] {
            journal.push_back("data.OnSkip");
        };
        return std::make_shared<ViewParam>(data);
    }
};

TEST_F(DialogBaseTest, TheFirstClickDecidesAndItsCallbackRunsOnceAfterTheClose) {
    struct Case {
        const char* name;
        std::vector<std::string> clicks;
        bool withPositive;
        view_test::Journal expected;
    } cases[] = {
        {"positive", {"yes"}, true, {"Closed", "positive"}},
        {"negative", {"no"}, true, {"Closed", "negative"}},
        {"positive then negative", {"yes", "no"}, true, {"Closed", "positive"}},
        {"negative then positive", {"no", "yes"}, true, {"Closed", "negative"}},
        {"no choice (back, tap outside)", {}, true, {"Closed", "negative"}},
        {"positive without its callback", {"yes"}, false, {"Closed"}},
    };
    for (const auto& c : cases) {
        auto* dialog = MakeDialog(c.name);
        dialog->Open(Answers(c.withPositive));
        Advance(1);
        // Added after the opening and only once per dialog, this handler stays for the second
        // round below, where "Closed" is expected again.
        dialog->Closed.Add([this] { journal.push_back("Closed"); });
        // Throws away the "data.OnOpened" entry of the opening, so the comparisons below start
        // from an empty journal.
        TakeJournal();
        for (const auto& click : c.clicks) {
            auto* button = click == "yes" ? dialog->positiveButton.get() : dialog->negativeButton.get();
            button->OnClick.SafeInvoke();
            // The addresses are compared, so the close starts right after the first click whatever
            // its word is. For {"yes", "no"} the second click then falls into the running close
            // and must not change the answer.
            if (&click == &c.clicks.front())
                dialog->Close();
        }
        if (c.clicks.empty())
            dialog->Close();
        EXPECT_TRUE(TakeJournal().empty()) << c.name << ": nothing before the close has ended";
        Advance(1);
        EXPECT_EQ(TakeJournal(), c.expected) << c.name;

        // A second open and close without a click counts as negative again.
        dialog->Open(Answers());
        Advance(1);
        dialog->Close();
        Advance(1);
        // The choice of the first round must not linger: after a "yes" there, this close without a
        // click still gives "negative".
        EXPECT_EQ(TakeJournal(), view_test::Journal({"data.OnOpened", "Closed", "negative"})) << c.name;
    }
}

TEST_F(DialogBaseTest, WithoutDialogDataNothingRuns) {
    auto* dialog = MakeDialog("Plain");
    // The parameter carries no DialogData, so opening, clicking, closing and skipping all have to
    // cope with its absence.
    dialog->Open(std::make_shared<ViewParam>());
    Advance(1);
    dialog->positiveButton->OnClick.SafeInvoke();
    dialog->Close();
    Advance(1);
    dialog->Skip(std::make_shared<ViewParam>());
    EXPECT_TRUE(journal.empty());
}

TEST_F(DialogBaseTest, OnOpenedRunsAtTheStartOfTheOpenAndSkipRunsOnSkip) {
    auto* dialog = MakeDialog("Skippable");
    dialog->Opening.Add([this] { journal.push_back("Opening"); });
    dialog->Open(Answers());
    // No time has passed since Open, which shows that both entries come at its start, with the
    // event ahead of the data's callback.
    EXPECT_EQ(TakeJournal(), view_test::Journal({"Opening", "data.OnOpened"}));
    dialog->Skip(Answers());
    EXPECT_EQ(TakeJournal(), view_test::Journal({"data.OnSkip"}));
}

TEST_F(DialogBaseTest, AReopenFromTheResultKeepsTheNewAnswers) {
    auto* dialog = MakeDialog("Again");
    auto data = std::make_shared<DialogData>();
    data->ClickPositive = [this, dialog] {
        journal.push_back("positive");
        // The dialog is opened again from inside its own result callback. If the dialog dropped
        // its stored data after that callback, the new answers would be lost and the last close
        // would journal nothing.
        dialog->Open(Answers());
    };
    dialog->Open(std::make_shared<ViewParam>(data));
    Advance(1);
    dialog->positiveButton->OnClick.SafeInvoke();
    dialog->Close();
    Advance(1);
    dialog->Close();
    Advance(1);
    // The first data has no OnOpened, so the journal begins with "positive". The reopen adds
    // "data.OnOpened", and the second close, made without a click, ends in "negative" from the new
    // answers.
    EXPECT_EQ(TakeJournal(), view_test::Journal({"positive", "data.OnOpened", "negative"}));
}

TEST_F(DialogBaseTest, TheResultRunsAfterTheManagersCloseCompletion) {
    auto* dialog = MakeDialog("Queued");
    dialog->Open(Answers());
    Advance(1);
    TakeJournal();
    dialog->positiveButton->OnClick.SafeInvoke();
    // The queue's completion: the head leaves and the next popup starts to open.
    dialog->AddOnCloseComplete([this] { journal.push_back("next popup opens"); });
    dialog->Close();
    Advance(1);
    EXPECT_EQ(TakeJournal(), view_test::Journal({"next popup opens", "positive"}));
}

TEST_F(DialogBaseTest, ADialogShowsItsMessageAndWarnsWithoutItsLabel) {
    auto* dialog = MakeDialog<Marvolt::UI::Dialog>("Dialog");
    // The warning about the missing label is expected after one step, before the dialog has been
    // opened.
    Step(1);
    EXPECT_TRUE(logs->Has(LogLevel::Warning, "Message is missing"));
    dialog->Open(Answers());
    Advance(1);
    EXPECT_TRUE(dialog->isOpened) << "opens without its label";
}

} // namespace
