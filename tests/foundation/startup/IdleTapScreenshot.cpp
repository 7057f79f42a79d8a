// The idle board in a window, run by the window build's own loop: once the board is at rest
// a frame draws nothing and the loop would wait for the next event (up to the idle cap). A
// mouse click on a pair of like tiles, put into SDL's queue as the mouse puts it, ends that
// wait: the frame that reads the button's release starts the merge and draws it, well within
// the idle cap of the frame before, and its picture differs from the idle one where the pair's
// other tile leaves its cell.
//
//   idle_tap_screenshot FILE.png   (FILE-before.png is the idle board; FILE.png the frame
//                                   that read the click; needs a display: run under xvfb-run -a)

#include "board/Board.h"
#include "board/Cell.h"
#include "chests/FreeGift.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/Resettable.h"
#include "engine/sdl/SdlBackend.h"
#include "foundation/startup/GameSceneWindow.h"
#include "support/window/WindowTest.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

using Marvolt::Brickmoor::Cell;
using testing_support::Checker;
using testing_support::Image;

namespace {

// The mean colour distance of a box's pixels between two pictures.
double MeanChange(const Image& a, const Image& b, const Image::Box& box) {
    double sum = 0;
    int all = 0;
    for (int y = std::max(0, box[1]); y < std::min({a.height, b.height, box[3]}); ++y)
        for (int x = std::max(0, box[0]); x < std::min({a.width, b.width, box[2]}); ++x) {
            const uint8_t* p = &a.rgba[(static_cast<size_t>(y) * a.width + x) * 4];
            const uint8_t* q = &b.rgba[(static_cast<size_t>(y) * b.width + x) * 4];
            sum += testing_support::Distance({double(p[0]), double(p[1]), double(p[2])},
                                             {double(q[0]), double(q[1]), double(q[2])});
            ++all;
        }
    return all ? sum / all : 0;
}

} // namespace

int main(int argc, char** argv) {
    if (int rc = testing_support::StartWindowTest(argc, argv, "idle_tap_screenshot", 7))
        return rc;
    const std::string after = argv[1];
    const std::string before = testing_support::Beside(after, "-before");
    Checker check;
    engine::Camera* cam = startup_testing::StartGameScene(check);
    if (!cam)
        return 1;
    // The free gift's button bounces or counts down every second: put away, the board is still.
    if (FreeGift* gift = FreeGift::Instance())
        gift->gameObject()->SetActive(false);
    startup_testing::SetOneGreenPair();
    Board::Instance()->CheckHeroConverToBuild(false);
    Cell* tapped = Board::GetCell(Index(1, 0));
    check.Expect(tapped->FindMatchingCells() == 1, "the tapped tile has one like neighbour");

    // The board comes to rest: frames draw nothing and the loop would wait for an event.
    Image idle;
    if (!testing_support::DrawAndReadFrame(before.c_str(), idle, check))
        return 1;
    // (The deal's last timers run out within seconds.)
    int quiet = 0;
    for (int i = 0; i < 900 && (quiet < 3 || engine::Engine::SecondsToNextDue() <= 1.0 / 60); ++i) {
        engine::Engine::Frame(1.0f / 60);
        quiet = engine::Engine::LastFrameDrawn() ? 0 : quiet + 1;
    }
    check.Expect(quiet >= 3, "the idle board's frames draw nothing");
    check.Expect(engine::Engine::SecondsToNextDue() > 1.0 / 60,
                 "the idle loop waits for an event, " + std::to_string(engine::Engine::SecondsToNextDue()) +
                     " s");

    // The click, as SDL gets it from the mouse, each half at the end of a frame, so that the
    // loop's wait comes next: the press after a frame that drew nothing (the wait of the idle
    // board), the release after the frame that read the press.
    auto* window = dynamic_cast<engine::SdlBackend*>(engine::Engine::backend());
    const engine::Vector3 at3 = cam->WorldToScreenPoint(tapped->Position());
    const engine::Vector2 at{at3.x, at3.y};
    using Clock = std::chrono::steady_clock;
    Clock::time_point pushed;
    double pressRead = -1, releaseRead = -1;
    bool idleBefore = false, drawn = false, merging = false;
    int phase = 0, frames = 0;
    auto since = [&] {
        return std::chrono::duration<double>(Clock::now() - pushed).count();
    };
    const int hook = engine::Engine::AddHook(engine::FramePhase::EndOfFrame, [&] {
        ++frames;
        if (phase == 0) {
            idleBefore = !engine::Engine::LastFrameDrawn();
            check.Expect(window && window->PushMouseButton(true, at), "the press is queued");
            pushed = Clock::now();
            phase = 1;
        } else if (phase == 1) {
            pressRead = since();
            check.Expect(window->PushMouseButton(false, at), "the release is queued");
            pushed = Clock::now();
            phase = 2;
        } else {
            releaseRead = since();
            drawn = engine::Engine::LastFrameDrawn();
            merging = !Board::CanTap;
            engine::Platform::Quit();
        }
        if (frames > 10)
            engine::Platform::Quit();
    });
    engine::Engine::Run();
    engine::Engine::RemoveHook(hook);
    check.Expect(idleBefore, "the frame before the press drew nothing");
    for (auto [what, seconds] : {std::pair{"press", pressRead}, std::pair{"release", releaseRead}})
        check.Expect(seconds >= 0 && seconds < engine::Engine::IdleWaitSeconds,
                     std::string("the frame that read the ") + what + " ended " + std::to_string(seconds) +
                         " s after it came, within the idle cap");
    check.Expect(merging, "the frame that read the release started the merge");
    check.Expect(drawn, "and drew it at once");

    if (!testing_support::SaveFrame(after.c_str()))
        return 1;
    Image shot;
    check.Expect(shot.Read(after.c_str()), "the frame's picture reads back");
    if (check.failures == 0) {
        const float half = 1.55f * Board::Instance()->transform()->lossyScale().x;
        // The pair's other tile leaves its cell for the tapped one.
        const Cell* other = Board::GetCell(Index(0, 0));
        const double change = MeanChange(idle, shot, idle.BoxOf(*cam, other->Position(), half, half));
        check.Expect(change > 8, "the pair's other cell looks different on the tap's frame (" +
                                     std::to_string(change) + ")");
    }

    engine::Engine::Stop();
    engine::Resettable::ResetAll();
    std::printf("%s\n", check.failures ? "The idle board did not draw the tap at once."
                                       : "The idle board drew the tap on the frame that read it.");
    return check.failures ? 1 : 0;
}
