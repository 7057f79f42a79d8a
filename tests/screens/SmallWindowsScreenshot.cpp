// The small windows as a player sees them, each over the blurred scene: the credits window
// (FILE-credits.png) with its version, lines of the list drawn inside the band only, the
// mentor and the blue and purple buttons; the rate-me window (FILE-rate.png) with its golden
// stars and its green and red answers; the league description (FILE-leagues.png) with six
// badges on their rows and the green continue button; the update dialog (FILE-update.png) and
// the exit popup (FILE.png) with the mentor over the message box and their green and red
// answers. Checks the pictures for those colours and regions.
//
//   small_windows_screenshot FILE.png      (needs a display; run under xvfb-run -a)

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "localization/LanguageId.h"
#include "localization/Settings.h"
#include "screens/CreditsScroll.h"
#include "screens/ExitDialogPopup.h"
#include "screens/LeagueDescription.h"
#include "screens/UICredits.h"
#include "screens/UIRateMe.h"
#include "screens/UpdateDialog.h"
#include "support/screenshots/BlurredCameras.h"
#include "support/WindowPicture.h"
#include "support/window/WindowTest.h"
#include "text/Text.h"
#include "ui/PopupManager.h"
#include "ui/ScreenFrames.h"
#include "ui/TouchItem.h"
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

// The colour tests take a pixel's red, green and blue bytes in that order. Their limits are loose,
// so that shading and smoothed edges still count: (100, 200, 90) is green, while (150, 200, 90)
// has too much red.
bool Green(const uint8_t* p) { return p[1] > 150 && p[0] < 140 && p[2] < 140; }
bool Red(const uint8_t* p) { return p[0] > 170 && p[1] < 110 && p[2] < 110; }
// Gold and Paper are both bright in red and green and are told apart by blue: below 110 is gold,
// above 150 is paper, and no pixel passes both.
bool Gold(const uint8_t* p) { return p[0] > 220 && p[1] > 160 && p[2] < 110; }
bool Blue(const uint8_t* p) { return p[2] > 180 && p[0] < 110; }
// Red above 110 keeps this apart from Blue, which needs red below 110, so the two credits buttons
// cannot pass for each other.
bool Purple(const uint8_t* p) { return p[0] > 110 && p[2] > 170 && p[1] < 120; }
// The brown and dark ink of labels on paper.
bool Ink(const uint8_t* p) { return p[0] < 190 && p[1] < 140 && p[2] < 110; }
// The limits leave no overlap with Ink: paper needs red above 235, ink below 190.
bool Paper(const uint8_t* p) { return p[0] > 235 && p[1] > 215 && p[2] > 150; }

} // namespace

// The five views are built once and then opened, drawn, checked and closed in turn. A failed
// colour check is counted and the run goes on, so one run can report several; a picture that
// cannot be drawn and read ends it with 1.
int main(int argc, char** argv) {
    // A non-zero result becomes the exit code at once; the path in argv[1] is read after this has
    // returned zero.
    if (int rc = testing_support::StartWindowTest(argc, argv, "small_windows_screenshot"))
        return rc;
    const std::string exitPath = argv[1];
    Marvolt::Localization::Settings::SetLanguage(Marvolt::Localization::LanguageId::English);
    // This camera turns world positions into picture regions for the windows and the popups alike.
    engine::Camera* windows = testing_support::CamerasUnderABlur().popups;
    ScreenFrames::BuildWindowFrame(nullptr);
    ScreenFrames::BuildPopupFrame(nullptr);
    auto* credits =
        Marvolt::Brickmoor::UI::UICredits::Build(nullptr)->GetComponent<Marvolt::Brickmoor::UI::UICredits>();
    auto* rate = UIRateMe::Build(nullptr)->GetComponent<UIRateMe>();
    auto* leagues = LeagueDescription::Build(nullptr)->GetComponent<LeagueDescription>();
    auto* update = UpdateDialog::Build(nullptr)->GetComponent<UpdateDialog>();
    auto* exit = ExitDialogPopup::Build(nullptr)->GetComponent<ExitDialogPopup>();
    testing_support::PlayFrames(3);
    Checker check;
    // Takes a centre and half sizes in world units and gives the matching region of the picture,
    // so the checks follow the objects wherever the layout puts them.
    auto box = [&](const Image& shot, engine::Vector3 at, float hw, float hh) {
        return shot.BoxOf(*windows, at, hw, hh);
    };
    // Measures which part of the region's pixels pass the colour test and expects at least the
    // given share: with 0.02, a region of 1000 pixels needs 20. The measured share goes into the
    // message. It sets a lower bound only; the checks for too much paper are written out where
    // they are needed.
    auto expectShare = [&](const Image& shot, const std::string& what, engine::Vector3 at, float hw, float hh,
                           const std::function<bool(const uint8_t*)>& test, double atLeast) {
        const double share = FractionOf(shot, box(shot, at, hw, hh), test);
        check.Expect(share >= atLeast, what + ": " + Percent(share));
    };

    // Credits, after its list has rolled for four seconds.
    WindowManager::Open(WindowID::Credits, nullptr);
    // Sixty frames for the opening, then 240 for the four seconds of rolling at 60 frames a
    // second, so that lines have had time to move into the band.
    testing_support::PlayFrames(60 + 240);
    check.Expect(WindowManager::IsOpen(WindowID::Credits), "the credits window has opened");
    Image shot;
    if (!testing_support::DrawAndReadFrame(testing_support::Beside(exitPath, "-credits").c_str(), shot,
                                           check))
        return 1;
    {
        CreditsScroll* scroll = credits->creditsScroll.get();
        const engine::Vector3 top = scroll->transform()->position();
        // bandTop and bandBottom are heights relative to the list's own position. With 2 and -4,
        // for instance, the middle would be -1 and the half height 3, which covers the band
        // exactly.
        const float middle = (scroll->bandTop + scroll->bandBottom) / 2;
        const float half = (scroll->bandTop - scroll->bandBottom) / 2;
        // One per cent is enough, because thin letters with gaps between the lines cover little of
        // the band.
        expectShare(shot, "lines of the list in its band", top + engine::Vector3{0, middle, 0}, 3.5f, half,
                    Ink, 0.01);
        // The strip reaches from 0.1 to 0.4 above the band's top edge (0.25 plus or minus 0.15). A
        // line drawn past the edge would put ink there and push the paper below 95 per cent.
        expectShare(shot, "the paper between the version and the band, no line over it",
                    top + engine::Vector3{0, scroll->bandTop + 0.25f, 0}, 3.5f, 0.15f, Paper, 0.95);
        expectShare(shot, "the version line", credits->versionTextMesh->transform()->position(), 1.5f, 0.25f,
                    Ink, 0.02);
        expectShare(shot, "the blue button of the maker's site",
                    credits->marvoltButton->transform()->position(), 0.5f, 0.5f, Blue, 0.3);
        expectShare(shot, "the purple button of the social page",
                    credits->facebookButton->transform()->position(), 0.5f, 0.5f, Purple, 0.2);
        check.Expect(scroll->mentor && scroll->mentor->enabled(), "the mentor is shown with the list");
        // An enabled renderer may still be hidden behind the paper, so the picture is checked too:
        // in a box 1.2 units square, centred one unit above the mentor's position, less than half
        // may look like paper.
        const double mentorPaper = FractionOf(
            shot,
            box(shot, scroll->mentor->transform()->position() + engine::Vector3{0, 1.0f, 0}, 0.6f, 0.6f),
            Paper);
        check.Expect(mentorPaper < 0.5, "the mentor's head beside the list: paper " + Percent(mentorPaper));
    }
    WindowManager::Close(WindowID::Credits);
    // The close gets its sixty frames before the next window opens, so that the two do not share a
    // picture.
    testing_support::PlayFrames(60);

    WindowManager::Open(WindowID::RateMe, nullptr);
    testing_support::PlayFrames(60);
    check.Expect(WindowManager::IsOpen(WindowID::RateMe), "the rate-me window has opened");
    if (!testing_support::DrawAndReadFrame(testing_support::Beside(exitPath, "-rate").c_str(), shot, check))
        return 1;
    // The box is 5.2 units wide and 0.8 high around the parent of the stars, so a fifth of it in
    // gold is enough.
    expectShare(shot, "the golden stars", rate->transform()->Find("Stars")->position(), 2.6f, 0.4f, Gold,
                0.2);
    // No pixel is both Green and Red, so these two checks would also fail if the answers had
    // swapped colours.
    expectShare(shot, "the green high rating", rate->highRaitingButton->transform()->position(), 1.4f, 0.4f,
                Green, 0.4);
    expectShare(shot, "the red low rating", rate->lowRaitingButton->transform()->position(), 1.4f, 0.4f, Red,
                0.4);
    WindowManager::Close(WindowID::RateMe);
    testing_support::PlayFrames(60);

    WindowManager::Open(WindowID::LeagueDescription, nullptr);
    testing_support::PlayFrames(60);
    check.Expect(WindowManager::IsOpen(WindowID::LeagueDescription), "the league description has opened");
    if (!testing_support::DrawAndReadFrame(testing_support::Beside(exitPath, "-leagues").c_str(), shot,
                                           check))
        return 1;
    // The rows are found by name, League1 to League6. A missing badge is counted as a failure and
    // skipped, so the remaining rows are still looked at.
    for (int i = 1; i <= 6; ++i) {
        engine::Transform* badge = leagues->transform()->Find("League" + std::to_string(i) + "/Badge");
        check.Expect(badge != nullptr, "league row " + std::to_string(i));
        if (!badge)
            continue;
        // The badges have no common colour to test for, so the check is turned round: paper may
        // fill less than 30 per cent of the 0.6 unit square on the badge.
        const double paper = FractionOf(shot, box(shot, badge->position(), 0.3f, 0.3f), Paper);
        check.Expect(paper < 0.3,
                     "the badge of league " + std::to_string(i) + " stands out: " + Percent(paper));
    }
    expectShare(shot, "the green continue button", leagues->ContinueButton->transform()->position(), 1.6f,
                0.4f, Green, 0.4);
    WindowManager::Close(WindowID::LeagueDescription);
    testing_support::PlayFrames(60);

    // Both popups hold a message over a green and a red answer, so one body checks them, the
    // update dialog first. The exit popup's picture takes the path given on the command line
    // without a suffix.
    for (bool isExit : {false, true}) {
        const char* name = isExit ? "the exit popup" : "the update dialog";
        PopupManager::Open(isExit ? PopupID::ExitDialog : PopupID::UpdateDialog, nullptr);
        testing_support::PlayFrames(60);
        check.Expect(PopupManager::Opened() == (isExit ? PopupID::ExitDialog : PopupID::UpdateDialog),
                     std::string(name) + " has opened");
        const std::string path = isExit ? exitPath : testing_support::Beside(exitPath, "-update");
        if (!testing_support::DrawAndReadFrame(path.c_str(), shot, check))
            return 1;
        // The two dialogs name their buttons differently; from here on the checks see just a yes
        // and a no.
        TouchItem* yes = isExit ? exit->positiveButton.get() : update->buttonUpdate.get();
        TouchItem* no = isExit ? exit->negativeButton.get() : update->buttonNotNow.get();
        expectShare(shot, std::string(name) + ": its green answer", yes->transform()->position(), 1.6f, 0.4f,
                    Green, 0.4);
        expectShare(shot, std::string(name) + ": its red answer", no->transform()->position(), 1.6f, 0.4f,
                    Red, 0.4);
        // The text must show as ink: a message hidden behind the box or left empty would stay
        // below two per cent.
        expectShare(shot, std::string(name) + ": its message on the box",
                    (isExit ? exit->transform() : update->transform())->Find("Message")->position(), 3.5f,
                    0.5f, Ink, 0.02);
        // The popup is closed and given its frames to go before the loop opens the next one.
        PopupManager::CloseLast();
        testing_support::PlayFrames(60);
    }
    engine::Engine::Stop();
    // The exit code is 0 only when no check has failed, so a script can rely on it without reading
    // the text.
    std::printf("%s\n", check.failures ? "The small windows' pictures are wrong."
                                       : "The small windows show what they should.");
    return check.failures ? 1 : 0;
}
