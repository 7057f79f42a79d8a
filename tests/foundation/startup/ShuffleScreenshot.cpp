// Plays the Shuffle booster and the undo on the game scene in a window: once the game has
// dealt its first board the pieces are set to a known layout of tiles in three colours and
// three stages with one pair of like tiles. The pictures show it: while the shuffle runs the
// first pair's pieces have sunk out of their cells; after it every cell shows the piece its
// partner showed before; the undo of the shuffle shows the board as it was; a click merges
// the pair and the undo of that merge shows the board as it was again.
//
//   shuffle_screenshot FILE.png     (FILE-before.png, FILE-sinking.png, FILE-shuffled.png,
//                                    FILE-unshuffled.png, FILE-merged.png are the pictures on
//                                    the way, FILE.png the last; needs a display: run under
//                                    xvfb-run -a)

#include "board/Board.h"
#include "board/Cell.h"
#include "board/Content.h"
#include "board/ContentData.h"
#include "board/LevelInfo.h"
#include "board/Progress.h"
#include "board/ShuffleAnimation.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Resettable.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "foundation/startup/GameScene.h"
#include "foundation/startup/GameSceneWindow.h"
#include "support/window/WindowTest.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

using Marvolt::Brickmoor::Cell;
using Marvolt::Brickmoor::Startup::GameScene;
using testing_support::Checker;
using testing_support::Image;

namespace {

// Colours by row from the bottom (x from the left): one group, the two green tiles at the
// bottom left; no other two like tiles touch.
const std::array<std::array<int, 4>, 4> Colours{{
    {{1, 1, 2, 3}},
    {{2, 3, 1, 2}},
    {{3, 1, 2, 3}},
    {{2, 3, 1, 2}},
}};
// The stage of each tile's picture follows its level: 1 and 4 show two stages, and no two
// like tiles a shuffle may bring together make a building (whose golden halo would change
// the look of their cells).
int LevelAt(int x, int y) { return y == 0 && x < 2 ? 3 : (x + y) % 2 ? 4 : 1; }

constexpr float FrameSeconds = 1.0f / 60;

// Frames of the stepped clock until the board settles, then those the floating texts and
// the dust of a step need to fade.
bool SettleAndRest(int maxFrames, int restFrames = 150) {
    int i = 0;
    while (!startup_testing::GameSceneSettled() && i++ < maxFrames)
        engine::Engine::Frame(FrameSeconds);
    testing_support::PlayFrames(restFrames);
    return startup_testing::GameSceneSettled();
}

// Saves the frame drawn last and reads it back; false (the engine stopped) without a picture.
bool Capture(const std::string& path, Image& shot, Checker& check) {
    if (!testing_support::SaveFrame(path.c_str()))
        return false;
    check.Expect(shot.Read(path.c_str()), path + " reads back as a PNG");
    return true;
}

using Box = Image::Box;

// The share of a box's pixels whose colour moved by more than 40 from the same place of the
// other picture's box (both boxes of one size).
double ChangedShare(const Image& a, Box boxA, const Image& b, Box boxB) {
    int changed = 0, all = 0;
    for (int dy = 0; dy < boxA[3] - boxA[1]; ++dy)
        for (int dx = 0; dx < boxA[2] - boxA[0]; ++dx) {
            const int xa = boxA[0] + dx, ya = boxA[1] + dy, xb = boxB[0] + dx, yb = boxB[1] + dy;
            if (xa < 0 || ya < 0 || xb < 0 || yb < 0 || xa >= a.width || ya >= a.height || xb >= b.width ||
                yb >= b.height)
                continue;
            const uint8_t* p = &a.rgba[(static_cast<size_t>(ya) * a.width + xa) * 4];
            const uint8_t* q = &b.rgba[(static_cast<size_t>(yb) * b.width + xb) * 4];
            const double d = std::sqrt(double((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) +
                                              (p[2] - q[2]) * (p[2] - q[2])));
            changed += d > 40;
            ++all;
        }
    return all ? static_cast<double>(changed) / all : 0;
}

// How far apart two boxes look, coarsely: the largest colour distance between the mean
// colours of their parts, each box cut into 4 by 4. A piece drawn in another cell may fall a
// pixel apart on the screen's grid, which moves its edges but hardly these means: one piece
// in two cells stays below 30, two different pieces are 150 and more apart.
double LooksApart(const Image& a, Box boxA, const Image& b, Box boxB) {
    double farthest = 0;
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            auto part = [i, j](Box box) {
                const int w = box[2] - box[0], h = box[3] - box[1];
                return Box{box[0] + w * i / 4, box[1] + h * j / 4, box[0] + w * (i + 1) / 4,
                           box[1] + h * (j + 1) / 4};
            };
            const Box pa = part(boxA), pb = part(boxB);
            farthest = std::max(farthest, testing_support::Distance(a.Mean(pa), b.Mean(pb)));
        }
    return farthest;
}

std::string Percent(double share) { return std::to_string(static_cast<int>(std::lround(share * 100))) + "%"; }

} // namespace

int main(int argc, char** argv) {
    if (int rc = testing_support::StartWindowTest(argc, argv, "shuffle_screenshot", 11))
        return rc;
    const std::string last = argv[1];
    Checker check;

    engine::Camera* cam = startup_testing::StartGameScene(check);
    if (!cam)
        return 1;
    Board* board = Board::Instance();
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            startup_testing::SetTile(Index(x, y), Colours[static_cast<size_t>(y)][static_cast<size_t>(x)],
                                     LevelAt(x, y));
    board->CheckHeroConverToBuild(false);
    check.Expect(SettleAndRest(300), "the arranged board settles");
    Cell* tapped = Board::GetCell(Index(1, 0));
    check.Expect(tapped->FindMatchingCells() == 1, "the tapped tile has one like neighbour");

    // A cell's box, in board units from its centre: the piece's plate, 3.3 board units, as
    // the board is shown; its picture, clear of the level badge (which shows the level a
    // group would merge to) and of the connectors between like neighbours.
    const float scale = board->transform()->lossyScale().x;
    auto box = [&](const Image& shot, const Index& at, float half, float top, float bottom) {
        const engine::Vector3 c = Board::GetCell(at)->Position();
        return shot.BoxOf(*cam, {c.x, c.y + (top + bottom) / 2 * scale, 0}, half * scale,
                          (top - bottom) / 2 * scale);
    };
    auto plate = [&](const Image& shot, const Index& at) {
        return box(shot, at, 1.55f, 1.55f, -1.55f);
    };
    auto picture = [&](const Image& shot, const Index& at) {
        return box(shot, at, 1.1f, 0.6f, -1.2f);
    };
    // Every cell of the picture as it was in the first one.
    auto sameBoard = [&](const Image& first, const Image& now, const std::string& what) {
        for (Cell* cell : board->cells) {
            const double changed =
                ChangedShare(first, plate(first, cell->index), now, plate(now, cell->index));
            check.Expect(changed < 0.02, what + ": " + cell->index.ToString() + " looks as before (" +
                                             Percent(changed) + " changed)");
        }
    };

    Image before, sinking, shuffled, unshuffled, merged, unmerged;
    engine::Engine::Frame(FrameSeconds);
    if (!Capture(testing_support::Beside(last, "-before"), before, check))
        return 1;

    // The shuffle: the pairs come from the seeded random source.
    ShuffleAnimation* animator = board->Animator();
    const float start = engine::Time::time();
    board->Shuffle();
    check.Expect(!Board::CanTap && animator->IsPlaying(), "the shuffle runs and taps wait");
    const std::vector<ShuffleAnimation::Pair> pairs = animator->Pairs();
    check.Expect(pairs.size() == 8, "eight pairs, " + std::to_string(pairs.size()) + " drawn");
    while (engine::Time::time() - start < 0.4f)
        engine::Engine::Frame(FrameSeconds);
    if (!Capture(testing_support::Beside(last, "-sinking"), sinking, check))
        return 1;
    for (const Index& at : {pairs.front().first, pairs.front().second}) {
        const double changed = ChangedShare(before, plate(before, at), sinking, plate(sinking, at));
        check.Expect(changed > 0.3, "0.4 s into the shuffle the piece of " + at.ToString() +
                                        " has sunk out of its cell (" + Percent(changed) + " changed)");
    }
    check.Expect(SettleAndRest(300), "the shuffle settles");
    if (!Capture(testing_support::Beside(last, "-shuffled"), shuffled, check))
        return 1;
    int traded = 0;
    for (const auto& [a, b] : pairs)
        for (const auto& [to, from] : {std::pair{a, b}, std::pair{b, a}}) {
            const double fromPartner =
                LooksApart(before, picture(before, from), shuffled, picture(shuffled, to));
            check.Expect(fromPartner < 40, to.ToString() + " shows the piece " + from.ToString() +
                                               " showed before (" + std::to_string(fromPartner) + " apart)");
            if (LooksApart(before, picture(before, from), before, picture(before, to)) > 100) {
                ++traded;
                const double fromOwn =
                    LooksApart(before, picture(before, to), shuffled, picture(shuffled, to));
                check.Expect(fromOwn > 100, to.ToString() + " looks different after the shuffle (" +
                                                std::to_string(fromOwn) + " apart)");
            }
        }
    check.Expect(traded >= 8,
                 "most pairs join pieces that look different: " + std::to_string(traded) + " cells");

    check.Expect(Brickmoor::Progress::Instance().GetUndo() != nullptr, "the shuffle can be undone");
    check.Expect(SettleAndRest(300), "the undo of the shuffle settles");
    if (!Capture(testing_support::Beside(last, "-unshuffled"), unshuffled, check))
        return 1;
    sameBoard(before, unshuffled, "after the undo of the shuffle");

    // The merge of the pair, and its undo.
    engine::Vector3 at = cam->WorldToScreenPoint(tapped->Position());
    engine::Input::InjectMouseButton(0, true, {at.x, at.y});
    engine::Engine::Frame(FrameSeconds);
    engine::Input::InjectMouseButton(0, false, {at.x, at.y});
    engine::Engine::Frame(FrameSeconds);
    check.Expect(!Board::CanTap, "the click starts a merge");
    check.Expect(SettleAndRest(300), "the merge settles");
    if (!Capture(testing_support::Beside(last, "-merged"), merged, check))
        return 1;
    for (const Index& cell : {Index(0, 0), Index(1, 0)}) {
        const double changed = ChangedShare(before, plate(before, cell), merged, plate(merged, cell));
        check.Expect(changed > 0.15, cell.ToString() + " of the merged pair looks different (" +
                                         Percent(changed) + " changed)");
    }
    check.Expect(Brickmoor::Progress::Instance().GetUndo() != nullptr, "the merge can be undone");
    check.Expect(SettleAndRest(300), "the undo of the merge settles");
    if (!Capture(last, unmerged, check))
        return 1;
    sameBoard(before, unmerged, "after the undo of the merge");

    engine::Engine::Stop();
    // The game's singletons go newest first, while those they still call are alive.
    engine::Resettable::ResetAll();
    std::printf("%s\n", check.failures
                            ? "The shuffle or the undos do not show as they should."
                            : "The shuffle traded the pieces of its pairs, and each undo brought the "
                              "board back as it was.");
    return check.failures ? 1 : 0;
}
