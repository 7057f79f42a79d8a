// The HUD: its booster buttons start from the wallets and follow them, the score and the move
// counter follow the board and the move counter, the tall layout is applied exactly once
// whether the tall screen was known before or after the HUD was made, and a capture gives
// the frame's area at Coef pixels a unit, at most 1024 wide, written as a PNG of that size.

#include "screens/UISideGameplay.h"
#include "engine/Particles.h"
#include "screens/Confetti.h"
#include "screens/NewHighBuilding.h"

#include "board/Board.h"
#include "board/SessionController.h"
#include "board/StepEventArgs.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Particles.h"
#include "engine/Platform.h"
#include "engine/Transform.h"
#include "foundation/GameAnswers.h"
#include "foundation/Loading.h"
#include "localization/Texts.h"
#include "screens/ScoreIndicator.h"
#include "screens/StepsIndicator.h"
#include "screens/UIGameplay.h"
#include "store/ConsumableButton.h"
#include "store/Store.h"
#include "support/EngineFixture.h"
#include "text/Text.h"
#include "ui/LayoutSignals.h"
#include "ui/PopupManager.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using Marvolt::Brickmoor::Confetti;

using engine::LogLevel;
using Marvolt::Brickmoor::Loading::Loading;
using Marvolt::UI::LayoutSignals;

// Runs the HUD inside the real gameplay screen and drives it through the events the game raises.
// Some of its results are static, such as HighScreen and the last screenshot, so a test that
// depends on one sets it up or checks it first.
class UISideGameplayTest : public testing_support::EngineFixture {
protected:
    void TearDown() override {
        // Removes the TallScreen answers some tests install, before the engine is torn down;
        // otherwise the next test's HUD would also be told that the screen is tall.
        Marvolt::GameAnswers::Install(nullptr);
        EngineFixture::TearDown();
    }
    // Builds the whole gameplay screen, which brings the HUD with it, and lets two frames pass so
    // that the HUD has started and can be found through Instance.
    UISideGameplay* MakeHud() {
        UIGameplay* game = UIGameplay::Build();
        game->gameObject()->SetActive(true);
        Step(2);
        return UISideGameplay::Instance();
    }
    // The message of the monolog at the head of the popup queue.
    static std::string SaidMessage() {
        // Reads the head of the queue without closing it. A popup with no monolog data gives an
        // empty string, so the caller's comparison fails and nothing is read through a null
        // pointer.
        const PopupContainer head = PopupManager::Head();
        EXPECT_EQ(head.id(), PopupID::Monolog);
        return head.param() && head.param()->Monolog() ? head.param()->Monolog()->Message : std::string();
    }
    static void ExpectNear(engine::Vector3 a, engine::Vector3 b, const std::string& what) {
        EXPECT_NEAR(a.x, b.x, 1e-4) << what;
        EXPECT_NEAR(a.y, b.y, 1e-4) << what;
        EXPECT_NEAR(a.z, b.z, 1e-4) << what;
    }
    // Checks everything the tall layout changes: the scale and place of both HUD parts, the target
    // that flying scores head for, and the two flags other screens read.
    static void ExpectTall(UISideGameplay* hud, const std::string& when) {
        ExpectNear(hud->GuiTopTransform->localScale(), UISideGameplay::TallScale, when + ": top scale");
        ExpectNear(hud->GuiTopTransform->localPosition(), UISideGameplay::TallTopPosition,
                   when + ": top place");
        ExpectNear(hud->GuiBottomTransform->localScale(), UISideGameplay::TallScale, when + ": bottom scale");
        ExpectNear(hud->GuiBottomTransform->localPosition(), UISideGameplay::TallBottomPosition,
                   when + ": bottom place");
        // The target is kept apart from the indicator, so it has to be taken again after the top
        // part is scaled and moved; a stale one would send the scores to the old place.
        ExpectNear(ScoreIndicator::IndicatorPosition(), hud->ScoresIndicator->transform()->position(),
                   when + ": the flight target follows the score");
        EXPECT_TRUE(UISideGameplay::HighScreen) << when;
        EXPECT_TRUE(LayoutSignals::High()) << when;
    }
};

TEST_F(UISideGameplayTest, TheBoosterButtonsStartFromTheWalletsAndFollowThem) {
    Store& store = Store::Instance();
    // The wallets are filled before the HUD exists, so no change event can reach the buttons: they
    // have to read the amounts as they start.
    store.BuyShuffle(3, "test");
    store.AddChangeBonus(2);
    UISideGameplay* hud = MakeHud();
    EXPECT_EQ(hud->ShuffleButton->Text->TextValue(), "3");
    EXPECT_EQ(hud->ChangeButton->Text->TextValue(), "2") << "the bonus part counts";
    EXPECT_EQ(hud->DestroyButton->Text->TextValue(), "+") << "none left";
    // This grant comes after the HUD is made, so it reaches the button only through the wallet's
    // change event.
    store.BuyDestroy(1, "test");
    Advance(1);
    EXPECT_EQ(hud->DestroyButton->Count(), 1) << "a grant reaches its button";
    EXPECT_EQ(hud->DestroyButton->Text->TextValue(), "1");
    EXPECT_EQ(hud->ShuffleButton->Count(), 3) << "and no other";
}

TEST_F(UISideGameplayTest, TheScoreAndTheMovesFollowTheBoardAndTheMoveCounter) {
    UISideGameplay* hud = MakeHud();
    StepEventArgs step;
    step.Scores = 1500;
    Board::StepComplete().SafeInvoke(step);
    // Gives the score half a second to arrive at its new value before it is read.
    Advance(0.5f);
    EXPECT_EQ(hud->ScoresIndicator->Value(), 1500u);
    EXPECT_EQ(hud->ScoresIndicator->text->TextValue(), "1.5K");
    // The move counter is checked without any time passing. Thousands are shortened to at most two
    // decimals here: 1500 shows as "1.5K" and 1234 as "1.23K".
    SessionController::StepComplete().SafeInvoke(1234);
    EXPECT_EQ(hud->StepsIndicatorView->text->TextValue(), "1.23K");
}

TEST_F(UISideGameplayTest, AStarAskedForWithADelayBlinksOnTheScoreAfterIt) {
    UISideGameplay* hud = MakeHud();
    engine::ParticleSystem* star = hud->ScoresIndicator->StarBlink.get();
    ASSERT_NE(star, nullptr);
    const int64_t before = star->EmittedCount();
    UISideGameplay::ScoreFxWithDelay().SafeInvoke(0.3f);
    // The delay is 0.3 seconds: at 0.25 the star must still be still, and 0.1 later, at 0.35, it
    // must have started.
    Advance(0.25f);
    EXPECT_FALSE(star->IsPlaying()) << "not before the delay";
    EXPECT_EQ(star->EmittedCount(), before);
    Advance(0.1f);
    // Either sign is enough, because a short burst may already have ended by the time it is
    // checked.
    EXPECT_TRUE(star->IsPlaying() || star->EmittedCount() > before) << "after it";
}

struct TallScreen : Marvolt::GameAnswers {
    bool IsSabre() override { return true; }
};

TEST_F(UISideGameplayTest, TheTallLayoutIsAppliedOnceWhenTheScreenWasKnownTallBefore) {
    // Installed before the HUD is made, so the HUD learns of the tall screen by asking and not
    // from the event.
    Marvolt::GameAnswers::Install(std::make_shared<TallScreen>());
    UISideGameplay* hud = MakeHud();
    ExpectTall(hud, "made on a tall screen");
    // Moves the top part away by hand; if the event applied the layout again, the part would jump
    // back to TallTopPosition.
    hud->GuiTopTransform->SetLocalPosition({0, 0, 0});
    Loading::SabreAspectRatio().SafeInvoke();
    ExpectNear(hud->GuiTopTransform->localPosition(), {0, 0, 0}, "a later event changes nothing");
}

TEST_F(UISideGameplayTest, TheTallLayoutIsAppliedOnceWhenItsEventComesLater) {
    UISideGameplay* hud = MakeHud();
    EXPECT_FALSE(UISideGameplay::HighScreen);
    ExpectNear(hud->GuiTopTransform->localScale(), {1, 1, 1}, "not tall");
    Loading::SabreAspectRatio().SafeInvoke();
    ExpectTall(hud, "after the event");
    // The same check as above on the other part: the first event applied the layout, so the second
    // must leave this scale alone.
    hud->GuiBottomTransform->SetLocalScale({1, 1, 1});
    Loading::SabreAspectRatio().SafeInvoke();
    ExpectNear(hud->GuiBottomTransform->localScale(), {1, 1, 1}, "a second event changes nothing");
}

TEST_F(UISideGameplayTest, ACaptureIsTheFrameAtCoefPixelsAUnitAtMost1024Wide) {
    UISideGameplay* hud = MakeHud();
    const engine::Rect bounds = hud->ScreenshotFrame->Bounds();
    // A frame without width would make every expected size zero and the comparisons below
    // meaningless.
    ASSERT_GT(bounds.width, 0);
    int completes = 0;
    UISideGameplay::ScreenShotComplete().Add([&completes] { ++completes; });
    struct Case {
        const char* name;
        int coef;
    };
    for (const Case& c : {Case{"a narrow screen", 45}, Case{"a wide screen", 200}}) {
        hud->Coef = c.coef;
        hud->MakeScreenshot();
        const auto& shot = UISideGameplay::Screenshot();
        ASSERT_NE(shot, nullptr) << c.name;
        // The frame's size is cut to whole units before it is multiplied: a width of 6.9 units at
        // 45 gives 270 pixels, not 310.
        int width = c.coef * static_cast<int>(bounds.width),
            height = c.coef * static_cast<int>(bounds.height);
        // A picture that is too wide shrinks in proportion. A frame of 10 by 8 units at 200 would
        // be 2000 by 1600, so it becomes 1024 by 819, the fraction being cut off.
        if (width > UISideGameplay::MaxScreenshotWidth) {
            height = static_cast<int>(1024.0f / width * height);
            width = 1024;
        }
        EXPECT_EQ(shot->width(), width) << c.name;
        EXPECT_EQ(shot->height(), height) << c.name;
    }
    EXPECT_EQ(completes, 2) << "each capture is announced";
    EXPECT_FALSE(hud->ScreenshotCamera->enabled()) << "the capture's camera is off again";
}

TEST_F(UISideGameplayTest, TheNewBuildingsRequestForAPictureIsAnsweredWithACapture) {
    MakeHud();
    // The picture is static, so it is cleared first; one left from an earlier capture would pass
    // the check below.
    UISideGameplay::Screenshot() = nullptr;
    int completes = 0;
    UISideGameplay::ScreenShotComplete().Add([&completes] { ++completes; });
    NewHighBuilding::MakeScreenShot().SafeInvoke();
    EXPECT_NE(UISideGameplay::Screenshot(), nullptr);
    EXPECT_EQ(completes, 1);
}

TEST_F(UISideGameplayTest, TheSharePathWritesAPngOfTheCapturesSize) {
    UISideGameplay* hud = MakeHud();
    hud->Coef = 45;
    // The result is the written file's path, or an empty string when the share fails, as the last
    // two tests show.
    const std::string path = hud->ButtonShareOnClick();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(std::filesystem::path(path).filename(), "screenshot.png");
    EXPECT_EQ(std::filesystem::path(path).parent_path(), std::filesystem::path(dataDir->str()));
    std::FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    // The first 24 bytes of a PNG: an 8-byte signature, the length and type of the IHDR chunk,
    // then the width at byte 16 and the height at byte 20.
    unsigned char header[24] = {};
    ASSERT_EQ(std::fread(header, 1, sizeof header, f), sizeof header);
    std::fclose(f);
    // PNG stores its numbers with the highest byte first, so the value is put together by hand and
    // does not depend on the machine's byte order.
    auto be32 = [&](int at) {
        return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
    };
    EXPECT_EQ(be32(16), UISideGameplay::Screenshot()->width());
    EXPECT_EQ(be32(20), UISideGameplay::Screenshot()->height());
    EXPECT_EQ(be32(16), 45 * static_cast<int>(hud->ScreenshotFrame->Bounds().width));
}

TEST_F(UISideGameplayTest, TheShareTakesTheConfettiAwayForThePictureAndRainsAgainAfter) {
    UISideGameplay* hud = MakeHud();
    Confetti* confetti = Confetti::Instance();
    confetti->Initialize();
    ASSERT_TRUE(Confetti::effector);
    confetti->Play();
    // Two seconds of rain add slips beyond the first burst. The ASSERT below makes sure of it,
    // since otherwise the final count could not tell a new rain from the old one.
    Advance(2);
    engine::ParticleSystem* first = Confetti::effector->particles.front().get();
    ASSERT_GT(first->ParticleCount(), first->burstCount);
    ASSERT_FALSE(hud->ButtonShareOnClick().empty());
    EXPECT_TRUE(confetti->IsPlaying);
    EXPECT_TRUE(first->IsPlaying());
    // Exactly one burst means both steps took place: old slips left in place would make the count
    // higher, and a rain not begun again would make it lower.
    EXPECT_EQ(first->ParticleCount(), first->burstCount) << "the old slips were taken away, a new rain begun";
}

TEST_F(UISideGameplayTest, TheShareLeavesTheSamePictureInThePicturesFolderAndSaysWhere) {
    UISideGameplay* hud = MakeHud();
    const std::string path = hud->ButtonShareOnClick();
    ASSERT_FALSE(path.empty());
    const std::filesystem::path saved =
        std::filesystem::path(engine::Platform::picturesPath()) / "Brickmoor 1.png";
    ASSERT_TRUE(std::filesystem::exists(saved));
    // Equal sizes stand for the same picture; the contents are not compared byte by byte.
    EXPECT_EQ(std::filesystem::file_size(saved), std::filesystem::file_size(path));
    EXPECT_NE(SaidMessage().find(saved.string()), std::string::npos) << "the monolog names the file";
}

TEST_F(UISideGameplayTest, AShareThePicturesFolderCannotTakeTellsThePlayerAndLosesNothing) {
    UISideGameplay* hud = MakeHud();
    // Creates a plain file where the pictures folder should be, so nothing can be saved inside it.
    // The temporary stream closes at the end of this statement, before the share runs.
    std::ofstream(engine::Platform::picturesPath()) << "in the way";
    // The share counts as failed although screenshot.png was written: the empty result covers the
    // copy in the pictures folder too.
    EXPECT_EQ(hud->ButtonShareOnClick(), "");
    EXPECT_GE(logs->Count(LogLevel::Error, engine::Platform::picturesPath()), 1);
    EXPECT_EQ(SaidMessage(), Marvolt::Localization::Texts::Monolog_no_connection());
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dataDir->str()) / "screenshot.png"))
        << "the written picture stays";
}

TEST_F(UISideGameplayTest, AShareThatCannotBeWrittenSaysSoAndTellsThePlayer) {
    UISideGameplay* hud = MakeHud();
    // A folder with the picture's own name stands in the way, so the file cannot be opened for
    // writing and the share fails at its first write.
    std::filesystem::create_directory(std::filesystem::path(dataDir->str()) / "screenshot.png");
    EXPECT_EQ(hud->ButtonShareOnClick(), "");
    EXPECT_GE(logs->Count(LogLevel::Error, "screenshot.png"), 1);
}

} // namespace
