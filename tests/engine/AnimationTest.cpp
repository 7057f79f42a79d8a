/*
 * Runs keyframe clips, animator state machines and skeleton tracks through simulated frames and
 * checks when their callbacks fire and what they change. A test adds a component to a new object,
 * attaches handlers, starts playback and then moves time with Step, which takes a number of
 * frames, or Advance, which takes seconds. Handlers write to local counters or lists, which the
 * test compares with the time that has passed. The last test plays nothing and parses the stored
 * assets instead.
 */
#include "engine/Animation.h"
#include "engine/AnimationAnimator.h"
#include "engine/AnimationSkeleton.h"
#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using namespace engine;

namespace {

class AnimationTest : public testing_support::EngineFixture {};

// The frame length varies by row, so the end time is checked at several frame rates.
struct ClipCase {
    const char* clip;
    const char* endEvent; // the clip's call at its end
    float length;
    float dt;
};

TEST_F(AnimationTest, AClipsEndCallbackFiresAfterItsDuration) {
    const ClipCase cases[] = {
        {"mentor_appear", "OnAnimationOpenComplete", 0.35f, 1.0f / 60},
        {"mentor_disappear", "OnAnimationCloseComplete", 0.25f, 1.0f / 60},
        {"Appear", "OnAnimationAppearComplete", 0.4f, 0.1f},
        {"Hiding", "OnAnimationHidingComplete", 0.3f, 1.0f / 30},
        {"HandDown", "AnimationComplete", 0.3f, 0.05f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clip);
        auto* go = GameObject::Create(c.clip);
        auto* anim = go->AddComponent<Animation>();
        std::vector<double> ends, events;
        anim->AddEventHandler(c.endEvent, [&] { events.push_back(Time::time()); });
        double start = Time::time();
        ASSERT_TRUE(anim->Play(c.clip, [&] { ends.push_back(Time::time()); }));
        EXPECT_TRUE(anim->IsPlaying(c.clip));
        // Stops one frame short of the end. For "Appear" that is 0.3 s in three frames, and the
        // fourth frame brings the time to 0.4 s.
        Advance(c.length - c.dt, c.dt);
        EXPECT_TRUE(ends.empty());
        Step(1, c.dt);
        ASSERT_EQ(ends.size(), 1u);
        ASSERT_EQ(events.size(), 1u);
        // Every length in the table is a whole number of frames, such as 21 frames of 1/60 s for
        // 0.35 s. Half a frame of tolerance absorbs rounding but rejects a callback that comes a
        // full frame early or late.
        EXPECT_NEAR(ends[0] - start, c.length, c.dt * 0.5 + 1e-4);
        EXPECT_FALSE(anim->IsPlaying());
        // Another second of frames shows that neither the end callback nor the clip's event
        // repeats.
        Advance(1);
        EXPECT_EQ(ends.size(), 1u);
        EXPECT_EQ(events.size(), 1u);
    }
}

TEST_F(AnimationTest, ClipsMoveTheirPropertiesAndCallKeyframesInOrder) {
    auto* go = GameObject::Create("Explosion");
    auto* sprite = go->AddComponent<SpriteRenderer>();
    auto* anim = go->AddComponent<Animation>();
    std::vector<std::string> calls;
    // The lambda copies fn because the loop variable changes on each turn, while calls is shared
    // by reference so that one list keeps the order across all handlers.
    for (const char* fn : {"OnStartDust", "OnMidleDust", "OnEndDust"})
        anim->AddEventHandler(fn, [&calls, fn] { calls.push_back(fn); });
    anim->Play("BuildExplosion", [&] { calls.push_back("end"); });
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 0.2f); // sampled at once
    // The checks fall at 0.1 s, 0.3 s and 0.6 s of clip time, and each compares the whole list, so
    // an event that is early, missing or repeated shows up.
    Step(1, 0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"OnStartDust"}));
    Step(2, 0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"OnStartDust", "OnMidleDust"}));
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.6f);
    EXPECT_NEAR(sprite->color.a, 0.5f, 1e-4f);
    Step(3, 0.1f);
    // The event on the clip's last keyframe must come before the end callback, although both are
    // due by the same frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"OnStartDust", "OnMidleDust", "OnEndDust", "end"}));
    EXPECT_FLOAT_EQ(sprite->color.a, 0);
}

TEST_F(AnimationTest, LoopingClipsNeverEnd) {
    auto* go = GameObject::Create("Processing");
    auto* anim = go->AddComponent<Animation>();
    anim->clip = "LoadingProcessing";
    // Play is not called: the component starts its clip by itself once frames run. Of the ten
    // frames below the first goes to starting, which leaves 2.25 s of play, or two turns of 1 s
    // and a quarter.
    anim->playAutomatically = true;
    bool ended = false;
    // This handler belongs to the component and receives the clip's name, unlike the callback
    // given to a single Play call. Passing the loop point must not count as an end.
    anim->AddEndHandler([&](const std::string&) { ended = true; });
    Advance(2.5f, 0.25f);
    EXPECT_TRUE(anim->IsPlaying("LoadingProcessing"));
    EXPECT_FALSE(ended);
    EXPECT_NEAR(anim->time(), 0.25f, 1e-4f); // 2.5 s less two turns, started a frame late
    anim->Stop();
    EXPECT_FALSE(anim->IsPlaying());
}

TEST_F(AnimationTest, AMissingClipIsReportedAndPlaysNothing) {
    auto* anim = GameObject::Create("Nothing")->AddComponent<Animation>();
    // A name that cannot be found gives false and a warning containing the name, so a caller can
    // tell that no end callback will follow.
    EXPECT_FALSE(anim->Play("no_such_clip"));
    EXPECT_TRUE(logs->Has(LogLevel::Warning, "no_such_clip"));
}

TEST_F(AnimationTest, AnimatorTriggersMoveItsStates) {
    auto* go = GameObject::Create("WindowContent");
    // The window frame's clips grow and shrink its part named "Frame".
    Transform* frame = GameObject::Create("Frame", go->transform())->transform();
    auto* animator = go->AddComponent<Animator>();
    animator->controller = "WindowContent";
    // Play enters the state directly, without a trigger, which gives the test a known starting
    // point.
    ASSERT_TRUE(animator->Play("Hidden"));
    std::vector<std::pair<std::string, double>> calls;
    animator->AddEventHandler("OnAnimationShowComplete", [&] { calls.emplace_back("shown", Time::time()); });
    animator->AddEventHandler("OnAnimationCloseComplete",
                              [&] { calls.emplace_back("closed", Time::time()); });
    // Without a trigger the state stays where it is, yet its clip is still applied and holds the
    // frame's scale at 0.
    Step(2);
    EXPECT_EQ(animator->currentState(), "Hidden");
    EXPECT_FLOAT_EQ(frame->localScale().x, 0);

    double opened = Time::time();
    animator->SetTrigger("popup_on");
    // The transition is taken inside SetTrigger, before any frame has run.
    EXPECT_EQ(animator->currentState(), "Showing");
    // Six frames of 0.05 s play the showing clip to its end. The event fires, and the animator
    // then moves on to "Shown" without another trigger.
    Advance(0.3f, 0.05f);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].first, "shown");
    EXPECT_NEAR(calls[0].second - opened, 0.3, 1e-4);
    EXPECT_EQ(animator->currentState(), "Shown");
    EXPECT_FLOAT_EQ(frame->localScale().x, 1);

    animator->SetTrigger("popup_off");
    // Five frames are enough to hide the window and return to the starting state, with the close
    // event fired once on the way.
    Advance(0.25f, 0.05f);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].first, "closed");
    EXPECT_EQ(animator->currentState(), "Hidden");

    // A trigger no transition takes now waits for a state that takes it.
    animator->SetTrigger("popup_off");
    EXPECT_EQ(animator->currentState(), "Hidden");
    animator->SetTrigger("popup_on");
    // The earlier popup_off was still pending. popup_on leads from "Hidden" to "Showing", which
    // accepts popup_off, so both transitions happen within one call and "Showing" is never seen
    // here.
    EXPECT_EQ(animator->currentState(), "Hiding");
}

TEST_F(AnimationTest, PlateHidesHalfWayThroughItsChange) {
    auto* go = GameObject::Create("Plate");
    auto* animator = go->AddComponent<Animator>();
    animator->controller = "MissionPlate";
    int hidden = 0;
    animator->AddEventHandler("OnPlateHidden", [&] { ++hidden; });
    Step(1);
    animator->SetTrigger("plate_change");
    // Four frames reach 0.2 s without the event, and the fifth, at 0.25 s, fires it. The remaining
    // half second must bring the plate back to "Idle" without a second event.
    Advance(0.2f, 0.05f);
    EXPECT_EQ(hidden, 0);
    Step(1, 0.05f);
    EXPECT_EQ(hidden, 1);
    Advance(0.5f, 0.05f);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(animator->currentState(), "Idle");
}

class SkeletonTest : public testing_support::EngineFixture {
protected:
    // Creates a figure whose object carries the name of its skeleton data. The asset has to be set
    // before Initialize, which would otherwise have no data to build from.
    SkeletonAnimation* Figure(const char* data) {
        auto* s = GameObject::Create(data)->AddComponent<SkeletonAnimation>();
        s->skeletonDataAsset = data;
        s->Initialize(true);
        return s;
    }
};

TEST_F(SkeletonTest, ANonLoopingAnimationCompletesExactlyOnce) {
    auto* chest = Figure("Chest");
    int completes = 0;
    double at = -1;
    auto entry = chest->SetAnimation(0, "Init", false);
    // Attaching the handler after SetAnimation loses nothing, because time moves only in the
    // Advance and Step calls below.
    entry->Complete = [&](TrackEntry&) {
        ++completes;
        at = Time::time();
    };
    EXPECT_FLOAT_EQ(entry->duration, 0.4f);
    // Seven frames of 0.05 s stop at 0.35 s; the eighth reaches the duration of 0.4 s.
    Advance(0.35f, 0.05f);
    EXPECT_EQ(completes, 0);
    Step(1, 0.05f);
    EXPECT_EQ(completes, 1);
    EXPECT_NEAR(at, 0.4, 1e-4);
    // A finished entry stays on its track, so five more seconds must not complete it again.
    Advance(5);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(entry->IsComplete());
    EXPECT_EQ(chest->GetCurrent(0), entry); // it holds its last pose
}

TEST_F(SkeletonTest, LoopingAnimationsCompleteEveryLoopAndIdleLoopsRestart) {
    auto* mentor = Figure("Mentor");
    ASSERT_TRUE(mentor->SetSkin("skin_3"));
    int loops = 0;
    // On a looping track Complete fires at the end of each turn, here three times in 6 s, and the
    // entry stays in place.
    mentor->SetAnimation(0, "2", true)->Complete = [&](TrackEntry&) {
        ++loops;
    };
    Advance(6, 0.1f);
    EXPECT_EQ(loops, 3);

    // The idle loop of the monolog mentor: play "3" once, again on each completion while shown.
    bool shown = true;
    int plays = 0;
    // A std::function is used because the lambda has to call itself by name. It is captured by
    // reference, so it must outlive the playback that calls it. Each call only starts a run and
    // returns, so the repeats do not nest within one another's playing time.
    std::function<void()> idle = [&] {
        ++plays;
        mentor->SetAnimation(0, "3", false)->Complete = [&](TrackEntry&) {
            if (shown)
                idle();
        };
    };
    idle();
    Advance(4, 0.1f);
    // One play comes from the direct call and two from completions within the 4 s.
    EXPECT_EQ(plays, 3);
    // The third run still completes, but its handler now finds shown false and starts nothing.
    shown = false;
    Advance(4, 0.1f);
    EXPECT_EQ(plays, 3);
}

TEST_F(SkeletonTest, ClearTracksEndsTheEntryWithoutCompleting) {
    auto* s = Figure("Checkbox");
    int completes = 0, ends = 0;
    auto e = s->SetAnimation(0, "check", false);
    e->Complete = [&](TrackEntry&) {
        ++completes;
    };
    e->End = [&](TrackEntry&) {
        ++ends;
    };
    Step(2);
    // Clearing comes after two short frames, before "check" is done. End fires and Complete does
    // not, so code that waits for Complete will not continue after a clear.
    s->ClearTracks();
    Advance(1);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(s->GetCurrent(0), nullptr);
}

TEST_F(SkeletonTest, SkinsSlotsQueueAndTimeScale) {
    auto* chest = Figure("Chest");
    EXPECT_TRUE(chest->SetSkin("Epic"));
    // A failed change returns false, logs an error and leaves the former skin in place.
    EXPECT_FALSE(chest->SetSkin("NoSuchSkin"));
    EXPECT_EQ(chest->skin(), "Epic");
    EXPECT_TRUE(logs->Has(LogLevel::Error, "Skin not found: NoSuchSkin"));
    EXPECT_TRUE(chest->SetAttachment("COUNTER", ""));
    EXPECT_FALSE(chest->SetAttachment("NO_SLOT", ""));

    std::vector<std::string> order;
    // This handler hears completions from all entries of the skeleton, while entry->Complete hears
    // those of one entry.
    chest->SetCompleteHandler([&](TrackEntry& e) { order.push_back(e.animation); });
    chest->SetAnimation(0, "Open", false);                // 0.6 s
    chest->AddAnimation(0, "ContentAppear", false, 0.2f); // then 0.5 s, 0.2 s after
    // "Open" ends at 0.6 s and the delay runs to 0.8 s, when the queued entry becomes current. Its
    // own 0.5 s then finish at 1.3 s.
    Advance(0.8f, 0.1f);
    EXPECT_EQ(chest->GetCurrent(0)->animation, "ContentAppear");
    Advance(0.5f, 0.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"Open", "ContentAppear"}));

    auto press = chest->SetAnimation(0, "Jump", false); // 0.8 s at twice the speed
    // Set before any frame runs, so the whole animation plays at double speed and 0.8 s takes four
    // frames of 0.1 s.
    press->timeScale = 2;
    Advance(0.4f, 0.1f);
    EXPECT_EQ(order.back(), "Jump");
}

TEST_F(SkeletonTest, AnUnknownAnimationRunsForTheDefaultDuration) {
    auto* s = Figure("Hero");
    EXPECT_TRUE(s->SetSkin("hero_knight_lock")); // any skin
    int completes = 0;
    // An unknown name still yields an entry that completes, so a sequence waiting for it goes on;
    // the warning is the only sign of the mistake.
    s->SetAnimation(0, "dance", false)->Complete = [&](TrackEntry&) {
        ++completes;
    };
    EXPECT_TRUE(logs->Has(LogLevel::Warning, "has no animation dance"));
    Advance(1);
    EXPECT_EQ(completes, 1);
}

// Every animation asset reads: clips, animator controllers and skeletons.
TEST_F(AnimationTest, EveryAnimationAssetReads) {
    auto clips = Resources::List("Animations/Clips");
    // The lower bound keeps the test from passing on an empty listing, where the loop would check
    // nothing.
    EXPECT_GT(clips.size(), 15u);
    for (const auto& path : clips) {
        SCOPED_TRACE(path);
        std::string error;
        auto json = Resources::LoadJson(path);
        ASSERT_TRUE(json.has_value());
        EXPECT_TRUE(AnimationClip::FromJson(path, *json, &error).has_value()) << error;
    }
    for (const auto& path : Resources::List("Animations/Controllers")) {
        SCOPED_TRACE(path);
        std::string error;
        auto c = AnimatorController::FromJson(path, *Resources::LoadJson(path), &error);
        ASSERT_TRUE(c.has_value()) << error;
        for (auto& [name, state] : c->states) {
            if (!state.clip.empty()) {
                // Loading the clip ties the two kinds of asset together: a controller may parse
                // well and still name a clip that does not exist.
                EXPECT_NE(AnimationClip::Load(state.clip), nullptr) << state.clip;
            }
        }
    }
    auto skeletons = Resources::List("Animations/Skeletons");
    EXPECT_GT(skeletons.size(), 10u);
    for (const auto& path : skeletons) {
        SCOPED_TRACE(path);
        std::string error;
        EXPECT_TRUE(SkeletonData::FromJson(path, *Resources::LoadJson(path), &error).has_value()) << error;
    }
    // Checked last so that it covers the warnings of all the loads above.
    EXPECT_FALSE(logs->Has(LogLevel::Warning, "missing"));
}

} // namespace
