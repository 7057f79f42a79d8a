/*
 * Checks tweens and sequences by stepping a controlled clock and comparing values, callbacks and
 * activity with numbers worked out by hand. A tween reads its start through a getter or from its
 * target, moves towards the end value as frames pass and reports through callbacks, while a
 * sequence places tweens, intervals and callbacks on one timeline. Most steps are fractions such
 * as 0.125 or 0.25, which floats hold exactly, so that ends fall on a frame. Many tests share the
 * fixture's value field through FloatTween, so they set it back before they start another tween on
 * it.
 */
#include "engine/AnimationCurve.h"
#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

using namespace engine;

namespace {

class TweenTest : public testing_support::EngineFixture {
protected:
    float value = 0;
    // The start is not passed in: it is read from value through the getter. Both functions capture
    // the fixture, so its field is what the tween drives.
    Tween FloatTween(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
};

// The expected value is frames * dt / duration, held at 1: four frames of 0.25 over two seconds
// give 0.5, and five of 0.2 over half a second would give 2 but stop at 1.
struct LinearCase {
    const char* name;
    float duration;
    float dt;
    int frames;
    float expected;
    bool complete;
};

TEST_F(TweenTest, LinearFloatTweenFollowsTheClock) {
    const LinearCase cases[] = {
        {"half of one second at 60 fps", 1.0f, 1.0f / 60, 30, 0.5f, false},
        {"half of two seconds in quarter steps", 2.0f, 0.25f, 4, 0.5f, false},
        {"a quarter at 30 fps", 1.0f, 1.0f / 30, 15, 0.5f, false},
        {"the end exactly at the duration", 1.0f, 0.1f, 10, 1.0f, true},
        {"clamped past the end", 0.5f, 0.2f, 5, 1.0f, true},
        {"first frame", 1.0f, 0.125f, 1, 0.125f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        value = 0;
        bool done = false;
        Tween t = FloatTween(1, c.duration).SetEase(Ease::Linear).OnComplete([&] { done = true; });
        Step(c.frames, c.dt);
        EXPECT_NEAR(value, c.expected, 1e-5f);
        EXPECT_EQ(done, c.complete);
        EXPECT_EQ(t.IsActive(), !c.complete);
        // An unfinished tween would go on writing to value in the next case, and its callback
        // refers to done, which ends with this round of the loop.
        Tweens::KillAll();
    }
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    FloatTween(1, 1);
    Step(4, 0.125f);
    // Halfway in time an out-quad ease has covered 1 - 0.5 * 0.5 = 0.75 of the way; a linear one
    // would show 0.5.
    EXPECT_NEAR(value, 0.75f, 1e-5f);
    EXPECT_EQ(Tweens::DefaultEase(), Ease::OutQuad);
}

TEST_F(TweenTest, EasesStartAtZeroAndEndAtOne) {
    // Walks the enum by number, which relies on Linear and InOutBounce enclosing the eases without
    // gaps. An ease declared outside that range is not covered here.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        Ease ease = static_cast<Ease>(e);
        SCOPED_TRACE(ToString(ease));
        EXPECT_NEAR(easing::Evaluate(ease, 0, 1), 0, 1e-4f);
        EXPECT_FLOAT_EQ(easing::Evaluate(ease, 1, 1), 1);
    }
    EXPECT_NEAR(easing::Evaluate(Ease::OutBounce, 0.5f, 1), 0.765625f, 1e-5f);
    EXPECT_GT(easing::Evaluate(Ease::OutBack, 0.7f, 1), 1.0f); // overshoots
    // The elastic curve swings around its end, so the highest of 101 samples is taken instead of
    // guessing the moment of the peak.
    float highest = 0;
    for (int i = 0; i <= 100; ++i)
        highest = std::max(highest, easing::Evaluate(Ease::OutElastic, i / 100.0f, 1));
    EXPECT_GT(highest, 1.0f);
}

TEST_F(TweenTest, SequenceFiresItsCallbacksAtTheListedTimes) {
    std::vector<std::pair<std::string, double>> fired;
    // Makes a callback that notes its label with the time of the frame it fires in. The label is
    // kept as a pointer, which is fine for the string literals passed here.
    auto mark = [&](const char* what) {
        return [&fired, what] {
            fired.emplace_back(what, Time::time());
        };
    };
    float a = 0, b = 0;
    Sequence seq = Tweens::NewSequence();
    seq.Append(
        Tweens::To([&] { return a; }, [&](float v) { a = v; }, 1, 0.5f).OnComplete(mark("append 0.5 s")));
    seq.Join(
        Tweens::To([&] { return b; }, [&](float v) { b = v; }, 1, 0.25f).OnComplete(mark("join 0.25 s")));
    // Shifts what is already there by 0.25: the appended tween now runs from 0.25 to 0.75 and the
    // joined one from 0.25 to 0.5.
    seq.PrependInterval(0.25f);
    seq.AppendCallback(mark("callback after the tweens"));
    seq.AppendInterval(0.5f);
    seq.AppendCallback(mark("callback after the interval"));
    // Placed at an absolute time after the shift above, so it stays at 0.1. Inserted before
    // PrependInterval, it would have been moved along with the rest.
    seq.InsertCallback(0.1f, mark("inserted at 0.1 s"));
    seq.OnComplete(mark("sequence complete"));
    // The parts add up to 0.25 in front, 0.5 for the longer tween and 0.5 of interval; the joined
    // tween adds nothing.
    EXPECT_FLOAT_EQ(seq.Duration(), 1.25f);

    // The listed times are multiples of the 0.05 step, so the time of the frame matches the
    // planned time.
    Step(40, 0.05f); // two seconds
    const std::vector<std::pair<std::string, double>> expected = {
        {"inserted at 0.1 s", 0.1},
        {"join 0.25 s", 0.5},
        {"append 0.5 s", 0.75},
        {"callback after the tweens", 0.75},
        {"callback after the interval", 1.25},
        {"sequence complete", 1.25},
    };
    // Asserted, not just expected, because the loop below indexes fired by the length of expected.
    ASSERT_EQ(fired.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].first);
        // The order matters where times are equal: at 0.75 the tween's own callback comes before
        // the sequence's, and at 1.25 the last callback comes before the completion.
        EXPECT_EQ(fired[i].first, expected[i].first);
        EXPECT_NEAR(fired[i].second, expected[i].second, 1e-4);
    }
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, SequencedTweensStartFromWhereThePreviousEnded) {
    auto* go = GameObject::Create("Tile");
    std::vector<Vector3> seen;
    Sequence seq = Tweens::NewSequence();
    seq.Append(Tweens::Scale(go->transform(), Vector3{2, 2, 1}, 0.1f).SetEase(Ease::Linear));
    seq.Append(Tweens::Scale(go->transform(), Vector3{1, 1, 1}, 0.1f).SetEase(Ease::Linear));
    seq.AppendCallback([&] { seen.push_back(go->transform()->localScale()); });
    Step(1, 0.1f);
    EXPECT_EQ(go->transform()->localScale(), (Vector3{2, 2, 1}));
    Step(1, 0.05f);
    // Halfway from 2 back to 1. Had the second tween read its start when the sequence was built,
    // it would run from 1 to 1 and show 1 here.
    EXPECT_NEAR(go->transform()->localScale().x, 1.5f, 1e-5f);
    Step(1, 0.05f);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], (Vector3{1, 1, 1}));
}

TEST_F(TweenTest, CompleteFiresOnCompleteOnceAndKillFiresNothing) {
    int completed = 0;
    Tween t = FloatTween(10, 1).OnComplete([&] { ++completed; });
    Step(2);
    t.Complete();
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_FALSE(t.IsActive());
    // Completing a finished tween again has no effect, and neither do the frames after it, so the
    // count stays at one.
    t.Complete();
    Step(120);
    EXPECT_EQ(completed, 1);

    value = 0;
    int killed = 0;
    Tween k = FloatTween(10, 1).OnComplete([&] { ++killed; });
    Step(30);
    float at = value;
    // A plain kill leaves the value where the last frame put it, while Kill(true) further down
    // jumps to the end and fires OnComplete first.
    k.Kill();
    Step(120);
    EXPECT_EQ(killed, 0);
    EXPECT_FLOAT_EQ(value, at);
    EXPECT_FALSE(k.IsActive());

    int killedComplete = 0;
    Tween kc = FloatTween(5, 1).OnComplete([&] { ++killedComplete; });
    kc.Kill(true);
    EXPECT_EQ(killedComplete, 1);
    EXPECT_FLOAT_EQ(value, 5);
}

TEST_F(TweenTest, CompletingASequenceRunsEveryCallbackOnce) {
    std::vector<std::string> fired;
    Sequence seq = Tweens::NewSequence();
    seq.AppendInterval(1).AppendCallback([&] { fired.push_back("middle"); });
    seq.Append(FloatTween(3, 1).OnComplete([&] { fired.push_back("tween"); }));
    seq.OnComplete([&] { fired.push_back("end"); });
    Step(3);
    // Still inside the opening interval, so nothing has fired yet. Completing runs the rest in
    // timeline order: the callback at 1 s, the tween's end at 2 s, then the sequence's own
    // callback.
    seq.Complete();
    seq.Complete();
    Step(200);
    EXPECT_EQ(fired, (std::vector<std::string>{"middle", "tween", "end"}));
    EXPECT_FLOAT_EQ(value, 3);
}

struct PunchCase {
    const char* name;
    Vector3 start;
    Vector3 punch;
    float duration;
    int vibrato;
    float elasticity;
};

TEST_F(TweenTest, PunchReturnsToTheStartScale) {
    const PunchCase cases[] = {
        {"button bounce", {1, 1, 1}, {0.08f, 0.08f, 1}, 1.0f, 3, 1},
        {"badge", {0.5f, 0.5f, 1}, {0.7f, 0.7f, 0}, 0.3f, 3, 1},
        {"dealer", {1, 1, 1}, {0.2f, -0.1f, 0}, 1.0f, 4, 0.3f},
        {"many swings", {2, 2, 2}, {0.15f, 0.15f, 1}, 0.25f, 20, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* go = GameObject::Create(c.name);
        go->transform()->SetLocalScale(c.start);
        bool done = false;
        Tweens::PunchScale(go->transform(), c.punch, c.duration, c.vibrato, c.elasticity).OnComplete([&] {
            done = true;
        });
        // An eighth of the way in the punch must show. Advancing by a full duration afterwards
        // goes past the end, to 1.125 durations in total.
        Step(1, c.duration / 8);
        EXPECT_NE(go->transform()->localScale(), c.start);
        Advance(c.duration);
        EXPECT_TRUE(done);
        // Compared exactly: a punch must put back the start scale itself, since a small remainder
        // would add up when an object is punched again and again.
        EXPECT_EQ(go->transform()->localScale(), c.start);
    }
}

TEST_F(TweenTest, PunchLoopsTwiceThenStops) {
    auto* go = GameObject::Create("Badge");
    int steps = 0;
    Tween t =
        Tweens::PunchScale(go->transform(), {0.7f, 0.7f, 0}, 0.3f, 3, 1).SetLoops(2).OnStepComplete([&] {
            ++steps;
        });
    // One loop lasts 0.3 s. The end of the first counts as a step but leaves the tween playing;
    // the end of the last counts as a step too and finishes it.
    Advance(0.3f);
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(t.IsPlaying());
    Advance(0.3f);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(go->transform()->localScale(), (Vector3{1, 1, 1}));
}

TEST_F(TweenTest, RotateByTurnsBeyond360) {
    auto* go = GameObject::Create("Wheel");
    go->transform()->SetLocalEulerZ(30);
    // The turn is -1830 degrees. Halfway the angle is 30 - 915 = -885, and at the end 30 - 1830 =
    // -1800, so the stored angle must not be wrapped into a single circle.
    Tweens::RotateBy(go->transform(), 360 - 30 - 2160, 5).SetEase(Ease::Linear);
    Advance(2.5f, 0.125f);
    EXPECT_NEAR(go->transform()->localEulerZ(), 30 + (360 - 30 - 2160) / 2.0f, 1e-3f);
    Advance(2.5f, 0.125f);
    EXPECT_FLOAT_EQ(go->transform()->localEulerZ(), 360 - 2160);
}

TEST_F(TweenTest, RotateTakesTheShortWayUnlessAskedNotTo) {
    auto* go = GameObject::Create("Arrow");
    go->transform()->SetLocalEulerZ(350);
    // From 350 to 10 the short way is 20 degrees forwards, so the angle passes 360 and ends at
    // 370, not at 10.
    Tweens::LocalRotate(go->transform(), 10, 1).SetEase(Ease::Linear);
    Advance(0.5f, 0.125f);
    EXPECT_NEAR(go->transform()->localEulerZ(), 360, 1e-3f);
    Advance(0.5f, 0.125f);
    EXPECT_NEAR(go->transform()->localEulerZ(), 370, 1e-3f);

    go->transform()->SetLocalEulerZ(0);
    // This mode takes the number as it stands and makes two full turns. By the short way 720
    // equals 0 and nothing would move.
    Tweens::LocalRotate(go->transform(), 720, 1, RotateMode::FastBeyond360);
    Advance(1, 0.125f);
    EXPECT_FLOAT_EQ(go->transform()->localEulerZ(), 720);
}

TEST_F(TweenTest, MovesScalesAndSpriteColours) {
    auto* parent = GameObject::Create("Parent");
    parent->transform()->SetLocalPosition({10, 0, 0});
    auto* go = GameObject::Create("Item", parent->transform());
    auto* sprite = go->AddComponent<SpriteRenderer>();
    sprite->color = Color{1, 0, 0, 1};
    Tweens::LocalMoveY(go->transform(), 3, 0.5f);
    // This end is in world space: 12 under a parent at 10 is 2 in local space. It runs beside the
    // local Y move, so each must write its own axis and leave the other alone.
    Tweens::MoveX(go->transform(), 12, 0.5f);
    Tweens::Scale(go->transform(), 0.5f, 0.5f);
    Tweens::Fade(sprite, 0, 0.5f);
    Advance(0.5f);
    EXPECT_EQ(go->transform()->localPosition(), (Vector3{2, 3, 0}));
    EXPECT_EQ(go->transform()->position(), (Vector3{12, 3, 0}));
    // One number scales all three axes, z included.
    EXPECT_EQ(go->transform()->localScale(), (Vector3{0.5f, 0.5f, 0.5f}));
    // Fading changes the alpha and leaves the red as it was.
    EXPECT_EQ(sprite->color, (Color{1, 0, 0, 0}));
    Tweens::ColorTo(sprite, Color::White(), 0.25f);
    Tweens::LocalMove(go->transform(), {0, 0, 0}, 0.25f);
    // The delay keeps the two moves apart. Without it both would write the position in the same
    // frames, one heading for local zero and the other for world zero, which is -10 in local
    // space.
    Tweens::Move(go->transform(), {0, 0, 0}, 0.25f).SetDelay(0.25f);
    Advance(0.25f);
    EXPECT_EQ(sprite->color, Color::White());
    EXPECT_NEAR(go->transform()->localPosition().x, 0, 1e-5f);
    EXPECT_NEAR(go->transform()->localPosition().y, 0, 1e-5f);
    Advance(0.25f);
    EXPECT_EQ(go->transform()->position(), (Vector3{0, 0, 0}));
}

TEST_F(TweenTest, LoopsRestartYoyoAndRunForever) {
    int steps = 0;
    Tween t = FloatTween(1, 0.5f).SetEase(Ease::Linear).SetLoops(3).OnStepComplete([&] { ++steps; });
    // At 0.75 s the second loop of 0.5 s is half done, so one step has been counted. At 1.5 s all
    // three are done, and a restarting loop ends on the end value.
    Advance(0.75f, 0.125f);
    EXPECT_NEAR(value, 0.5f, 1e-5f);
    EXPECT_EQ(steps, 1);
    Advance(0.75f, 0.125f);
    EXPECT_EQ(steps, 3);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_FALSE(t.IsActive());

    value = 0;
    Tween yoyo = FloatTween(1, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    // The second loop runs backwards: halfway through it the value is 0.5 again, and it ends at 0,
    // the start.
    Advance(0.75f, 0.125f);
    EXPECT_NEAR(value, 0.5f, 1e-5f);
    Advance(0.25f, 0.125f);
    EXPECT_FLOAT_EQ(value, 0);

    value = 0;
    int forever = 0;
    Tween endless = FloatTween(1, 0.1f).SetLoops(-1).OnStepComplete([&] { ++forever; });
    Advance(10, 0.05f);
    // Ten seconds hold 100 loops of 0.1 s, each two frames of 0.05 long.
    EXPECT_EQ(forever, 100);
    EXPECT_TRUE(endless.IsPlaying());
    endless.Complete(); // endless loops cannot be completed
    EXPECT_TRUE(endless.IsPlaying());
}

TEST_F(TweenTest, DelayWaitsAndStartValueIsReadAfterIt) {
    Tween t = FloatTween(1, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f);
    Advance(0.25f, 0.125f);
    value = 0.5f; // changed during the delay: the tween starts from here
    Advance(0.25f, 0.125f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    Advance(0.25f, 0.125f);
    // A quarter second after the delay the tween is halfway from 0.5 to 1. A start read when it
    // was made would be 0 and give 0.5 here.
    EXPECT_NEAR(value, 0.75f, 1e-5f);
    EXPECT_TRUE(t.IsPlaying());
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeIsStopped) {
    float scaled = 0, unscaled = 0;
    Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1, 1).SetEase(Ease::Linear);
    Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 1)
        .SetEase(Ease::Linear)
        .SetUnscaledTime();
    // Four frames of 0.125 pass with the scaled clock standing still: the unscaled tween reaches
    // 0.5 while the other stays at 0.
    Time::SetTimeScale(0);
    Step(4, 0.125f);
    EXPECT_FLOAT_EQ(scaled, 0);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
    Time::SetTimeScale(2);
    // At double speed two frames count as 0.5 s for the scaled tween but as 0.25 s for the
    // unscaled one, which goes from 0.5 to 0.75.
    Step(2, 0.125f);
    EXPECT_FLOAT_EQ(scaled, 0.5f);
    EXPECT_FLOAT_EQ(unscaled, 0.75f);
}

TEST_F(TweenTest, TweensOfADestroyedObjectStopSilently) {
    auto* go = GameObject::Create("Piece");
    int completed = 0;
    Tween t = Tweens::LocalMove(go->transform(), {5, 0, 0}, 1).OnComplete([&] { ++completed; });
    Step(10);
    Destroy(go);
    // Long enough for the move to have finished had it gone on; it must end without calling
    // OnComplete or writing to the destroyed transform.
    Step(100);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B");
    int done = 0;
    Tweens::LocalMoveX(a->transform(), 1, 1).OnComplete([&] { ++done; });
    Tweens::Scale(a->transform(), 2, 1).OnComplete([&] { ++done; });
    Tween other = Tweens::Scale(b->transform(), 2, 1).OnComplete([&] { ++done; });
    EXPECT_TRUE(Tweens::IsTweening(a->transform()));
    EXPECT_EQ(Tweens::Kill(a->transform()), 2);
    EXPECT_FALSE(Tweens::IsTweening(a->transform()));
    Advance(1);
    // One completion, from the tween on b. The two killed on a would have made it three.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(b->transform()->localScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(Tweens::Kill(b->transform()), 0);

    Tweens::Scale(a->transform(), 3, 1).OnComplete([&] { done += 10; });
    EXPECT_EQ(Tweens::Kill(a->transform(), true), 1);
    // The tween on b added 1 and this one 10, so 11 shows that the kill with completion ran its
    // callback once.
    EXPECT_EQ(done, 11);
    EXPECT_EQ(a->transform()->localScale(), (Vector3{3, 3, 3}));
}

// Tweens are found by their target; the target can be set, changed and cleared later.
TEST_F(TweenTest, ControlByTargetFollowsTheTargetsTweensAsTheyChange) {
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B");
    Tween moved = FloatTween(1, 1).SetTarget(a);
    Tween sequenced = FloatTween(1, 1).SetTarget(a);
    Sequence s = Tweens::NewSequence().Append(sequenced);
    EXPECT_EQ(Tweens::Pause(a), 1) << "a tween played by a sequence is the sequence's";
    EXPECT_EQ(Tweens::Play(a), 1);
    moved.SetTarget(b);
    // The tween inside the sequence still names a as its target, but it does not count here
    // either.
    EXPECT_FALSE(Tweens::IsTweening(a)) << "retargeted away";
    EXPECT_TRUE(Tweens::IsTweening(b));
    moved.SetTarget(nullptr);
    EXPECT_EQ(Tweens::Kill(b), 0) << "no target any more";
    EXPECT_TRUE(moved.IsActive());
    moved.SetTarget(a);
    moved.Kill();
    EXPECT_EQ(Tweens::Complete(a), 0) << "killed through its handle";
    // A tween made for the target while its tweens are being completed is not one of them.
    Tween made;
    FloatTween(1, 1).SetTarget(a).OnComplete([&] { made = FloatTween(2, 1).SetTarget(a); });
    EXPECT_EQ(Tweens::Kill(a, true), 1);
    EXPECT_TRUE(made.IsActive());
    EXPECT_TRUE(Tweens::IsTweening(a));
    Step();
    EXPECT_EQ(Tweens::Kill(a), 1);
    // The tween the sequence plays is not counted on its own.
    EXPECT_EQ(Tweens::ActiveCount(), 1) << "the sequence is left";
    s.Kill();
    Step();
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, PauseAndPlay) {
    int pauses = 0, plays = 0;
    Tween t = FloatTween(1, 1).SetEase(Ease::Linear).OnPause([&] { ++pauses; }).OnPlay([&] { ++plays; });
    Step(4, 0.125f);
    EXPECT_TRUE(t.IsPlaying());
    t.Pause();
    // A second pause on a paused tween must not fire OnPause again, which the count of one checks
    // at the end.
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_TRUE(t.IsActive());
    Step(4, 0.125f);
    // The frames spent paused do not count, so half the run is still to come after Play.
    EXPECT_FLOAT_EQ(value, 0.5f);
    t.Play();
    Step(4, 0.125f);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(plays, 1);
    EXPECT_FALSE(t.IsPlaying());
}

// Makes its tween inside the frame loop, in the first Update. The value pointer has to be set
// before that, which the test does straight after adding the component.
class TweenOnUpdate : public Component {
public:
    float* value = nullptr;
    bool made = false;
    void Update() override {
        if (made)
            return;
        made = true;
        // Copies the pointer so that the tween's functions hold it themselves and do not reach
        // back through the component.
        float* v = value;
        Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1, 0.5f).SetEase(Ease::Linear);
    }
};

TEST_F(TweenTest, ATweenMadeDuringAFrameStartsInTheNextOne) {
    auto* go = GameObject::Create("Maker");
    go->AddComponent<TweenOnUpdate>()->value = &value;
    Step(1, 0.125f); // made in this frame's Update
    // Had the tween taken part in the frame that made it, it would show 0.125 / 0.5 = 0.25 here.
    EXPECT_FLOAT_EQ(value, 0);
    Step(2, 0.125f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    Step(2, 0.125f);
    EXPECT_FLOAT_EQ(value, 1);
}

TEST_F(TweenTest, ChainedCallbacksContinueTheGame) {
    std::vector<int> order;
    FloatTween(1, 0.25f).OnComplete([&] {
        order.push_back(1);
        // Captures order from the test body, not from the callback around it, so it is still there
        // when the delayed call comes. Its 0.25 s count from the frame in which the tween
        // completed.
        Tweens::DelayedCall(0.25f, [&] { order.push_back(2); });
    });
    Advance(0.25f, 0.125f);
    EXPECT_EQ(order, (std::vector<int>{1}));
    Advance(0.25f, 0.125f);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(TweenTest, DesignerCurveEases) {
    // Each key is a time, a value and the slopes going in and out. The curve rises to 1 in the
    // middle and falls back to 0.5.
    AnimationCurve curve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0.5f, 0, 0}});
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.5f); // flat slopes: symmetric S
    // A time past the last key gives the last key's value.
    EXPECT_FLOAT_EQ(curve.Evaluate(2), 0.5f);
    FloatTween(10, 2).SetEase(curve);
    Advance(1, 0.125f);
    EXPECT_NEAR(value, 10, 1e-4f);
    Advance(1, 0.125f);
    // A curve decides where the tween ends: this one finishes at 0.5, so the value stops at half
    // of 10.
    EXPECT_NEAR(value, 5, 1e-4f);

    auto parsed = AnimationCurve::FromJson(
        nlohmann::json::parse(R"({"keys":[[0,0,1,1],{"time":1,"value":1,"inTangent":1}]})"));
    ASSERT_TRUE(parsed.has_value());
    EXPECT_NEAR(parsed->Evaluate(0.3f), 0.3f, 1e-5f);
    // A key that is not made of numbers gives no curve at all instead of a partial one.
    EXPECT_FALSE(AnimationCurve::FromJson(nlohmann::json::parse(R"({"keys":[["a"]]})")).has_value());
}

TEST_F(TweenTest, IntegerTweensRound) {
    int count = 0;
    std::vector<int> seen;
    Tweens::To([&] { return count; },
               [&](int v) {
                   count = v;
                   seen.push_back(v);
               },
               10, 1)
        .SetEase(Ease::Linear);
    float f = 0;
    Tweens::To([&] { return f; }, [&](float v) { f = v; }, 1, 1)
        .SetEase(Ease::Linear); // a float, though 1 is an int
    Step(4, 0.25f);
    // The raw values are 2.5, 5, 7.5 and 10, with halves rounded up.
    EXPECT_EQ(seen, (std::vector<int>{3, 5, 8, 10}));
    EXPECT_FLOAT_EQ(f, 1);
    Tweens::To([&] { return f; }, [&](float v) { f = v; }, 0, 1).SetEase(Ease::Linear);
    Step(1, 0.25f);
    // The type follows the getter and setter. If the literal 0 made this an integer tween, 0.75
    // would have been rounded to 1.
    EXPECT_FLOAT_EQ(f, 0.75f);
}

TEST_F(TweenTest, EngineStopKillsEverythingWithoutCallbacks) {
    int completed = 0;
    FloatTween(1, 1).OnComplete([&] { ++completed; });
    // Stops the engine with the tween still running and starts it afresh; the frames after it show
    // that nothing was carried over.
    Restart();
    Step(120);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

} // namespace

namespace {
class TweenSeedTest : public TweenTest {
protected:
    uint64_t seed = 12345;
    // The seed reaches the engine when it starts, so a changed member takes effect at the next
    // Restart.
    EngineConfig Config() override {
        EngineConfig c = EngineFixture::Config();
        c.seed = seed;
        return c;
    }
    // The places a shaken object visits, frame by frame, in a fresh run with the seed.
    std::vector<Vector3> ShakeRun(uint64_t withSeed) {
        // Set before Restart, which asks Config for the seed. Restarting on each run also gives
        // every shake the same starting state, so the runs can be compared frame by frame.
        seed = withSeed;
        Restart();
        auto* go = GameObject::Create("shaken");
        go->transform()->SetLocalPosition({1, 2, 0});
        Tweens::ShakePosition(go->transform(), 0.5f, {1, 1, 0}, 10, 90);
        std::vector<Vector3> visited;
        // Forty frames have to outlast the half-second shake, since the test takes the last entry
        // as the place where the object came to rest.
        for (int i = 0; i < 40; ++i) {
            Step();
            visited.push_back(go->transform()->localPosition());
        }
        return visited;
    }
};
} // namespace

TEST_F(TweenSeedTest, TheRunsSeedDecidesTheShake) {
    std::vector<Vector3> first = ShakeRun(7), again = ShakeRun(7), other = ShakeRun(8);
    EXPECT_EQ(first, again) << "the same seed shakes the same way";
    EXPECT_NE(first, other) << "another seed shakes another way";
    EXPECT_EQ(first.back(), (Vector3{1, 2, 0})) << "a shake ends where it started";
    // Looks at the sixth frame, while the shake is still going; without this an object that stood
    // still would pass the check on the end.
    EXPECT_NE(first[5], (Vector3{1, 2, 0})) << "it did shake";
}
