// The cheat window as a developer sees it, over the blurred scene, with the on-screen
// analytics log switched on and slid in at the screen's right edge, a few events written on
// it (FILE.png). Checks that the version line reads "Version: v.… (11094)" and is drawn, the
// green add and red remove buttons, and both colours of the log's entries on its paper.
//
//   cheats_screenshot FILE.png      (needs a display; run under xvfb-run -a)

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "foundation/Application.h"
#include "screens/DebugLogElement.h"
#include "screens/DebugLogPlate.h"
#include "screens/UICheats.h"
#include "services/AnalyticsCollector.h"
#include "support/screenshots/BlurredCameras.h"
#include "support/WindowPicture.h"
#include "support/window/WindowTest.h"
#include "text/Text.h"
#include "ui/ScreenFrames.h"
#include "ui/TouchItem.h"
#include "ui/WindowManager.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

using testing_support::Checker;
using testing_support::FractionOf;
using testing_support::Image;
using testing_support::Percent;
using namespace Marvolt::UI;

namespace {

// The three tests below take a pixel's red, green and blue bytes. Capping the other channels keeps
// white and pale paper out: (100, 200, 90) is green, (255, 255, 255) is not.
bool Green(const uint8_t* p) { return p[1] > 150 && p[0] < 140 && p[2] < 140; }
bool Red(const uint8_t* p) { return p[0] > 170 && p[1] < 110 && p[2] < 110; }
// Only upper limits, so black passes as well as dark brown.
bool Ink(const uint8_t* p) { return p[0] < 190 && p[1] < 140 && p[2] < 110; }
// Near a colour, within a tolerance on each channel.
std::function<bool(const uint8_t*)> Near(Marvolt::Color32 c, int tolerance) {
    // Colour and tolerance are captured by value because the returned function outlives this call.
    // The bytes are widened to int before subtracting, so a difference below zero does not wrap.
    return [c, tolerance](const uint8_t* p) {
        return std::abs(p[0] - c.r) <= tolerance && std::abs(p[1] - c.g) <= tolerance &&
               std::abs(p[2] - c.b) <= tolerance;
    };
}

} // namespace

int main(int argc, char** argv) {
    if (int rc = testing_support::StartWindowTest(argc, argv, "cheats_screenshot"))
        return rc;
    const std::string path = argv[1];
    Marvolt::Brickmoor::App::Application::Instance()->EnableCheats();
    engine::Camera* windows = testing_support::CamerasUnderABlur().popups;
    ScreenFrames::BuildWindowFrame(nullptr);
    ScreenFrames::BuildPopupFrame(nullptr);
    DebugLogPlate* plate = DebugLogPlate::Build();
    // The log is anchored to the same camera that later turns world positions into pixel boxes, so
    // the boxes fall where the panel is drawn.
    plate->Anchor.camera = engine::Ref<engine::Camera>(windows);
    auto* cheats = UICheats::Build(nullptr)->GetComponent<UICheats>();
    Services::AnalyticsCollector& analytics = Services::AnalyticsCollector::Instance();
    // These events are sent once the plate exists but before the log is switched on; the checks at
    // the end look for entries in both colours.
    analytics.GameOverPopupRetryClicked();
    analytics.GlobalStepsComplete(10, 1200, 3, 250);
    analytics.GameOverPopupContinueClicked();
    analytics.OnWeChatLoginFailed("timeout");
    testing_support::PlayFrames(3);

    Checker check;
    WindowManager::Open(WindowID::Cheats, nullptr);
    // The opening gets 60 frames to finish before the window's state is checked and its buttons
    // are used.
    testing_support::PlayFrames(60);
    check.Expect(WindowManager::IsOpen(WindowID::Cheats), "the cheat window has opened");
    // The click handlers are called directly, without a touch, so this tests what the buttons do
    // and not whether a finger can reach them.
    cheats->EnableDebug->OnClick.SafeInvoke();
    plate->ShowButton->OnClick.SafeInvoke();
    testing_support::PlayFrames(3);
    check.Expect(plate->DebugLogEnable && plate->Showed(), "the log is on and slid in");

    // Every colour check below reads this picture, so the run ends here without one.
    Image shot;
    if (!testing_support::DrawAndReadFrame(path.c_str(), shot, check))
        return 1;
    // Takes a box by its world centre and half sizes and expects at least the given share of its
    // pixels to pass the test. The measured share goes into the message, which helps when a limit
    // has to be adjusted.
    auto expectShare = [&](const std::string& what, engine::Vector3 at, float hw, float hh,
                           const std::function<bool(const uint8_t*)>& test, double atLeast) {
        const double share = FractionOf(shot, shot.BoxOf(*windows, at, hw, hh), test);
        check.Expect(share >= atLeast, what + ": " + Percent(share));
    };
    const std::string version = cheats->Version->Value();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The version number between the two fixed parts is free to change.
    check.Expect(version.rfind("Version: v.", 0) == 0 && version.find(" (11094)") != std::string::npos,
                 "the version line reads " + version);
    // Thin letters cover little of their box, so 2 in 100 pixels are enough, while the filled
    // buttons must reach 40.
    expectShare("the version line drawn", cheats->Version->transform()->position(), 2.0f, 0.25f, Ink, 0.02);
    expectShare("the green add button", cheats->add100kButton->transform()->position(), 1.0f, 0.3f, Green,
                0.4);
    expectShare("the red remove button", cheats->remove10Button->transform()->position(), 1.0f, 0.3f, Red,
                0.4);
    engine::Transform* panel = plate->transform()->Find("Panel");
    check.Expect(panel != nullptr, "the log's panel");
    // A missing panel has already been counted as a failure; its pixel checks are skipped because
    // they need its position.
    if (panel) {
        const engine::Vector3 at = panel->position();
        const double paper = FractionOf(shot, shot.BoxOf(*windows, at, 2.0f, 2.8f), [](const uint8_t* p) {
            return p[0] > 235 && p[1] > 215 && p[2] > 150;
        });
        check.Expect(paper > 0.4, "the log's paper on screen: " + Percent(paper));
        // The entries at the panel's top.
        const engine::Vector3 entries = at + engine::Vector3{0, 2.0f, 0};
        // The box reaches from 1.1 to 2.9 units above the panel's centre. One pixel in 500 is
        // enough, and the tolerance of 24 a channel admits slightly blended letter edges.
        expectShare("entries in the base colour", entries, 2.0f, 0.9f, Near(DebugLogElement::BaseColor, 24),
                    0.002);
        expectShare("entries in the changed colour", entries, 2.0f, 0.9f,
                    Near(DebugLogElement::ChangedColor, 24), 0.002);
    }
    engine::Engine::Stop();
    std::printf("%s\n", check.failures ? "The cheat window's picture is wrong."
                                       : "The cheat window shows what it should.");
    return check.failures ? 1 : 0;
}
