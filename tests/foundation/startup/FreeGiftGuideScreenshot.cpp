// The first free gift's guide on the game scene in a window: with the first gift still to be
// taken and the gift ready, the mentor's monolog opens over the blurred screen, the HUD's gift
// button stands above the blur, red and sharp, and the finger points up at it from below;
// the score band around it is blurred. A tap on the button puts it back among the HUD's and
// opens the free-gift window, which only the claim closes.
//
//   free_gift_guide_screenshot FILE.png   (FILE-before.png is the screen before the guide;
//                                          needs a display: run under xvfb-run -a)

#include "chests/FreeGift.h"
#include "chests/MovieWindow.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Resettable.h"
#include "foundation/LayerHelper.h"
#include "foundation/startup/GameSceneWindow.h"
#include "store/SpecialOffers.h"
#include "store/SpecialOffersPack.h"
#include "support/window/WindowTest.h"
#include "tutorials/Finger.h"
#include "tutorials/Tutorial.h"
#include "ui/PopupManager.h"
#include "ui/TouchItem.h"
#include "ui/WindowManager.h"

#include <array>
#include <cstdio>
#include <string>

using Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem::SpecialOffers;
using Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem::SpecialOffersPack;
using Marvolt::Brickmoor::Tutorials::Tutorial;
using testing_support::Checker;
using testing_support::Image;
using testing_support::Rgb;
using testing_support::Sharpness;

namespace {

std::string Number(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", v);
    return buffer;
}

std::array<int, 4> Box(const Image& shot, const engine::Camera& cam, engine::Vector3 c, float half) {
    auto [x0, y0] = shot.PixelOf(cam, {c.x - half, c.y + half, 0});
    auto [x1, y1] = shot.PixelOf(cam, {c.x + half, c.y - half, 0});
    return {x0, y0, x1, y1};
}

} // namespace

int main(int argc, char** argv) {
    if (int rc = testing_support::StartWindowTest(argc, argv, "free_gift_guide_screenshot", 13))
        return rc;
    const std::string after = argv[1];
    const std::string before = testing_support::Beside(after, "-before");
    Checker check;
    // A player past the first run: the HUD whole, not the tutorial tournament's.
    startup_testing::PastTheTutorials();
    engine::Camera* cam = startup_testing::StartGameScene(check);
    if (!cam)
        return 1;
    FreeGift* gift = FreeGift::Instance();
    check.Expect(gift != nullptr, "the HUD holds the free gift's button");
    if (!gift)
        return 1;
    startup_testing::PlayUntilAtRest();
    Image plain;
    if (!testing_support::DrawAndReadFrame(before.c_str(), plain, check))
        return 1;

    // Past the first run, the first gift still to be taken, and ready.
    startup_testing::PastTheTutorials();
    Tutorial::SetIsMovieTutorialCompleted(false);
    SpecialOffersPack& pack = SpecialOffers::Offers();
    SpecialOffersPack::DateTime start = SpecialOffersPack::Now();
    start.ticks -= 3600LL * 10'000'000;
    pack.StartTimeDelayFreeGift = start;
    gift->StartTimer();
    engine::Engine::Run(120); // the monolog and the blur come in
    check.Expect(gift->GuideShowing() && PopupManager::Opened() == PopupID::Monolog,
                 "the guide's monolog is open");
    check.Expect(gift->gameObject()->layer() == Marvolt::LayerHelper::Popup(),
                 "the button stands on the layer above the blur");
    Image guide;
    if (!testing_support::DrawAndReadFrame(after.c_str(), guide, check))
        return 1;

    const engine::Vector3 button = gift->Icon->transform()->position();
    const auto buttonBox = Box(guide, *cam, button, 0.5f);
    const Rgb red = guide.Mean(buttonBox[0], buttonBox[1], buttonBox[2], buttonBox[3]);
    check.Expect(red[0] > red[1] + 40 && red[0] > red[2] + 40,
                 "the ready gift is red: " + testing_support::ToText(red));
    const double sharpButton = Sharpness(guide, buttonBox);
    const auto score = Box(plain, *cam, {0, 8.35f, 0}, 1.6f);
    const double scoreBefore = Sharpness(plain, score), scoreAfter = Sharpness(guide, score);
    check.Expect(scoreAfter < scoreBefore * 0.6, "the score band is blurred (sharpness " +
                                                     Number(scoreBefore) + " -> " + Number(scoreAfter) + ")");
    check.Expect(sharpButton > scoreAfter * 1.5,
                 "the button stays sharp above it (" + Number(sharpButton) + ")");
    auto* finger = Tutorial::Instance().Finger.get();
    check.Expect(finger && finger->Sprite, "the finger is made");
    if (finger && finger->Sprite) {
        const engine::Vector3 hand = finger->Sprite->transform()->position();
        check.Expect(hand.y < button.y && std::abs(hand.x - button.x) < 1.5f,
                     "the finger stands under the button (" + Number(hand.x) + ", " + Number(hand.y) + ")");
        const auto handBox = Box(guide, *cam, hand, 0.4f);
        const double change = testing_support::FractionChanged(plain, guide, handBox);
        check.Expect(change > 0.3,
                     "the finger shows there: " + testing_support::Percent(change) + " changed");
    }

    // The tap on the lifted button.
    gift->WatchButton->OnClick.SafeInvoke();
    engine::Engine::Run(120);
    auto* window = WindowManager::Get<MovieWindow>();
    check.Expect(window && WindowManager::Opened() == WindowID::MovieWindow && window->isOpened,
                 "the tap opens the free-gift window");
    check.Expect(window && !window->CanCloseOpen(), "which only the claim closes");
    check.Expect(gift->gameObject()->layer() == Marvolt::LayerHelper::Default(),
                 "the button is back on the HUD");

    engine::Engine::Stop();
    engine::Resettable::ResetAll();
    std::printf("%s\n", check.failures ? "The free gift's guide does not show as it should."
                                       : "The free gift's guide lifts the button over the blurred screen.");
    return check.failures ? 1 : 0;
}
