// The end of a game on the game scene in a window: once the game has dealt its first board,
// the pieces are set to a board without any group (a chequer of green and yellow tiles with
// a level-12 building in a corner); the board offers no moves and the player closes the
// no-moves dialog without a choice, which ends the game. The results window opens over the blurred game: the
// picture shows its cream paper, the dark plate of the score with its white digits, the
// level-12 building beside its coins, the grey silhouettes of the three empty hero rows and
// the green button at the bottom; the building's coins are in the wallet already.
//
//   game_over_screenshot FILE.png     (FILE-before.png is the stuck board before the end;
//                                      needs a display: run under xvfb-run -a)

#include "board/Board.h"
#include "board/Cell.h"
#include "board/Content.h"
#include "board/ContentData.h"
#include "board/LevelInfo.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Resettable.h"
#include "engine/Transform.h"
#include "foundation/startup/GameSceneWindow.h"
#include "screens/HeroBonusView.h"
#include "screens/UIGameOverResults.h"
#include "store/Store.h"
#include "support/window/WindowTest.h"
#include "text/Text.h"
#include "ui/BackManager.h"
#include "ui/PopupManager.h"
#include "ui/TouchItem.h"
#include "ui/WindowManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

using testing_support::Checker;
using testing_support::Image;
using testing_support::Rgb;
using testing_support::ToText;

namespace {

engine::Vector3 At(const engine::Component* part) {
    return part ? part->transform()->position() : engine::Vector3{};
}

} // namespace

int main(int argc, char** argv) {
    if (int rc = testing_support::StartWindowTest(argc, argv, "game_over_screenshot", 11))
        return rc;
    const std::string after = argv[1];
    const std::string before = testing_support::Beside(after, "-before");
    Checker check;
    startup_testing::PastTheTutorials();

    engine::Camera* cam = startup_testing::StartGameScene(check);
    if (!cam)
        return 1;
    Board* board = Board::Instance();
    startup_testing::SetChequer();
    board->GetCell(Index(3, 3))->GetContent()->SetData(ContentData(12, Content::TypeOfLevel(12)));
    engine::Engine::Run(2);
    Image stuck, results;
    if (!testing_support::DrawAndReadFrame(before.c_str(), stuck, check))
        return 1;
    board->CheckHeroConverToBuild(false);
    engine::Engine::Run(60);
    check.Expect(Board::IsNothingMatching, "the arranged board has no group left");
    check.Expect(PopupManager::Opened() == PopupID::GameOverDialog, "the no-moves dialog is open");

    const int coinsBefore = Store::Instance().AllCoin();
    BackManager::Back();      // the dialog closed without a choice: the game ends once it has gone
    engine::Engine::Run(180); // the window opens and counts its coins up
    auto* window = WindowManager::Get<UIGameOverResults>(WindowID::GameOverResult);
    check.Expect(window && WindowManager::Opened() == WindowID::GameOverResult,
                 "the results window is shown");
    if (!window)
        return 1;
    if (!testing_support::DrawAndReadFrame(after.c_str(), results, check))
        return 1;

    const int reward = static_cast<int>(LevelInfo::GetSoftForLevel(12, 1));
    check.Expect(window->_levelText->TextValue() == "12", "the highest level is 12");
    check.Expect(window->_coinsText->TextValue() == std::to_string(reward),
                 "the coins counted up to " + std::to_string(reward) + ": " +
                     window->_coinsText->TextValue());
    check.Expect(Store::Instance().AllCoin() == coinsBefore + reward, "the coins are in the wallet already");

    using Box = Image::Box;
    auto around = [&](engine::Vector3 at, float dx, float dy, float half) {
        return results.BoxOf(*cam, {at.x + dx, at.y + dy, 0}, half, half);
    };
    const engine::Vector3 score = At(window->_scoreText.get());
    const engine::Vector3 button = At(window->_x2Button.get());
    const engine::Vector3 building = At(window->BuildingSprite.get());
    const engine::Vector3 coins = At(window->_coinsText.get());
    const Rgb paper = results.Mean(around(score, -4.2f, -5.0f, 0.25f));
    check.Expect(paper[0] > 215 && paper[1] > 195 && paper[2] > 140 && paper[0] > paper[2] + 20,
                 "the window's cream paper " + ToText(paper));
    const Rgb plate = results.Mean(around(score, -3.0f, 0, 0.2f));
    check.Expect(plate[2] > plate[0] + 25 && plate[0] < 110, "the score's dark plate " + ToText(plate));
    const Box digits = results.BoxOf(*cam, score, 1.6f, 0.45f);
    const int white =
        results.Count(digits, [](const Rgb& p) { return p[0] > 220 && p[1] > 220 && p[2] > 220; });
    check.Expect(white > 60, "the score's white digits (" + std::to_string(white) + " pixels)");
    const Rgb green = results.Mean(around(button, -1.9f, 0, 0.2f));
    check.Expect(green[1] > green[0] + 40 && green[1] > green[2] + 40, "the green button " + ToText(green));
    const double buildingApart = testing_support::Distance(results.Mean(around(building, 0, 0, 0.5f)), paper);
    check.Expect(buildingApart > 50, "the level-12 building stands out of the paper (" +
                                         std::to_string(buildingApart) + " apart)");
    const int ink = results.Count(results.BoxOf(*cam, coins, 0.6f, 0.4f),
                                  [](const Rgb& p) { return p[0] < 110 && p[1] < 100 && p[2] < 100; });
    check.Expect(ink > 30, "the coins' dark digits (" + std::to_string(ink) + " pixels)");
    for (size_t row = 0; row < window->HeroBonusViews.size(); ++row) {
        const HeroBonusView* view = window->HeroBonusViews[row].get();
        const Rgb icon = results.Mean(results.BoxOf(*cam, At(view->icon.get()), 0.15f, 0.15f));
        const double spread = std::max({icon[0], icon[1], icon[2]}) - std::min({icon[0], icon[1], icon[2]});
        check.Expect(spread < 40 && icon[0] < 200,
                     "row " + std::to_string(row + 1) + " shows the grey silhouette " + ToText(icon));
    }
    const Rgb middleBefore = stuck.Mean(around(score, 0, -3.5f, 1.0f));
    const Rgb middleAfter = results.Mean(around(score, 0, -3.5f, 1.0f));
    check.Expect(testing_support::Distance(middleBefore, middleAfter) > 40,
                 "the window covers the board that was there");

    engine::Engine::Stop();
    engine::Resettable::ResetAll();
    std::printf("%s\n", check.failures ? "game over window test FAILED" : "game over window test passed");
    return check.failures ? 1 : 0;
}
