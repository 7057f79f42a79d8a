// Opens a window in the window frame in a real window, presses Escape as the keyboard would
// (through SDL's own event queue), and checks that the back action closed it: the window's
// paper is in the picture before the press (FILE-open.png) and gone after it (FILE.png), and
// a second press with nothing open changes nothing.
//
//   back_key_screenshot FILE.png      (needs a display; run under xvfb-run -a)

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/sdl/SdlBackend.h"
#include "support/window/WindowTest.h"
#include "ui/BackManager.h"
#include "ui/Blur.h"
#include "ui/ScreenFrames.h"
#include "ui/ScreenRegistry.h"
#include "ui/TouchCamera.h"
#include "ui/Window.h"
#include "ui/WindowManager.h"

#include <cstdio>
#include <string>

using testing_support::Checker;
using testing_support::Image;
using namespace Marvolt::UI;

namespace {

// An empty subclass is enough, because the test looks at the frame and paper around a window and
// not at its content.
class CreditsPreview : public Window {};

const engine::Color Backdrop{0.153f, 0.149f, 0.290f, 1}; // the palette's "night"

// Steps the engine at a fixed 1/60 s, so Run(60) is one second of game time however fast the
// machine is.
void Run(int frames) {
    for (int i = 0; i < frames; ++i)
        engine::Engine::Frame(1.0f / 60.0f);
}

// The share of the picture's middle that is the window's cream paper.
double PaperShare(const Image& shot) {
    // The middle box spans 30 to 70 percent of the width and 40 to 60 percent of the height. For a
    // 1000 by 500 picture that is x 300 to 700 and y 200 to 300, or 40000 pixels.
    const int x0 = shot.width * 3 / 10, x1 = shot.width * 7 / 10;
    const int y0 = shot.height * 4 / 10, y1 = shot.height * 6 / 10;
    const int paper = shot.Count(x0, y0, x1, y1, [](const testing_support::Rgb& p) {
        return testing_support::Distance(p, {255, 243, 214}) < 40;
    });
    // The cast keeps the division from being done in integers, which would turn 30000 of 40000
    // pixels into 0 instead of 0.75.
    return double(paper) / ((x1 - x0) * (y1 - y0));
}

} // namespace

int main(int argc, char** argv) {
    // A nonzero result ends the program with that code, before argv[1] is read below.
    if (int rc = testing_support::StartWindowTest(argc, argv, "back_key_screenshot"))
        return rc;
    const std::string closedPath = argv[1];
    // "shot.png" gives "shot-open.png". Without ".png" in the name, rfind returns npos and substr
    // keeps the whole name, so "shot" gives the same result.
    const std::string openPath = closedPath.substr(0, closedPath.rfind(".png")) + "-open.png";

    const uint32_t frames = engine::LayerMask::GetMask({"Popup", "Mentor"});
    // The two masks complement each other: this camera takes all layers but Popup and Mentor, and
    // the second camera takes just those two, so no layer is drawn by both.
    engine::Camera* menu = testing_support::LayerCamera("GameCamera", 0, ~frames, true, Backdrop);
    testing_support::LayerCamera("PopupCamera", 1, frames, false, Backdrop)
        ->gameObject()
        ->AddComponent<TouchCamera>();
    // Created inactive so that cameraMenu is set before the component wakes; a Blur that wakes
    // without its camera logs a warning and shows no blur.
    auto* blurObject = engine::GameObject::Create("Blur", nullptr, false);
    blurObject->AddComponent<Blur>()->cameraMenu = menu;
    blurObject->SetActive(true);
    engine::Ref<Blur> sceneBlur(blurObject->GetComponent<Blur>());
    Blur::SetSceneProvider([sceneBlur] { return sceneBlur.get(); });
    ScreenFrames::BuildWindowFrame(nullptr);
    ScopedScreen<CreditsPreview> mark{WindowRegisterAttribute(WindowID::Credits)};
    auto* windowObject = engine::GameObject::Create("Credits", nullptr, false);
    windowObject->AddComponent<CreditsPreview>();
    ScreenFrames::PutOnPopupLayer(windowObject);
    windowObject->SetActive(true);
    // Without this call the key press would reach the engine but nothing would turn it into a step
    // back.
    BackManager::ListenToBackKey();

    Checker check;
    WindowManager::Open(WindowID::Credits, nullptr);
    // Opening and closing take time, so a second passes before the state is checked and the
    // picture taken.
    Run(60);
    check.Expect(WindowManager::IsOpen(WindowID::Credits), "the window has opened");
    Image open, closed;
    if (!testing_support::SaveFrame(openPath.c_str()))
        return 1;
    check.Expect(open.Read(openPath.c_str()), "the picture with the window reads back");

    check.Expect(engine::SdlBackend::PushKeyPress("Escape"), "SDL takes the key press");
    Run(60);
    check.Expect(WindowManager::IsStackEmpty(), "Escape went back: the window has closed");
    check.Expect(engine::SdlBackend::PushKeyPress("Escape"), "SDL takes the second key press");
    Run(30);
    check.Expect(BackManager::IsEmpty(), "a press with nothing open changes nothing");
    if (!testing_support::SaveFrame(closedPath.c_str()))
        return 1;
    check.Expect(closed.Read(closedPath.c_str()), "the picture after the press reads back");
    engine::Engine::Stop();
    // A failed check, such as a picture that did not read back, ends the run here, before any
    // pixels are measured.
    if (check.failures)
        return 1;

    const double before = PaperShare(open), after = PaperShare(closed);
    std::printf("window paper in the middle: %.0f%% before the press, %.0f%% after\n", before * 100,
                after * 100);
    check.Expect(before > 0.6, "the window's paper fills the middle before the press");
    check.Expect(after < 0.01, "no paper is left after the press");
    const testing_support::Rgb middle =
        closed.Mean(closed.width / 3, closed.height / 3, closed.width * 2 / 3, closed.height * 2 / 3);
    // Backdrop holds channels from 0 to 1 and the picture holds 0 to 255, so the expected colour
    // is about 39, 38, 74. A blur tint left behind would move the mean away from it.
    check.Expect(testing_support::Distance(middle, {Backdrop.r * 255, Backdrop.g * 255, Backdrop.b * 255}) <
                     12,
                 "the backdrop shows again, unblurred and untinted");
    std::printf("%s\n", check.failures ? "The back key did not go back." : "Escape closed the window.");
    return check.failures ? 1 : 0;
}
