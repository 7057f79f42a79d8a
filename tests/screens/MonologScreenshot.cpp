// Shows the mentor's monolog in a window over the live board: a two-line Russian message in
// the popup frame's message box, the mentor on the right, leaning on the box. Saves the
// picture and checks what it shows: the paper of the box low on the screen, the mentor's hard
// hat, face and overalls above its right half (his forearms on its rim), the whole message
// in dark ink on the paper in two lines, the "tap to continue" hint under it, and the board
// behind, still to be seen above the box. A second picture (FILE-panic.png) shows him in
// panic on the left, with both hands up, and is checked for a mood that is seen to change;
// a third (FILE-chest.png) what a Gold chest may hold, a fourth (FILE-level.png) a new
// building of level 14.
//
//   monolog_screenshot FILE.png      (needs a display; run under xvfb-run -a)

#include "board/Board.h"
#include "board/BoardScene.h"
#include "board/Build.h"
#include "board/Cell.h"
#include "board/Content.h"
#include "board/ContentData.h"
#include "board/LevelInfo.h"
#include "board/PoolContent.h"
#include "chests/ChestContentDescriptionItemView.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Resettable.h"
#include "foundation/PoolObjects.h"
#include "localization/LanguageId.h"
#include "localization/Settings.h"
#include "localization/Texts.h"
#include "screens/HighLevelOpened.h"
#include "screens/MentorPopups.h"
#include "screens/Monolog.h"
#include "screens/MonologChestContent.h"
#include "support/screenshots/BlurredCameras.h"
#include "support/window/WindowTest.h"
#include "text/Text.h"
#include "ui/Blur.h"
#include "ui/MentorFigure.h"
#include "ui/MonologData.h"
#include "ui/PopupContent.h"
#include "ui/PopupManager.h"
#include "ui/ScreenFrames.h"
#include "ui/ViewParam.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

using Marvolt::Brickmoor::Cell;
using Marvolt::Localization::LanguageId;
using Marvolt::Localization::Texts;
using testing_support::Checker;
using testing_support::Image;
using namespace Marvolt::UI;

namespace {

constexpr float BoardScale = 0.7f;

// The board as a game shows it, a little above the middle so that it shows above the
// message box: every cell with a piece, tiles of the three colours and a few buildings.
void MakeBoard() {
    board_testing::BuiltBoard built =
        board_testing::BuildBoard([](int frames) { engine::Engine::Run(frames); }, BoardScale);
    built.board->transform()->SetPosition({0, 1.2f, 0});
    const std::array<std::array<int, 4>, 4> levels{
        {{1, 3, 2, 12}, {2, 1, 5, 4}, {7, 2, 10, 3}, {3, 6, 1, 2}}};
    for (int row = 0; row < 4; ++row)
        for (int x = 0; x < 4; ++x) {
            Content* piece = built.pieces[static_cast<size_t>(row * 4 + x)];
            Cell* cell = Board::GetCell(Index(x, 3 - row));
            cell->SetContent(piece);
            const int level = levels[static_cast<size_t>(row)][static_cast<size_t>(x)];
            const int colour = 1 + (row * 3 + x * 2) % 3;
            piece->SetData(level >= 10 ? ContentData(level, Content::TypeOfLevel(level))
                                       : ContentData(colour, level, LevelInfo::GetScoreByLevel(level),
                                                     LevelInfo::GetPopulationByLevel(level)));
            if (level == 10)
                piece->Build->SetLevel(10);
            piece->transform()->SetPosition(cell->Position());
        }
    built.board->CheckHeroConverToBuild(false);
}

// Draws three more frames of a sixtieth of a second, saves the last and reads it back.
bool TakePicture(const char* path, Image& shot, Checker& check) {
    testing_support::PlayFrames(3);
    if (!testing_support::SaveFrame(path))
        return false;
    check.Expect(shot.Read(path), std::string("the picture reads back: ") + path);
    return true;
}

const uint8_t* Pixel(const Image& shot, int x, int y) {
    return &shot.rgba[(static_cast<size_t>(y) * shot.width + x) * 4];
}

// A box of the picture given in world units.
struct Region {
    int x0, y0, x1, y1;
};

double Share(const Image& shot, const Region& r, const std::function<bool(const uint8_t*)>& test) {
    long hits = 0, count = 0;
    for (int y = std::max(0, r.y0); y < std::min(shot.height, r.y1); ++y)
        for (int x = std::max(0, r.x0); x < std::min(shot.width, r.x1); ++x, ++count)
            hits += test(Pixel(shot, x, y)) ? 1 : 0;
    return count ? static_cast<double>(hits) / count : 0;
}

std::string Percent(double share) { return std::to_string(static_cast<int>(share * 100 + 0.5)) + "%"; }

bool Paper(const uint8_t* p) { return p[0] > 235 && p[1] > 220 && p[2] > 185 && p[2] < 235; }
bool Ink(const uint8_t* p) { return p[0] < 140 && p[1] < 115 && p[2] < 100; }
bool Hat(const uint8_t* p) { return p[0] > 215 && p[1] > 160 && p[1] < 225 && p[2] < 110; }
bool Skin(const uint8_t* p) {
    return std::abs(p[0] - 244) < 30 && std::abs(p[1] - 199) < 30 && std::abs(p[2] - 161) < 32;
}
bool Overalls(const uint8_t* p) { return p[2] > 170 && p[2] > p[0] + 70 && p[1] > 100; }

} // namespace

int main(int argc, char** argv) {
    if (int rc = testing_support::StartWindowTest(argc, argv, "monolog_screenshot", 11))
        return rc;
    if (!Texts::document()) {
        std::fprintf(stderr, "The localization table is missing\n");
        return 1;
    }
    const std::string path = argv[1];
    const std::string panicPath = testing_support::Beside(path, "-panic");
    const std::string chestPath = testing_support::Beside(path, "-chest");
    const std::string levelPath = testing_support::Beside(path, "-level");
    // The picture is of the Russian texts; the player's own language comes back at the end.
    const LanguageId language = Marvolt::Localization::Settings::Language();
    Marvolt::Localization::Settings::SetLanguage(LanguageId::Russian);

    engine::Camera* popups = testing_support::CamerasUnderABlur().popups;

    board_testing::PreparePool();
    MentorPopups::Register();
    Marvolt::PoolObjects& pool = Marvolt::PoolObjects::Instance();
    for (const char* popup : {"Monolog", "MonologChestContent", "HighLevelOpened"})
        pool.PopupList.emplace_back(Marvolt::PoolObjects::LoadTemplate(popup));
    pool.objects.push_back(
        {1, ChestContentDescriptionItemView::TemplateName,
         Marvolt::PoolObjects::LoadTemplate(ChestContentDescriptionItemView::TemplateName)});
    MakeBoard();
    auto* frame = ScreenFrames::BuildPopupFrame(nullptr)->GetComponent<PopupContent>();
    testing_support::PlayFrames(3); // the frame settles before the first popup

    const std::string said = Texts::Monolog_tutorial_start_game();
    auto data = std::make_shared<MonologData>(said, MentorEmotion::Normal, MentorAlign::Right);
    PopupManager::Open(PopupID::Monolog, std::make_shared<ViewParam>(data));
    testing_support::PlayFrames(50);
    Checker check;
    check.Expect(PopupManager::Opened() == PopupID::Monolog, "the monolog has opened");
    auto* monolog = PopupManager::Get<Monolog>(PopupID::Monolog);
    check.Expect(monolog && monolog->message && monolog->message->TextValue() == said,
                 "the monolog says the Russian text");
    const int lines = monolog && monolog->message ? static_cast<int>(monolog->message->lineBreaks.size()) : 0;
    check.Expect(lines == 2, "the message takes two lines: " + std::to_string(lines));
    Image shot;
    if (!TakePicture(path.c_str(), shot, check))
        return 1;

    // Regions of the pictures (all of one size) by world points, where the frame put its parts.
    auto region = [&](engine::Vector3 topLeft, engine::Vector3 bottomRight) {
        auto [x0, y0] = shot.PixelOf(*popups, topLeft);
        auto [x1, y1] = shot.PixelOf(*popups, bottomRight);
        return Region{x0, y0, x1, y1};
    };
    PopupSettings* look = frame->Settings();
    const engine::Vector3 mentor = look->mentor->position();
    const engine::Vector3 box = look->spriteMessageBox->transform()->position();
    const float boxTop = box.y + look->spriteMessageBox->size.y;
    std::printf("mentor at (%.2f, %.2f), box from %.2f to %.2f\n", mentor.x, mentor.y, box.y, boxTop);
    check.Expect(mentor.x > 1.5f, "the mentor stands on the right");

    const double paper = Share(shot, region({-4.6f, boxTop - 0.5f, 0}, {4.6f, box.y + 0.5f, 0}), Paper);
    check.Expect(paper > 0.55, "the message box's paper: " + Percent(paper));
    // The message in the middle of the box, the hint near its bottom.
    const engine::Vector3 text = monolog->message->transform()->position();
    const double ink = Share(shot, region({-4.5f, text.y + 0.9f, 0}, {4.5f, text.y - 0.9f, 0}), Ink);
    check.Expect(ink > 0.04 && ink < 0.4, "dark letters on the paper: " + Percent(ink));
    for (int line = 0; line < 2; ++line) {
        const float y = text.y + (line == 0 ? 0.4f : -0.4f);
        const double letters = Share(shot, region({-4.5f, y + 0.25f, 0}, {4.5f, y - 0.25f, 0}), Ink);
        check.Expect(letters > 0.04, "line " + std::to_string(line + 1) + " is written: " + Percent(letters));
    }
    // The whole text is inside the box: only paper inside its rim, beside the lines.
    const double leftEdge = Share(shot, region({-4.75f, text.y + 0.9f, 0}, {-4.5f, text.y - 0.9f, 0}), Ink);
    const double rightEdge = Share(shot, region({4.5f, text.y + 0.9f, 0}, {4.75f, text.y - 0.9f, 0}), Ink);
    check.Expect(leftEdge < 0.02 && rightEdge < 0.02,
                 "no letter runs off the box: " + Percent(leftEdge) + ", " + Percent(rightEdge));
    const double hint = Share(shot, region({-2.5f, box.y + 1.2f, 0}, {2.5f, box.y + 0.5f, 0}),
                              [](const uint8_t* p) { return p[0] < 200 && p[2] < 150 && p[0] > p[2] + 30; });
    check.Expect(hint > 0.02, "the tap-to-continue hint under the message: " + Percent(hint));

    // The mentor: his hat and face above the box's right half, his overalls at its rim.
    const Region head = region({mentor.x - 1.4f, mentor.y + 5.2f, 0}, {mentor.x + 1.4f, mentor.y + 2.6f, 0});
    const double hat = Share(shot, head, Hat), skin = Share(shot, head, Skin);
    check.Expect(hat > 0.08 && skin > 0.12, "his hard hat and face: " + Percent(hat) + ", " + Percent(skin));
    const double overalls = Share(
        shot, region({mentor.x - 1.2f, mentor.y + 2.4f, 0}, {mentor.x + 1.2f, mentor.y + 1.5f, 0}), Overalls);
    check.Expect(overalls > 0.1, "his blue overalls: " + Percent(overalls));
    const double forearms = Share(
        shot, region({mentor.x - 1.6f, mentor.y + 1.9f, 0}, {mentor.x + 1.6f, mentor.y + 0.9f, 0}), Skin);
    check.Expect(forearms > 0.04, "his forearms on the box's rim: " + Percent(forearms));
    const double leftHalf =
        Share(shot, region({-4.8f, mentor.y + 5.2f, 0}, {-1.6f, mentor.y + 2.6f, 0}), Hat);
    check.Expect(leftHalf < 0.01, "nothing of him on the left: " + Percent(leftHalf));
    // Behind: the board above the box, blurred and tinted but not covered.
    const double busy = Share(shot, region({-3.5f, 8.5f, 0}, {3.5f, 3.0f, 0}), [](const uint8_t* p) {
        return std::abs(p[0] - 39) + std::abs(p[1] - 38) + std::abs(p[2] - 74) > 60;
    });
    check.Expect(busy > 0.3, "the board shows behind the monolog: " + Percent(busy));

    // The same monolog once more, in panic on the left: another face, both hands up.
    PopupManager::CloseLast();
    testing_support::PlayFrames(40);
    auto panic = std::make_shared<MonologData>(said, MentorEmotion::Panic, MentorAlign::Left);
    PopupManager::Open(PopupID::Monolog, std::make_shared<ViewParam>(panic));
    testing_support::PlayFrames(60);
    Image scared;
    if (!TakePicture(panicPath.c_str(), scared, check))
        return 1;
    const engine::Vector3 left = look->mentor->position();
    check.Expect(left.x < -1.5f, "the mentor stands on the left");
    const Region scaredHead = region({left.x - 1.4f, left.y + 5.2f, 0}, {left.x + 1.4f, left.y + 2.6f, 0});
    check.Expect(Share(scared, scaredHead, Hat) > 0.08, "his hat on the left");
    // Wide eyes: far more white in the face than the smiling eyes show.
    auto white = [](const uint8_t* p) {
        return p[0] > 245 && p[1] > 245 && p[2] > 240;
    };
    const double wide = Share(scared, scaredHead, white), calm = Share(shot, head, white);
    check.Expect(wide > calm + 0.01,
                 "his eyes open wide in panic: " + Percent(wide) + " against " + Percent(calm));
    // Both hands up beside his head, above the box's rim.
    const double hands =
        Share(scared, region({left.x - 3.2f, left.y + 4.2f, 0}, {left.x - 1.2f, left.y + 2.4f, 0}), Skin) +
        Share(scared, region({left.x + 1.2f, left.y + 4.2f, 0}, {left.x + 3.2f, left.y + 2.4f, 0}), Skin);
    check.Expect(hands > 0.1, "his hands are up: " + Percent(hands));

    // What a Gold chest may hold: the mentor high in the middle over a tall box of rows.
    PopupManager::CloseLast();
    testing_support::PlayFrames(40);
    PopupManager::Open(PopupID::MonologChestContent,
                       std::make_shared<ViewParam>("ChestType", ChestType::Gold));
    testing_support::PlayFrames(60);
    Image chest;
    if (!TakePicture(chestPath.c_str(), chest, check))
        return 1;
    const engine::Vector3 high = look->mentor->position();
    check.Expect(std::fabs(high.x) < 0.01f && high.y > box.y + 9, "the mentor stands high in the middle");
    check.Expect(Share(chest, region({high.x - 1.4f, high.y + 5.2f, 0}, {high.x + 1.4f, high.y + 2.6f, 0}),
                       Hat) > 0.08,
                 "his hat over the tall box");
    auto* contents = PopupManager::Get<MonologChestContent>(PopupID::MonologChestContent);
    check.Expect(contents && contents->itemViews.size() == 5, "five rows for a Gold chest");
    const double rows = Share(chest, region({-4.5f, box.y + 8.6f, 0}, {4.5f, box.y + 0.6f, 0}), Paper);
    check.Expect(rows > 0.3 && rows < 0.9, "rows on the paper of the tall box: " + Percent(rows));
    const double coin = Share(chest, region({-4.3f, box.y + 8.2f, 0}, {-1.9f, box.y + 6.2f, 0}), Hat);
    check.Expect(coin > 0.03, "the coin of the first row: " + Percent(coin));

    // A new building of level 14, springing up over the unblurred board without the mentor.
    PopupManager::CloseLast();
    testing_support::PlayFrames(40);
    PopupManager::Open(PopupID::HighLevelOpened, std::make_shared<ViewParam>("level", 14));
    testing_support::PlayFrames(75);
    Image level;
    if (!TakePicture(levelPath.c_str(), level, check))
        return 1;
    check.Expect(PopupManager::Opened() == PopupID::HighLevelOpened, "the new building shows");
    auto* celebration = PopupManager::Get<HighLevelOpened>(PopupID::HighLevelOpened);
    const engine::Vector3 centre = celebration->Animation->transform()->position();
    const double ribbon =
        Share(level, region({centre.x - 2.5f, centre.y - 2.0f, 0}, {centre.x + 2.5f, centre.y - 2.8f, 0}),
              [](const uint8_t* p) { return p[0] > 190 && p[1] < 110 && p[2] < 110; });
    check.Expect(ribbon > 0.3, "the red ribbon under the building: " + Percent(ribbon));
    const double glow =
        Share(level, region({centre.x - 3.4f, centre.y + 3.4f, 0}, {centre.x + 3.4f, centre.y - 3.0f, 0}),
              [](const uint8_t* p) { return p[0] > 200 && p[1] > 150 && p[2] < 150; });
    check.Expect(glow > 0.1, "a burst of light around it: " + Percent(glow));
    const double noBox = Share(level, region({-4.6f, boxTop - 0.5f, 0}, {4.6f, box.y + 0.5f, 0}), Paper);
    check.Expect(noBox < 0.2, "no message box: " + Percent(noBox));

    Marvolt::Localization::Settings::SetLanguage(language);
    engine::Engine::Stop();
    // The game's controllers go in the order they came, as between tests, before the
    // program's own statics do.
    engine::Resettable::ResetAll();
    std::printf("%s\n", check.failures
                            ? "The mentor's popups are drawn wrong."
                            : "The mentor says his two lines over the board, on the right and in panic; "
                              "a chest's contents and a new building show.");
    return check.failures ? 1 : 0;
}
