// The board and the HUD on the game scene in a window, played with mouse clicks. The pieces
// are set so that the left column holds a pair of level-5 tiles and the right column a pair
// of level-2 tiles: the pair's badge reads 3 in dark digits on its light badge. A click on
// the left pair merges it: its "Level N!" text stands wholly inside the window. The HUD's
// orange Undo button, its question's yes, then shows the board as it was before the merge,
// with one Undo paid.
//
//   hud_undo_screenshot FILE.png   (FILE-before.png is the arranged board, FILE-level.png the
//                                   merge's text; FILE.png the board after the undo; needs a
//                                   display: run under xvfb-run -a)

#include "board/Board.h"
#include "board/Cell.h"
#include "board/Content.h"
#include "board/LevelIndicator.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resettable.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "foundation/startup/GameSceneWindow.h"
#include "screens/UISideGameplay.h"
#include "screens/UseConsumableDialog.h"
#include "store/ConsumableButton.h"
#include "store/Store.h"
#include "support/window/WindowTest.h"
#include "text/Text.h"
#include "tutorials/Tutorial.h"
#include "ui/PopupManager.h"
#include "ui/TouchItem.h"

#include <algorithm>
#include <cstdio>
#include <string>

using Marvolt::Brickmoor::Tutorials::Tutorial;
using startup_testing::WorldAt;
using testing_support::Checker;
using testing_support::Image;
using testing_support::Rgb;
using testing_support::ToText;

namespace {

bool Orange(const Rgb& c) { return c[0] > 200 && c[0] > c[1] + 40 && c[1] > c[2] + 40; }
double Luminance(const Rgb& c) { return 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2]; }

// The level-up texts in flight.
std::vector<Marvolt::Text*> FlyingTexts() {
    std::vector<Marvolt::Text*> texts;
    for (auto* text : engine::FindObjectsOfType<Marvolt::Text>(true))
        if (text->gameObject()->name().rfind("LevelUpText", 0) == 0 && text->MeshRender()->enabled())
            texts.push_back(text);
    return texts;
}

// The drawn box of a label in the world: left, right, bottom, top.
std::array<float, 4> DrawnBox(Marvolt::Text* text) {
    std::array<float, 4> box{1e9f, -1e9f, 1e9f, -1e9f};
    for (const engine::Vector3& v : text->TextMesh()->vertices) {
        const engine::Vector3 w = text->transform()->TransformPoint(v);
        box = {std::min(box[0], w.x), std::max(box[1], w.x), std::min(box[2], w.y), std::max(box[3], w.y)};
    }
    return box;
}

// The board's pieces as "type.level" per cell.
std::string Pieces() {
    std::string out;
    for (Board::Cell* cell : Board::Instance()->cells)
        if (Content* piece = cell->GetContent())
            out += std::to_string(piece->Type()) + "." + std::to_string(piece->Build->LevelValue) + " ";
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (int rc = testing_support::StartWindowTest(argc, argv, "hud_undo_screenshot", 11))
        return rc;
    const std::string undone = argv[1];
    const std::string beforeShot = testing_support::Beside(undone, "-before");
    const std::string levelShot = testing_support::Beside(undone, "-level");
    Checker check;
    startup_testing::PastTheTutorials();
    Tutorial::SetUndoTutorialCompleted(true);

    engine::Camera* cam = startup_testing::StartGameScene(check);
    if (!cam)
        return 1;
    Board* board = Board::Instance();
    UISideGameplay* hud = UISideGameplay::Instance();
    check.Expect(hud && hud->UndoButton, "the HUD has its Undo button");
    if (!hud || !hud->UndoButton)
        return 1;
    // A chequer of green and yellow, but a pair of level-5 green tiles at the top of the left
    // column and a pair of level-2 yellow tiles at the bottom of the right column.
    startup_testing::SetChequer();
    startup_testing::SetTile(Index(0, 3), 1, 5);
    startup_testing::SetTile(Index(0, 2), 1, 5);
    startup_testing::SetTile(Index(3, 0), 2, 2);
    startup_testing::SetTile(Index(3, 1), 2, 2);
    board->CheckHeroConverToBuild(false);
    testing_support::PlayFrames(60);
    Store::Instance().BuyUndo(2, "window test");
    testing_support::PlayFrames(30);
    Image before;
    if (!testing_support::DrawAndReadFrame(beforeShot.c_str(), before, check))
        return 1;
    const std::string arranged = Pieces();

    // The level-3 badge: dark digits on a light badge.
    LevelIndicator* three = nullptr;
    for (Board::Cell* cell : board->cells)
        if (Content* piece = cell->GetContent())
            if (LevelIndicator* badge = piece->LevelIndicator.get();
                badge && badge->Level() == 3 && badge->spriteMark && badge->spriteMark->enabled())
                three = badge;
    check.Expect(three != nullptr, "a group shows a level-3 badge");
    if (three) {
        const Image::Box box = before.BoxOf(*cam, WorldAt(three->spriteMark.get()), 0.22f, 0.22f);
        const int light = before.Count(box, [](const Rgb& c) { return Luminance(c) > 200; });
        const int digits = before.Count(box, [](const Rgb& c) { return Luminance(c) < 130; });
        check.Expect(light > 40, "the badge is light (" + std::to_string(light) + " pixels)");
        check.Expect(digits > 8, "its digits are dark (" + std::to_string(digits) + " pixels)");
        const Rgb badge = before.Mean(box);
        check.Expect(Luminance(badge) > 150, "the badge reads light overall " + ToText(badge));
    }
    const Rgb undo =
        before.Mean(before.BoxOf(*cam, WorldAt(hud->UndoButton.get(), -0.55f, -0.45f), 0.12f, 0.12f));
    check.Expect(Orange(undo), "the orange Undo button beside the other boosters " + ToText(undo));

    // A click on the left pair merges it; its text flies wholly inside the window.
    testing_support::ClickAt(*cam, Board::GetCell(Index(0, 3))->Position());
    bool sawText = false;
    for (int frame = 0; frame < 60 && !sawText; ++frame) {
        testing_support::PlayFrames(1);
        sawText = !FlyingTexts().empty();
    }
    check.Expect(sawText, "the merge shows its level text");
    testing_support::PlayFrames(6);
    Image level;
    if (!testing_support::DrawAndReadFrame(levelShot.c_str(), level, check))
        return 1;
    const float halfView = cam->orthographicSize * cam->aspect();
    for (Marvolt::Text* text : FlyingTexts()) {
        const auto box = DrawnBox(text);
        check.Expect(box[0] >= -halfView && box[1] <= halfView,
                     "\"" + text->TextValue() + "\" stands wholly inside the window (" +
                         std::to_string(box[0]) + " .. " + std::to_string(box[1]) + ")");
        const Image::Box pixels = level.BoxOf(*cam, {(box[0] + box[1]) / 2, (box[2] + box[3]) / 2, 0},
                                              (box[1] - box[0]) / 2, (box[3] - box[2]) / 2);
        check.Expect(pixels[0] >= 0 && pixels[2] <= level.width, "its pixels are on the picture");
        const int light =
            level.Count(pixels, [](const Rgb& c) { return c[0] > 220 && c[1] > 220 && c[2] > 220; });
        check.Expect(light > 40, "its light letters show (" + std::to_string(light) + " pixels)");
    }
    startup_testing::PlayUntilAtRest(300);
    check.Expect(Pieces() != arranged, "the merge changed the board");

    // The HUD's Undo button, its question's yes: the board as it was, one Undo paid.
    testing_support::ClickAt(*cam, WorldAt(hud->UndoButton.get()));
    testing_support::PlayFrames(60);
    auto* dialog = PopupManager::Get<Marvolt::Brickmoor::UseConsumableDialog>(PopupID::UseUndoDialog);
    check.Expect(dialog && PopupManager::Opened() == PopupID::UseUndoDialog, "the undo is asked");
    if (!dialog)
        return 1;
    testing_support::ClickAt(*cam, WorldAt(dialog->positiveButton.get()));
    startup_testing::PlayUntilAtRest();
    testing_support::PlayFrames(60);
    Image after;
    if (!testing_support::DrawAndReadFrame(undone.c_str(), after, check))
        return 1;
    check.Expect(Pieces() == arranged, "the undo gives the board as it was: " + Pieces());
    check.Expect(Store::Instance().UndoCount() == 1, "one Undo is paid");
    check.Expect(hud->UndoButton->Count() == 1, "the button counts what is left");
    const Image::Box tray = after.BoxOf(*cam, WorldAt(board), 6.0f, 5.0f);
    const double changed = testing_support::FractionChanged(before, after, tray);
    check.Expect(changed < 0.08, "the board looks as it did before the merge (" + std::to_string(changed) +
                                     " of it changed)");

    engine::Engine::Stop();
    engine::Resettable::ResetAll();
    std::printf("%s\n", check.failures ? "HUD undo window test FAILED" : "HUD undo window test passed");
    return check.failures ? 1 : 0;
}
