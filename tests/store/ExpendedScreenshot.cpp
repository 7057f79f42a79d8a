// Shows the Change booster's expended popup in the popup frame over the evening backdrop, once
// with a rewarded video to offer and once without, saves both pictures and checks what they
// show: the cream paper the row stands on, with a video and a video left the blue video button
// on the left and the two green pack buttons beside it, each pack with its gold coin under the
// booster's picture; without a video no blue anywhere in the row and the two packs moved to
// the row's two-button places.
//
//   expended_screenshot FILE.png     (needs a display; run under xvfb-run -a; the picture
//                                     without a video is written beside it as FILE-novideo.png)

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Transform.h"
#include "foundation/PoolObjects.h"
#include "services/AdvertisementService.h"
#include "store/ConsumableExpendedDialog.h"
#include "store/ExpendedTemplates.h"
#include "support/screenshots/BlurredCameras.h"
#include "support/WindowPicture.h"
#include "support/window/WindowTest.h"
#include "ui/Blur.h"
#include "ui/PopupContent.h"
#include "ui/PopupManager.h"
#include "ui/ScreenFrames.h"
#include "ui/TouchItem.h"

#include <cstdio>
#include <memory>
#include <string>

using testing_support::Checker;
using testing_support::Image;
using testing_support::Rgb;

namespace {

class NoVideo : public Services::Advertisements {
public:
    bool IsRewardedVideoLoaded() const override { return false; }
};

bool Paper(const Rgb& c) { return c[0] > 235 && c[1] > 215 && c[2] > 170 && c[2] < c[0] - 8; }
bool ButtonBlue(const Rgb& c) { return c[2] > 170 && c[2] > c[0] + 70 && c[1] > 90; }
bool ButtonGreen(const Rgb& c) { return c[1] > 150 && c[1] > c[0] + 40 && c[1] > c[2] + 40; }
bool CoinGold(const Rgb& c) { return c[0] > 190 && c[1] > 120 && c[1] < 225 && c[2] < 100; }

std::string Percent(double share) { return std::to_string(static_cast<int>(share * 100 + 0.5)) + "%"; }

double Share(const Image& shot, const Image::Box& box, bool (*accept)(const Rgb&)) {
    const long all = static_cast<long>(box[2] - box[0]) * (box[3] - box[1]);
    return all > 0 ? static_cast<double>(shot.Count(box, accept)) / all : 0;
}

ConsumableExpendedDialog* Show(Checker& check) {
    PopupManager::Open(PopupID::DialogChangeExpended, nullptr);
    testing_support::PlayFrames(50);
    check.Expect(PopupManager::Opened() == PopupID::DialogChangeExpended, "the popup has opened");
    return PopupManager::Get<ConsumableExpendedDialog>(PopupID::DialogChangeExpended);
}

engine::Vector3 At(TouchItem* item) { return item->transform()->position(); }

} // namespace

int main(int argc, char** argv) {
    if (int rc = testing_support::StartWindowTest(argc, argv, "expended_screenshot", 5))
        return rc;
    const std::string path = argv[1];
    const std::string noVideoPath = testing_support::Beside(path, "-novideo");

    engine::Camera* popups = testing_support::CamerasUnderABlur().popups;

    ExpendedTemplates::Register();
    Marvolt::PoolObjects& pool = Marvolt::PoolObjects::Instance();
    pool.PopupList.emplace_back(Marvolt::PoolObjects::LoadTemplate("DialogChangeExpended"));
    Marvolt::UI::ScreenFrames::BuildPopupFrame(nullptr);
    testing_support::PlayFrames(3);

    Checker check;
    ConsumableExpendedDialog* dialog = Show(check);
    if (!dialog) {
        std::fprintf(stderr, "The popup was not made\n");
        return 1;
    }
    Image shot;
    if (!testing_support::DrawAndReadFrame(path.c_str(), shot, check))
        return 1;
    const engine::Vector3 video = dialog->_adsVideoButton->transform()->position();
    const engine::Vector3 pack1 = At(dialog->_buyPack1Button.get()),
                          pack3 = At(dialog->_buyPack3Button.get());
    std::printf("video at %.2f, packs at %.2f and %.2f, row at %.2f\n", video.x, pack1.x, pack3.x, video.y);
    check.Expect(pack1.x - video.x > 3.2f && pack3.x - pack1.x > 3.2f, "three buttons 4.1 apart in the row");
    auto box = [&](engine::Vector3 centre, float halfWidth, float halfHeight) {
        return shot.BoxOf(*popups, centre, halfWidth, halfHeight);
    };
    // Between the buttons' tops and the paper's rim, beside the mentor.
    const double cream = Share(shot, box({-3.2f, video.y + 1.4f, 0}, 1.4f, 0.12f), Paper) / 2 +
                         Share(shot, box({3.0f, video.y + 1.4f, 0}, 1.2f, 0.12f), Paper) / 2;
    check.Expect(cream > 0.6, "the paper above the row: " + Percent(cream));
    const double blue = Share(shot, box(video, 1.3f, 0.9f), ButtonBlue);
    check.Expect(blue > 0.3, "the blue video button: " + Percent(blue));
    for (engine::Vector3 pack : {pack1, pack3}) {
        const double green = Share(shot, box(pack, 1.3f, 0.9f), ButtonGreen);
        check.Expect(green > 0.25, "a green pack button: " + Percent(green));
        const double gold =
            Share(shot, box(pack + engine::Vector3{-0.72f, -0.58f, 0}, 0.17f, 0.17f), CoinGold);
        check.Expect(gold > 0.25, "its gold coin by the price: " + Percent(gold));
    }

    // Without a video: two packs at the row's two-button places, nothing blue in the row.
    PopupManager::CloseLast();
    testing_support::PlayFrames(40);
    Services::AdvertisementService::Replace(std::make_unique<NoVideo>());
    dialog = Show(check);
    Image bare;
    if (!dialog || !testing_support::DrawAndReadFrame(noVideoPath.c_str(), bare, check))
        return 1;
    const engine::Vector3 two1 = At(dialog->_buyPack1Button.get()), two3 = At(dialog->_buyPack3Button.get());
    check.Expect(two3.x - two1.x > 3.8f && two3.x - two1.x < 3.9f, "two buttons 4.8 apart in the row");
    const double noBlue = Share(bare, bare.BoxOf(*popups, {0, video.y, 0}, 4.5f, 0.9f), ButtonBlue);
    check.Expect(noBlue < 0.01, "no video button: " + Percent(noBlue));
    for (engine::Vector3 pack : {two1, two3}) {
        const double green = Share(bare, bare.BoxOf(*popups, pack, 1.3f, 0.9f), ButtonGreen);
        check.Expect(green > 0.25, "a green pack button in its two-button place: " + Percent(green));
    }
    Marvolt::UI::Blur::SetSceneProvider(nullptr);
    engine::Engine::Stop();
    return check.failures == 0 ? 0 : 1;
}
