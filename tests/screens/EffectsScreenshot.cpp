// Draws the live board in a window while the confetti rains, a merged piece levels up with
// its floating "Level 9!" and a button press throws its sparks, saves a picture before the
// effects and one in the middle of them, and checks what the second shows that the first
// does not: confetti slips of several colours above the board, the white text with its dark
// shadow where the text flies, the golden halo around tiles that would make a building, and
// the golden sparks where the press was.
//
//   effects_screenshot FILE.png      (needs a display; run under xvfb-run -a; the picture
//                                     before the effects is written beside it as FILE-before.png)

#include "board/Board.h"
#include "board/BoardScene.h"
#include "board/BoardTemplates.h"
#include "board/Build.h"
#include "board/Cell.h"
#include "board/Content.h"
#include "board/ContentAnimation/Matching.h"
#include "board/ContentData.h"
#include "board/LevelInfo.h"
#include "board/PoolContent.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "foundation/PoolObjects.h"
#include "screens/Confetti.h"
#include "screens/EffectTemplates.h"
#include "screens/VisualEffect.h"
#include "support/window/WindowTest.h"
#include "text/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using Marvolt::Brickmoor::Cell;
using testing_support::Rgb;

namespace {

constexpr float BoardScale = 0.7f;
constexpr float FrameTime = 1.0f / 60;
const engine::Color Backdrop{0.153f, 0.149f, 0.290f, 1}; // the palette's "night"
const engine::Vector3 PressedAt{3.2f, -7.6f, 0};

void Frames(float seconds) {
    for (float t = 0; t < seconds; t += FrameTime)
        engine::Engine::Frame(FrameTime);
}

double Saturation(const Rgb& c) {
    return *std::max_element(c.begin(), c.end()) - *std::min_element(c.begin(), c.end());
}

// The paper colour a confetti pixel reads as, or "" for none.
std::string Paper(const Rgb& c) {
    double r = c[0], g = c[1], b = c[2];
    if (Saturation(c) < 90 || std::max({r, g, b}) < 150)
        return "";
    if (r > 150 && g > 130 && b < 110)
        return "yellow";
    if (r > g + 60 && r > b + 60)
        return "red";
    if (g > r + 40 && g > b + 40)
        return "green";
    if (b > g + 60 && r > g + 40)
        return "purple";
    if (b > r + 60)
        return "blue";
    return "";
}

bool TextWhite(const Rgb& c) { return *std::min_element(c.begin(), c.end()) > 225 && Saturation(c) < 25; }
bool ShadowInk(const Rgb& c) { return std::max({c[0], c[1], c[2]}) < 100 && c[0] > c[2] + 8; }
bool Spark(const Rgb& c) { return c[0] > 200 && c[1] > 160; }

engine::GameObject* FlyingText() {
    for (auto* text : engine::FindObjectsOfType<Marvolt::Text>(true))
        if (text->gameObject()->name().rfind("LevelUpText", 0) == 0 && text->MeshRender()->enabled())
            return text->gameObject();
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    if (int rc = testing_support::StartWindowTest(argc, argv, "effects_screenshot", 7))
        return rc;
    const std::string midPath = argv[1];
    const std::string beforePath = midPath.substr(0, midPath.rfind('.')) + "-before.png";

    engine::Camera* cam = board_testing::PortraitCamera(Backdrop);
    board_testing::PreparePool();
    VisualEffect* effects = EffectTemplates::Install();
    board_testing::BuiltBoard built =
        board_testing::BuildBoard([](int frames) { engine::Engine::Run(frames); }, BoardScale);
    Board* board = built.board;
    const std::vector<Content*>& pieces = built.pieces;
    // A board that holds no group, with the merged yellow tile at (1, 1).
    for (Cell* cell : board->cells) {
        int colour = 1 + (cell->index.x + cell->index.y) % 2 * 2; // green and white in turn
        int level = 1 + (cell->index.x * 3 + cell->index.y) % 6;
        if (cell->index == Index(1, 1))
            colour = 2, level = 10;
        Content* piece = pieces[static_cast<size_t>(cell->index.y * 4 + cell->index.x)];
        cell->SetContent(piece);
        piece->SetData(ContentData(colour, level, LevelInfo::GetScoreByLevel(level),
                                   LevelInfo::GetPopulationByLevel(level)));
        piece->transform()->SetPosition(cell->Position());
    }
    Content* merged = Board::GetCell(Index(1, 1))->GetContent();
    merged->SetScore(LevelInfo::GetScoreByLevel(10));
    merged->Build->SetSpriteName(ContentData::GetSpriteNameByTypeAndLevel(2, 8));
    Frames(0.2f);
    testing_support::Checker check;
    if (!testing_support::SaveFrame(beforePath.c_str()))
        return 1;

    Marvolt::Brickmoor::Confetti::Instance()->Play();
    // Two level-9 white tiles side by side would make a building: both glow.
    for (int y : {0, 1}) {
        Content* piece = Board::GetCell(Index(3, y))->GetContent();
        piece->SetData(ContentData(3, 9, LevelInfo::GetScoreByLevel(9), LevelInfo::GetPopulationByLevel(9)));
    }
    for (Cell* cell : board->cells)
        cell->FindMatchingCells();
    Frames(2.2f);
    Marvolt::Brickmoor::Gameplay::ContentAnimation::Matching::Start(*merged, 10, 8);
    Frames(0.3f);
    effects->ClickFX(PressedAt);
    Frames(0.06f);
    engine::GameObject* text = FlyingText();
    check.Expect(text != nullptr, "a level text is in flight");
    engine::Vector3 textAt = text ? text->transform()->position() : engine::Vector3{};
    std::string textValue = text ? text->GetComponent<Marvolt::Text>()->TextValue() : "";
    check.Expect(textValue == "Level 9!", "the text of the first level gained reads \"" + textValue + "\"");
    if (!testing_support::SaveFrame(midPath.c_str()))
        return 1;

    testing_support::Image before, mid;
    check.Expect(before.Read(beforePath.c_str()) && mid.Read(midPath.c_str()),
                 "the pictures read back as PNGs");
    auto box = [&](engine::Vector3 centre, float halfW, float halfH) {
        auto [x0, y0] = mid.PixelOf(*cam, {centre.x - halfW, centre.y + halfH, 0});
        auto [x1, y1] = mid.PixelOf(*cam, {centre.x + halfW, centre.y - halfH, 0});
        return std::array<int, 4>{x0, y0, x1, y1};
    };
    auto count = [&](const testing_support::Image& shot, std::array<int, 4> b,
                     const std::function<bool(const Rgb&)>& accept) {
        return shot.Count(b[0], b[1], b[2], b[3], accept);
    };

    // Confetti above the board: slips of at least four of the five colours.
    auto sky = box({0, 7.2f, 0}, 5.4f, 2.2f);
    std::array<std::string, 5> names{"red", "yellow", "green", "blue", "purple"};
    int families = 0, slips = 0;
    for (const std::string& name : names) {
        int n = count(mid, sky, [&](const Rgb& c) { return Paper(c) == name; });
        slips += n;
        if (n >= 15)
            ++families;
        std::printf("confetti %s: %d pixels\n", name.c_str(), n);
    }
    int paperBefore = count(before, sky, [](const Rgb& c) { return !Paper(c).empty(); });
    check.Expect(slips >= 300,
                 "confetti fills the sky above the board (" + std::to_string(slips) + " pixels)");
    check.Expect(families >= 4, "the confetti has four colours or more (" + std::to_string(families) + ")");
    check.Expect(paperBefore < 20,
                 "no confetti before it plays (" + std::to_string(paperBefore) + " pixels)");

    // The floating text: white letters with their dark shadow, where the text flies.
    auto label = box(textAt, 1.7f, 0.6f);
    int whiteGain = count(mid, label, TextWhite) - count(before, label, TextWhite);
    int inkGain = count(mid, label, ShadowInk) - count(before, label, ShadowInk);
    std::printf("text: %d white and %d shadow pixels more than before\n", whiteGain, inkGain);
    check.Expect(whiteGain >= 150, "the text's white letters show (" + std::to_string(whiteGain) + ")");
    check.Expect(inkGain >= 60, "the text's shadow shows (" + std::to_string(inkGain) + ")");

    // The golden halo of the glowing pair, in the gap beside them where the backdrop was.
    auto gap = box((Board::GetCell(Index(2, 0))->Position() + Board::GetCell(Index(3, 0))->Position()) * 0.5f,
                   0.05f, 0.4f);
    Rgb glowing = mid.Mean(gap[0], gap[1], gap[2], gap[3]),
        dark = before.Mean(gap[0], gap[1], gap[2], gap[3]);
    std::printf("halo: the gap went from (%.0f, %.0f, %.0f) to (%.0f, %.0f, %.0f)\n", dark[0], dark[1],
                dark[2], glowing[0], glowing[1], glowing[2]);
    check.Expect(glowing[0] - dark[0] > 30 && glowing[0] > glowing[2] + 20,
                 "the level-10 glow lights the gap beside its tiles golden");

    // The click sparks where the button was pressed.
    auto press = box(PressedAt, 1.2f, 1.2f);
    int sparkGain = count(mid, press, Spark) - count(before, press, Spark);
    std::printf("sparks: %d pixels more than before\n", sparkGain);
    check.Expect(sparkGain >= 40, "the click sparks show (" + std::to_string(sparkGain) + ")");

    engine::Engine::Stop();
    std::printf("%s\n",
                check.failures ? "The effects picture is wrong." : "The effects picture shows them all.");
    return check.failures ? 1 : 0;
}
