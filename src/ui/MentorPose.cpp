#include "ui/MentorPose.h"

#include <algorithm>
#include <cmath>

namespace Marvolt::UI {

namespace {

constexpr float Tau = 6.28318530718f;

// A wave that repeats `times` times a loop, so that every loop ends where it began.
float Wave(float phase, int times, float shift = 0) { return std::sin(Tau * (phase * times + shift)); }

// Rises from 0 at the loop's start to 1 halfway and back, flat at both ends.
float Bump(float phase) {
    float s = std::sin(Tau * 0.5f * phase);
    return s * s;
}

bool Within(float phase, float from, float to) { return phase >= from && phase < to; }

float Lerp(float a, float b, float k) { return a + (b - a) * k; }

// Normal: talks with his right hand, breathes, nods, blinks near the end of the loop.
MentorPose Talking(float phase) {
    MentorPose pose;
    const float up = Bump(phase);
    pose.bodyStretch = 1 + 0.012f * Wave(phase, 1);
    pose.headAngle = 3 * Wave(phase, 1);
    pose.upperArm[MentorPose::Right] = MentorPose::RestUpperArm + 12 * up;
    pose.forearm[MentorPose::Right] = MentorPose::RestForearm - 55 * up + 8 * Wave(phase, 3) * up;
    pose.forearm[MentorPose::Left] = MentorPose::RestForearm + 3 * Wave(phase, 1);
    pose.eyesClosed = Within(phase, 0.86f, 0.92f);
    return pose;
}

// Panic: both hands up beside his head, trembling, the head shaking, the hat hopping.
MentorPose Alarmed(float phase) {
    MentorPose pose;
    for (int side : {MentorPose::Right, MentorPose::Left}) {
        const float shift = side == MentorPose::Right ? 0.0f : 0.5f;
        pose.upperArm[side] = 120 + 6 * Wave(phase, 8, shift);
        pose.forearm[side] = -128 + 10 * Wave(phase, 8, shift + 0.25f);
    }
    pose.headAngle = 7 * Wave(phase, 3);
    pose.bodyAngle = 1.5f * Wave(phase, 4);
    pose.hatLift = 0.12f * std::fabs(Wave(phase, 2));
    return pose;
}

// Cunning: the head tilted, rubbing his hands together, a slow blink.
MentorPose Scheming(float phase) {
    MentorPose pose;
    pose.headAngle = 8 + 3 * Wave(phase, 1);
    pose.bodyAngle = 2 * Wave(phase, 1);
    pose.upperArm = {12, 12};
    pose.forearm[MentorPose::Right] = 58 + 12 * Wave(phase, 4);
    pose.forearm[MentorPose::Left] = 58 - 12 * Wave(phase, 4);
    pose.eyesClosed = Within(phase, 0.55f, 0.6f);
    return pose;
}

} // namespace

MentorPose MentorPose::Blend(const MentorPose& a, const MentorPose& b, float k) {
    MentorPose pose;
    pose.bodyAngle = Lerp(a.bodyAngle, b.bodyAngle, k);
    pose.bodyStretch = Lerp(a.bodyStretch, b.bodyStretch, k);
    pose.headAngle = Lerp(a.headAngle, b.headAngle, k);
    pose.hatLift = Lerp(a.hatLift, b.hatLift, k);
    for (int side : {Right, Left}) {
        pose.upperArm[side] = Lerp(a.upperArm[side], b.upperArm[side], k);
        pose.forearm[side] = Lerp(a.forearm[side], b.forearm[side], k);
    }
    pose.eyesClosed = k < 0.5f ? a.eyesClosed : b.eyesClosed;
    return pose;
}

MentorPose MentorPose::At(const std::string& animation, float time, float duration) {
    MentorPose (*loop)(float) = nullptr;
    if (animation == "3")
        loop = &Talking;
    else if (animation == "2")
        loop = &Alarmed;
    else if (animation == "5")
        loop = &Scheming;
    if (!loop || !(duration > 0) || !(time >= 0))
        return Rest();
    const float phase = std::fmod(time, duration) / duration;
    const MentorPose pose = loop(phase);
    if (time >= EaseIn)
        return pose;
    const float k = time / EaseIn;
    return Blend(Rest(), pose, k * k * (3 - 2 * k));
}

} // namespace Marvolt::UI
