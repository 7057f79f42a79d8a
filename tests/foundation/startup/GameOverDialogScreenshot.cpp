// The no-moves dialog on the game scene in a window: once the game has dealt its first board,
// the pieces are set to a board without any group (a chequer of green and yellow tiles) and
// the board settles on it. The dialog opens over the blurred game: the picture shows its
// cream paper, the dark words of its message, the four booster buttons in their slots (the
// orange Undo, the blue Shuffle, the purple Change and the red Destroy) with their green count
// badges, the red Reset and the green Continue button and the blue eye, while the HUD above is
// blurred.
// Held down, the eye hides the dialog and shows the board sharp again where the paper was.
//
//   game_over_dialog_screenshot FILE.png   (FILE-before.png is the stuck board, FILE-eye.png
//                                           the board while the eye is held; needs a display:
//                                           run under xvfb-run -a)

#include "board/Board.h"
#include "board/Cell.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Resettable.h"
#include "engine/Transform.h"
#include "foundation/startup/GameSceneWindow.h"
#include "gameui/FadedButton.h"
#include "screens/GameOverDialog.h"
#include "store/Store.h"
#include "support/window/WindowTest.h"
#include "ui/PopupManager.h"
#include "ui/TouchItem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

using startup_testing::WorldAt;
using testing_support::Checker;
using testing_support::Image;
using testing_support::Rgb;
using testing_support::Sharpness;
using testing_support::ToText;

namespace {

bool Paper(const Rgb& c) { return c[0] > 215 && c[1] > 195 && c[2] > 140 && c[0] > c[2] + 20; }
bool Red(const Rgb& c) { return c[0] > c[1] + 70 && c[0] > c[2] + 70; }
bool Green(const Rgb& c) { return c[1] > c[0] + 40 && c[1] > c[2] + 40; }
bool Blue(const Rgb& c) { return c[2] > c[0] + 60 && c[2] > c[1] + 20; }
bool Purple(const Rgb& c) { return c[0] > c[1] + 40 && c[2] > c[1] + 40; }
bool Orange(const Rgb& c) { return c[0] > 200 && c[0] > c[1] + 40 && c[1] > c[2] + 40; }

} // namespace

int main(int argc, char** argv) {
    if (int rc = testing_support::StartWindowTest(argc, argv, "game_over_dialog_screenshot", 11))
        return rc;
    const std::string shown = argv[1];
    const std::string before = testing_support::Beside(shown, "-before");
    const std::string eyeShot = testing_support::Beside(shown, "-eye");
    Checker check;
    startup_testing::PastTheTutorials();

    engine::Camera* cam = startup_testing::StartGameScene(check);
    if (!cam)
        return 1;
    Store::Instance().BuyShuffle(2, "window test");
    Board* board = Board::Instance();
    startup_testing::SetChequer();
    testing_support::PlayFrames(2);
    Image stuck, dialogShot, held;
    if (!testing_support::DrawAndReadFrame(before.c_str(), stuck, check))
        return 1;

    board->CheckHeroConverToBuild(false);
    testing_support::PlayFrames(90); // the dialog comes up and the blur fades in
    auto* dialog = PopupManager::Get<GameOverDialog>(PopupID::GameOverDialog);
    check.Expect(Board::IsNothingMatching, "the arranged board has no group left");
    check.Expect(dialog && PopupManager::Opened() == PopupID::GameOverDialog, "the no-moves dialog is open");
    if (!dialog)
        return 1;
    if (!testing_support::DrawAndReadFrame(shown.c_str(), dialogShot, check))
        return 1;

    check.Expect(dialog->ButtonShuffle->Text().value_or("") == "2", "Shuffle shows the 2 owned");
    check.Expect(dialog->ButtonDestroy->Text().value_or("") == "+", "Destroy shows + with none owned");
    auto box = [&](const Image& image, engine::Vector3 at, float half) {
        return image.BoxOf(*cam, at, half, half);
    };
    const engine::Vector3 paperAt = WorldAt(dialog->ButtonReset.get(), 2.45f, 1.65f);
    const Rgb paper = dialogShot.Mean(box(dialogShot, paperAt, 0.15f));
    check.Expect(Paper(paper), "the dialog's cream paper " + ToText(paper));
    const int ink = dialogShot.Count(dialogShot.BoxOf(*cam, WorldAt(dialog->Message.get()), 2.5f, 0.35f),
                                     [](const Rgb& p) { return p[0] < 130 && p[1] < 110 && p[2] < 100; });
    check.Expect(ink > 150, "the message's dark words (" + std::to_string(ink) + " pixels)");
    const Rgb reset =
        dialogShot.Mean(box(dialogShot, WorldAt(dialog->ButtonReset.get(), -1.6f, 0.1f), 0.15f));
    check.Expect(Red(reset), "the red Reset button " + ToText(reset));
    const Rgb next =
        dialogShot.Mean(box(dialogShot, WorldAt(dialog->ButtonContinue.get(), 1.6f, 0.1f), 0.15f));
    check.Expect(Green(next), "the green Continue button " + ToText(next));
    struct Booster {
        const char* name;
        FadedButton* button;
        bool (*colour)(const Rgb&);
    };
    const float k = GameOverDialog::BoosterButtonScale;
    for (const Booster& b : {Booster{"Undo", dialog->ButtonUndo.get(), Orange},
                             Booster{"Shuffle", dialog->ButtonShuffle.get(), Blue},
                             Booster{"Change", dialog->ButtonChange.get(), Purple},
                             Booster{"Destroy", dialog->ButtonDestroy.get(), Red}}) {
        const Rgb icon = dialogShot.Mean(box(dialogShot, WorldAt(b.button, -0.75f * k, 0.55f * k), 0.1f));
        check.Expect(b.colour(icon), std::string("the ") + b.name + " button's picture " + ToText(icon));
        const Rgb slot = dialogShot.Mean(box(dialogShot, WorldAt(b.button, 0, -1.2f * k), 0.05f));
        check.Expect(slot[0] > 150 && slot[0] > slot[2] + 20,
                     std::string("the ") + b.name + "'s slot of darker paper " + ToText(slot));
        const Rgb badge =
            dialogShot.Mean(box(dialogShot, WorldAt(b.button, (0.95f - 0.25f) * k, -0.9f * k), 0.05f));
        check.Expect(Green(badge), std::string("the ") + b.name + "'s green count badge " + ToText(badge));
    }
    const Rgb eye = dialogShot.Mean(box(dialogShot, WorldAt(dialog->ButtonEase.get(), 0, -0.45f), 0.06f));
    check.Expect(Blue(eye), "the blue eye button " + ToText(eye));

    // The HUD's top band stands outside the dialog and is blurred behind it.
    const Image::Box top = stuck.BoxOf(*cam, {0, 8.1f, 0}, 5.0f, 1.1f);
    const double topBefore = Sharpness(stuck, top), topShown = Sharpness(dialogShot, top);
    check.Expect(topShown < topBefore * 0.6, "the game behind the dialog is blurred (sharpness " +
                                                 std::to_string(topBefore) + " -> " +
                                                 std::to_string(topShown) + ")");

    // The eye held down: the dialog is gone and the board shows sharp where the paper was.
    const engine::Vector3 eyeWorld = dialog->ButtonEase->transform()->position();
    const engine::Vector3 screen = cam->WorldToScreenPoint(eyeWorld);
    engine::Input::InjectMouseButton(0, true, {screen.x, screen.y});
    testing_support::PlayFrames(30);
    check.Expect(dialog->EaseHeld(), "the eye is held");
    if (!testing_support::DrawAndReadFrame(eyeShot.c_str(), held, check))
        return 1;
    const Rgb paperGone = held.Mean(box(held, paperAt, 0.15f));
    check.Expect(!Paper(paperGone), "the paper is gone while the eye is held " + ToText(paperGone));
    const float half = 1.4f * board->transform()->lossyScale().x;
    for (const Index& at : {Index(0, 0), Index(3, 1), Index(1, 2)}) {
        const engine::Vector3 c = Board::GetCell(at)->Position();
        const Image::Box cell = stuck.BoxOf(*cam, {c.x, c.y, 0}, half, half);
        const double s0 = Sharpness(stuck, cell), s1 = Sharpness(held, cell);
        check.Expect(s1 > s0 * 0.7, "the cell " + at.ToString() + " shows sharp under the eye (" +
                                        std::to_string(s0) + " -> " + std::to_string(s1) + ")");
        const double shownApart = testing_support::Distance(dialogShot.Mean(cell), stuck.Mean(cell));
        const double heldApart = testing_support::Distance(held.Mean(cell), stuck.Mean(cell));
        check.Expect(heldApart < shownApart, "the cell " + at.ToString() + " looks more as it did (" +
                                                 std::to_string(shownApart) + " -> " +
                                                 std::to_string(heldApart) + " apart)");
    }
    engine::Input::InjectMouseButton(0, false, {screen.x, screen.y});
    testing_support::PlayFrames(10);
    check.Expect(!dialog->EaseHeld() && PopupManager::Opened() == PopupID::GameOverDialog,
                 "released, the eye brings the dialog back and chooses nothing");

    engine::Engine::Stop();
    engine::Resettable::ResetAll();
    std::printf("%s\n",
                check.failures ? "no-moves dialog window test FAILED" : "no-moves dialog window test passed");
    return check.failures ? 1 : 0;
}
