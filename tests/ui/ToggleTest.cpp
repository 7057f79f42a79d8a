/*
 * Drives a Toggle with simulated touches and checks its state, its knob's position, its sounds and
 * its Switched event. MakeToggle() builds one at the origin and notes its events in the journal,
 * which Take() empties; sounds are read from the audio recorder. Switching on is reported at once
 * and switching off after half a second, so tests advance 0.6 s before they trust that no event is
 * left. Tests that build several toggles destroy each one before the next, as they all lie under
 * the same touches.
 */
#include "ui/Toggle.h"
#include "support/PlayedSounds.h"

#include "TouchTestScene.h"
#include "engine/Audio.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "foundation/GameSoundManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using engine::Vector2;
using engine::Vector3;

namespace {

// The knob's two resting places. Being 1 wide, it covers x 0.25 to 1.25 when on, inside the
// track's -1.5 to 1.5.
constexpr Vector3 kOn{0.75f, 0, -1};
constexpr Vector3 kOff{-0.75f, 0, -1};

// The name is what the tests compare, as no sound data is needed.
engine::AudioClipPtr Clip(const std::string& name) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    clip->length = 0.1f;
    return clip;
}

class ToggleTest : public touch_test::TouchScene {
protected:
    void SetUp() override {
        TouchScene::SetUp();
        auto& bank = Marvolt::Brickmoor::GameSoundManager::Instance();
        bank.toggleOnSwipe = Clip("toggleOnSwipe");
        bank.toggleOffSwipe = Clip("toggleOffSwipe");
    }

    // A toggle at the origin: a 3-wide track and a 1-wide knob in front of it.
    Toggle* MakeToggle(bool state, bool withKnob = true) {
        // Built inactive, so the sprites, positions and knob are in place before the toggle first
        // becomes active.
        auto* go = engine::GameObject::Create("Toggle", nullptr, false);
        auto* track = MakeItem("Track", {0, 0, 0}, go->transform());
        track->gameObject()->GetComponent<engine::BoxCollider>()->size = {3, 1, 0.1f};
        auto* toggle = go->AddComponent<Toggle>();
        toggle->background = track->gameObject()->GetComponent<engine::SpriteRenderer>();
        toggle->backgroundSpriteNameOn = "track_on";
        toggle->backgroundSpriteNameOff = "track_off";
        toggle->positionButtonOn = kOn;
        toggle->positionButtonOff = kOff;
        if (withKnob)
            toggle->button = MakeItem("Knob", kOff, go->transform());
        // The event's argument is true for off, the reverse of currentState: "Switched(false)"
        // means the toggle went on.
        toggle->Switched.Add(
            [this](bool off) { journal.push_back(off ? "Switched(true)" : "Switched(false)"); });
        go->SetActive(true);
        toggle->Initialization(state);
        Step(2);
        // Drops any sound from the setup, so Sounds() reports just what the test causes.
        engine::Audio::recorder()->Clear();
        return toggle;
    }
    std::string Sounds() { return testing_support::TakePlayedSounds(); }
    // Holds the knob and carries it to x in small steps, for at least the given frames.
    void DragKnob(float fromX, float toX, int frames) {
        // The frame count matters as much as the way: a hold of 2 frames still counts as a tap,
        // one of 12 as a drag. From -0.75 to 0 in 12 frames the finger moves 0.0625 a frame, and
        // the last Hold() is exactly at toX.
        Press({fromX, 0});
        for (int i = 1; i <= frames; ++i)
            Hold({fromX + (toX - fromX) * static_cast<float>(i) / static_cast<float>(frames), 0});
        Release({toX, 0});
    }
    // Needs a toggle made with a knob, since it reads through the button pointer.
    static float KnobX(Toggle* t) { return t->button->transform()->localPosition().x; }
};

TEST_F(ToggleTest, TappingTheKnobSwitchesOnAtOnceAndOffAfterHalfASecond) {
    Toggle* toggle = MakeToggle(false);
    Tap({kOff.x, 0});
    EXPECT_TRUE(toggle->currentState);
    EXPECT_FLOAT_EQ(KnobX(toggle), kOn.x);
    EXPECT_EQ(toggle->background->sprite, "track_on");
    EXPECT_EQ(Join(Take()), "Switched(false)");
    EXPECT_EQ(Sounds(), "toggleOnSwipe");

    Tap({kOn.x, 0});
    EXPECT_FALSE(toggle->currentState);
    EXPECT_EQ(toggle->background->sprite, "track_off");
    EXPECT_EQ(Sounds(), "toggleOffSwipe");
    // The sound and the look change at once, but the event waits: nothing after 0.4 s,
    // "Switched(true)" by 0.6 s.
    Advance(0.4f);
    EXPECT_TRUE(Take().empty());
    Advance(0.2f);
    EXPECT_EQ(Join(Take()), "Switched(true)");
}

TEST_F(ToggleTest, OffAndOnAgainWithinTheDelayNeverReportsOff) {
    Toggle* toggle = MakeToggle(true);
    toggle->Switch();
    toggle->Switch();
    EXPECT_EQ(Join(Take()), "Switched(false)");
    // The first Switch() left a delayed report behind. It still comes, but tells the state found
    // at that time, so on is reported a second time and off never.
    Advance(0.6f);
    EXPECT_EQ(Join(Take()), "Switched(false)");
    EXPECT_TRUE(toggle->currentState);
}

// "from" is the state at the start; "state" and "knobX" are expected right after the release.
struct DragCase {
    const char* name;
    bool from;
    float toX;
    int frames;
    bool state;
    float knobX;
    const char* events; // within the next 0.6 s
    const char* sounds;
};

// A drag settles by where the knob is let go: -0.3 is nearer to -0.75 and goes back to off, while
// exactly 0 counts as on when coming from off. The last row ends nearer to off at -0.6, yet
// switches on, because its 2 frames make it a tap.
const DragCase kDragCases[] = {
    {"off dragged to on", false, kOn.x, 12, true, kOn.x, "Switched(false)", "toggleOnSwipe"},
    {"off dragged exactly half way", false, 0, 12, true, kOn.x, "Switched(false)", "toggleOnSwipe"},
    {"off dragged a little snaps back", false, -0.3f, 12, false, kOff.x, "", ""},
    {"on dragged to off", true, kOff.x, 12, false, kOff.x, "Switched(true)", "toggleOffSwipe"},
    {"on dragged a little snaps back", true, 0.3f, 12, true, kOn.x, "", ""},
    {"dragged past the end stays on the track", false, 1.4f, 16, true, kOn.x, "Switched(false)",
     "toggleOnSwipe"},
    {"a short hold is a tap even when dragged", false, -0.6f, 2, true, kOn.x, "Switched(false)",
     "toggleOnSwipe"},
};

TEST_F(ToggleTest, LettingGoOfTheKnobSettlesOnTheNearerSide) {
    for (const auto& c : kDragCases) {
        Toggle* toggle = MakeToggle(c.from);
        float start = c.from ? kOn.x : kOff.x;
        DragKnob(start, c.toX, c.frames);
        EXPECT_EQ(toggle->currentState, c.state) << c.name;
        EXPECT_FLOAT_EQ(KnobX(toggle), c.knobX) << c.name;
        // The release must also clear the press, so that the next hold is timed from zero.
        EXPECT_FLOAT_EQ(toggle->timerPressed, 0) << c.name;
        EXPECT_FALSE(toggle->isButtonPressed) << c.name;
        Advance(0.6f);
        EXPECT_EQ(Join(Take()), c.events) << c.name;
        EXPECT_EQ(Sounds(), c.sounds) << c.name;
        engine::Destroy(toggle->gameObject());
        Step();
    }
}

TEST_F(ToggleTest, KnobFollowsTheFingerAlongTheTrackOnly) {
    Toggle* toggle = MakeToggle(false);
    Press({kOff.x, 0});
    // The finger goes through -0.6, -0.4, -0.2, 0 and 0.2. The bound of 0.21 keeps rounding in the
    // sums from losing the last step. Its height of 0.3 must not reach the knob.
    for (float x = -0.6f; x <= 0.21f; x += 0.2f)
        Hold({x, 0.3f});
    EXPECT_NEAR(KnobX(toggle), 0.2f, 1e-4f);
    EXPECT_FLOAT_EQ(toggle->button->transform()->localPosition().y, 0);
    EXPECT_FLOAT_EQ(toggle->button->transform()->localPosition().z, kOff.z);
    Release({0.2f, 0.3f});
}

// The length of a hold is measured in scaled time. At scale 0 it stays zero, so even 30 frames
// count as a tap and turn the toggle off; at scale 1 they make a drag that ends where it began.
TEST_F(ToggleTest, WhileTimeStandsStillEveryReleaseIsATap) {
    const struct {
        const char* name;
        float timeScale;
        bool state;
    } cases[] = {{"time running: held still, stays on", 1, true},
                 {"time stopped: held still, switches", 0, false}};
    for (const auto& c : cases) {
        Toggle* toggle = MakeToggle(true);
        engine::Time::SetTimeScale(c.timeScale);
        Press({kOn.x, 0});
        for (int i = 0; i < 30; ++i)
            Hold({kOn.x, 0});
        Release({kOn.x, 0});
        EXPECT_EQ(toggle->currentState, c.state) << c.name;
        // Time must run again before the next toggle is built and for the tests that follow.
        engine::Time::SetTimeScale(1);
        engine::Destroy(toggle->gameObject());
        Step();
    }
}

TEST_F(ToggleTest, TappingTheTrackSwitchesWithOrWithoutAKnob) {
    for (bool withKnob : {true, false}) {
        Toggle* toggle = MakeToggle(false, withKnob);
        // At x 1.2 the touch meets bare track, since the knob at off reaches only from -1.25 to
        // -0.25.
        Tap({1.2f, 0});
        EXPECT_TRUE(toggle->currentState) << "knob " << withKnob;
        EXPECT_EQ(Join(Take()), "Switched(false)") << "knob " << withKnob;
        engine::Destroy(toggle->gameObject());
        Step();
    }
}

TEST_F(ToggleTest, InitializationSetsTheLookWithoutEventOrSound) {
    Toggle* toggle = MakeToggle(false);
    toggle->Initialization(true);
    EXPECT_FLOAT_EQ(KnobX(toggle), kOn.x);
    EXPECT_EQ(toggle->background->sprite, "track_on");
    toggle->Initialization(false);
    // Waits out the half second after which a switch to off would be reported, so a late event
    // would be caught too.
    Advance(0.6f);
    EXPECT_FLOAT_EQ(KnobX(toggle), kOff.x);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(Sounds(), "");
}

} // namespace
