// The booster use dialogs as the game installs them over the player's settings: when each is
// shown or skipped, what its skip runs, the do-not-ask-again box bound to the setting, and
// which closes as a no on a tap beside it.

#include "board/Board.h"
#include "board/PoolContent.h"
#include "engine/GameObject.h"
#include "foundation/startup/GameHooks.h"
#include "screens/BoosterDialogTemplates.h"
#include "chests/EasyMatching.h"
#include "screens/UseConsumableDialog.h"
#include "services/StatisticsController.h"
#include "settings/Settings.h"
#include "store/Store.h"
#include "support/EngineFixture.h"
#include "ui/Checkbox.h"
#include "ui/DialogData.h"
#include "ui/PopupContent.h"
#include "ui/PopupManager.h"
#include "ui/ScreenFrames.h"
#include "ui/TouchItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Marvolt::Brickmoor::BoosterDialogTemplates;
using Marvolt::Brickmoor::Settings;
using Marvolt::Brickmoor::UseConsumableDialog;

const PopupID Dialogs[] = {PopupID::UseDestroyDialog, PopupID::UseUndoDialog, PopupID::UseShuffleDialog,
                           PopupID::UseChangeDialog};

class BoosterDialogsTest : public testing_support::EngineFixture {
protected:
    // The base fixture comes first because the rest needs its engine. The dialogs are built after
    // the hooks are installed and the settings and statistics loaded, and the open handler is
    // added last, so shown starts with only what a test opens.
    void SetUp() override {
        EngineFixture::SetUp();
        Marvolt::Brickmoor::Startup::InstallGameHooks();
        Settings::Instance().Preload();
        StatisticsController::Instance().Preload();
        for (PopupID id : Dialogs)
            BoosterDialogTemplates::Build(id, nullptr);
        shownHandler_ = PopupManager::OnOpen().Add([this](PopupID id) { shown.push_back(id); });
    }
    // The handler captures this and must leave the shared event before the fixture goes. The two
    // static flags would otherwise carry an easy matching run into the next test.
    void TearDown() override {
        PopupManager::OnOpen().Remove(shownHandler_);
        PoolContent::EasyMatchingFromDealer = false;
        Board::IsNothingMatching = false;
        EngineFixture::TearDown();
    }

    // Opens the dialog with answers that note themselves in answers.
    void Open(PopupID id) {
        auto data = std::make_shared<Marvolt::UI::DialogData>(MentorEmotion::Normal);
        data->ClickPositive = [this] {
            answers.push_back("yes");
        };
        data->ClickNegative = [this] {
            answers.push_back("no");
        };
        // A skipped dialog may run this, ClickPositive or both, so answers records the calls in
        // order, not just a final result.
        data->OnSkip = [this] {
            answers.push_back("skip");
        };
        PopupManager::Open(id, std::make_shared<Marvolt::UI::ViewParam>(data));
        Step(3);
    }
    UseConsumableDialog* Dialog(PopupID id) { return PopupManager::Get<UseConsumableDialog>(id); }
    // Closes without pressing a button, which the dialogs report as a no.
    void Close() {
        PopupManager::CloseLast();
        Step(5);
    }
    // Goes through the box's touch area, so the box and the setting bound to it change just as on
    // a player's tap.
    void Tick(PopupID id) { Dialog(id)->CheckBox->touchArea->OnClick.SafeInvoke(); }
    // Ownership matters to skipping: Undo, Shuffle and Change ask while none is owned, even with
    // confirmations off.
    static void OwnOneOfEach() {
        Store::Instance().BuyUndo(1, "test");
        Store::Instance().BuyShuffle(1, "test");
        Store::Instance().BuyChange(1, "test");
        Store::Instance().BuyDestroy(1, "test");
    }

    std::vector<PopupID> shown;
    std::vector<std::string> answers;
    Marvolt::HandlerId shownHandler_ = 0;
};

TEST_F(BoosterDialogsTest, WithTheBoxTickedOnceTheNextShuffleRunsAtOnceThroughItsSkip) {
    OwnOneOfEach();
    Open(PopupID::UseShuffleDialog);
    ASSERT_EQ(shown, std::vector<PopupID>{PopupID::UseShuffleDialog});
    // The box shows the opposite of the setting: ShowDialog true leaves it clear, and ticking it
    // turns ShowDialog off.
    EXPECT_FALSE(Dialog(PopupID::UseShuffleDialog)->CheckBox->currentState) << "asked: the box is clear";
    Tick(PopupID::UseShuffleDialog);
    EXPECT_FALSE(Settings::Instance().ShowDialog()) << "ticked means do not ask again";
    Close();
    EXPECT_EQ(answers, std::vector<std::string>{"no"}) << "closed without an answer: no";

    answers.clear();
    // Open adds to shown only if the dialog really appears, so the size stays at 1 from the first
    // opening while both callbacks still run.
    Open(PopupID::UseShuffleDialog);
    EXPECT_EQ(shown.size(), 1u) << "the dialog is not shown again";
    EXPECT_EQ(answers, (std::vector<std::string>{"skip", "yes"})) << "its skip, then its yes";
}

TEST_F(BoosterDialogsTest, WhileEasyMatchingRunsShuffleChangeAndDestroyNeverAskButUndoDoes) {
    OwnOneOfEach();
    // Confirmations are left on here, so easy matching is what makes the three dialogs skip.
    engine::GameObject::Create("EasyMatching")
        ->AddComponent<EasyMatching>()
        ->StartEasyMatching(DealerReward::EasyMatching);
    struct Case {
        PopupID id;
        bool asked;
        std::vector<std::string> answers; // run at once when skipped
    };
    // What runs on a skip differs by booster: Shuffle runs its skip and then its yes, Change only
    // its yes, and Destroy only its skip. Undo is asked, so it has no answer yet when the check is
    // made.
    const Case cases[] = {{PopupID::UseShuffleDialog, false, {"skip", "yes"}},
                          {PopupID::UseChangeDialog, false, {"yes"}},
                          {PopupID::UseDestroyDialog, false, {"skip"}},
                          {PopupID::UseUndoDialog, true, {}}};
    for (const Case& c : cases) {
        shown.clear();
        answers.clear();
        Open(c.id);
        EXPECT_EQ(!shown.empty(), c.asked) << ToString(c.id);
        EXPECT_EQ(answers, c.answers) << ToString(c.id);
        // Done after the checks, because closing an asked dialog adds a "no" to answers.
        if (!shown.empty())
            Close();
    }
}

TEST_F(BoosterDialogsTest, AfterTheThirdLifetimeShuffleItsDialogIsNeverShownAndUndoHasNoSuchLimit) {
    // Five of each leave two after the three uses, so the result at the end cannot come from
    // running out.
    Store::Instance().BuyShuffle(5, "test");
    Store::Instance().BuyUndo(5, "test");
    for (int use = 1; use <= 3; ++use) {
        shown.clear();
        Open(PopupID::UseShuffleDialog);
        EXPECT_EQ(shown.size(), 1u) << "asked before use " << use;
        Close();
        UsedShuffleEventArgs used;
        // Closing the dialog uses nothing; this call is what adds to the lifetime count. Undo is
        // used equally often, so its dialog still asking later shows that the limit belongs to
        // Shuffle.
        ASSERT_TRUE(Store::Instance().UseShuffle(used));
        UsedUndoEventArgs undone;
        ASSERT_TRUE(Store::Instance().UseUndo(undone));
    }
    shown.clear();
    answers.clear();
    Open(PopupID::UseShuffleDialog);
    EXPECT_TRUE(shown.empty()) << "the fourth shuffle is not asked";
    EXPECT_EQ(answers, (std::vector<std::string>{"skip", "yes"}));
    // shown is still empty from the skipped shuffle, so it now holds Undo alone.
    Open(PopupID::UseUndoDialog);
    EXPECT_EQ(shown, std::vector<PopupID>{PopupID::UseUndoDialog}) << "Undo still asks";
}

TEST_F(BoosterDialogsTest, UntickingTheBoxInAnyDialogTurnsTheConfirmationsBackOn) {
    // Destroy never asks while confirmations are off, so only the other three can be unticked.
    for (PopupID id : {PopupID::UseUndoDialog, PopupID::UseShuffleDialog, PopupID::UseChangeDialog}) {
        // Set again for each dialog, because the untick at the end of the previous pass turned
        // confirmations back on.
        Settings::Instance().SetShowDialog(false);
        shown.clear();
        Open(id);
        ASSERT_EQ(shown.size(), 1u) << ToString(id) << " asks while none is owned";
        EXPECT_TRUE(Dialog(id)->CheckBox->currentState) << ToString(id) << ": the box shows do not ask";
        Tick(id);
        EXPECT_TRUE(Settings::Instance().ShowDialog()) << ToString(id);
        Close();
    }
}

TEST_F(BoosterDialogsTest, OnlyTheUndoDialogClosesAsANoOnATapBesideIt) {
    // The area beside a dialog belongs to the popup frame, so the frame has to exist before its
    // collider can be tapped.
    Marvolt::UI::ScreenFrames::BuildPopupFrame(nullptr);
    Step(2);
    ASSERT_NE(Marvolt::UI::PopupContent::Instance(), nullptr);
    for (PopupID id : Dialogs) {
        answers.clear();
        Open(id);
        // Gives the opening time to finish; the assertion then confirms the dialog is the opened
        // one before the tap.
        Step(120);
        ASSERT_EQ(PopupManager::Opened(), id) << ToString(id) << " is fully open";
        // Invokes the collider's click directly, standing in for a tap outside the dialog.
        Marvolt::UI::PopupContent::Instance()->BlockingCollider->OnClick.SafeInvoke();
        Step(120);
        if (id == PopupID::UseUndoDialog) {
            EXPECT_EQ(PopupManager::Opened(), PopupID::Unregistered)
                << "the tap beside closes the Undo dialog";
            EXPECT_EQ(answers, std::vector<std::string>{"no"});
        } else {
            EXPECT_EQ(PopupManager::Opened(), id) << ToString(id) << " stays open";
            EXPECT_TRUE(answers.empty()) << ToString(id);
            // Clears the way for the next dialog. The "no" this adds is wiped when the next pass
            // empties answers.
            Close();
            Step(120);
        }
    }
}

} // namespace
