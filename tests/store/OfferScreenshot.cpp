// Shows the one-time offer for the Change booster and then the member window in the game's
// window frame, saves both pictures and checks what they show: the offer's golden item with
// the orange Change badge and the red discount star on the cream paper, then the member's
// purple crest and green continue button.
//
//   offer_screenshot FILE.png      (needs a display; run under xvfb-run -a; also FILE-member.png)

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Rendering.h"
#include "engine/Transform.h"
#include "store/MembershipPositive.h"
#include "store/OneTimeOfferWindow.h"
#include "support/WindowPicture.h"
#include "support/window/WindowTest.h"
#include "text/Text.h"
#include "ui/ScreenFrames.h"
#include "ui/ViewParam.h"
#include "ui/WindowManager.h"

#include <cstdio>
#include <memory>
#include <string>

using testing_support::Checker;
using testing_support::Image;
using testing_support::Rgb;

namespace {

// Opens the two windows one after the other, saves a picture of each and compares the mean colour
// at chosen points with loose colour ranges. The points are world positions taken from the
// windows' own components plus an offset, which the camera turns into pixels. A failed colour
// check is counted and the run goes on, so the later points are still checked; a picture that
// cannot be drawn and read ends it at once.
std::string Text(const Rgb& c) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "(%.0f, %.0f, %.0f)", c[0], c[1], c[2]);
    return buffer;
}

// The mean colour of a small box around a world point.
Rgb At(const Image& shot, const engine::Camera& camera, engine::Vector3 world) {
    // The box reaches from 4 pixels before the point to 5 after it, so a single odd pixel hardly
    // moves the mean.
    auto [x, y] = shot.PixelOf(camera, world);
    return shot.Mean(x - 4, y - 4, x + 5, y + 5);
}

// Drops the component's depth and the offset's z. The offset is added in world units and does not
// follow the component's scale or rotation.
engine::Vector3 Of(engine::Component* c, engine::Vector3 offset = {}) {
    const engine::Vector3 p = c->transform()->position();
    return {p.x + offset.x, p.y + offset.y, 0};
}

} // namespace

int main(int argc, char** argv) {
    // A non-zero result becomes the exit code, and argv[1] is read only after this has passed.
    if (int rc = testing_support::StartWindowTest(argc, argv, "offer_screenshot"))
        return rc;
    const std::string path = argv[1];
    const std::string memberPath = testing_support::Beside(path, "-member");
    // The same camera is used later to turn world points into pixels, so the points match the
    // picture.
    engine::Camera* camera = testing_support::LayerCamera("Camera", 0, engine::LayerMask::Everything, true);
    Marvolt::UI::ScreenFrames::BuildWindowFrame(nullptr)->SetActive(true);
    auto* offer = OneTimeOfferWindow::Build(nullptr)->GetComponent<OneTimeOfferWindow>();
    auto* member = MembershipPositive::Build(nullptr)->GetComponent<MembershipPositive>();
    testing_support::PlayFrames(3);

    Checker check;
    // ConsumableType::Hand is the value that stands for the Change booster.
    WindowManager::Open(WindowID::OneTimeOffer,
                        std::make_shared<Marvolt::UI::ViewParam>("Consumable", ConsumableType::Hand));
    testing_support::PlayFrames(60);
    check.Expect(WindowManager::IsOpen(WindowID::OneTimeOffer), "the one-time offer has opened");
    Image shot;
    if (!testing_support::DrawAndReadFrame(path.c_str(), shot, check))
        return 1;
    const Rgb badge = At(shot, *camera, Of(offer->ConsumableIcon.get(), {-0.7f, 0.6f, 0}));
    // Separates orange from its neighbours by the green channel: (240, 150, 40) passes, while a
    // red (240, 60, 40) fails because green must be above 120.
    check.Expect(badge[0] > 220 && badge[1] > 120 && badge[1] < 200 && badge[2] < 90,
                 "the Change booster's badge is orange " + Text(badge));
    const Rgb item = At(shot, *camera, Of(offer->Item.get(), {-2.6f, -2.0f, 0}));
    check.Expect(item[0] > 220 && item[1] > 160 && item[2] < 110, "the offer item is gold " + Text(item));
    const Rgb star = At(shot, *camera, Of(offer->DiscountValue.get(), {0.1f, -0.6f, 0}));
    check.Expect(star[0] > 190 && star[1] < 120 && star[2] < 120, "the discount star is red " + Text(star));
    const Rgb paper = At(shot, *camera, Of(offer, {-4.3f, -4.5f, 0}));
    check.Expect(paper[0] > 230 && paper[1] > 215 && paper[2] > 170,
                 "the window's paper is cream " + Text(paper));

    // The offer gets 60 frames to go away before the member window opens, to keep it out of the
    // second picture.
    WindowManager::Close(WindowID::OneTimeOffer);
    testing_support::PlayFrames(60);
    WindowManager::Open(WindowID::MembershipPositive, nullptr);
    testing_support::PlayFrames(60);
    check.Expect(WindowManager::IsOpen(WindowID::MembershipPositive), "the member window has opened");
    Image memberShot;
    if (!testing_support::DrawAndReadFrame(memberPath.c_str(), memberShot, check))
        return 1;
    const Rgb crest = At(memberShot, *camera, Of(member, {-1.2f, 4.9f, 0}));
    // Compares channels with each other as well as with limits: (130, 80, 200) passes, but a grey
    // (180, 180, 180) fails because blue must exceed green by more than 50.
    check.Expect(crest[2] > 170 && crest[2] > crest[1] + 50 && crest[0] > 100,
                 "the crest is purple " + Text(crest));
    const Rgb button = At(memberShot, *camera, Of(member->ContinueButton.get(), {-1.8f, 0.3f, 0}));
    // Green must lead both other channels by more than 40, so a bright white does not pass.
    check.Expect(button[1] > 150 && button[1] > button[0] + 40 && button[1] > button[2] + 40,
                 "the continue button is green " + Text(button));
    engine::Engine::Stop();
    std::printf("%s\n",
                check.failures ? "The offer pictures are wrong." : "The offer pictures show both windows.");
    return check.failures ? 1 : 0;
}
