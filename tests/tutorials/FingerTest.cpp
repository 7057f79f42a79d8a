/*
 * Puts the tutorial's pointing hand through its shows, delayed shows, hides and presses, and reads
 * back its place, layer, shadow, rotation, animation and sound. The hand is made by Tutorial::Load
 * and fetched from the Tutorial instance; hiding parks it at (1000, 1000, 0) and keeps the object.
 * Sounds are judged from the audio recorder's log, so a test clears that log before the part it
 * counts. Tests with a table of cases call Restart for each case and fetch the hand again, so no
 * case inherits an offset, a rotation or a running sound.
 */
#include "tutorials/Finger.h"

#include "engine/AudioBackend.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "foundation/LayerHelper.h"
#include "foundation/Loading.h"
#include "support/EngineFixture.h"
#include "tutorials/Tutorial.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using engine::Vector3;
using Marvolt::LayerHelper;
using Marvolt::Brickmoor::Tutorials::Finger;
using Marvolt::Brickmoor::Tutorials::Tutorial;
using Kind = engine::NullAudioBackend::Kind;

class FingerTest : public testing_support::EngineFixture {
protected:
    // The pointer does not own the hand. After a Restart or a destroy it must be fetched again.
    Finger* Make() {
        Tutorial::Load();
        return Tutorial::Instance().Finger.get();
    }
    // Places are sums of float offsets such as 0.58 and 2.86, so they are compared with a small
    // tolerance.
    static void ExpectAt(Finger* f, Vector3 expected, const std::string& what) {
        Vector3 p = f->transform()->position();
        EXPECT_NEAR(p.x, expected.x, 1e-4f) << what;
        EXPECT_NEAR(p.y, expected.y, 1e-4f) << what;
        EXPECT_NEAR(p.z, expected.z, 1e-4f) << what;
    }
    // Hand sounds playing now.
    static int HandSounds() {
        // Starts minus stops. Three shows in a row give 1 whether they log three starts and two
        // stops or a single start. A stop is counted whatever its clip, so the result holds only
        // while the hand is the sole source of effects and the log was cleared while it was
        // silent.
        int started = 0, stopped = 0;
        for (const auto& r : engine::Audio::recorder()->records()) {
            if (r.kind == Kind::Effect && r.clip == "hand_app") {
                ++started;
                EXPECT_TRUE(r.loop) << "the hand sound loops";
                EXPECT_EQ(r.delay, 0) << "and starts at once";
            }
            if (r.kind == Kind::StopEffect)
                ++stopped;
        }
        return started - stopped;
    }
};

TEST_F(FingerTest, EachShowPointsAtItsTargetOnItsLayer) {
    const int popup = LayerHelper::Popup();
    const int deflt = LayerHelper::Default();
    struct Case {
        const char* name;
        std::function<void(Finger*)> show;
        Vector3 at;
        int layer;
        bool shadow;
        float rotation;
    };
    // The expected places are this target plus an offset: a cell adds (0.5, 2.5) and gives (2.5,
    // 1.5), a button adds (0.58, 2.86), a side-menu button (-0.1, 3). The rank indicator adds
    // (-0.36, -4), which puts the hand below its target, turned by 180 degrees and without its
    // shadow.
    const Vector3 t{2, -1, 0};
    const Case cases[] = {
        {"a cell", [&](Finger* f) { f->Show(t, true); }, {2.5f, 1.5f, 0}, deflt, true, 0},
        {"a button", [&](Finger* f) { f->Show(t, false); }, {2.58f, 1.86f, 0}, deflt, true, 0},
        {"a cell on the popup layer",
         [&](Finger* f) { f->Show(t, popup, true); },
         {2.5f, 1.5f, 0},
         popup,
         true,
         0},
        {"a button on the popup layer",
         [&](Finger* f) { f->Show(t, popup, false); },
         {2.58f, 1.86f, 0},
         popup,
         true,
         0},
        {"a side-menu button", [&](Finger* f) { f->ShowSideMenu(t, popup); }, {1.9f, 2, 0}, popup, true, 0},
        {"the rank indicator",
         [&](Finger* f) { f->ShowRankIndicator(t); },
         {1.64f, -5, 0},
         deflt,
         false,
         180},
        {"the rank indicator on the popup layer",
         [&](Finger* f) { f->ShowRankIndicator(t, popup); },
         {1.64f, -5, 0},
         popup,
         false,
         180},
    };
    for (const auto& c : cases) {
        Restart();
        Finger* f = Make();
        // Hiding before the log is cleared gives each case the same start: a parked hand and no
        // earlier record to upset the sound count.
        f->Hide();
        engine::Audio::recorder()->Clear();
        c.show(f);
        ExpectAt(f, c.at, c.name);
        EXPECT_EQ(f->Sprite->gameObject()->layer(), c.layer) << c.name;
        EXPECT_EQ(f->_shadow->gameObject()->layer(), c.layer) << c.name;
        EXPECT_EQ(f->ShadowShown(), c.shadow) << c.name;
        EXPECT_NEAR(f->transform()->eulerZ(), c.rotation, 1e-3f) << c.name;
        EXPECT_TRUE(f->_animation->IsPlaying("Hand")) << c.name;
        EXPECT_EQ(HandSounds(), 1) << c.name;
        Advance(2.5f);
        EXPECT_TRUE(f->_animation->IsPlaying("Hand")) << c.name << ": the pointing loops";
        EXPECT_TRUE(f->_fingerSound.IsPlaying()) << c.name << ": the sound loops";
        // The running animation must not shift the finger's own transform: 2.5 seconds later it is
        // still at the place the show gave it.
        ExpectAt(f, c.at, std::string(c.name) + ": it stays");

        f->Hide();
        ExpectAt(f, {1000, 1000, 0}, std::string(c.name) + ": hidden");
        EXPECT_TRUE(f->ShadowShown()) << c.name << ": the shadow is back after a hide";
        EXPECT_FALSE(f->_animation->IsPlaying()) << c.name << ": hidden";
        EXPECT_EQ(HandSounds(), 0) << c.name << ": silent once hidden";
    }
}

TEST_F(FingerTest, HideBeforeAnyShowParksTheFingerAndStopsNothing) {
    Finger* f = Make();
    // Load has already parked the hand, so it is moved away first; otherwise the check below would
    // pass even if Hide did nothing.
    f->transform()->SetPosition({1, 2, 0});
    engine::Audio::recorder()->Clear();
    f->Hide();
    ExpectAt(f, {1000, 1000, 0}, "parked");
    // A stop logged here, with no start before it, would bring the count of HandSounds to -1.
    EXPECT_TRUE(engine::Audio::recorder()->records().empty()) << "no sound started or stopped";
    EXPECT_TRUE(logs->Texts(engine::LogLevel::Warning).empty());
}

TEST_F(FingerTest, TheTurnedOverFingerHasNoShadowUntilTheNextHideOrShow) {
    struct Case {
        const char* name;
        std::function<void(Finger*)> next;
    };
    const Case cases[] = {
        {"hide",
         [](Finger* f) {
             f->Hide();
         }},
        {"show at a cell",
         [](Finger* f) {
             f->Show({0, 0, 0}, true);
         }},
        {"show at a side menu",
         [](Finger* f) {
             f->ShowSideMenu({0, 0, 0}, LayerHelper::Default());
         }},
    };
    for (const auto& c : cases) {
        Restart();
        Finger* f = Make();
        f->ShowRankIndicator({0, 0, 0});
        Advance(1);
        EXPECT_FALSE(f->ShadowShown()) << c.name;
        c.next(f);
        EXPECT_TRUE(f->ShadowShown()) << c.name;
        // Only the shows are held to an upright hand; nothing is asked of the rotation of a parked
        // one. The name is wrapped in a string so that the text is compared and not two pointers.
        if (std::string(c.name) != "hide") {
            EXPECT_NEAR(f->transform()->eulerZ(), 0, 1e-3f) << c.name << ": upright again";
        }
    }
}

TEST_F(FingerTest, ShowingAgainWithoutAHideKeepsOneHandSound) {
    Finger* f = Make();
    engine::Audio::recorder()->Clear();
    f->Show({0, 0, 0}, true);
    f->Show({1, 0, 0}, false);
    f->ShowSideMenu({2, 0, 0}, LayerHelper::Default());
    EXPECT_EQ(HandSounds(), 1);
    // A second witness beside the log: the audio is asked how many sounds it is playing, so a
    // sound piled up by the three shows would be seen.
    EXPECT_EQ(engine::Audio::PlayingSoundCount(), 1);
    f->Hide();
    EXPECT_EQ(engine::Audio::PlayingSoundCount(), 0) << "the hide silences the hand";
}

TEST_F(FingerTest, ShowWithDelayWaitsThenPointsAtTheCellOrButton) {
    struct Case {
        const char* name;
        bool cell;
        Vector3 at;
    };
    const Case cases[] = {
        {"cell", true, {1.5f, 3.5f, 0}},
        {"button", false, {1.58f, 3.86f, 0}},
    };
    for (const auto& c : cases) {
        Restart();
        Finger* f = Make();
        f->ShowWithDelay({1, 1, 0}, 0.5f, c.cell);
        // The delay is 0.5 seconds. The checks come at 0.4 and 0.6, a tenth to either side, so
        // they do not hang on the exact frame in which it ends.
        Advance(0.4f);
        ExpectAt(f, {1000, 1000, 0}, std::string(c.name) + ": still waiting");
        EXPECT_FALSE(f->_animation->IsPlaying()) << c.name;
        Advance(0.2f);
        ExpectAt(f, c.at, c.name);
        EXPECT_TRUE(f->_animation->IsPlaying("Hand")) << c.name;
    }
}

TEST_F(FingerTest, AFingerGoneBeforeItsDelayShowsNothing) {
    Finger* f = Make();
    f->ShowWithDelay({1, 1, 0}, 0.5f, true);
    engine::Destroy(f->gameObject());
    // The step lets the destroy take effect while the delay is still running. From here on f must
    // not be used.
    Step();
    engine::Audio::recorder()->Clear();
    // One second is twice the delay, so a show that outlived its finger would have logged its
    // sound by now.
    Advance(1);
    EXPECT_EQ(HandSounds(), 0);
}

TEST_F(FingerTest, APressRunsItsCallbackOnceWhenThePressEnds) {
    Finger* f = Make();
    int done = 0;
    // Set before the press, and good for one press only. The press ends between 0.2 and 0.4
    // seconds after it starts, which is why the count is read at those two times.
    f->DownComplete = [&] {
        ++done;
    };
    f->Press();
    EXPECT_TRUE(f->_animation->IsPlaying("HandDown"));
    Advance(0.2f);
    EXPECT_EQ(done, 0) << "not before the press ends";
    Advance(0.2f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(f->DownComplete) << "cleared once run";
    f->Press();
    Advance(0.5f);
    EXPECT_EQ(done, 1) << "a second press runs nothing";
    f->MakeIdle();
    EXPECT_TRUE(f->_animation->IsPlaying("HandIdle"));
}

// The cell offset goes from 2.5 down to 2.1, and a second lowering would give 1.7. A finger made
// early meets both checks; one made late meets one further check after it is made. Both must end
// at 2.1.
TEST_F(FingerTest, ATallScreenLowersTheCellOffsetOnce) {
    struct Case {
        const char* name;
        bool createdAfterCheck;
    };
    const Case cases[] = {{"finger made before the check", false}, {"finger made after the check", true}};
    for (const auto& c : cases) {
        Restart();
        Finger* f = nullptr;
        if (!c.createdAfterCheck)
            f = Make();
        // Start-up checks twice on a tall screen.
        for (int check = 0; check < 2; ++check) {
            Tutorial::Instance().IsSabre = true;
            Marvolt::Brickmoor::Loading::Loading::SabreAspectRatio().SafeInvoke();
        }
        if (c.createdAfterCheck) {
            f = Make();
            Marvolt::Brickmoor::Loading::Loading::SabreAspectRatio().SafeInvoke();
        }
        EXPECT_NEAR(f->_offsetForCellIndex.y, 2.1f, 1e-4f) << c.name;
        EXPECT_NEAR(f->_offsetForCellIndex.x, 0.5f, 1e-4f) << c.name;
        EXPECT_NEAR(f->_offsetForHeroChoose.y, 2.86f, 1e-4f) << c.name << ": other targets keep theirs";
        f->Show({0, 0, 0}, true);
        ExpectAt(f, {0.5f, 2.1f, 0}, c.name);
    }
    // A short screen keeps the offset.
    Restart();
    // The relaunch has dropped IsSabre and the check is not raised again, so the cell offset is
    // back at 2.5.
    Finger* f = Make();
    f->Show({0, 0, 0}, true);
    ExpectAt(f, {0.5f, 2.5f, 0}, "short screen");
}

} // namespace
