/*
 * Samples MentorPose::At at chosen times, without a scene, and judges the poses by their largest
 * difference or by the range of one part. The tests cover looping without jumps, the movement
 * proper to each mood, blinking and the fall back to rest. Loops are sampled from EaseIn on,
 * because until then the figure is still leaving its rest pose.
 */
#include "ui/MentorPose.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using Marvolt::UI::MentorPose;

namespace {

// The largest difference of any angle (degrees) or of the hat's lift and the breath (in
// hundredths, so they weigh like a degree).
float Distance(const MentorPose& a, const MentorPose& b) {
    // The eyes are not compared, so a blink between two samples adds no distance and does not
    // count as a jump.
    float d = std::fabs(a.bodyAngle - b.bodyAngle);
    d = std::max(d, std::fabs(a.headAngle - b.headAngle));
    // A difference of 0.06 in lift or stretch becomes 6 here, as much as six degrees.
    d = std::max(d, 100 * std::fabs(a.hatLift - b.hatLift));
    d = std::max(d, 100 * std::fabs(a.bodyStretch - b.bodyStretch));
    for (int side : {MentorPose::Right, MentorPose::Left}) {
        d = std::max(d, std::fabs(a.upperArm[side] - b.upperArm[side]));
        d = std::max(d, std::fabs(a.forearm[side] - b.forearm[side]));
    }
    return d;
}

struct Idle {
    // Names the idle animation in failure messages and lets the blink test single out panic.
    const char* mood;
    const char* animation;
    float duration;
};
// The moods' idle animations with the lengths the mentor's skeleton gives them.
const Idle Idles[] = {{"normal", "3", 2.0f}, {"panic", "2", 2.0f}, {"cunning", "5", 1.6f}};

TEST(MentorPoseTest, EachIdleAnimationMovesHimAndLoopsWithoutAJump) {
    for (const Idle& idle : Idles) {
        EXPECT_LT(Distance(MentorPose::At(idle.animation, 0, idle.duration), MentorPose::Rest()), 1e-4f)
            << idle.mood << ": it starts from rest";
        float farthest = 0;
        // Easing in from rest happens once, so before EaseIn a pose need not equal the one a loop
        // later. Running for three durations takes the samples across the ends of the first and
        // second loops.
        for (float t = MentorPose::EaseIn; t < 3 * idle.duration; t += 0.05f) {
            const MentorPose now = MentorPose::At(idle.animation, t, idle.duration);
            // Measured from the pose at EaseIn rather than from rest, so the movement of easing in
            // does not count as movement of the loop.
            farthest = std::max(
                farthest, Distance(now, MentorPose::At(idle.animation, MentorPose::EaseIn, idle.duration)));
            EXPECT_LT(Distance(now, MentorPose::At(idle.animation, t + idle.duration, idle.duration)), 0.01f)
                << idle.mood << " at " << t << " s: every loop is the same";
            // A sixtieth of a second is one frame; the limit of 6 allows a joint at most 360
            // degrees a second.
            EXPECT_LT(Distance(now, MentorPose::At(idle.animation, t + 1.0f / 60, idle.duration)), 6)
                << idle.mood << " at " << t << " s: no jump from one frame to the next";
        }
        EXPECT_GT(farthest, 15) << idle.mood << ": a part moves clearly during the loop";
        // Across the loop's seam, frame to frame.
        const float seam = 2 * idle.duration;
        // Steps of 0.05 seconds could miss a jump right at the end of a loop. These two poses lie
        // half a frame on either side of it: for a loop of 2 seconds, at about 3.992 and 4.008.
        EXPECT_LT(Distance(MentorPose::At(idle.animation, seam - 1.0f / 120, idle.duration),
                           MentorPose::At(idle.animation, seam + 1.0f / 120, idle.duration)),
                  6)
            << idle.mood;
    }
}

TEST(MentorPoseTest, EachMoodMovesInItsOwnWay) {
    // Samples one whole loop after the easing in and returns the lowest and highest value of
    // measure, in that order, as the bindings below expect.
    auto across = [](const char* animation, float duration, auto measure) {
        float most = -1e9f, least = 1e9f;
        for (float t = MentorPose::EaseIn; t < duration + MentorPose::EaseIn; t += 0.02f) {
            const float v = measure(MentorPose::At(animation, t, duration));
            most = std::max(most, v);
            least = std::min(least, v);
        }
        return std::pair{least, most};
    };
    // Talking: the right hand rises well above the box while the left one stays on it.
    auto [rightLow, rightHigh] =
        across("3", 2.0f, [](const MentorPose& p) { return -p.forearm[MentorPose::Right]; });
    // The forearm was measured with its sign turned, so the raised hand is the high end; the size
    // of the range is the same either way.
    EXPECT_GT(rightHigh - rightLow, 40) << "the right hand rises and falls";
    auto [leftLow, leftHigh] =
        across("3", 2.0f, [](const MentorPose& p) { return p.forearm[MentorPose::Left]; });
    EXPECT_LT(leftHigh - leftLow, 10) << "the left hand stays";
    // Panic: both arms up beside his head the whole loop, the hat hopping.
    for (int side : {MentorPose::Right, MentorPose::Left}) {
        auto [low, high] = across("2", 2.0f, [side](const MentorPose& p) { return p.upperArm[side]; });
        // Testing the lowest value covers the whole loop: no sample has the arm at 90 degrees or
        // below.
        EXPECT_GT(low, 90) << "side " << side << ": the upper arm is raised";
    }
    auto [hatLow, hatHigh] = across("2", 2.0f, [](const MentorPose& p) { return p.hatLift; });
    EXPECT_GT(hatHigh, 0.08f) << "the hat hops";
    // Cunning: the head stays tilted one way, the hands rub in opposite directions.
    auto [tiltLow, tiltHigh] = across("5", 1.6f, [](const MentorPose& p) { return p.headAngle; });
    EXPECT_GT(tiltLow, 3) << "tilted all the while";
    const MentorPose rubbing = MentorPose::At("5", 0.25f + 1.6f / 16, 1.6f);
    // The sample lies at 0.25 + 1.6 / 16 = 0.35 seconds. The product is negative just when one
    // forearm is above 58 degrees and the other below: 50 and 66 would give -8 * 8 = -64.
    EXPECT_LT((rubbing.forearm[MentorPose::Right] - 58) * (rubbing.forearm[MentorPose::Left] - 58), 0)
        << "the hands move against each other";
}

TEST(MentorPoseTest, HeBlinksWhenTalkingOrSchemingButNotInPanic) {
    for (const Idle& idle : Idles) {
        int closed = 0, frames = 0;
        // Steps through one loop at 60 frames a second, about 120 frames for 2 seconds and 96 for
        // 1.6. A fifth of that, in whole numbers, is 24 and 19, the limit for frames with shut
        // eyes.
        for (float t = 0; t < idle.duration; t += 1.0f / 60, ++frames)
            closed += MentorPose::At(idle.animation, t, idle.duration).eyesClosed ? 1 : 0;
        if (std::string(idle.mood) == "panic") {
            EXPECT_EQ(closed, 0) << idle.mood << ": wide-eyed";
        } else {
            EXPECT_GT(closed, 1) << idle.mood << ": a blink lasts a few frames";
            EXPECT_LT(closed, frames / 5) << idle.mood << ": and is short";
        }
    }
}

TEST(MentorPoseTest, OtherAnimationsAndBadTimesLeaveHimAtRest) {
    struct Case {
        const char* name;
        const char* animation;
        float time, duration;
    };
    // Each case spoils one argument and keeps the others usable, so a failure points at that
    // argument. Every ordered comparison with a value that is not a number is false, so a test for
    // time < 0 alone would let the last case through.
    const Case cases[] = {
        {"an animation of another figure", "Action", 0.7f, 1},
        {"no animation", "", 0.7f, 1},
        {"a loop of no length", "3", 0.7f, 0},
        {"a time before the start", "3", -1, 2},
        {"a time that is not a number", "3", std::nanf(""), 2},
    };
    // Compared with exactly 0, not with a tolerance: these inputs must give the rest pose itself.
    for (const Case& c : cases)
        EXPECT_EQ(Distance(MentorPose::At(c.animation, c.time, c.duration), MentorPose::Rest()), 0) << c.name;
}

} // namespace
