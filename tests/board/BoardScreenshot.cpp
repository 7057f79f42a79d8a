// Draws the live board in a window with pieces of every tile colour at every stage, several
// building levels and the connectors of like neighbours, saves the picture and checks what it
// shows: each tile's plate has its colour, no two different pieces look alike, and a
// connector fills the gap between like neighbours only.
//
//   board_screenshot FILE.png      (needs a display; run under xvfb-run -a)

#include "board/Board.h"
#include "board/BoardScene.h"
#include "board/BoardTemplates.h"
#include "board/Build.h"
#include "board/Cell.h"
#include "board/Content.h"
#include "board/ContentData.h"
#include "board/LevelInfo.h"
#include "board/PoolContent.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resettable.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Screen.h"
#include "engine/Sprites.h"
#include "foundation/PoolObjects.h"
#include "support/window/WindowTest.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

using Marvolt::Brickmoor::Cell;
using testing_support::Checker;
using testing_support::Distance;
using testing_support::Image;

namespace {

constexpr float BoardScale = 0.7f;
const engine::Color Backdrop{0.153f, 0.149f, 0.290f, 1}; // the palette's "night"

struct Piece {
    int type;
    int level;
};
Piece Tile(int colour, int level) { return {colour, level}; }
Piece Building(int level) { return {Content::TypeOfLevel(level), level}; }

// Rows from the top down: each colour at each stage, and buildings of six levels.
const std::array<std::array<Piece, 4>, 4> Layout{{
    {Tile(1, 1), Tile(1, 5), Tile(2, 8), Tile(3, 2)},
    {Tile(2, 1), Tile(2, 4), Tile(3, 6), Tile(3, 9)},
    {Tile(1, 7), Building(10), Building(10), Building(14)},
    {Building(12), Building(17), Building(19), Building(24)},
}};

// The name a piece's colour reads as: a plain tile's plate is green, yellow or white.
std::string ColourName(const std::array<double, 3>& c) {
    double r = c[0], g = c[1], b = c[2];
    double hi = std::max({r, g, b}), lo = std::min({r, g, b});
    if (lo > 170 && hi - lo < 45)
        return "white";
    if (g > r + 25 && g > b + 25)
        return "green";
    if (r > 170 && g > 140 && b < 120)
        return "yellow";
    return "other";
}

} // namespace

int main(int argc, char** argv) {
    if (int rc = testing_support::StartWindowTest(argc, argv, "board_screenshot", 7))
        return rc;
    testing_support::SizeFromPictures();

    engine::Camera* cam = board_testing::PortraitCamera(Backdrop);
    board_testing::PreparePool();
    board_testing::BuiltBoard built =
        board_testing::BuildBoard([](int frames) { engine::Engine::Run(frames); }, BoardScale);
    Board* board = built.board;
    const std::vector<Content*>& pieces = built.pieces;
    for (int row = 0; row < 4; ++row)
        for (int x = 0; x < 4; ++x) {
            Piece p = Layout[static_cast<size_t>(row)][static_cast<size_t>(x)];
            Cell* cell = Board::GetCell(Index(x, 3 - row));
            Content* piece = pieces[static_cast<size_t>(row * 4 + x)];
            cell->SetContent(piece);
            piece->SetData(p.type > 3 ? ContentData(p.level, p.type)
                                      : ContentData(p.type, p.level, LevelInfo::GetScoreByLevel(p.level),
                                                    LevelInfo::GetPopulationByLevel(p.level)));
            if (p.level == 10)
                piece->Build->SetLevel(10); // one of the five level-10 pictures
            piece->transform()->SetPosition(cell->Position());
        }
    board->CheckHeroConverToBuild(false);
    Image shot;
    Checker check;
    if (!testing_support::DrawAndReadFrame(argv[1], shot, check))
        return 1;
    auto toPixels = [&](engine::Vector3 world) {
        return shot.PixelOf(*cam, world);
    };
    const float unit = BoardScale; // one piece unit in world units
    auto box = [&](engine::Vector3 centre, float halfW, float halfH) {
        auto [x0, y0] = toPixels({centre.x - halfW, centre.y + halfH, 0});
        auto [x1, y1] = toPixels({centre.x + halfW, centre.y - halfH, 0});
        return std::array<int, 4>{x0, y0, x1, y1};
    };
    auto meanOf = [&](std::array<int, 4> b) {
        return shot.Mean(b[0], b[1], b[2], b[3]);
    };

    // Each plain tile's plate reads as its colour (a corner of the plate, away from the picture).
    const char* colours[] = {"", "green", "yellow", "white"};
    std::vector<std::array<double, 3>> plates(16);
    for (Cell* cell : board->cells) {
        Content* piece = cell->GetContent();
        engine::Vector3 c = cell->Position();
        auto plate = meanOf(box({c.x - 1.2f * unit, c.y - 1.2f * unit, 0}, 0.1f * unit, 0.1f * unit));
        plates[static_cast<size_t>(cell->index.y * 4 + cell->index.x)] = plate;
        if (piece->Type() <= 3)
            check.Expect(ColourName(plate) == colours[piece->Type()],
                         cell->index.ToString() + ": the plate of a type-" + std::to_string(piece->Type()) +
                             " tile reads as " + ColourName(plate));
        else
            check.Expect(ColourName(plate) == "other" || ColourName(plate) == "white",
                         cell->index.ToString() + ": a building's ground is no tile colour");
    }

    // Every two pieces whose pictures differ look different: a 6 x 6 grid of the picture's area.
    struct Look {
        std::string name;
        std::string picture;
        std::vector<std::array<double, 3>> grid;
    };
    std::vector<Look> looks;
    for (Cell* cell : board->cells) {
        Content* piece = cell->GetContent();
        engine::Vector3 c = cell->Position();
        Look look{cell->index.ToString() + " " + piece->Build->SpriteName(), piece->Build->SpriteName(), {}};
        for (int gy = 0; gy < 6; ++gy)
            for (int gx = 0; gx < 6; ++gx) {
                engine::Vector3 at{c.x + (-1.25f + 0.5f * gx) * unit, c.y + (1.6f - 0.5f * gy) * unit, 0};
                look.grid.push_back(meanOf(box(at, 0.25f * unit, 0.25f * unit)));
            }
        looks.push_back(look);
    }
    for (size_t i = 0; i < looks.size(); ++i)
        for (size_t j = i + 1; j < looks.size(); ++j) {
            if (looks[i].picture == looks[j].picture)
                continue;
            double sum = 0;
            for (size_t k = 0; k < looks[i].grid.size(); ++k)
                sum += Distance(looks[i].grid[k], looks[j].grid[k]);
            double mean = sum / static_cast<double>(looks[i].grid.size());
            check.Expect(mean > 20, looks[i].name + " and " + looks[j].name + " look alike (" +
                                        std::to_string(mean) + ")");
        }

    // A connector fills the gap between like neighbours with their plate's colour; between
    // other neighbours the gap is not that colour.
    int joined = 0;
    for (Cell* cell : board->cells)
        for (const Index& offset : {Index::right, Index::up}) {
            Cell* next = Board::GetCell(cell->index + offset);
            if (!next)
                continue;
            engine::Vector3 mid = (cell->Position() + next->Position()) * 0.5f;
            auto gap = meanOf(box(mid, 0.06f * unit, 0.06f * unit));
            const auto& plate = plates[static_cast<size_t>(cell->index.y * 4 + cell->index.x)];
            const std::string pair = cell->index.ToString() + "-" + next->index.ToString();
            if (Cell::CanMatching(cell, next)) {
                ++joined;
                check.Expect(Distance(gap, plate) < 45, pair + ": the connector joins the two plates");
            } else {
                check.Expect(
                    Distance(gap, plate) > 45 ||
                        Distance(gap, plates[static_cast<size_t>(next->index.y * 4 + next->index.x)]) > 45,
                    pair + ": no connector between unlike pieces");
            }
        }
    check.Expect(joined == 5, "five pairs of like neighbours, " + std::to_string(joined) + " found");
    auto backdrop = shot.Mean(4, 4, 40, 40);
    check.Expect(Distance(backdrop, {Backdrop.r * 255, Backdrop.g * 255, Backdrop.b * 255}) < 12,
                 "the backdrop around the board");

    engine::Engine::Stop();
    // The game's singletons go newest first, while those they still call are alive.
    engine::Resettable::ResetAll();
    std::printf("%s\n", check.failures ? "The board picture is wrong."
                                       : "The board picture shows every piece apart.");
    return check.failures ? 1 : 0;
}
