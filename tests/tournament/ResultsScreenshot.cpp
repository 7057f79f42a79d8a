// The tournament's pictures in a window, checked for what they show: the HUD's rank button with
// its red no-connection mark, then its place in white; the results of a promotion (the player
// sixth in Quella: the gold-rayed paper, the Gold chest, "5" crystals and "1500" coins in ink);
// then the results without one (seventh: the plain blue-grey paper, the table's rows on their
// plates with their avatars and the player's own row on its gold plate, each label inked).
//
//   tournament_results_screenshot FILE.png   (FILE-noconnect.png, FILE-rank.png, FILE-table.png;
//                                              needs a display: run under xvfb-run -a)

#include "TournamentTesting.h"

#include "chests/ChestFigure.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Layers.h"
#include "engine/Resettable.h"
#include "foundation/GlobalTimer.h"
#include "foundation/MainThreadHelper.h"
#include "foundation/PoolObjects.h"
#include "heroes/HeroesController.h"
#include "support/WindowPicture.h"
#include "support/window/WindowTest.h"
#include "text/Text.h"
#include "tournament/LeaderboardRows.h"
#include "tournament/PhotoView.h"
#include "tournament/RankButtonIndicator.h"
#include "tournament/RestLeaderboard.h"
#include "tournament/Tournament.h"
#include "tournament/TournamentResultPlayerInfoView.h"
#include "tournament/TournamentResultWindow.h"
#include "tutorials/Tutorial.h"
#include "ui/ScreenFrames.h"
#include "ui/TouchCamera.h"
#include "ui/WindowManager.h"

#include <cstdio>
#include <string>

using testing_support::Checker;
using testing_support::Image;
using testing_support::Rgb;

namespace {

using Marvolt::Brickmoor::Tutorials::Tutorial;

// All three channels must be dark, so neither the cream paper (255, 243, 214) nor a red or white
// pixel can pass as ink.
bool Ink(const Rgb& p) { return p[0] < 110 && p[1] < 100 && p[2] < 100; }
// The limit of 215 keeps the winner's cream paper out, since its blue of 214 falls just short. The
// plain paper (223, 230, 239) would pass, so this test suits the rank button and not the results.
bool White(const Rgb& p) { return p[0] > 215 && p[1] > 215 && p[2] > 215; }
bool Red(const Rgb& p) { return p[0] > 180 && p[1] < 120 && p[2] < 120; }
bool Near(const Rgb& a, const Rgb& b, double by) { return testing_support::Distance(a, b) < by; }

// Opens the window without arguments and plays 60 frames so that it has settled before a picture
// is taken. The pointer may be null, so each caller checks it before reading the window.
TournamentResultWindow* OpenResults() {
    WindowManager::Open(WindowID::TournamentResult, nullptr);
    testing_support::PlayFrames(60);
    return WindowManager::Get<TournamentResultWindow>(WindowID::TournamentResult);
}

// Counts the dark pixels in a box centred on the label. A missing label gives 0, so a lost label
// fails its ink threshold instead of crashing the test.
int InkOf(const Image& shot, const engine::Camera& camera, const Marvolt::Text* label, float halfWidth) {
    return label ? shot.Count(shot.BoxOf(camera, label->transform()->position(), halfWidth, 0.3f), Ink) : 0;
}

} // namespace

int main(int argc, char** argv) {
    // A nonzero code ends the run here, before argv[1] is read as the path of the picture.
    if (int rc = testing_support::StartWindowTest(argc, argv, "tournament_results_screenshot", 11))
        return rc;
    const std::string path = argv[1];
    const std::string rankPath = testing_support::Beside(path, "-rank");
    const std::string markPath = testing_support::Beside(path, "-noconnect");
    const std::string tablePath = testing_support::Beside(path, "-table");
    Checker check;
    engine::Camera* camera = testing_support::LayerCamera("Camera", 0, engine::LayerMask::Everything, true);
    camera->gameObject()->AddComponent<TouchCamera>();
    Marvolt::MainThreadHelper::Instance()->Init();
    Marvolt::GlobalTimer::Start();
    HeroesController::Instance().Preload();
    HeroesController::Instance().Initialize();
    // The row kinds are registered and the pool is given their two templates before the results
    // window, which shows such rows, is built.
    LeaderboardRows::Register();
    Marvolt::PoolObjects::SetInstance(Marvolt::PoolObjects::FromJson(nlohmann::json::parse(R"({"objects": [
        {"template": "TournamentResultPlayerInfoView", "count": 0},
        {"template": "TournamentResultMarkedPlayerInfoView", "count": 0}]})")));
    Marvolt::UI::ScreenFrames::BuildWindowFrame(nullptr)->SetActive(true);
    Marvolt::UI::ScreenFrames::BuildPopupFrame(nullptr)->SetActive(true);
    TournamentResultWindow::BuildTemplate(nullptr);

    RestLeaderboard::Instance().CreateTutorialData();
    Tutorial::SetIsGiftGiven(true);
    Tutorial::SetIsTournamentComplete(true);
    Tutorial::SetIsCompleted(true);
    RestLeaderboard::Instance().CreateFirstData(false);
    // An empty id counts as not logged in, so the id is set before the rank button is built and
    // the failure is raised.
    Tournament::SetPlayerId("0");

    // The rank button: a failed fetch while logged in, then the place.
    RankButtonIndicator* rank = RankButtonIndicator::Build(nullptr, {0, 6, 0});
    testing_support::PlayFrames(3);
    // The event is raised by hand, so the button is driven without any server. The frames that
    // follow give the mark time to appear.
    Tournament::RankUpdatedFailure().SafeInvoke();
    testing_support::PlayFrames(40);
    Image failed;
    if (!testing_support::DrawAndReadFrame(markPath.c_str(), failed, check))
        return 1;
    // The box is centred on the mark's own sprite, so the count follows the mark if the button's
    // layout moves.
    const int red = failed.Count(
        failed.BoxOf(*camera, rank->_spriteExclamation->transform()->position(), 0.25f, 0.4f), Red);
    check.Expect(red > 40,
                 "the red exclamation mark stands on the button (" + std::to_string(red) + " pixels)");
    // The place goes straight to the button as the event's argument, so the label must read "#3"
    // whatever the league's table holds at this point.
    Tournament::RankUpdatedSuccess().SafeInvoke(3);
    testing_support::PlayFrames(5);
    Image placed;
    if (!testing_support::DrawAndReadFrame(rankPath.c_str(), placed, check))
        return 1;
    // One box serves both counts: white shows that the place is drawn, and the small red allowance
    // shows that the mark has gone from the same spot.
    const auto labelBox = placed.BoxOf(*camera, rank->text->transform()->position(), 0.45f, 0.35f);
    check.Expect(placed.Count(labelBox, White) > 20 && placed.Count(labelBox, Red) < 10,
                 "then \"#3\" in white and no mark (" + std::to_string(placed.Count(labelBox, White)) +
                     " white, " + std::to_string(placed.Count(labelBox, Red)) + " red)");
    // The button has no part in the results, so it is hidden before their pictures are taken.
    rank->Hide();

    // A promotion: sixth in Quella.
    tournament_testing::PlaceThePlayer(6);
    TournamentResultWindow* window = OpenResults();
    check.Expect(window && WindowManager::Opened() == WindowID::TournamentResult, "the results have opened");
    // The failed expectation above is already counted, but everything below reads through the
    // window, so the run stops here.
    if (!window)
        return 1;
    Image moved;
    if (!testing_support::DrawAndReadFrame(path.c_str(), moved, check))
        return 1;
    // This compares the labels' strings, which hold plain digits without a thousands separator.
    // Whether they are really drawn is left to the ink counts further down.
    check.Expect(window->_hardCount->TextValue() == "5" && window->_softCount->TextValue() == "1500",
                 "5 crystals and 1500 coins: " + window->_hardCount->TextValue() + ", " +
                     window->_softCount->TextValue());
    // The gold rays of the winner's paper above the player's label, on cream.
    const Rgb paper = moved.Mean(moved.BoxOf(*camera, {3.8f, -4.6f, 0}, 0.2f, 0.2f));
    check.Expect(Near(paper, {255, 243, 214}, 40),
                 "the winner's cream paper: " + testing_support::ToText(paper));
    // The chest: the Gold chest's picture, not the paper, where the chest stands.
    const auto chestBox = moved.BoxOf(*camera, window->_chestAnimation->transform()->position(), 0.5f, 0.4f);
    // FractionOf hands over raw bytes, so each pixel is turned into an Rgb before it is compared.
    // A pixel within 30 of the cream counts as bare paper, and a chest that is not drawn would
    // leave most of the box bare.
    const double bare = testing_support::FractionOf(moved, chestBox, [](const uint8_t* p) {
        return Near(Rgb{double(p[0]), double(p[1]), double(p[2])}, {255, 243, 214}, 30);
    });
    check.Expect(bare < 0.5,
                 "the chest covers its place (" + testing_support::Percent(bare) + " bare paper)");
    // The half widths follow the length of the texts: 0.3 for one digit, 0.6 for four and 1.2 for
    // the player's label. All tuples in the braces must have the same type, so the three labels
    // have to be pointers of one type.
    for (auto [label, name, half] : {std::tuple{window->_hardCount.get(), "crystals", 0.3f},
                                     std::tuple{window->_softCount.get(), "coins", 0.6f},
                                     std::tuple{window->_playerInfoView.get(), "player", 1.2f}}) {
        const int ink = InkOf(moved, *camera, label, half);
        check.Expect(ink > 25,
                     std::string("the ") + name + " label is inked (" + std::to_string(ink) + " pixels)");
    }

    // The handler is called directly instead of through a touch. The 60 frames let the window
    // close, since the second results need an empty stack to open on.
    window->ContinueOnClick();
    testing_support::PlayFrames(60);
    check.Expect(WindowManager::IsStackEmpty(), "continue closed the results");

    // No promotion: seventh.
    tournament_testing::PlaceThePlayer(7);
    // The pointer is fetched anew, because the one from the first opening is not to be relied on
    // after the close.
    window = OpenResults();
    if (!window)
        return 1;
    Image table;
    if (!testing_support::DrawAndReadFrame(tablePath.c_str(), table, check))
        return 1;
    const Rgb plain = table.Mean(table.BoxOf(*camera, {4.3f, -4.6f, 0}, 0.15f, 0.15f));
    check.Expect(Near(plain, {223, 230, 239}, 40),
                 "the plain blue-grey paper: " + testing_support::ToText(plain));
    // The chest is judged by its object's state and not by pixels, as nothing else is expected to
    // fill its place.
    check.Expect(!window->_chestAnimation->gameObject()->activeInHierarchy(), "no chest without a promotion");
    int rows = 0;
    // An empty slot is skipped and adds nothing to the count, so it shows up in the total after
    // the loop.
    for (const auto& ref : window->Rows()) {
        const TournamentResultPlayerInfoView* row = ref.get();
        if (!row)
            continue;
        // The row's class tells which plate to expect: the marked kind is the player's own row and
        // must stand on gold.
        const bool own = dynamic_cast<const TournamentResultMarkedPlayerInfoView*>(row) != nullptr;
        const Rgb plate = table.Mean(table.BoxOf(
            *camera, row->transform()->position() + engine::Vector3{3.7f, 0.3f, 0}, 0.08f, 0.06f));
        // The limit on blue tells the two plates apart: an ordinary plate of (242, 220, 174) meets
        // the red and green bounds but fails the blue one, as 174 is not below 170.
        const bool gold = plate[0] > 230 && plate[1] > 180 && plate[1] < 235 && plate[2] < 170;
        const bool onPlate = own ? gold : Near(plate, {242, 220, 174}, 40);
        const Rgb avatar =
            table.Mean(table.BoxOf(*camera, row->Photo->transform()->position(), 0.15f, 0.15f));
        // No particular avatar is expected. It is enough that the photo's place differs from the
        // row's plate, which would show through if the picture were absent.
        const bool hasAvatar = !Near(avatar, plate, 40);
        // The ink of place, name and score is added up and compared as one sum, with each box as
        // wide as its kind of text needs.
        const int ink = InkOf(table, *camera, row->TextRank.get(), 0.3f) +
                        InkOf(table, *camera, row->TextName.get(), 1.4f) +
                        InkOf(table, *camera, row->TextScores.get(), 0.6f);
        std::printf("row %s (%s): plate %s, avatar %s, %d ink\n", row->TextRank->TextValue().c_str(),
                    row->TextName->TextValue().c_str(), testing_support::ToText(plate).c_str(),
                    testing_support::ToText(avatar).c_str(), ink);
        // A row counts only when plate, avatar and ink all hold. The line printed above shows
        // which of them failed.
        rows += onPlate && hasAvatar && ink > 60 ? 1 : 0;
    }
    // The window shows one row more than RowSlots. The comparison is exact, so a surplus row fails
    // as well as a missing one.
    check.Expect(rows == TournamentResultWindow::RowSlots + 1,
                 "every row stands on its plate with its avatar and inked labels: " + std::to_string(rows) +
                     " of " + std::to_string(TournamentResultWindow::RowSlots + 1));

    // The engine is stopped before the shared state is reset, so no frame runs on objects whose
    // state has been cleared.
    engine::Engine::Stop();
    engine::Resettable::ResetAll();
    std::printf("%s\n", check.failures
                            ? "The tournament's pictures do not show what they should."
                            : "The rank button, the results and their rows show what they should.");
    // The exit code carries the result to the caller. Failed expectations do not end the run by
    // themselves; they add up in the checker until here.
    return check.failures ? 1 : 0;
}
