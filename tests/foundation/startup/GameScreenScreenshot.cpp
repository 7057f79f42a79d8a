// Plays the game scene with its game screen in a window: once the first board is at rest, a
// click merges a pair of like tiles, and the picture shows the HUD around the board as the
// player sees it: the menu, retry and roulette buttons and the three booster buttons in their
// colours, the score panel with the board's new score in white on its dark well and the move
// counter with the move. Then the share path captures the framed board: the PNG in the data
// folder is Coef pixels a unit of the frame (11 x 16 units), its edge is the golden border,
// the score and the move counter are as readable as on the screen, the board's cells look as
// they do on the screen, the logo stands under the board, and the buttons are left out.
//
//   game_screen_screenshot FILE.png     (FILE-share.png is a copy of the shared picture;
//                                        needs a display: run under xvfb-run -a)

#include "board/Board.h"
#include "board/Cell.h"
#include "board/SessionController.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Resettable.h"
#include "engine/Transform.h"
#include "foundation/NumberExtension.h"
#include "foundation/startup/GameSceneWindow.h"
#include "gameui/HudLook.h"
#include "screens/ScoreIndicator.h"
#include "screens/StepsIndicator.h"
#include "screens/UIGameplay.h"
#include "screens/UISideGameplay.h"
#include "store/ConsumableButton.h"
#include "support/window/WindowTest.h"
#include "text/Text.h"
#include "ui/TouchItem.h"

#include <cstdio>
#include <filesystem>
#include <string>

using Marvolt::Brickmoor::Cell;
using testing_support::Checker;
using testing_support::Image;
using testing_support::Rgb;

namespace {

bool White(const Rgb& p) { return p[0] > 215 && p[1] > 215 && p[2] > 215; }
bool Gold(const Rgb& p) { return p[0] > 190 && p[1] > 120 && p[2] < 110 && p[0] - p[2] > 110; }
bool Blue(const Rgb& p) { return p[2] > 170 && p[2] - p[0] > 70; }
bool Purple(const Rgb& p) { return p[0] > 110 && p[2] > 150 && p[1] < 110; }
bool Red(const Rgb& p) { return p[0] > 170 && p[1] < 100 && p[2] < 100; }
bool Green(const Rgb& p) { return p[1] > 150 && p[1] - p[0] > 50 && p[1] - p[2] > 50; }
bool Orange(const Rgb& p) { return p[0] > 200 && p[1] > 100 && p[1] < 190 && p[2] < 80; }

// The share of a box's pixels the test accepts.
template <class Accept> double Share(const Image& shot, const Image::Box& b, Accept accept) {
    const int area = std::max(1, (b[2] - b[0]) * (b[3] - b[1]));
    return static_cast<double>(shot.Count(b, accept)) / area;
}

std::string Percent(double share) { return std::to_string(static_cast<int>(share * 100)) + "%"; }

// The picture of a box of world units in the shared picture: its origin the frame's top left.
struct ShareMap {
    float left = 0, top = 0, pixelsPerUnit = 1;
    Image::Box BoxOf(engine::Vector3 centre, float halfWidth, float halfHeight) const {
        auto px = [&](float x) {
            return static_cast<int>((x - left) * pixelsPerUnit);
        };
        auto py = [&](float y) {
            return static_cast<int>((top - y) * pixelsPerUnit);
        };
        return {px(centre.x - halfWidth), py(centre.y + halfHeight), px(centre.x + halfWidth),
                py(centre.y - halfHeight)};
    }
};

engine::Vector3 At(const engine::Component* c) { return c->transform()->position(); }

} // namespace

int main(int argc, char** argv) {
    if (int rc = testing_support::StartWindowTest(argc, argv, "game_screen_screenshot", 11))
        return rc;
    const std::string framePath = argv[1];
    const std::string sharePath = framePath.substr(0, framePath.rfind('.')) + "-share.png";
    Checker check;

    // A player past the tutorials: the HUD whole, not the tutorial tournament's.
    startup_testing::PastTheTutorials();
    engine::Camera* cam = startup_testing::StartGameScene(check);
    if (!cam)
        return 1;
    UISideGameplay* hud = UISideGameplay::Instance();
    UIGameplay* game = UIGameplay::Instance();
    check.Expect(hud && game, "the game scene holds the game screen and its HUD");
    if (!hud || !game)
        return 1;

    // A pair of level-3 green tiles at the bottom left among alternating level-1 tiles.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            startup_testing::SetTile(Index(x, y), (x + y) % 2 ? 3 : 2, 1);
    startup_testing::SetTile(Index(0, 0), 1, 3);
    startup_testing::SetTile(Index(1, 0), 1, 3);
    Board::Instance()->CheckHeroConverToBuild(false);
    Cell* tapped = Board::GetCell(Index(1, 0));
    const uint64_t before = hud->ScoresIndicator->Value();
    const int movesBefore = SessionController::Instance().Moves();
    testing_support::ClickAt(*cam, tapped->Position());
    for (int i = 0; i < 300 && !startup_testing::GameSceneSettled(); ++i)
        engine::Engine::Run(1);
    engine::Engine::Run(150); // the second step of the score, the level text and the dust
    check.Expect(startup_testing::GameSceneSettled(), "the merge settles");
    const uint64_t score = hud->ScoresIndicator->Value();
    const std::string scoreText = Marvolt::UlongExtension::ToStringKilloFormat(score);
    check.Expect(score == Board::LastScores && score != before,
                 "the score follows the merge: " + std::to_string(before) + " -> " + std::to_string(score));
    check.Expect(hud->ScoresIndicator->text->TextValue() == scoreText,
                 "the score panel shows " + scoreText + ", it shows " +
                     hud->ScoresIndicator->text->TextValue());
    const std::string moves = std::to_string(SessionController::Instance().Moves());
    check.Expect(SessionController::Instance().Moves() == movesBefore + 1, "the merge is one more move");
    check.Expect(hud->StepsIndicatorView->text->TextValue() == moves,
                 "the move counter shows " + moves + ": " + hud->StepsIndicatorView->text->TextValue());

    Image frame;
    if (!testing_support::DrawAndReadFrame(framePath.c_str(), frame, check))
        return 1;
    struct Part {
        const char* name;
        engine::Vector3 centre;
        float half;
        bool (*colour)(const Rgb&);
    };
    const Part parts[] = {
        {"the menu button", At(game->MenuButton.get()), 0.4f, Blue},
        {"the retry button", At(hud->RetryButton.get()), 0.35f, Green},
        {"the roulette button", At(hud->RouletteButton.get()), 0.5f, Orange},
        {"the Shuffle button", At(hud->ShuffleButton.get()), 0.6f, Blue},
        {"the Change button", At(hud->ChangeButton.get()), 0.6f, Purple},
        {"the Destroy button", At(hud->DestroyButton.get()), 0.6f, Red},
    };
    for (const Part& part : parts) {
        const double share = Share(frame, frame.BoxOf(*cam, part.centre, part.half, part.half), part.colour);
        check.Expect(share > 0.2, std::string(part.name) + " shows in its colour (" + Percent(share) + ")");
    }
    // The labels: white glyphs on the dark wells of their panels.
    const engine::Vector3 scoreAt = At(hud->ScoresIndicator->text.get());
    const engine::Vector3 stepsAt = At(hud->StepsIndicatorView->text.get());
    const int scoreGlyphs = frame.Count(frame.BoxOf(*cam, scoreAt, 1.6f, 0.5f), White);
    const int stepsGlyphs = frame.Count(frame.BoxOf(*cam, stepsAt, 0.8f, 0.35f), White);
    check.Expect(scoreGlyphs > 40,
                 "the score's digits are drawn (" + std::to_string(scoreGlyphs) + " white pixels)");
    check.Expect(stepsGlyphs > 15,
                 "the move's digit is drawn (" + std::to_string(stepsGlyphs) + " white pixels)");

    // The shared picture.
    const std::string path = hud->ButtonShareOnClick();
    check.Expect(!path.empty() && std::filesystem::exists(path),
                 "the share path writes its picture: " + path);
    Image share;
    if (path.empty() || !share.Read(path.c_str())) {
        check.Expect(false, "the shared picture can be read");
        return 1;
    }
    std::filesystem::copy_file(path, sharePath, std::filesystem::copy_options::overwrite_existing);
    // The frame at Coef pixels a unit, scaled down to 1024 pixels' width when wider.
    const engine::Rect bounds = hud->ScreenshotFrame->Bounds();
    const int units = static_cast<int>(bounds.width);
    int wantWidth = hud->Coef * units, wantHeight = hud->Coef * static_cast<int>(bounds.height);
    if (wantWidth > UISideGameplay::MaxScreenshotWidth) {
        wantHeight =
            static_cast<int>(static_cast<float>(UISideGameplay::MaxScreenshotWidth) / wantWidth * wantHeight);
        wantWidth = UISideGameplay::MaxScreenshotWidth;
    }
    check.Expect(share.width == wantWidth && share.height == wantHeight,
                 "the shared picture is the frame at " + std::to_string(hud->Coef) +
                     " pixels a unit, at most 1024 wide: " + std::to_string(share.width) + " x " +
                     std::to_string(share.height) + ", not " + std::to_string(wantWidth) + " x " +
                     std::to_string(wantHeight));
    const ShareMap map{bounds.x, bounds.y + bounds.height, static_cast<float>(share.width) / units};

    const double edge =
        Share(share, {0, share.height / 4, 6, share.height * 3 / 4}, Gold) +
        Share(share, {share.width - 6, share.height / 4, share.width, share.height * 3 / 4}, Gold);
    check.Expect(edge > 1.2, "the golden border runs along both sides (" + Percent(edge / 2) + ")");
    const int shareScore = share.Count(map.BoxOf(scoreAt, 1.6f, 0.5f), White);
    const int shareSteps = share.Count(map.BoxOf(stepsAt, 0.8f, 0.35f), White);
    check.Expect(shareScore > scoreGlyphs / 2, "the score reads in the share as on the screen (" +
                                                   std::to_string(shareScore) + " white pixels)");
    check.Expect(shareSteps > stepsGlyphs / 2, "the move counter reads in the share as on the screen (" +
                                                   std::to_string(shareSteps) + " white pixels)");
    for (Cell* cell :
         {Board::GetCell(Index(0, 0)), Board::GetCell(Index(3, 3)), Board::GetCell(Index(2, 1))}) {
        const Rgb onScreen = frame.Mean(frame.BoxOf(*cam, cell->Position(), 0.5f, 0.5f));
        const Rgb shared = share.Mean(map.BoxOf(cell->Position(), 0.5f, 0.5f));
        check.Expect(testing_support::Distance(onScreen, shared) < 40,
                     cell->index.ToString() + ": the cell looks in the share as on the screen");
    }
    const double logo = Share(share, map.BoxOf(HudLook::ShareLogoAt, 1.2f, 0.25f), Gold);
    check.Expect(logo > 0.15, "the logo stands under the board (" + Percent(logo) + " gold)");
    const double menuLeft = Share(share, map.BoxOf(At(game->MenuButton.get()), 0.4f, 0.4f), Blue);
    const double shuffleLeft = Share(
        share, map.BoxOf(At(hud->ShuffleButton.get()) + engine::Vector3{0, 0.45f, 0}, 0.5f, 0.1f), Blue);
    check.Expect(menuLeft < 0.05,
                 "the menu button is left out of the share (" + Percent(menuLeft) + " blue)");
    check.Expect(shuffleLeft < 0.05, "the booster buttons are left out (" + Percent(shuffleLeft) + " blue)");
    check.Expect(UISideGameplay::Screenshot() != nullptr, "the HUD keeps the capture");

    engine::Engine::Stop();
    engine::Resettable::ResetAll();
    std::printf("%s\n", check.failures ? "The game screen or its shared picture does not show what it should."
                                       : "The game screen frames the board, and its shared picture too.");
    return check.failures ? 1 : 0;
}
