// The Destroy booster and a retried game on the game scene in a window, played with mouse
// clicks as a player past the tutorials plays them. In Destroy mode a click on a piece opens
// the confirmation: the other pieces still show on the lifted board under it, and the
// do-not-ask box stands clear of its label. Yes destroys the piece; then the retry button, its
// question's yes and the results window follow: no red of the Destroy button shows through the
// window's lower corner. The results' Continue leads through the hero choice to a new game,
// and the coin and crystal panel that came with the hero choice is gone from over the score.
//
//   destroy_flow_screenshot FILE.png   (FILE-confirm.png is the confirmation, FILE-results.png
//                                       the results window; FILE.png the next game; needs a
//                                       display: run under xvfb-run -a)

#include "board/Board.h"
#include "board/Cell.h"
#include "board/Content.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Resettable.h"
#include "engine/Transform.h"
#include "foundation/startup/GameSceneWindow.h"
#include "screens/UIGameOverResults.h"
#include "screens/UISideGameplay.h"
#include "screens/UseConsumableDialog.h"
#include "store/ConsumableButton.h"
#include "store/CurrencyIndicator.h"
#include "store/Store.h"
#include "support/window/WindowTest.h"
#include "text/Text.h"
#include "tournament/TournamentWindowTesting.h"
#include "tutorials/Tutorial.h"
#include "ui/Checkbox.h"
#include "ui/DialogBase.h"
#include "ui/PopupManager.h"
#include "ui/TouchItem.h"
#include "ui/WindowManager.h"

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

bool Red(const Rgb& c) { return c[0] > c[1] + 80 && c[0] > c[2] + 80; }
bool Ink(const Rgb& c) { return c[0] < 140 && c[1] < 120 && c[2] < 110; }
bool Gold(const Rgb& c) { return c[0] > 200 && c[1] > 150 && c[2] < 110; }
// A green or a yellow tile's plate.
bool TileColour(const Rgb& c) { return c[1] > 150 && c[1] > c[2] + 80; }

// The drawn left edge of a label in the world.
float LeftEdge(Marvolt::Text* text) {
    float left = 1e9f;
    for (const engine::Vector3& v : text->TextMesh()->vertices)
        left = std::min(left, text->transform()->TransformPoint(v).x);
    return left;
}

} // namespace

int main(int argc, char** argv) {
    if (int rc = testing_support::StartWindowTest(argc, argv, "destroy_flow_screenshot", 11))
        return rc;
    const std::string next = argv[1];
    const std::string confirmShot = testing_support::Beside(next, "-confirm");
    const std::string resultsShot = testing_support::Beside(next, "-results");
    Checker check;
    startup_testing::PastTheTutorials();
    Tutorial::SetDestroyTutorialCompleted(true);

    engine::Camera* cam = startup_testing::StartGameScene(check);
    if (!cam)
        return 1;
    Board* board = Board::Instance();
    UISideGameplay* hud = UISideGameplay::Instance();
    check.Expect(hud != nullptr, "the game scene has its HUD");
    if (!hud)
        return 1;
    // Two large groups, green on the left and yellow on the right: the board is never stuck.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            startup_testing::SetTile(Index(x, y), x < 2 ? 1 : 2, 1);
    board->CheckHeroConverToBuild(false);
    testing_support::PlayFrames(60);
    Store::Instance().BuyDestroy(1, "window test");
    testing_support::PlayFrames(30);

    // Destroy mode, then a click on the top left piece.
    testing_support::ClickAt(*cam, WorldAt(hud->DestroyButton.get()));
    testing_support::PlayFrames(60);
    check.Expect(board->IsDestroyAttention, "a click on the Destroy button enters Destroy mode");
    Board::Cell* picked = Board::GetCell(Index(0, 3));
    testing_support::ClickAt(*cam, picked->Position());
    testing_support::PlayFrames(90);
    auto* dialog = PopupManager::Get<Marvolt::Brickmoor::UseConsumableDialog>(PopupID::UseDestroyDialog);
    check.Expect(dialog && PopupManager::Opened() == PopupID::UseDestroyDialog, "the destroy is asked");
    if (!dialog)
        return 1;
    Image confirm;
    if (!testing_support::DrawAndReadFrame(confirmShot.c_str(), confirm, check))
        return 1;

    // The other pieces of the top row stand on the lifted board under the question.
    for (const Index& at : {Index(2, 3), Index(3, 3), Index(1, 3)}) {
        Board::Cell* cell = Board::GetCell(at);
        const engine::Vector3 p = cell->Position();
        const Rgb plate = confirm.Mean(confirm.BoxOf(*cam, {p.x - 0.7f, p.y + 0.3f, 0}, 0.2f, 0.2f));
        check.Expect(TileColour(plate),
                     "the piece at " + at.ToString() + " shows under the question " + ToText(plate));
    }
    // The tick box and its label: the label starts right of the box, whose inside stays clear.
    Checkbox* box = dialog->CheckBox.get();
    check.Expect(box && box->text, "the dialog has its do-not-ask box and label");
    if (!box || !box->text)
        return 1;
    const engine::Vector3 boxAt = WorldAt(box);
    check.Expect(LeftEdge(box->text.get()) > boxAt.x + 0.4f, "the label starts right of the box");
    const int inside = confirm.Count(confirm.BoxOf(*cam, boxAt, 0.22f, 0.22f), Ink);
    check.Expect(inside < 6, "no letter inside the box (" + std::to_string(inside) + " dark pixels)");
    const int label = confirm.Count(confirm.BoxOf(*cam, {boxAt.x + 2.2f, boxAt.y, 0}, 1.7f, 0.3f), Ink);
    check.Expect(label > 100, "the label's words right of the box (" + std::to_string(label) + " pixels)");

    testing_support::ClickAt(*cam, WorldAt(dialog->positiveButton.get()));
    testing_support::PlayFrames(120);
    check.Expect(Store::Instance().DestroyCount() == 0, "yes destroys the piece and pays the booster");
    check.Expect(Board::CanTap, "the board takes taps again");

    // The retry, its question's yes, and the results window.
    testing_support::ClickAt(*cam, WorldAt(hud->RetryButton.get()));
    testing_support::PlayFrames(60);
    auto* question = PopupManager::Get<Marvolt::UI::DialogBase>(PopupID::Dialog);
    check.Expect(question && PopupManager::Opened() == PopupID::Dialog, "the retry asks first");
    if (!question)
        return 1;
    testing_support::ClickAt(*cam, WorldAt(question->positiveButton.get()));
    testing_support::PlayFrames(180);
    auto* results = WindowManager::Get<UIGameOverResults>(WindowID::GameOverResult);
    check.Expect(results && WindowManager::Opened() == WindowID::GameOverResult, "the results window opens");
    if (!results)
        return 1;
    Image shown;
    if (!testing_support::DrawAndReadFrame(resultsShot.c_str(), shown, check))
        return 1;
    const engine::Vector3 destroyAt = WorldAt(hud->DestroyButton.get());
    const int red = shown.Count(shown.BoxOf(*cam, {destroyAt.x, destroyAt.y + 0.6f, 0}, 0.7f, 0.2f), Red);
    check.Expect(red < 10,
                 "no red of the Destroy button in the window's corner (" + std::to_string(red) + " pixels)");

    // Continue: the hero choice comes, its start button deals the next game; the panel the
    // results brought has slid away from over the score.
    testing_support::ClickAt(*cam, WorldAt(results->_x2Button.get()));
    // The tournament window follows; the player goes on from it once its table is filled.
    for (int i = 0; i < 240; ++i) {
        tournament_testing::ContinueOnTheTournamentWindow();
        if (TouchItem* start = hero_choose_testing::StartButton())
            testing_support::ClickAt(*cam, WorldAt(start));
        testing_support::PlayFrames(1);
    }
    CurrencyIndicator* panel = CurrencyIndicator::Instance();
    check.Expect(panel != nullptr, "the game scene has its coin and crystal panel");
    check.Expect(WindowManager::IsStackEmpty() && Board::CanTap, "the next game is on the board");
    Image after;
    if (!testing_support::DrawAndReadFrame(next.c_str(), after, check))
        return 1;
    if (panel) {
        check.Expect(!panel->IsOpened(), "the panel is closed");
        const float shownY = CurrencyIndicator::ShownY - panel->transform()->localPosition().y;
        const engine::Vector3 coin = WorldAt(panel->_coinSprite.get(), 0, shownY);
        const int gold = after.Count(after.BoxOf(*cam, coin, 0.35f, 0.35f), Gold);
        check.Expect(gold < 20, "no coin of the panel over the score (" + std::to_string(gold) + " pixels)");
    }

    engine::Engine::Stop();
    engine::Resettable::ResetAll();
    std::printf("%s\n",
                check.failures ? "destroy flow window test FAILED" : "destroy flow window test passed");
    return check.failures ? 1 : 0;
}
