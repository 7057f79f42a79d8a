// Shows the video-ads popup in a window over the game's board while it waits for a video:
// the dark waiting panel in the middle of the blurred screen with the loading ring on it,
// whose blue leading dot has moved round between two pictures a half second apart. Then the
// network reports the video closed early, and a third picture (FILE-skipped.png) shows the
// mentor's not-complete monolog in its message box, the waiting panel gone.
//
//   video_ads_screenshot FILE.png      (needs a display; run under xvfb-run -a)

#include "board/Board.h"
#include "board/BoardScene.h"
#include "board/Cell.h"
#include "board/Content.h"
#include "board/ContentData.h"
#include "board/LevelInfo.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resettable.h"
#include "foundation/MainThreadHelper.h"
#include "foundation/PoolObjects.h"
#include "localization/Texts.h"
#include "screens/MentorPopups.h"
#include "screens/Monolog.h"
#include "services/AdvertisementService.h"
#include "services/FakeAdNetwork.h"
#include "services/VideoAdsPopup.h"
#include "support/screenshots/BlurredCameras.h"
#include "support/window/WindowTest.h"
#include "text/Text.h"
#include "ui/LoadingIndicator.h"
#include "ui/PopupContent.h"
#include "ui/PopupManager.h"
#include "ui/ScreenFrames.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

using Marvolt::Localization::Texts;
using testing_support::Checker;
using testing_support::Image;
using testing_support::Rgb;

namespace {

// The board with a tile in every cell, in the three colours.
void MakeBoard() {
    board_testing::BuiltBoard built =
        board_testing::BuildBoard([](int frames) { engine::Engine::Run(frames); }, 0.7f);
    for (int i = 0; i < 16; ++i) {
        Content* piece = built.pieces[static_cast<size_t>(i)];
        Marvolt::Brickmoor::Cell* cell = Board::GetCell(Index(i % 4, i / 4));
        cell->SetContent(piece);
        const int level = 1 + i % 5;
        piece->SetData(ContentData(1 + i % 3, level, LevelInfo::GetScoreByLevel(level),
                                   LevelInfo::GetPopulationByLevel(level)));
        piece->transform()->SetPosition(cell->Position());
    }
}

bool Near(const Rgb& c, const Rgb& want, double by) { return testing_support::Distance(c, want) < by; }

const Rgb Panel{59, 58, 107};
const Rgb LeadBlue{58, 143, 232};

// The centre of the blue pixels of a box, in pixels; (-1, -1) when there are none.
std::pair<double, double> BlueCentre(const Image& shot, const Image::Box& box) {
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = std::max(0, box[1]); y < std::min(shot.height, box[3]); ++y)
        for (int x = std::max(0, box[0]); x < std::min(shot.width, box[2]); ++x) {
            const uint8_t* p = &shot.rgba[(static_cast<size_t>(y) * shot.width + x) * 4];
            if (Near({double(p[0]), double(p[1]), double(p[2])}, LeadBlue, 60)) {
                sx += x;
                sy += y;
                ++n;
            }
        }
    return n ? std::make_pair(sx / n, sy / n) : std::make_pair(-1.0, -1.0);
}

std::string Percent(double share) { return std::to_string(static_cast<int>(share * 100 + 0.5)) + "%"; }

} // namespace

int main(int argc, char** argv) {
    if (int rc = testing_support::StartWindowTest(argc, argv, "video_ads_screenshot", 5))
        return rc;
    const std::string path = argv[1];
    const std::string turnedPath = testing_support::Beside(path, "-turned");
    const std::string skippedPath = testing_support::Beside(path, "-skipped");
    engine::Camera* popups = testing_support::CamerasUnderABlur().popups;

    // The network's answers reach the game through the main-thread dispatcher.
    Marvolt::MainThreadHelper::Instance()->Init();
    board_testing::PreparePool();
    MentorPopups::Register();
    Services::VideoAdsPopup::Register();
    Marvolt::PoolObjects& pool = Marvolt::PoolObjects::Instance();
    for (const char* popup : {"Monolog", "VideoAdsPopup"})
        pool.PopupList.emplace_back(Marvolt::PoolObjects::LoadTemplate(popup));
    MakeBoard();
    Marvolt::UI::ScreenFrames::BuildPopupFrame(nullptr);
    testing_support::PlayFrames(3);

    // A network whose video does not start yet.
    services_testing::FakeAdNetwork* network = services_testing::InstallAdService();
    bool skipped = false;
    Services::AdvertisementService::Service().ShowRewardVideoPopup(
        "BuyUndo", [](bool) {}, [&skipped] { skipped = true; });
    testing_support::PlayFrames(40);

    Checker check;
    auto* popup = PopupManager::Get<Services::VideoAdsPopup>(PopupID::VideoAdsPopup);
    check.Expect(popup && popup->IsWaiting(), "the popup waits for the video");
    if (!popup)
        return 1;
    Image waiting, turned, monologShot;
    if (!testing_support::DrawAndReadFrame(path.c_str(), waiting, check))
        return 1;
    const engine::Vector3 centre = popup->_loadingIndicator->transform()->position();
    const Image::Box panel = waiting.BoxOf(*popups, centre, 1.35f, 1.2f);
    const Image::Box ring = waiting.BoxOf(*popups, centre, 0.8f, 0.8f);
    const double dark =
        static_cast<double>(waiting.Count(panel, [](const Rgb& c) { return Near(c, Panel, 30); })) /
        ((panel[2] - panel[0]) * (panel[3] - panel[1]));
    check.Expect(dark > 0.4, "the dark waiting panel: " + Percent(dark));
    const auto lead = BlueCentre(waiting, ring);
    check.Expect(lead.first >= 0, "the ring's blue leading dot is drawn");
    const int cream = waiting.Count(ring, [](const Rgb& c) { return Near(c, {255, 243, 214}, 45); });
    check.Expect(cream > 20, "the ring's cream dots: " + std::to_string(cream) + " pixels");
    std::printf("panel at (%.2f, %.2f), lead dot at (%.1f, %.1f)\n", centre.x, centre.y, lead.first,
                lead.second);

    // Half a second later the ring has turned.
    testing_support::PlayFrames(30);
    if (!testing_support::DrawAndReadFrame(turnedPath.c_str(), turned, check))
        return 1;
    const auto later = BlueCentre(turned, ring);
    const double moved = std::hypot(later.first - lead.first, later.second - lead.second);
    check.Expect(later.first >= 0 && moved > 4,
                 "the leading dot has moved round: " + std::to_string(moved) + " px");

    // The player closes the video before its end: the mentor says so.
    network->OnItsThread([network] {
        network->rewarded->OnRewardedVideoShown();
        network->rewarded->OnRewardedVideoClosed(false);
    });
    testing_support::PlayFrames(90);
    check.Expect(PopupManager::Opened() == PopupID::Monolog, "the mentor's monolog has opened");
    auto* monolog = PopupManager::Get<Monolog>(PopupID::Monolog);
    check.Expect(monolog && monolog->message &&
                     monolog->message->TextValue() == Texts::Monolog_error_not_complete_watch_video(),
                 "it says the video was not watched to the end");
    check.Expect(!skipped, "the skip waits for the monolog's close");
    if (!testing_support::DrawAndReadFrame(skippedPath.c_str(), monologShot, check))
        return 1;
    const double panelLeft =
        static_cast<double>(monologShot.Count(panel, [](const Rgb& c) { return Near(c, Panel, 30); })) /
        ((panel[2] - panel[0]) * (panel[3] - panel[1]));
    check.Expect(panelLeft < 0.1, "the waiting panel is gone: " + Percent(panelLeft));
    auto* frame = engine::FindObjectOfType<Marvolt::UI::PopupContent>();
    if (frame && monolog && monolog->message) {
        const engine::Vector3 text = monolog->message->transform()->position();
        const Image::Box lines = monologShot.BoxOf(*popups, text, 4.2f, 0.7f);
        const int paper =
            monologShot.Count(lines, [](const Rgb& c) { return c[0] > 235 && c[1] > 220 && c[2] > 185; });
        const int ink =
            monologShot.Count(lines, [](const Rgb& c) { return c[0] < 140 && c[1] < 115 && c[2] < 100; });
        const double all = (lines[2] - lines[0]) * (lines[3] - lines[1]);
        check.Expect(paper / all > 0.4, "the message box's paper: " + Percent(paper / all));
        check.Expect(ink / all > 0.03, "the message written on it: " + Percent(ink / all));
    } else {
        check.Expect(false, "the popup frame and the message are there");
    }
    engine::Engine::Stop();
    // The game's controllers go in the order they came, before the program's own statics do.
    engine::Resettable::ResetAll();
    std::printf("%s\n", check.failures ? "The video-ads popup is drawn wrong."
                                       : "The popup waits with its turning ring, then the mentor says the "
                                         "video was not watched to the end.");
    return check.failures ? 1 : 0;
}
