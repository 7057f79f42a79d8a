// Shows the free gift in a window and checks what the pictures show: first the HUD's button
// counting down (the grey gift, the countdown's white ink on its dark plate), then ready (the
// red gift); then the free-gift window with its pair, crystals and Destroy, the first card
// selected (its green rim and tick, the second without), both counts, the claim counter's
// plate and the green watch button.
//
//   free_gift_screenshot FILE.png      (needs a display; run under xvfb-run -a); the ready
//   button's and the window's pictures go beside it, FILE_ready.png and FILE_window.png

#include "chests/FreeGift.h"
#include "chests/MovieWindow.h"
#include "engine/Camera.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Resettable.h"
#include "foundation/GlobalTimer.h"
#include "foundation/MainThreadHelper.h"
#include "foundation/PoolObjects.h"
#include "store/SpecialOffers.h"
#include "store/SpecialOffersPack.h"
#include "support/WindowPicture.h"
#include "support/window/WindowTest.h"
#include "text/Text.h"
#include "tutorials/Tutorial.h"
#include "ui/ScreenFrames.h"
#include "ui/TouchCamera.h"
#include "ui/TouchItem.h"
#include "ui/WindowManager.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <string>

using testing_support::Checker;
using testing_support::Image;
using testing_support::Rgb;

namespace {

using Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem::SpecialOffers;
using Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem::SpecialOffersPack;
using Marvolt::Brickmoor::Tutorials::Tutorial;

// The colours of tools/art/make_reward_pictures.py.
const Rgb Green{92, 200, 90}, Red{233, 79, 79}, Grey{154, 160, 173}, CrystalBlue{60, 170, 240};

// Projects the world point into the picture and averages a square around that pixel, so one stray
// or smoothed pixel can't decide a check. The far bounds add 1 to take in the last row and column:
// a half of 3 spans 7 by 7 pixels, a half of 1 only 3 by 3.
Rgb At(const Image& shot, const engine::Camera& camera, engine::Vector3 world, int half = 3) {
    auto [x, y] = shot.PixelOf(camera, world);
    return shot.Mean(x - half, y - half, x + half + 1, y + half + 1);
}

// Smaller means closer. The checks below take a distance under 50 to 90 as a match and one above
// 90 as another colour.
double Dist(const Rgb& a, const Rgb& b) { return testing_support::Distance(a, b); }

// A tick is a ten-millionth of a second, so FromNow(-60) lies 600,000,000 ticks back. Negative
// seconds give a start in the past, which is how the test chooses how much of the countdown has
// already run.
SpecialOffersPack::DateTime FromNow(double seconds) {
    SpecialOffersPack::DateTime at = SpecialOffersPack::Now();
    at.ticks += static_cast<int64_t>(seconds * 10'000'000.0);
    return at;
}

// Moves the frozen clock one second at a time with two frames after each, so the countdown lives
// through every second instead of one long jump.
void Seconds(int seconds) {
    for (int i = 0; i < seconds; ++i) {
        engine::Clock::Advance(std::chrono::milliseconds(1000));
        testing_support::PlayFrames(2);
    }
}

// The share of the label's box drawn in light ink.
double LightInk(const Image& shot, const engine::Camera& camera, const Marvolt::Text& label, float halfWidth,
                float halfHeight) {
    // The box is centred on the label and its half sizes are in world units. The share depends on
    // the box as well as on the text, so each threshold belongs to its box: a wider one round the
    // same digits gives a lower share.
    const auto box = shot.BoxOf(camera, label.transform()->position(), halfWidth, halfHeight);
    return testing_support::FractionOf(
        shot, box, [](const uint8_t* p) { return p[0] > 200 && p[1] > 200 && p[2] > 200; });
}

} // namespace

int main(int argc, char** argv) {
    // A nonzero code ends the run here, before argv[1] is read.
    if (int rc = testing_support::StartWindowTest(argc, argv, "free_gift_screenshot", 5))
        return rc;
    const std::string path = argv[1];
    std::string windowPath = path, readyPath = path;
    // The insertion point sits four characters from the end, so gift.png becomes gift_window.png.
    // The path has to end in a dot and three letters for the names to come out right.
    windowPath.insert(windowPath.size() - 4, "_window");
    readyPath.insert(readyPath.size() - 4, "_ready");
    // With the clock frozen, game time moves only when the test moves it, which lets the countdown
    // below be compared with an exact text.
    engine::Clock::Freeze(std::chrono::sys_days{std::chrono::year{2027} / 5 / 12} + std::chrono::hours(9));
    engine::Camera* camera = testing_support::LayerCamera("Camera", 0, engine::LayerMask::Everything, true);
    camera->gameObject()->AddComponent<TouchCamera>();
    Marvolt::MainThreadHelper::Instance()->Init();
    Marvolt::GlobalTimer::Start();
    MovieWindow::Register();
    // The pool holds no loose objects and one window template, the one WindowManager::Open asks
    // for further down.
    Marvolt::PoolObjects::SetInstance(Marvolt::PoolObjects::FromJson(
        {{"objects", nlohmann::json::array()}, {"WindowList", {MovieWindow::TemplateName}}}));
    Marvolt::PoolObjects::Instance().Init(nullptr);
    // Both tutorials count as finished, so the button is pictured in its everyday state and not in
    // the guided first claim.
    Tutorial::SetIsCompleted(true);
    Tutorial::SetIsMovieTutorialCompleted(true);
    auto* hud = engine::GameObject::Create("Hud");
    // The button grows with its parent. The sampling offsets on the icon carry the same 2.5 and
    // must change along with it.
    hud->transform()->SetLocalScale({2.5f, 2.5f, 1});
    FreeGift* gift = FreeGift::Build(hud->transform(), {0, 1.2f, 0}, "GUI", 0);
    testing_support::PlayFrames(3);

    Checker check;
    SpecialOffersPack& pack = SpecialOffers::Offers();
    // The whole delay is 300 s. A start 60 s back plus the 2 s played next leaves 238 s, which
    // reads 00:03:58.
    pack.StartTimeDelayFreeGift = FromNow(-60);
    gift->StartTimer(false);
    Seconds(2);
    check.Expect(gift->TimerText->TextValue() == "00:03:58",
                 "the button counts down: " + gift->TimerText->TextValue());
    Image shot;
    if (!testing_support::DrawAndReadFrame(path.c_str(), shot, check))
        return 1;
    const engine::Vector3 icon = gift->Icon->transform()->position();
    // Samples left of the icon's centre by 0.45 * 2.5 * 0.5 = 0.5625 units and 0.2 below it. The
    // ready picture is sampled at the same offset, so the two colours can be compared.
    const Rgb waiting = At(shot, *camera, icon + engine::Vector3{-0.45f * 2.5f * 0.5f, -0.2f, 0}, 2);
    check.Expect(Dist(waiting, Grey) < 60, "the waiting gift is grey: " + testing_support::ToText(waiting));
    // Looks at a box 2.8 by 0.6 units round the countdown. More than 4% of it has to be light,
    // which an empty dark plate would not reach.
    const double ink = LightInk(shot, *camera, *gift->TimerText, 1.4f, 0.3f);
    check.Expect(ink > 0.04,
                 "the countdown is written on its plate: " + testing_support::Percent(ink) + " ink");

    // 600 s is twice the delay, so the gift is ready as soon as the timer is started again and no
    // seconds need to be played, only a few frames.
    pack.StartTimeDelayFreeGift = FromNow(-600);
    gift->StartTimer(false);
    testing_support::PlayFrames(3);
    Image ready;
    if (!testing_support::DrawAndReadFrame(readyPath.c_str(), ready, check))
        return 1;
    // The icon's position was read before the first picture and still holds, since only the timer
    // has changed since then.
    const Rgb lit = At(ready, *camera, icon + engine::Vector3{-0.45f * 2.5f * 0.5f, -0.2f, 0}, 2);
    check.Expect(Dist(lit, Red) < 70, "the ready gift is red: " + testing_support::ToText(lit));

    // The window with crystals and Destroy on offer, the first selected.
    hud->SetActive(false);
    Marvolt::UI::ScreenFrames::BuildWindowFrame(nullptr)->SetActive(true);
    Marvolt::UI::ScreenFrames::BuildPopupFrame(nullptr)->SetActive(true);
    testing_support::PlayFrames(2);
    // The order matters: the common reward becomes the first card and the rare one the second. The
    // sprite check and the colour samples below count on crystals being first and Destroy second.
    pack.SetCurrentMovieRewards({pack.CommonFreeGiftContent()[0], pack.RareFreeGiftContent()[0]});
    pack.StartTimeDelayChangeFreeGift = SpecialOffersPack::Now();
    WindowManager::Open(WindowID::MovieWindow, nullptr);
    // Gives the opening time to finish before the cards are measured and drawn; a card still
    // moving would put the samples off their marks.
    testing_support::PlayFrames(60);
    auto* window = WindowManager::Get<MovieWindow>(WindowID::MovieWindow);
    check.Expect(window && window->isOpened && window->FirstReward && window->SecondReward,
                 "the free-gift window has opened");
    // The check above only records a failure, so the run must stop here before a missing card is
    // dereferenced. A window that has its cards but is not yet opened is still drawn, which leaves
    // a picture to look at.
    if (!window || !window->FirstReward || !window->SecondReward)
        return 1;
    check.Expect(window->FirstReward->ItemSprite->sprite == "MovieReward/Hard" &&
                     window->SecondReward->ItemSprite->sprite == "MovieReward/Destroy",
                 "crystals and Destroy are on offer");
    Image shown;
    if (!testing_support::DrawAndReadFrame(windowPath.c_str(), shown, check))
        return 1;
    const engine::Vector3 first = window->FirstReward->transform()->position();
    const engine::Vector3 second = window->SecondReward->transform()->position();
    // The rim is sampled 1.56 units left of the card's centre, with the 3 by 3 square to keep
    // neighbouring colours out of the mean.
    const Rgb rimFirst = At(shown, *camera, first + engine::Vector3{-1.56f, 0, 0}, 1);
    const Rgb rimSecond = At(shown, *camera, second + engine::Vector3{-1.56f, 0, 0}, 1);
    check.Expect(Dist(rimFirst, Green) < 60,
                 "the first card wears the green rim: " + testing_support::ToText(rimFirst));
    // The limits leave a gap on purpose: the selected rim must be under 60 from green and the
    // other over 90, so a half-tinted rim on either card fails.
    check.Expect(Dist(rimSecond, Green) > 90, "the second does not: " + testing_support::ToText(rimSecond));
    const Rgb tick =
        At(shown, *camera,
           window->FirstReward->CheckBox->transform()->position() + engine::Vector3{0.17f, -0.14f, 0}, 1);
    check.Expect(Dist(tick, Green) < 60, "the first card's tick: " + testing_support::ToText(tick));
    // Uses the same offset from the second card's check box, so selection is the only difference
    // between the two samples.
    const Rgb noTick =
        At(shown, *camera,
           window->SecondReward->CheckBox->transform()->position() + engine::Vector3{0.17f, -0.14f, 0}, 1);
    check.Expect(Dist(noTick, Green) > 90, "no tick on the second: " + testing_support::ToText(noTick));
    const Rgb crystal = At(shown, *camera, window->FirstReward->ItemSprite->transform()->position(), 2);
    check.Expect(Dist(crystal, CrystalBlue) < 90,
                 "the crystals' picture: " + testing_support::ToText(crystal));
    // Taken off the picture's centre, up and to the left, where Destroy's picture carries its
    // badge.
    const Rgb badge =
        At(shown, *camera,
           window->SecondReward->ItemSprite->transform()->position() + engine::Vector3{-0.6f, 0.3f, 0}, 2);
    check.Expect(Dist(badge, Red) < 70, "Destroy's red badge: " + testing_support::ToText(badge));
    for (const MovieReward* view : {window->FirstReward.get(), window->SecondReward.get()}) {
        const double count = LightInk(shown, *camera, *view->CountText, 0.5f, 0.3f);
        check.Expect(count > 0.05, "the count " + view->CountText->TextValue() +
                                       " is written: " + testing_support::Percent(count) + " ink");
    }
    const Rgb watch = At(
        shown, *camera, window->WatchVideoButton->transform()->position() + engine::Vector3{-1.6f, 0.35f, 0});
    // Judged by the lead of green over the other channels and not against one fixed colour, so
    // shading on the button is allowed. For example 92, 200, 90 passes: 200 is above 150, above
    // 152 and above 150.
    check.Expect(watch[1] > 150 && watch[1] > watch[0] + 60 && watch[1] > watch[2] + 60,
                 "the watch button is green " + testing_support::ToText(watch));
    const Rgb plate =
        At(shown, *camera, window->Plate->transform()->position() + engine::Vector3{-3.2f, 0.4f, 0}, 2);
    check.Expect(Dist(plate, {242, 220, 174}) < 50,
                 "the claim counter's plate: " + testing_support::ToText(plate));
    engine::Engine::Stop();
    engine::Resettable::ResetAll();
    std::printf("%s\n", check.failures ? "The free gift's pictures are wrong."
                                       : "The free gift's pictures show the button and the window.");
    // Failed checks don't stop the run, so all three pictures are written before the exit code
    // tells of any failure.
    return check.failures ? 1 : 0;
}
