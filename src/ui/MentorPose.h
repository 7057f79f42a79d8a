#pragma once
// The pose of the mentor's parts at one moment: how his body leans and breathes, how his
// head turns, how high his hat hops, how his arms are bent and whether his eyes are shut.
// At rest he leans on the message box, both forearms lying along its top. His idle
// animations move him by mood:
//   "3" (normal)  he breathes, nods and raises his hand as he talks, and blinks;
//   "2" (panic)   he throws both hands up, trembles and shakes his head, his hat hopping;
//   "5" (cunning) he tilts his head and rubs his hands together, and blinks.
// Each loops smoothly; the first quarter second eases in from the rest pose. Any other
// animation leaves him at rest.

#include <array>
#include <string>

namespace Marvolt::UI {

struct MentorPose {
    // The figure's own sides, before a mirror image: his right arm is on the right.
    enum Side { Right = 0, Left = 1 };

    // Degrees the body leans about its foot (counter-clockwise).
    float bodyAngle = 0;
    // The body's height scale: a breath.
    float bodyStretch = 1;
    // Degrees the head turns about the chin (counter-clockwise).
    float headAngle = 0;
    // Units the hat rises off the head.
    float hatLift = 0;
    // Degrees an upper arm swings outward from hanging down.
    std::array<float, 2> upperArm{RestUpperArm, RestUpperArm};
    // Degrees a forearm turns at the elbow from the upper arm's line, towards the middle.
    std::array<float, 2> forearm{RestForearm, RestForearm};
    bool eyesClosed = false;

    static constexpr float RestUpperArm = 16;
    static constexpr float RestForearm = 62;
    // How long the first loop takes to ease in from rest.
    static constexpr float EaseIn = 0.25f;

    static MentorPose Rest() { return {}; }
    // The pose `time` seconds after the animation started; `duration` is one loop.
    static MentorPose At(const std::string& animation, float time, float duration);
    // The pose a share k (0..1) of the way from a to b.
    static MentorPose Blend(const MentorPose& a, const MentorPose& b, float k);
};

} // namespace Marvolt::UI
