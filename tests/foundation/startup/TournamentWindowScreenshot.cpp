// The running tournament's window over the game scene in a window, online (the network time
// from the loopback time server), with the player fifth in a Quella table: the league plate
// shows Antiquity's golden emblem, the first group's header its gold cup and coins, the
// player's own row stands on its gold plate with its name, the promotion plate's words are
// drawn under the list, the countdown's digits under the title, and an opponent's avatar
// fetched by address (from a fake fetcher: no network) is drawn in its frame.
//
//   tournament_window_screenshot FILE.png    (needs a display: run under xvfb-run -a)

#include "engine/Camera.h"
#include "engine/Capture.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/Resettable.h"
#include "engine/Texture.h"
#include "foundation/Application.h"
#include "foundation/MainThreadHelper.h"
#include "foundation/TimeManager.h"
#include "foundation/startup/GameSceneWindow.h"
#include "foundation/startup/OnlineLeague.h"
#include "services/PhotosDownloader.h"
#include "support/window/WindowTest.h"
#include "text/Text.h"
#include "tournament/LeaderboardData.h"
#include "tournament/LeaderboardGroupHeaderView.h"
#include "tournament/LeaderboardHeaderListView.h"
#include "tournament/MarketPhotoView.h"
#include "tournament/PromouteLeagueDescription.h"
#include "tournament/RestLeaderboard.h"
#include "tournament/TabGlobalItemView.h"
#include "tournament/TabView.h"
#include "tournament/Tournament.h"
#include "tournament/TournamentPlayerInfoView.h"
#include "tournament/TournamentTimerView.h"
#include "tournament/WindowCurrentTournamentInfo.h"
#include "tutorials/Tutorial.h"
#include "ui/ListView.h"
#include "ui/WindowManager.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

using testing_support::Checker;
using testing_support::Image;
using testing_support::Rgb;

namespace {

// Antiquity's emblem and the first cup: a warm gold.
bool Gold(const Rgb& p) { return p[0] > 190 && p[1] > 130 && p[1] < 225 && p[2] < 120 && p[0] > p[2] + 90; }
// Each channel has only an upper bound, so black passes too. Gold needs red above 190 and Dark
// needs red below 120, so a gold plate under a text can never count as that text's ink.
bool Dark(const Rgb& p) { return p[0] < 120 && p[1] < 100 && p[2] < 90; }
// The fetched picture's pure (255, 0, 255) passes with room to spare, which allows for filtering
// and blending when it is drawn small.
bool Magenta(const Rgb& p) { return p[0] > 200 && p[1] < 60 && p[2] > 200; }

// Answers every photo address with a magenta PNG picture, made once; counts the asks.
class MagentaFetcher : public Services::PhotoFetcher {
public:
    // The picture goes through a real file, so that Get answers with encoded PNG bytes as a server
    // would. If the write fails, png_ stays empty and Get still answers 200, with an empty body.
    explicit MagentaFetcher(const std::string& file) {
        engine::Texture picture("Magenta", 240, 160);
        // Four bytes a pixel: red, blue and alpha are raised to 255. Green at i + 1 keeps the
        // texture's initial value, which must be under 60 for Magenta to accept the drawn pixels.
        for (size_t i = 0; i < picture.pixels().size(); i += 4) {
            picture.pixels()[i] = 255;
            picture.pixels()[i + 2] = 255;
            picture.pixels()[i + 3] = 255;
        }
        if (engine::Capture::WritePng(picture, file)) {
            std::ifstream in(file, std::ios::binary);
            // The stream is binary and istreambuf_iterator skips no whitespace, so the bytes
            // arrive exactly as written; the empty braces are the end-of-stream iterator.
            png_.assign(std::istreambuf_iterator<char>(in), {});
        }
    }
    // The request is ignored: any address gets the same picture. png_ is not changed after the
    // constructor, so calls from several threads only read it.
    Marvolt::HttpResponse Get(const Marvolt::HttpRequest&) override {
        ++asked;
        Marvolt::HttpResponse answer;
        answer.completed = true;
        answer.status = 200;
        answer.body = png_;
        return answer;
    }
    // Atomic, so the count stays right even when Get runs off the main thread.
    std::atomic<int> asked{0};

private:
    std::string png_;
};

} // namespace

int main(int argc, char** argv) {
    if (int rc = testing_support::StartWindowTest(argc, argv, "tournament_window_screenshot", 5))
        return rc;
    const std::string path = argv[1];
    Checker check;
    using namespace std::chrono_literals;
    using Marvolt::Brickmoor::Tutorials::Tutorial;

    // Online: the network time comes from the loopback time server.
    const auto server = startup_testing::ServeNetworkTime();

    startup_testing::PastTheTutorials();
    engine::Camera* cam = startup_testing::StartGameScene(check);
    if (!cam)
        return 1;
    // Teardown and failing exit code in one, for leaving early once the scene runs. It returns 1
    // whatever the Checker holds, because some of the pointers tested before it have no Expect of
    // their own.
    auto stop = [] {
        engine::Engine::Stop();
        engine::Resettable::ResetAll();
        return 1;
    };
    Marvolt::TimeManager::CheckDateTimeDistinction();
    Marvolt::MainThreadHelper::WaitForActions(30s);
    engine::Engine::Run(2);
    check.Expect(Marvolt::Brickmoor::App::Application::CheckInternetConnection(), "the game is online");

    Tutorial::SetIsGiftGiven(true);
    Tutorial::SetIsTournamentComplete(true);
    Tutorial::SetIsCompleted(true);
    // The table is filled before the player is placed in it, and the opponent is picked only after
    // that, when PlayerToday can be told from the other rows.
    RestLeaderboard::Instance().CreateTutorialData();
    RestLeaderboard::Instance().CreateFirstData(false);
    startup_testing::PlayerAtPlace(5);
    // One opponent's avatar is fetched, from a fetcher that answers a magenta picture.
    std::string fetchedId;
    // Takes the first row that exists and is not the player's; once fetchedId is filled, later
    // rows are left alone. The id is kept to find the same opponent's view in the list.
    for (const auto& row : RestLeaderboard::Instance().Data().Today)
        if (row && row != RestLeaderboard::Instance().Data().PlayerToday && fetchedId.empty()) {
            row->PhotoUrl = "https://photos.example/avatar.png";
            fetchedId = row->UserId;
        }
    // Installed before the window opens, so the avatar's request meets this fetcher. The shared
    // pointer is kept here to read the count afterwards.
    auto fetcher = std::make_shared<MagentaFetcher>(path + ".photo.png");
    Services::PhotosDownloaderStatic::SetFetcher(fetcher);
    Tournament& tournament = Tournament::Instance();
    // Twelve hours into a 24-hour tournament leaves about twelve to go, which the countdown check
    // below relies on.
    tournament.SetStartTournamentTime(Marvolt::TimeManager::GetCurrentDateTime() - 12h);
    tournament.StartTimer();

    WindowManager::Open(WindowID::TournamentCurrentInfo, nullptr);
    engine::Engine::Run(60);
    // The first 60 frames let the window build its rows and ask for the photo, the wait lets the
    // answer arrive, and the next 60 let it be shown. Without the wait those frames could pass
    // before the answer came.
    Services::PhotosDownloaderStatic::WaitForRequests();
    engine::Engine::Run(60);
    auto* window = WindowManager::Get<WindowCurrentTournamentInfo>(WindowID::TournamentCurrentInfo);
    check.Expect(window && WindowManager::Opened() == WindowID::TournamentCurrentInfo, "the window is open");
    TabGlobalItemView* tab = window && window->TabView() ? window->TabView()->TabGlobal() : nullptr;
    ListView* list = tab ? tab->_listView.get() : nullptr;
    if (!tab || !list)
        return stop();
    check.Expect(list->Count() == 1 + 3 + 15,
                 "the plate, three headers and fifteen rows (" + std::to_string(list->Count()) + ")");
    // The cast gives null when nothing is pinned or the pinned item is of another type, and the
    // check then fails without dereferencing it.
    auto* pinned = dynamic_cast<TournamentMarkedPlayerInfoView*>(list->floatingItem.get());
    check.Expect(pinned && pinned->PlayerInfo && pinned->PlayerInfo->Rank == 5,
                 "the player's fifth row is pinned");
    LeaderboardGroupHeaderView* first = nullptr;
    MarketPhotoView* fetched = nullptr;
    for (int i = 0; i < list->Count(); ++i) {
        // Keeps the header with the lowest index; without this test the later groups' headers
        // would replace it.
        if (!first)
            first = dynamic_cast<LeaderboardGroupHeaderView*>(list->Item(i));
        if (auto* row = dynamic_cast<TournamentPlayerInfoView*>(list->Item(i));
            row && row->PlayerInfo && row->PlayerInfo->UserId == fetchedId)
            fetched = dynamic_cast<MarketPhotoView*>(row->Photo.get());
    }
    // Only one row was given an address, so a count of one also shows that the many frames run so
    // far did not ask again.
    check.Expect(fetcher->asked == 1,
                 "the avatar was asked for once (" + std::to_string(fetcher->asked) + ")");
    check.Expect(fetched && fetched->ShowsTexture(), "the opponent's fetched avatar is shown");
    if (!pinned || !first || !fetched || !tab->LeaderBoardHeader())
        return stop();

    Image shot;
    // No frames are run between this capture and the last measurement, so positions read from the
    // live objects still match the picture.
    if (!testing_support::DrawAndReadFrame(path.c_str(), shot, check))
        return stop();
    // Percentage of the box's pixels that the colour test accepts: 1500 of a 100 by 50 box gives
    // 30. A share, unlike a pixel count, does not grow with the window's size. The max keeps an
    // empty box from dividing by zero.
    auto share = [&](engine::Vector3 at, float halfWidth, float halfHeight, auto accept) {
        const Image::Box box = shot.BoxOf(*cam, at, halfWidth, halfHeight);
        const int area = std::max(1, (box[2] - box[0]) * (box[3] - box[1]));
        return 100.0 * shot.Count(box, accept) / area;
    };
    const double emblem =
        share(tab->LeaderBoardHeader()->LeagueBG->transform()->position(), 0.8f, 0.8f, Gold);
    check.Expect(emblem > 25, "Antiquity's golden emblem on the plate (" + std::to_string(emblem) + " %)");
    const double cup = share(first->_spriteCup->transform()->position(), 0.35f, 0.3f, Gold);
    check.Expect(cup > 25, "the first group's gold cup (" + std::to_string(cup) + " %)");
    const double own = share(pinned->transform()->position(), 4.0f, 0.4f, Gold);
    check.Expect(own > 30, "the player's row on its own plate (" + std::to_string(own) + " %)");
    // The picture is one flat colour and should fill its frame, hence a far higher bar than for
    // the emblem or the cup.
    const double avatar = share(fetched->transform()->position(), 0.3f, 0.3f, Magenta);
    check.Expect(avatar > 60, "the fetched avatar's pixels in its frame (" + std::to_string(avatar) + " %)");
    // Letters are thin strokes and cover little of their box, so the text checks ask for only 3 %.
    const double name = share(pinned->TextName->transform()->position(), 0.5f, 0.2f, Dark);
    check.Expect(name > 3, "the player's name is drawn on the pinned row (" + std::to_string(name) + " %)");
    const double coin = share(first->_softSprite->transform()->position(), 0.2f, 0.2f, Gold);
    check.Expect(coin > 25, "the first group's coins (" + std::to_string(coin) + " %)");
    PromouteLeagueDescription* promote = tab->PromouteDescPlate.get();
    // activeInHierarchy also fails when a parent of the plate is switched off.
    check.Expect(promote && promote->gameObject()->activeInHierarchy() && promote->NowValue() > 0,
                 "the promotion plate shows the player's score");
    if (promote) {
        const double words = share(promote->Description->transform()->position(), 2.0f, 0.15f, Dark);
        check.Expect(words > 3, "the promotion plate's words are drawn (" + std::to_string(words) + " %)");
    }
    TournamentTimerView* timer = tab->_timerView.get();
    check.Expect(timer && timer->IsVisible(), "the countdown is shown");
    if (timer) {
        const std::string time = timer->_textTime->TextValue();
        // rfind with position 0 is a starts-with test. Five seconds after the start time was set
        // the text reads 11:59:55; the check holds while less than about a minute has passed.
        check.Expect(time.rfind("11:59:", 0) == 0, "the countdown reads about 12 hours: " + time);
        const double ink = share(timer->_textTime->transform()->position(), 1.0f, 0.25f, Dark);
        check.Expect(ink > 3, "the countdown's digits are drawn (" + std::to_string(ink) + " %)");
    }

    engine::Engine::Stop();
    engine::Resettable::ResetAll();
    std::printf("%s\n", check.failures ? "tournament window test FAILED" : "tournament window test passed");
    return check.failures ? 1 : 0;
}
