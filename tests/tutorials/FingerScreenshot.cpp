// Draws the tutorial's pointing hand in a window, saves the picture and checks what it shows:
// the skin of the fingertip at the bottom, the blue cuff at the top, the hand's shadow beside
// the pointing finger, and the backdrop around it.
//
//   finger_screenshot FILE.png      (needs a display; run under xvfb-run -a)

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "support/window/WindowTest.h"
#include "tutorials/Finger.h"

#include <cstdio>
#include <string>

using testing_support::Checker;
using testing_support::Distance;
using testing_support::Image;
using testing_support::Rgb;

namespace {

const engine::Color Backdrop{0.153f, 0.149f, 0.290f, 1}; // the palette's "night"

std::string Text(const Rgb& c) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "(%.0f, %.0f, %.0f)", c[0], c[1], c[2]);
    return buffer;
}

} // namespace

int main(int argc, char** argv) {
    if (int rc = testing_support::StartWindowTest(argc, argv, "finger_screenshot"))
        return rc;
    testing_support::SizeFromPicture("finger");
    testing_support::SizeFromPicture("finger_shadow");

    auto* camObject = engine::GameObject::Create("Main Camera");
    camObject->transform()->SetLocalPosition({0, 0, -10});
    auto* cam = camObject->AddComponent<engine::Camera>();
    cam->orthographicSize = 4.8f; // the hand (2 x 3 units) fills half the frame's height
    cam->backgroundColor = Backdrop;
    Marvolt::Brickmoor::Tutorials::Finger::Create({0, 0, 0});
    Image shot;
    Checker check;
    if (!testing_support::DrawAndReadFrame(argv[1], shot, check))
        return 1;
    // The mean colour around a point of the hand's picture, given in its pixels (200 x 300,
    // top-left origin, the picture's centre on the origin of the world).
    auto at = [&](int px, int py) {
        auto [x, y] = shot.PixelOf(*cam, {(px - 100) / 100.0f, (150 - py) / 100.0f, 0});
        return shot.Mean(x - 2, y - 2, x + 3, y + 3);
    };
    const Rgb backdrop{Backdrop.r * 255, Backdrop.g * 255, Backdrop.b * 255};
    const Rgb tip = at(102, 262);
    check.Expect(tip[0] > 200 && tip[1] > 150 && tip[2] > 110 && tip[0] > tip[2] + 30,
                 "the fingertip at the bottom is skin " + Text(tip));
    const Rgb cuff = at(108, 30);
    check.Expect(cuff[2] > cuff[0] + 60 && cuff[2] > 150, "the cuff at the top is blue " + Text(cuff));
    const Rgb palm = at(100, 100);
    check.Expect(Distance(palm, tip) < 60, "the palm is skin like the fingertip " + Text(palm));
    const Rgb shade = at(136, 240);
    const Rgb clear = at(12, 290);
    check.Expect(Distance(clear, backdrop) < 12, "the backdrop beside the hand " + Text(clear));
    check.Expect(shade[0] + shade[1] + shade[2] < (backdrop[0] + backdrop[1] + backdrop[2]) * 0.85,
                 "the shadow darkens the backdrop right of the finger " + Text(shade));
    engine::Engine::Stop();
    std::printf("%s\n",
                check.failures ? "The finger picture is wrong." : "The finger picture shows the hand.");
    return check.failures ? 1 : 0;
}
