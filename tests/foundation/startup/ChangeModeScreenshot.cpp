// Plays the Change booster's mode on the game scene in a window: once the game has dealt its
// first board the pieces are set to a known layout without a group, the player goes on from
// the no-moves dialog with Continue, the HUD's Change button is tapped with a Change owned and
// one cell is picked. The pictures before and in the mode show it: the
// screen around the board is blurred (its sharp edges are gone), while the board stands
// lifted above the blur and keeps its sharp pieces, and the picked cell is drawn over the
// others.
//
//   change_mode_screenshot FILE.png     (FILE-before.png is the picture before the tap; needs
//                                        a display: run under xvfb-run -a)

#include "board/Board.h"
#include "board/Cell.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Resettable.h"
#include "engine/Transform.h"
#include "foundation/LayerHelper.h"
#include "foundation/startup/GameSceneWindow.h"
#include "gameui/FadedButton.h"
#include "screens/GameOverDialog.h"
#include "screens/UISideGameplay.h"
#include "store/ConsumableButton.h"
#include "store/Store.h"
#include "support/window/WindowTest.h"
#include "tutorials/Tutorial.h"
#include "ui/PopupManager.h"
#include "ui/TouchItem.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

using Marvolt::Brickmoor::Cell;
using Marvolt::Brickmoor::Tutorials::Tutorial;
using testing_support::Checker;
using testing_support::Image;
using testing_support::Sharpness;

namespace {

// Colours by row from the bottom (x from the left), every tile level 1: no two alike touch.
const std::array<std::array<int, 4>, 4> Colours{{
    {{1, 2, 1, 3}},
    {{2, 3, 2, 1}},
    {{3, 1, 3, 2}},
    {{1, 2, 1, 3}},
}};

std::string Number(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", v);
    return buffer;
}

} // namespace

int main(int argc, char** argv) {
    if (int rc = testing_support::StartWindowTest(argc, argv, "change_mode_screenshot", 11))
        return rc;
    const std::string after = argv[1];
    const std::string before = testing_support::Beside(after, "-before");
    Checker check;

    engine::Camera* cam = startup_testing::StartGameScene(check);
    if (!cam)
        return 1;
    // Past the tutorial's gift, the board set up below without a group waits for the player
    // instead of shuffling itself.
    Tutorial::SetIsGiftGiven(true);
    Board* board = Board::Instance();
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            startup_testing::SetTile(Index(x, y), Colours[static_cast<size_t>(y)][static_cast<size_t>(x)], 1);
    engine::Engine::Run(2);

    Image plain, mode;
    if (!testing_support::DrawAndReadFrame(before.c_str(), plain, check))
        return 1;

    // The board settles without a group: the no-moves dialog opens, and the player goes on
    // to the board with Continue.
    board->CheckHeroConverToBuild(false);
    engine::Engine::Run(60);
    auto* dialog = PopupManager::Get<GameOverDialog>(PopupID::GameOverDialog);
    check.Expect(dialog && PopupManager::Opened() == PopupID::GameOverDialog, "the no-moves dialog is open");
    if (!dialog)
        return 1;
    dialog->ButtonContinue->OnClick.SafeInvoke();
    engine::Engine::Run(60);
    check.Expect(dialog->ContinueViewActive(), "Continue shows the board with the HUD's boosters");

    Tutorial::SetChangeTutorialCompleted(true);
    Store::Instance().BuyChange(1, "window test");
    UISideGameplay* hud = UISideGameplay::Instance();
    check.Expect(hud != nullptr, "the game scene has its HUD");
    if (!hud)
        return 1;
    hud->ChangeButton->Item->OnClick.SafeInvoke();
    Cell* picked = Board::GetCell(Index(1, 1));
    picked->OnClickInChangeAttention();
    engine::Engine::Run(90); // the blur fades in
    check.Expect(board->IsChangeAttention && board->IsGlobalAttention, "the Change tap enters Change mode");
    check.Expect(picked->SelectedToChange, "one cell is picked");
    check.Expect(board->gameObject()->layer() == Marvolt::LayerHelper::Popup(),
                 "the board stands on the layer above the blur");
    if (!testing_support::DrawAndReadFrame(after.c_str(), mode, check))
        return 1;

    // The HUD's top band (score and moves) lies outside the board and is blurred; the board's
    // cells stay sharp.
    auto [tx0, ty0] = plain.PixelOf(*cam, {-5.0f, 9.0f, 0});
    auto [tx1, ty1] = plain.PixelOf(*cam, {5.0f, 6.6f, 0});
    const std::array<int, 4> top{tx0, ty0, tx1, ty1};
    const double topBefore = Sharpness(plain, top), topAfter = Sharpness(mode, top);
    check.Expect(topAfter < topBefore * 0.6, "the screen around the board is blurred (sharpness " +
                                                 Number(topBefore) + " -> " + Number(topAfter) + ")");
    const float half = 1.55f * board->transform()->lossyScale().x;
    for (const Index& at : {Index(3, 3), Index(0, 2), Index(2, 0)}) {
        engine::Vector3 c = Board::GetCell(at)->Position();
        auto [x0, y0] = plain.PixelOf(*cam, {c.x - half, c.y + half, 0});
        auto [x1, y1] = plain.PixelOf(*cam, {c.x + half, c.y - half, 0});
        const std::array<int, 4> box{x0, y0, x1, y1};
        const double s0 = Sharpness(plain, box), s1 = Sharpness(mode, box);
        check.Expect(s1 > s0 * 0.7, "the cell " + at.ToString() + " above the blur stays sharp (" +
                                        Number(s0) + " -> " + Number(s1) + ")");
    }

    engine::Engine::Stop();
    engine::Resettable::ResetAll();
    std::printf("%s\n", check.failures
                            ? "Change mode does not show as it should."
                            : "Change mode lifts the board with its picked cell over the blurred screen.");
    return check.failures ? 1 : 0;
}
