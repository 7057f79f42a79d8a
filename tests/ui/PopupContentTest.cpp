/*
 * Drives the popup frame through PopupManager and simulated taps, then reads back where the frame
 * and the popups stand, what is blurred, which sounds played and which answer a dialog gave. The
 * fixture registers four popup types and makes one frame and one view of each type. A test opens a
 * popup, lets time pass with Step or Advance, and then checks the result, because opening and
 * closing are animations. The manager's queue is static, so cases that open popups in a loop close
 * them before going on.
 */
#include "ui/PopupContent.h"

#include "FrameTestScene.h"
#include "foundation/GameAnswers.h"
#include "foundation/Loading.h"
#include "support/PlayedSounds.h"
#include "ui/DialogBase.h"
#include "ui/DialogData.h"
#include "ui/LayoutSignals.h"
#include "ui/PopupManager.h"
#include "ui/ScreenRegistry.h"

#include <string>
#include <vector>

using engine::LogLevel;
using namespace Marvolt::UI;
using testing_support::TakePlayedSounds;

namespace {

class UndoDialog : public DialogBase {};
class ShuffleDialog : public DialogBase {};
class LightDialog : public DialogBase {};
class Chest : public Popup {};

class PopupContentTest : public frame_test::FrameScene {
protected:
    void SetUp() override {
        FrameScene::SetUp();
        frame = MakePopupFrame();
        undo = MakeView<UndoDialog>("UseUndoDialog");
        shuffle = MakeView<ShuffleDialog>("UseShuffleDialog");
        light = MakeView<LightDialog>("Dialog");
        chest = MakeView<Chest>("ChestPopup");
        TakePlayedSounds();
    }
    // Opens with a dialog whose two answers write to the journal.
    void OpenDialog(PopupID id) {
        auto data = std::make_shared<DialogData>("?");
        data->ClickPositive = [this] {
            answers.push_back("positive");
        };
        data->ClickNegative = [this] {
            answers.push_back("negative");
        };
        PopupManager::Open(id, std::make_shared<ViewParam>(data));
    }
    // A tap on the frame's blocking collider, well away from the popup.
    void TapOutside() { Tap({0, 4.5f}); }

    // These members are constructed before SetUp runs, so the types are already registered when
    // MakeView creates their popups.
    ScopedScreen<UndoDialog> undoMark{PopupRegisterAttribute(PopupID::UseUndoDialog)};
    ScopedScreen<ShuffleDialog> shuffleMark{PopupRegisterAttribute(PopupID::UseShuffleDialog)};
    ScopedScreen<LightDialog> lightMark{PopupRegisterAttribute(PopupID::Dialog)};
    ScopedScreen<Chest> chestMark{PopupRegisterAttribute(PopupID::ChestPopup)};
    PopupContent* frame = nullptr;
    UndoDialog* undo = nullptr;
    ShuffleDialog* shuffle = nullptr;
    LightDialog* light = nullptr;
    Chest* chest = nullptr;
    std::vector<std::string> answers;
};

TEST_F(PopupContentTest, ATapOutsideClosesOnlyAPopupThatAllowsIt) {
    struct Case {
        const char* name;
        PopupID id;
        bool closes;
    } cases[] = {{"the undo dialog closes, answered no", PopupID::UseUndoDialog, true},
                 {"the shuffle dialog stays", PopupID::UseShuffleDialog, false}};
    for (const auto& c : cases) {
        OpenDialog(c.id);
        Advance(1);
        ASSERT_EQ(PopupManager::Opened(), c.id) << c.name;
        // The opening sounds are dropped here, so the next reading holds only what the tap caused.
        TakePlayedSounds();
        TapOutside();
        EXPECT_EQ(TakePlayedSounds(), c.closes ? "click_back window_dialog_close" : "") << c.name;
        Advance(1);
        EXPECT_EQ(PopupManager::IsQueueEmpty(), c.closes) << c.name;
        EXPECT_EQ(answers, c.closes ? std::vector<std::string>{"negative"} : std::vector<std::string>{})
            << c.name;
        answers.clear();
        // Closes the shuffle dialog, which the tap left open; after the undo dialog the queue is
        // already empty and the call has no effect.
        PopupManager::CloseLast();
        Advance(1);
    }
}

TEST_F(PopupContentTest, ATapOutsideWhileThePopupOpensOrClosesDoesNothing) {
    OpenDialog(PopupID::UseUndoDialog);
    // Three steps leave the popup in the middle of its animation, as the assertion confirms, while
    // Advance(1) is long enough to finish it.
    Step(3);
    ASSERT_EQ(undo->state, ViewState::Opening);
    TapOutside();
    // Only the click is looked for, since the opening may have played sounds of its own and the
    // record was not emptied after OpenDialog.
    EXPECT_EQ(TakePlayedSounds().find("click_back"), std::string::npos) << "while opening";
    Advance(1);
    ASSERT_EQ(undo->state, ViewState::Open) << "the tap did not stop the open";
    PopupManager::CloseLast();
    Step(3);
    TakePlayedSounds();
    TapOutside();
    EXPECT_EQ(TakePlayedSounds(), "") << "while closing";
    Advance(1);
    // CloseLast itself counts as answering no, so one entry is right; a second would mean that the
    // tap had closed the dialog again.
    EXPECT_EQ(answers, std::vector<std::string>{"negative"}) << "closed once";
}

TEST_F(PopupContentTest, EachPopupIsShownOverItsBlurAndItsFrameIsCleanedUpAfter) {
    struct Case {
        const char* name;
        PopupID id;
        BlurLayer layer;
    } cases[] = {{"a light dialog", PopupID::Dialog, BlurLayer::Window},
                 {"the undo dialog", PopupID::UseUndoDialog, BlurLayer::Menu},
                 {"the chest", PopupID::ChestPopup, BlurLayer::Chest}};
    for (const auto& c : cases) {
        PopupManager::Open(c.id, nullptr);
        // No time has passed since Open: the frame, the popup's parent and the collider are set
        // within the call, ahead of the animation. The constant BlockingPositionY is matched
        // against the collider's z.
        EXPECT_FLOAT_EQ(frame->transform()->position().y, -8) << c.name;
        Popup* shown = PopupManager::Get(c.id);
        EXPECT_EQ(shown->transform()->parent(), frame->PopupContainer.get()) << c.name;
        EXPECT_FLOAT_EQ(frame->BlockingCollider->transform()->position().z, PopupContent::BlockingPositionY)
            << c.name;
        Advance(1);
        EXPECT_EQ(blur->NowLayer, c.layer) << c.name;
        PopupManager::CloseLast();
        Advance(1);
        EXPECT_TRUE(PopupManager::IsQueueEmpty()) << c.name;
        EXPECT_EQ(blur->NowLayer, BlurLayer::None) << c.name << ": its blur given back";
        EXPECT_TRUE(blur->claims().empty()) << c.name;
        EXPECT_FLOAT_EQ(frame->transform()->position().y, PopupContent::ParkedPositionY) << c.name;
        // Closing takes the popup out of the container without destroying it: the container has no
        // children left, yet shown is still read below at its parked x of 1000.
        EXPECT_EQ(frame->PopupContainer->childCount(), 0) << c.name;
        EXPECT_FLOAT_EQ(frame->BlockingCollider->transform()->position().x, 1000) << c.name;
        EXPECT_FLOAT_EQ(shown->transform()->position().x, 1000) << c.name << ": parked";
    }
}

TEST_F(PopupContentTest, AfterTheFirstBannerPopupsOpenHigher) {
    struct Case {
        const char* name;
        bool high;
        float y;
    } cases[] = {{"on a high game screen", true, -7}, {"otherwise", false, -6}};
    for (const auto& c : cases) {
        // A new frame for each case, because a frame takes its opened height from the first banner
        // signal only. With high set, -8 becomes -7, and the second signal with high cleared
        // leaves -7 where a first one would have given -6.
        auto* fresh = MakePopupFrame();
        EXPECT_FLOAT_EQ(fresh->OpenedPositionY, -8) << c.name;
        LayoutSignals::SetHigh(c.high);
        LayoutSignals::BannerShown().SafeInvoke();
        EXPECT_FLOAT_EQ(fresh->OpenedPositionY, c.y) << c.name;
        LayoutSignals::SetHigh(!c.high);
        LayoutSignals::BannerShown().SafeInvoke();
        EXPECT_FLOAT_EQ(fresh->OpenedPositionY, c.y) << c.name << ": only the first banner counts";
        engine::Destroy(fresh->gameObject());
        Step();
    }
}

struct TallScreen : Marvolt::GameAnswers {
    bool IsSabre() override { return true; }
};

TEST_F(PopupContentTest, TheTallLayoutAppliesAlsoWhenTheScreenWasFoundTallBeforeTheFrameExisted) {
    using Marvolt::Brickmoor::Loading::Loading;
    EXPECT_FALSE(frame->IsTallLayout());
    // The answer is installed before the event is raised. The existing frame changes when the
    // event arrives; the later one gets no event, so it must find the tall screen by itself while
    // it is being made.
    Marvolt::GameAnswers::Install(std::make_shared<TallScreen>());
    Loading::SabreAspectRatio().SafeInvoke();
    EXPECT_TRUE(frame->IsTallLayout()) << "on the event";
    EXPECT_FLOAT_EQ(frame->transform()->localScale().x, 0.8f);
    auto* later = MakePopupFrame();
    EXPECT_TRUE(later->IsTallLayout()) << "made after the event";
    EXPECT_FLOAT_EQ(later->transform()->localScale().y, 0.8f);
}

TEST_F(PopupContentTest, WithoutBlurAPopupOpensAndClosesSilentlyAndUnblurred) {
    frame->NeedBlur = false;
    PopupManager::Open(PopupID::Dialog, nullptr);
    // The popup is still opening at 0.3 and open at 0.4, so the clip sets the pace of the opening
    // even when there is no blur.
    Advance(0.3f);
    EXPECT_EQ(light->state, ViewState::Opening) << "waits for the appear clip";
    Advance(0.1f);
    EXPECT_EQ(light->state, ViewState::Open);
    EXPECT_EQ(blur->NowLayer, BlurLayer::None);
    EXPECT_FALSE(blur->effect()->enabled());
    PopupManager::CloseLast();
    Advance(0.3f);
    EXPECT_TRUE(PopupManager::IsQueueEmpty());
    EXPECT_EQ(TakePlayedSounds(), "") << "neither sound";
    EXPECT_TRUE(blur->claims().empty());
}

// A frame that lacks its clip player, its look and its collider, and no blur in the scene:
// each is reported once, and the popups still open and close.
TEST_F(PopupContentTest, AFrameMissingItsPartsNeverHoldsUpTheQueue) {
    engine::Destroy(frame->gameObject());
    Blur::SetSceneProvider(nullptr);
    Step();
    logs->Clear();
    auto* bare = engine::GameObject::Create("BackgroundPopup", nullptr, false);
    bare->AddComponent<PopupContent>();
    bare->SetActive(true);
    Step();
    for (const char* warning : {"Popup settings is missing", "Animator is missing",
                                "Popup container is missing", "Blocking collider is missing"})
        EXPECT_EQ(logs->Count(LogLevel::Warning, warning), 1) << warning;
    class Lone : public Popup {};
    ScopedScreen<Lone> mark{PopupRegisterAttribute(PopupID::UpdateDialog)};
    auto* lone = MakeView<Lone>("UpdateDialog");
    PopupManager::Open(PopupID::UpdateDialog, nullptr);
    // No view is made here for this id; it waits second in the queue to show that the queue moves
    // on once lone has closed.
    PopupManager::Open(PopupID::HighLevelOpened, nullptr);
    Step();
    EXPECT_EQ(lone->state, ViewState::Open) << "opened without waiting";
    PopupManager::CloseLast();
    Step();
    EXPECT_EQ(PopupManager::Opened(), PopupID::HighLevelOpened)
        << "closed without waiting, the next one shows";
    EXPECT_EQ(logs->Count(LogLevel::Warning, "Blur is missing"), 1);
}

} // namespace
