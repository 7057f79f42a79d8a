// The board's visitors and their offers on the game scene in a window: the mentor dealer
// peeking in at the right edge over the board (his purple coat inside the edge),
// then, clicked, his window (the coat swung open, the boost's sign, the green watch button),
// then the additional chest popup (the Gift chest over the paper, the green watch button),
// then the easy-matching badge on the HUD where the roulette button was (its gold ring and the
// two tiles of its sign). Each is checked by its pixels.
//
//   visitors_screenshot FILE.png   (FILE-dealer.png, FILE-window.png, FILE-chest.png, and FILE.png
//                                   the badge; needs a display: run under xvfb-run -a)

#include "chests/AdditionalChestPopup.h"
#include "chests/EasyMatching.h"
#include "chests/MentorDealer.h"
#include "chests/MentorDealerWindow.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resettable.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "foundation/TimeManager.h"
#include "foundation/startup/GameSceneWindow.h"
#include "screens/UISideGameplay.h"
#include "services/AdvertisementService.h"
#include "support/window/WindowTest.h"
#include "tournament/Tournament.h"
#include "tutorials/Tutorial.h"
#include "ui/PopupManager.h"
#include "ui/TouchItem.h"
#include "ui/WindowManager.h"

#include <cmath>
#include <cstdio>
#include <string>

using testing_support::Checker;
using testing_support::Image;
using testing_support::Rgb;
using testing_support::ToText;

namespace {

// The dealer's coat (tools/art/make_visitor_pictures.py), the gold of the badge's ring, the
// sign's two tiles.
bool Purple(const Rgb& c) { return c[2] > 150 && c[0] > 80 && c[0] < 190 && c[1] < 120 && c[2] > c[1] + 60; }
bool Gold(const Rgb& c) { return c[0] > 200 && c[1] > 150 && c[2] < 120; }
bool Green(const Rgb& c) { return c[1] > 140 && c[1] > c[0] + 30 && c[1] > c[2] + 30; }
bool Yellow(const Rgb& c) { return c[0] > 200 && c[1] > 160 && c[2] < 110; }

// A seed whose draws put the dealer on the right edge.
uint64_t RightSideSeed() {
    for (uint64_t seed = 1;; ++seed) {
        engine::Random::InitState(seed);
        engine::Random::Range(1, 101);
        if (engine::Random::Range(-400, 400) % 2 != 0)
            return seed;
    }
}

} // namespace

int main(int argc, char** argv) {
    if (int rc = testing_support::StartWindowTest(argc, argv, "visitors_screenshot", 13))
        return rc;
    const std::string badgeShot = argv[1];
    const std::string dealerShot = testing_support::Beside(badgeShot, "-dealer");
    const std::string windowShot = testing_support::Beside(badgeShot, "-window");
    const std::string chestShot = testing_support::Beside(badgeShot, "-chest");
    Checker check;
    startup_testing::PastTheTutorials();
    engine::Camera* cam = startup_testing::StartGameScene(check);
    if (!cam)
        return 1;
    Tournament::Instance().SetStartTournamentTime(Marvolt::TimeManager::GetCurrentDateTime());
    Services::AdvertisementService::Service().SetIsRewardedVideoLoaded(true);
    MentorDealer* dealer = MentorDealer::Instance();
    check.Expect(dealer != nullptr, "the game screen has its dealer");
    if (!dealer)
        return 1;

    // The dealer, on the right edge.
    const uint64_t seed = RightSideSeed();
    engine::Random::InitState(seed);
    engine::Random::Range(1, 101);
    const int height = engine::Random::Range(-400, 400);
    engine::Random::InitState(seed);
    dealer->ShowMentor();
    testing_support::PlayFrames(45);
    Image peek;
    if (!testing_support::DrawAndReadFrame(dealerShot.c_str(), peek, check))
        return 1;
    const float halfWidth = cam->orthographicSize * engine::Screen::width() / engine::Screen::height();
    const engine::Vector3 centre = dealer->Figure->position();
    check.Expect(dealer->Anchor.side == MentorDealer::CameraAnchor::Side::Right,
                 "the dealer is on the right");
    std::printf("the dealer at (%.2f, %.2f), the draw %d, the edge at %.2f\n", centre.x, centre.y, height,
                halfWidth);
    // His picture leans in over the board: his coat inside the right edge; the left
    // edge shows nothing of him.
    const engine::Vector3 body = dealer->MentorSprite->transform()->position();
    check.Expect(body.x < halfWidth - 0.5f, "he leans in past the edge");
    const int coat = peek.Count(peek.BoxOf(*cam, body, 0.9f, 0.9f), Purple);
    check.Expect(coat > 300,
                 "the dealer's purple coat shows inside the right edge: " + std::to_string(coat) + " pixels");
    const int left = peek.Count(peek.BoxOf(*cam, {-halfWidth + 0.8f, body.y, 0}, 0.7f, 1.3f), Purple);
    check.Expect(left < 20, "nothing of him on the left edge: " + std::to_string(left) + " pixels");

    // A click on him opens his window.
    testing_support::ClickAt(*cam, body);
    testing_support::PlayFrames(150);
    auto* window = dynamic_cast<MentorDealerWindow*>(WindowManager::Get(WindowID::MentorDealerWindow));
    check.Expect(window && WindowManager::Opened() == WindowID::MentorDealerWindow && window->isOpened,
                 "the click opened the dealer's window");
    if (!window)
        return 1;
    Image shown;
    if (!testing_support::DrawAndReadFrame(windowShot.c_str(), shown, check))
        return 1;
    const int opened =
        shown.Count(shown.BoxOf(*cam, window->CoatSprite->transform()->position(), 1.2f, 1.4f), Purple);
    check.Expect(opened > 2000, "the open coat's purple: " + std::to_string(opened) + " pixels");
    const Rgb watch = shown.Mean(shown.BoxOf(
        *cam, window->WatchButton->transform()->position() + engine::Vector3{1.4f, 0.4f, 0}, 0.2f, 0.1f));
    check.Expect(Green(watch), "the green watch button " + ToText(watch));
    const Image::Box sign = shown.BoxOf(*cam, window->RewardSprite->transform()->position(), 0.6f, 0.6f);
    const int signed_ = shown.Count(sign, [](const Rgb& c) { return Green(c) || Yellow(c) || c[0] > 230; });
    check.Expect(signed_ > 200, "the boost's sign shows: " + std::to_string(signed_) + " pixels");
    WindowManager::CloseLast();
    testing_support::PlayFrames(60);

    // The additional chest.
    PopupManager::Open(PopupID::ChestAdditionalPopup, nullptr);
    testing_support::PlayFrames(90);
    auto* popup = PopupManager::Get<AdditionalChestPopup>();
    check.Expect(popup && popup->IsOpen(), "the additional chest popup has opened");
    if (!popup)
        return 1;
    Image chest;
    if (!testing_support::DrawAndReadFrame(chestShot.c_str(), chest, check))
        return 1;
    const bool task = popup->Task() != AdditionalChestPopup::SubscribeType::None;
    TouchItem* button = task ? popup->SubscribeButton.get() : popup->WatchButton.get();
    const Rgb green = chest.Mean(
        chest.BoxOf(*cam, button->transform()->position() + engine::Vector3{1.5f, 0.4f, 0}, 0.2f, 0.1f));
    check.Expect(Green(green),
                 std::string(task ? "the green task button " : "the green watch button ") + ToText(green));
    const Rgb paper = chest.Mean(
        chest.BoxOf(*cam, popup->RewardContent->position() + engine::Vector3{-4.2f, 0, 0}, 0.15f, 0.15f));
    const Image::Box gift = chest.BoxOf(*cam, popup->ChestAnimation->transform()->position(), 0.8f, 0.7f);
    const int unlike =
        chest.Count(gift, [&](const Rgb& c) { return testing_support::Distance(c, paper) > 60; });
    check.Expect(unlike > 2500, "the Gift chest stands over the paper " + ToText(paper) + ": " +
                                    std::to_string(unlike) + " pixels of its own");
    PopupManager::CloseLast();
    testing_support::PlayFrames(60);

    // The boost's badge where the roulette button was.
    EasyMatching* boost = EasyMatching::Instance();
    UISideGameplay* hud = UISideGameplay::Instance();
    check.Expect(boost && hud, "the HUD has its boost badge");
    if (!boost || !hud)
        return 1;
    boost->StartEasyMatching(DealerReward::EasyMatching);
    testing_support::PlayFrames(40);
    Image badge;
    if (!testing_support::DrawAndReadFrame(badgeShot.c_str(), badge, check))
        return 1;
    const engine::Vector3 at = boost->transform()->position();
    const int ring = badge.Count(badge.BoxOf(*cam, at, 0.7f, 0.7f), Gold);
    check.Expect(ring > 300, "the badge's gold ring: " + std::to_string(ring) + " pixels");
    const int greenTile =
        badge.Count(badge.BoxOf(*cam, at + engine::Vector3{-0.18f, 0.02f, 0}, 0.1f, 0.1f), Green);
    const int yellowTile =
        badge.Count(badge.BoxOf(*cam, at + engine::Vector3{0.18f, 0.02f, 0}, 0.1f, 0.1f), Yellow);
    check.Expect(greenTile > 30 && yellowTile > 30,
                 "the sign's green and yellow tiles: " + std::to_string(greenTile) + " and " +
                     std::to_string(yellowTile) + " pixels");
    check.Expect(!hud->RouletteButton->gameObject()->activeSelf(), "the roulette button has made way");
    check.Expect(boost->TimerText->TextValue() == "01:00" || boost->TimerText->TextValue() == "00:59",
                 "the badge tells the time left: " + boost->TimerText->TextValue());
    engine::Engine::Stop();
    engine::Resettable::ResetAll();
    std::printf("%s\n", check.failures ? "The visitors' pictures are wrong." : "The visitors show as drawn.");
    return check.failures ? 1 : 0;
}
