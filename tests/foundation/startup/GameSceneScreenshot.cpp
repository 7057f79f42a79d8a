// Plays the game scene in a window: once the game has dealt its first board the pieces are
// set to a known layout with one pair of like tiles, a mouse click on one of the pair (fed
// to the engine's input as the window's back end feeds SDL's clicks) merges them, and the
// pictures before and after show it: every cell holds a piece, the two cells of the pair
// look different afterwards, and the two columns the merge did not touch look the same.
//
//   game_scene_screenshot FILE.png     (FILE-before.png is the picture before the click;
//                                       needs a display: run under xvfb-run -a)

#include "board/Board.h"
#include "board/Build.h"
#include "board/Cell.h"
#include "board/Content.h"
#include "board/ContentData.h"
#include "board/LevelInfo.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Resettable.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "foundation/startup/GameScene.h"
#include "foundation/startup/GameSceneWindow.h"
#include "support/window/WindowTest.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

using Marvolt::Brickmoor::Cell;
using Marvolt::Brickmoor::Startup::GameScene;
using testing_support::Checker;
using testing_support::Image;

namespace {

bool RunUntilSettled(int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (startup_testing::GameSceneSettled())
            return true;
        engine::Engine::Run(1);
    }
    return startup_testing::GameSceneSettled();
}

// The share of a box's pixels whose colour moved by more than 40 between the pictures.
double ChangedShare(const Image& a, const Image& b, std::array<int, 4> box) {
    int changed = 0, all = 0;
    for (int y = std::max(0, box[1]); y < std::min(a.height, box[3]); ++y)
        for (int x = std::max(0, box[0]); x < std::min(a.width, box[2]); ++x) {
            const uint8_t* p = &a.rgba[(static_cast<size_t>(y) * a.width + x) * 4];
            const uint8_t* q = &b.rgba[(static_cast<size_t>(y) * b.width + x) * 4];
            double d = std::sqrt(double((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) +
                                        (p[2] - q[2]) * (p[2] - q[2])));
            changed += d > 40;
            ++all;
        }
    return all ? static_cast<double>(changed) / all : 0;
}

} // namespace

int main(int argc, char** argv) {
    if (int rc = testing_support::StartWindowTest(argc, argv, "game_scene_screenshot", 7))
        return rc;
    const std::string after = argv[1];
    const std::string before = after.substr(0, after.rfind('.')) + "-before.png";
    Checker check;

    engine::Camera* cam = startup_testing::StartGameScene(check);
    if (!cam)
        return 1;
    Board* board = Board::Instance();
    startup_testing::SetOneGreenPair();
    board->CheckHeroConverToBuild(false);
    Cell* tapped = Board::GetCell(Index(1, 0));
    check.Expect(tapped->FindMatchingCells() == 1, "the tapped tile has one like neighbour");

    Image first, second;
    if (!testing_support::DrawAndReadFrame(before.c_str(), first, check))
        return 1;
    int steps = 0;
    Board::StepComplete().Add([&](const StepEventArgs&) { ++steps; });
    testing_support::ClickAt(*cam, tapped->Position());
    check.Expect(!Board::CanTap, "the click starts a merge");
    check.Expect(RunUntilSettled(300), "the merge settles");
    engine::Engine::Run(150); // the floating level text and the dust fade away
    check.Expect(steps == 1, "one step, " + std::to_string(steps) + " reported");
    check.Expect(tapped->ContentBuildingLevel() == 4 && tapped->GetContent()->Build->SpriteName() == "1.2",
                 "the two level-3 tiles made a level-4 hut, " + tapped->GetContent()->Build->SpriteName());
    if (!testing_support::DrawAndReadFrame(after.c_str(), second, check))
        return 1;

    // A cell's box on both pictures: the piece's plate, 3.3 board units, as the board is shown.
    const float half = 1.55f * board->transform()->lossyScale().x;
    auto box = [&](const Cell* cell) {
        engine::Vector3 c = cell->Position();
        auto [x0, y0] = first.PixelOf(*cam, {c.x - half, c.y + half, 0});
        auto [x1, y1] = first.PixelOf(*cam, {c.x + half, c.y - half, 0});
        return std::array<int, 4>{x0, y0, x1, y1};
    };
    const testing_support::Rgb backdrop = first.Mean(0, 0, 8, 8);
    for (Cell* cell : board->cells) {
        auto b = box(cell);
        const testing_support::Rgb corner = first.Mean(b[0] + 6, b[3] - 12, b[0] + 12, b[3] - 6);
        check.Expect(testing_support::Distance(corner, backdrop) > 40,
                     cell->index.ToString() + ": a piece's plate stands in the cell before the click");
        const double changed = ChangedShare(first, second, b);
        const std::string where = cell->index.ToString() + " (" + std::to_string(changed) + " changed)";
        if (cell->index == Index(0, 0) || cell->index == Index(1, 0))
            check.Expect(changed > 0.15, where + ": the merged pair looks different afterwards");
        else if (cell->index.x >= 2)
            check.Expect(changed < 0.02, where + ": a column the merge did not touch looks the same");
    }

    engine::Engine::Stop();
    // The game's singletons go newest first, while those they still call are alive.
    engine::Resettable::ResetAll();
    std::printf("%s\n", check.failures ? "The click did not merge the pair as the pictures should show."
                                       : "The click merged the pair: the pictures differ in its cells.");
    return check.failures ? 1 : 0;
}
