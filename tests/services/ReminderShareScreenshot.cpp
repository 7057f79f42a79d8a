// The windows of the reminders and of sharing as a player sees them, over the blurred scene:
// the notify-me window (FILE.png) with its golden bell, its description on the paper and its
// green and red answers; then the new highest building's window at level 17 (FILE-building.png)
// with the building over its golden light, the congratulation on the paper and the blue
// share and green continue buttons. Checks the pictures for those colours and regions.
//
//   reminder_share_screenshot FILE.png      (needs a display; run under xvfb-run -a)

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "localization/LanguageId.h"
#include "localization/Settings.h"
#include "screens/NewHighBuilding.h"
#include "services/NotificateMeWindow.h"
#include "support/screenshots/BlurredCameras.h"
#include "support/WindowPicture.h"
#include "support/window/WindowTest.h"
#include "text/Text.h"
#include "ui/ScreenFrames.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"
#include "ui/WindowManager.h"

#include <cstdio>
#include <functional>
#include <string>

using testing_support::Checker;
using testing_support::FractionOf;
using testing_support::Image;
using testing_support::Percent;
using namespace Marvolt::UI;

namespace {

// These tests read one pixel, with red, green and blue at p[0], p[1] and p[2]. Each gives a range
// rather than an exact colour, so shading and blending at the edges still count.
bool Green(const uint8_t* p) { return p[1] > 150 && p[0] < 140 && p[2] < 140; }
bool Red(const uint8_t* p) { return p[0] > 170 && p[1] < 110 && p[2] < 110; }
// Stricter on blue than Light but looser on red and green: (230, 170, 60) is Gold yet not Light,
// as its green is not above 180.
bool Gold(const uint8_t* p) { return p[0] > 220 && p[1] > 160 && p[2] < 110; }
// The brown and dark ink of labels on paper.
bool Ink(const uint8_t* p) { return p[0] < 190 && p[1] < 140 && p[2] < 110; }
// Green is left out of the test, so a blue leaning towards cyan passes as well.
bool Blue(const uint8_t* p) { return p[2] > 180 && p[0] < 110; }
// The light's warm yellow, warmer than the paper.
bool Light(const uint8_t* p) { return p[0] > 230 && p[1] > 180 && p[2] < 170; }
// Overlaps Light where blue lies between 151 and 169: (240, 220, 160) counts as both. The least
// shares asked for below have to allow for that.
bool Paper(const uint8_t* p) { return p[0] > 235 && p[1] > 215 && p[2] > 150; }
// Every pixel that passes here also passes Paper, whose bounds are all equal or lower.
bool White(const uint8_t* p) { return p[0] > 235 && p[1] > 235 && p[2] > 235; }

} // namespace

int main(int argc, char** argv) {
    // A code other than zero ends the run here, before argv[1] is read.
    if (int rc = testing_support::StartWindowTest(argc, argv, "reminder_share_screenshot"))
        return rc;
    const std::string path = argv[1];
    // The share of ink depends on the words drawn, so the language is fixed before the windows are
    // built.
    Marvolt::Localization::Settings::SetLanguage(Marvolt::Localization::LanguageId::English);
    // This camera is kept because BoxOf needs it to find where an object's position falls in the
    // picture.
    engine::Camera* windows = testing_support::CamerasUnderABlur().popups;
    ScreenFrames::BuildWindowFrame(nullptr);
    auto* notify = Services::NotificateMeWindow::Build(nullptr)->GetComponent<Services::NotificateMeWindow>();
    auto* building = NewHighBuilding::Build(nullptr)->GetComponent<NewHighBuilding>();
    testing_support::PlayFrames(3);
    Checker check;
    // Measures which part of the box around a position passes the colour test and expects at least
    // the given share: with 0.3 asked for, 0.25 fails. The message carries the measured share, so
    // a failure shows how far off it was.
    auto expectShare = [&](const Image& shot, const std::string& what, engine::Vector3 at, float hw, float hh,
                           const std::function<bool(const uint8_t*)>& test, double atLeast) {
        const double share = FractionOf(shot, shot.BoxOf(*windows, at, hw, hh), test);
        check.Expect(share >= atLeast, what + ": " + Percent(share));
    };

    WindowManager::Open(WindowID::NotificateMe, nullptr);
    // The window gets 60 frames to open before it is checked and drawn.
    testing_support::PlayFrames(60);
    check.Expect(WindowManager::IsOpen(WindowID::NotificateMe), "the notify-me window has opened");
    Image shot;
    // Without a picture there is nothing to measure, so the run ends with a failure.
    if (!testing_support::DrawAndReadFrame(path.c_str(), shot, check))
        return 1;
    // The position is read from the live object, so the box follows it when the layout changes.
    // Bell, Description and Title are looked up by name and must match the names of the window's
    // children.
    expectShare(shot, "the golden bell", notify->transform()->Find("Bell")->position(), 0.7f, 0.6f, Gold,
                0.3);
    // Letters cover little of their box, so one dark pixel in fifty is enough here, while a filled
    // button has to reach 0.4.
    expectShare(shot, "the description on the paper", notify->transform()->Find("Description")->position(),
                3.5f, 0.5f, Ink, 0.02);
    expectShare(shot, "the title on the wooden band", notify->transform()->Find("Title")->position(), 1.5f,
                0.3f, White, 0.05);
    expectShare(shot, "the green yes", notify->PositiveButton->transform()->position(), 1.4f, 0.4f, Green,
                0.4);
    expectShare(shot, "the red no", notify->NegativeButton->transform()->position(), 1.4f, 0.4f, Red, 0.4);
    // Closed and given frames to go, so that the first window is not in the second picture.
    WindowManager::Close(WindowID::NotificateMe);
    testing_support::PlayFrames(60);

    // The window receives its level through the parameter named level. The same 17 is looked for
    // in the congratulation below.
    WindowManager::Open(WindowID::NewHighBuilding, std::make_shared<Marvolt::UI::ViewParam>("level", 17));
    testing_support::PlayFrames(60);
    check.Expect(WindowManager::IsOpen(WindowID::NewHighBuilding), "the new building's window has opened");
    // The second frame replaces the first in shot, so every check of the notify-me window has to
    // come before this line.
    if (!testing_support::DrawAndReadFrame(testing_support::Beside(path, "-building").c_str(), shot, check))
        return 1;
    // The colour checks can show that something is written but not what, so the number is looked
    // for in the text itself.
    check.Expect(building->Congratulation->TextValue().find("17") != std::string::npos,
                 "the congratulation names level 17: " + building->Congratulation->TextValue());
    const engine::Vector3 at = building->Building->transform()->position();
    // Measured by hand because this is an upper limit, while expectShare sets a lower one: bare
    // paper may fill less than 0.3 of the box, so 0.25 passes and 0.35 fails.
    const double paper = FractionOf(shot, shot.BoxOf(*windows, at, 1.0f, 1.0f), Paper);
    check.Expect(paper < 0.3, "the building of level 17 stands on its light: paper " + Percent(paper));
    // The box is moved 1.7 units to the left of the building's centre, to measure the light beside
    // the building rather than the building itself.
    expectShare(shot, "the golden light around it", at + engine::Vector3{-1.7f, 0, 0}, 0.4f, 1.2f, Light,
                0.15);
    expectShare(shot, "the congratulation on the paper", building->Congratulation->transform()->position(),
                3.5f, 0.4f, Ink, 0.02);
    expectShare(shot, "the blue share button", building->ShareButton->transform()->position(), 1.4f, 0.4f,
                Blue, 0.4);
    expectShare(shot, "the green continue button", building->ContinueButton->transform()->position(), 1.4f,
                0.4f, Green, 0.4);

    engine::Engine::Stop();
    std::printf("%s\n", check.failures ? "The reminder and sharing windows' pictures are wrong."
                                       : "The reminder and sharing windows show what they should.");
    // The failures of both windows are counted together, so a single wrong colour anywhere makes
    // the exit code 1.
    return check.failures ? 1 : 0;
}
