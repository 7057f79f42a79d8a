// The tutorial tournament's rank-button lesson in a window: after the first four steps the
// mentor says his monolog over the blurred game, the HUD's rank button is lifted above the
// blur, and the finger, turned over, points up at it from below. Each part is checked
// against the same frame with that part taken away.
//
//   tournament_tutorial_screenshot FILE.png   (FILE-plain.png: the button and finger put back;
//                                              needs a display: run under xvfb-run -a)

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Resettable.h"
#include "foundation/startup/GameSceneWindow.h"
#include "localization/Texts.h"
#include "screens/UISideGameplay.h"
#include "support/window/WindowTest.h"
#include "tournament/RankButtonIndicator.h"
#include "tournament/RestLeaderboard.h"
#include "tutorials/Finger.h"
#include "tutorials/Tutorial.h"
#include "ui/MonologBase.h"
#include "ui/PopupManager.h"

#include <cstdio>
#include <string>

using testing_support::Checker;
using testing_support::Distance;
using testing_support::Image;
using testing_support::Rgb;

namespace {

// Pixels of the box that differ clearly between the two frames.
int Differing(const Image& a, const Image& b, const Image::Box& box) {
    int n = 0;
    for (int y = std::max(0, box[1]); y < std::min(a.height, box[3]); ++y)
        for (int x = std::max(0, box[0]); x < std::min(a.width, box[2]); ++x)
            n += Distance(a.Mean(x, y, x + 1, y + 1), b.Mean(x, y, x + 1, y + 1)) > 40 ? 1 : 0;
    return n;
}

} // namespace

int main(int argc, char** argv) {
    if (int rc = testing_support::StartWindowTest(argc, argv, "tournament_tutorial_screenshot", 13))
        return rc;
    const std::string framePath = argv[1];
    const std::string plainPath = framePath.substr(0, framePath.rfind('.')) + "-plain.png";
    Checker check;
    using Marvolt::Brickmoor::Tutorials::Tutorial;

    // A player who has played the first four steps of the tutorial game.
    Tutorial::SetSwipeCompleted(true);
    Tutorial::SetTournamentFlag(2);
    RestLeaderboard::Instance().CreateTutorialData();
    engine::Camera* cam = startup_testing::StartGameScene(check);
    if (!cam)
        return 1;
    for (int i = 0; i < 120; ++i)
        engine::Engine::Frame(1.0f / 60);

    auto* monolog = PopupManager::Get<Marvolt::UI::MonologBase>(PopupID::Monolog);
    check.Expect(PopupManager::Opened() == PopupID::Monolog && monolog && monolog->MonologData &&
                     monolog->MonologData->Message ==
                         Marvolt::Localization::Texts::GetTextByKey("tournament_monolog_after4step_2"),
                 "the mentor's monolog of the rank button is up");
    UISideGameplay* hud = UISideGameplay::Instance();
    RankButtonIndicator* rank = hud ? hud->RankButton.get() : nullptr;
    auto* finger = Tutorial::Instance().Finger.get();
    check.Expect(rank && finger, "the HUD has its rank button and the finger is made");
    if (!rank || !finger || !monolog)
        return 1;
    check.Expect(!finger->ShadowShown(), "the finger is turned over, without its shadow");

    Image frame;
    if (!testing_support::DrawAndReadFrame(framePath.c_str(), frame, check))
        return 1;
    const engine::Vector3 rankAt = rank->transform()->position();
    const engine::Vector3 fingerAt = finger->transform()->position();
    check.Expect(fingerAt.y < rankAt.y, "the finger stands below the button it points up at");

    // The same frame with the button back under the blur and the finger parked.
    rank->StopAnimation();
    rank->SetDefaultLayer();
    finger->Hide();
    Image plain;
    if (!testing_support::DrawAndReadFrame(plainPath.c_str(), plain, check))
        return 1;
    const auto rankBox = frame.BoxOf(*cam, rankAt, 0.9f, 0.5f);
    const int rankArea = (rankBox[2] - rankBox[0]) * (rankBox[3] - rankBox[1]);
    const int lifted = Differing(frame, plain, rankBox);
    check.Expect(lifted * 5 > rankArea, "the rank button is drawn sharp above the blur (" +
                                            std::to_string(lifted) + " of " + std::to_string(rankArea) +
                                            " pixels change when it goes back under it)");
    const auto handBox = frame.BoxOf(*cam, fingerAt, 0.6f, 0.9f);
    const int hand = Differing(frame, plain, handBox);
    check.Expect(hand > 200,
                 "the hand is drawn where the finger stands (" + std::to_string(hand) + " pixels)");
    // The monolog's text is drawn in its bubble in both frames.
    const engine::Vector3 bubble = monolog->transform()->position();
    const auto bubbleBox = frame.BoxOf(*cam, bubble, 3.5f, 1.5f);
    const int ink = frame.Count(bubbleBox, [](const Rgb& p) { return p[0] < 90 && p[1] < 90 && p[2] < 90; });
    check.Expect(ink > 100, "the monolog's dark text ink stands in its bubble (" + std::to_string(ink) + ")");

    engine::Engine::Stop();
    engine::Resettable::ResetAll();
    std::printf("%s\n", check.failures
                            ? "The rank-button lesson is not shown as it should be."
                            : "The rank-button lesson shows the monolog, the lifted button and the finger.");
    return check.failures ? 1 : 0;
}
