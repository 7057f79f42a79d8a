// Shows the general dialog in the popup frame over a busy board-like picture in a window,
// saves the picture and checks what it shows: the message box with its paper, the two
// answers and the mentor standing on the box, and behind them the picture blurred for real
// (its pixel-to-pixel change clearly lower than before the dialog opened), not only tinted.
// The picture before the dialog opened is saved beside it (FILE-before.png), and one of a
// window open in the window frame instead (FILE-window.png), checked for its paper, its title
// band and its close button over the blurred picture.
//
//   popup_screenshot FILE.png      (needs a display; run under xvfb-run -a)

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Rendering.h"
#include "engine/Sprites.h"
#include "localization/Settings.h"
#include "localization/Texts.h"
#include "support/screenshots/BlurredCameras.h"
#include "support/window/WindowTest.h"
#include "text/MVLTextLocalizer.h"
#include "text/Text.h"
#include "ui/Blur.h"
#include "ui/DialogData.h"
#include "ui/PopupManager.h"
#include "ui/ScreenFrames.h"
#include "ui/ScreenRegistry.h"
#include "ui/ViewParam.h"
#include "ui/Window.h"
#include "ui/WindowManager.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

using Marvolt::Localization::Texts;
using testing_support::Checker;
using testing_support::Image;
using namespace Marvolt::UI;

namespace {

// A board of small tiles in the game's colours: a picture with a great deal of
// pixel-to-pixel change, drawn by the blurred camera.
void BusyPicture() {
    const engine::Color colours[] = {
        {0.937f, 0.357f, 0.357f, 1}, {0.357f, 0.761f, 0.416f, 1}, {0.310f, 0.561f, 0.941f, 1},
        {1.0f, 0.788f, 0.235f, 1},   {0.788f, 0.749f, 0.682f, 1}, {0.604f, 0.353f, 0.878f, 1},
    };
    for (int i = 0; i < 6; ++i)
        engine::Sprites::Define(
            {"test_tile_" + std::to_string(i), 0.3f, 0.3f, engine::SpriteShape::Tile, colours[i], "", 0.2f});
    for (int row = 0; row < 54; ++row)
        for (int column = 0; column < 30; ++column) {
            auto* go = engine::GameObject::Create("Tile");
            go->transform()->SetLocalPosition({-5.22f + column * 0.36f, -9.54f + row * 0.36f, 0});
            auto* sprite = go->AddComponent<engine::SpriteRenderer>();
            sprite->sprite = "test_tile_" + std::to_string((row * 7 + column * 3 + row * column) % 6);
            sprite->sortingLayerName = "Board";
        }
}

// A settings window as a player would see it open: its title in the frame's band and a line
// of text on the paper.
class SettingsPreview : public Window {};

void Line(engine::Transform* parent, const char* key, float y, float size, Marvolt::Color32 colour) {
    auto* go = engine::GameObject::Create(key, parent);
    go->transform()->SetLocalPosition({0, y, -0.1f});
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->sortingLayerName = "Window";
    renderer->sortingOrder = 10;
    auto* label = go->AddComponent<Marvolt::Text>();
    label->size = size;
    label->anchor = 4;
    label->color = colour;
    label->autoWrap = 8.5f;
    label->breakText = false;
    auto* localizer = go->AddComponent<Marvolt::Localization::MVLTextLocalizer>();
    localizer->textMesh = label;
    localizer->key = key;
}

void SettingsWindow() {
    auto* go = engine::GameObject::Create("SettingsWindow", nullptr, false);
    Line(go->transform(), "settings_label", 7.5f, 0.8f, {255, 255, 255, 255});
    Line(go->transform(), "dialog_reset_game_data", 3, 0.55f, {74, 52, 40, 255});
    go->AddComponent<SettingsPreview>();
    ScreenFrames::PutOnPopupLayer(go);
    go->SetActive(true);
}

// A box given in shares of the picture (y from the top), in its pixels.
struct Region {
    int x0, x1, y0, y1;
    Region(const Image& shot, double fx0, double fx1, double fy0, double fy1)
        : x0(int(fx0 * shot.width)), x1(int(fx1 * shot.width)), y0(int(fy0 * shot.height)),
          y1(int(fy1 * shot.height)) {}
};

const uint8_t* Pixel(const Image& shot, int x, int y) {
    return &shot.rgba[(static_cast<size_t>(y) * shot.width + x) * 4];
}

// Mean absolute difference of neighbouring pixels across, over the three channels.
double Busyness(const Image& shot, const Region& r) {
    double total = 0;
    long count = 0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0 + 1; x < r.x1; ++x) {
            const uint8_t* a = Pixel(shot, x - 1, y);
            const uint8_t* b = Pixel(shot, x, y);
            for (int c = 0; c < 3; ++c)
                total += std::abs(int(a[c]) - int(b[c]));
            count += 3;
        }
    return count ? total / count : 0;
}

// The share of the region's pixels that pass the test.
double Share(const Image& shot, const Region& r, const std::function<bool(const uint8_t*)>& test) {
    long hits = 0, count = 0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x, ++count)
            hits += test(Pixel(shot, x, y)) ? 1 : 0;
    return count ? static_cast<double>(hits) / count : 0;
}

std::function<bool(const uint8_t*)> Near(int r, int g, int b, int tolerance) {
    return [=](const uint8_t* p) {
        return std::abs(p[0] - r) <= tolerance && std::abs(p[1] - g) <= tolerance &&
               std::abs(p[2] - b) <= tolerance;
    };
}

std::string Percent(double share) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f%%", share * 100);
    return text;
}

} // namespace

int main(int argc, char** argv) {
    if (int rc = testing_support::StartWindowTest(argc, argv, "popup_screenshot"))
        return rc;
    if (!Texts::document()) {
        std::fprintf(stderr, "The localization table is missing\n");
        return 1;
    }
    const std::string popupPath = argv[1];
    const std::string beforePath = testing_support::Beside(popupPath, "-before");
    const std::string windowPath = testing_support::Beside(popupPath, "-window");

    testing_support::CamerasUnderABlur();
    BusyPicture();
    ScreenFrames::BuildWindowFrame(nullptr);
    ScreenFrames::BuildPopupFrame(nullptr);
    ScreenFrames::BuildDialog(nullptr);
    ScopedScreen<SettingsPreview> settingsMark{WindowRegisterAttribute(WindowID::SettingsWindow)};
    SettingsWindow();

    Checker check;
    Image before, popup, window;
    testing_support::PlayFrames(3);
    if (!testing_support::SaveFrame(beforePath.c_str()))
        return 1;
    check.Expect(before.Read(beforePath.c_str()), "the picture before reads back");

    auto data = std::make_shared<DialogData>(
        (*Texts::document())("dialog_message_exit", Marvolt::Localization::Settings::Language()));
    PopupManager::Open(PopupID::Dialog, std::make_shared<ViewParam>(data));
    testing_support::PlayFrames(60);
    check.Expect(PopupManager::Opened() == PopupID::Dialog, "the dialog has opened");
    if (!testing_support::SaveFrame(popupPath.c_str()))
        return 1;
    check.Expect(popup.Read(popupPath.c_str()), "the picture with the dialog reads back");

    PopupManager::CloseLast();
    testing_support::PlayFrames(30);
    WindowManager::Open(WindowID::SettingsWindow, nullptr);
    testing_support::PlayFrames(60);
    check.Expect(WindowManager::IsOpen(WindowID::SettingsWindow), "the window has opened");
    if (!testing_support::SaveFrame(windowPath.c_str()))
        return 1;
    check.Expect(window.Read(windowPath.c_str()), "the picture with the window reads back");
    engine::Engine::Stop();
    if (check.failures)
        return 1;

    // Above the mentor nothing covers the picture: there it must be blurred, not only darkened.
    const Region above(popup, 0.05, 0.95, 0.04, 0.34);
    const double sharp = Busyness(before, above), blurred = Busyness(popup, above);
    std::printf("behind the popup: %.1f before, %.1f with the popup open\n", sharp, blurred);
    check.Expect(sharp > 8, "the picture behind is busy to begin with");
    check.Expect(blurred < sharp / 3, "the picture behind the popup is blurred");

    const double paper = Share(popup, Region(popup, 0.2, 0.8, 0.66, 0.74), Near(255, 243, 214, 30));
    check.Expect(paper > 0.6, "the message box's paper stands low on the screen: " + Percent(paper));
    const double seamless = Share(popup, Region(popup, 0.06, 0.94, 0.76, 0.80), Near(255, 243, 214, 30));
    check.Expect(seamless > 0.999, "the sliced box shows no seam between its parts: " + Percent(seamless));
    const double green = Share(popup, Region(popup, 0.55, 0.85, 0.82, 0.88),
                               [](const uint8_t* p) { return p[1] > 150 && p[0] < 140 && p[2] < 140; });
    const double red = Share(popup, Region(popup, 0.15, 0.45, 0.82, 0.88),
                             [](const uint8_t* p) { return p[0] > 180 && p[1] < 120 && p[2] < 120; });
    check.Expect(green > 0.25 && red > 0.25,
                 "the green and the red answer: " + Percent(green) + ", " + Percent(red));
    const Region mentor(popup, 0.35, 0.65, 0.40, 0.60);
    const double hat = Share(
        popup, mentor, [](const uint8_t* p) { return p[0] > 220 && p[1] > 160 && p[1] < 225 && p[2] < 110; });
    const double skin = Share(popup, mentor, Near(244, 199, 161, 28));
    check.Expect(hat > 0.04 && skin > 0.04,
                 "the mentor's hard hat and face above the box: " + Percent(hat) + ", " + Percent(skin));

    const double windowPaper = Share(window, Region(window, 0.2, 0.8, 0.45, 0.6), Near(255, 243, 214, 30));
    const double band = Share(window, Region(window, 0.2, 0.8, 0.08, 0.11), [](const uint8_t* p) {
        return p[0] > 200 && p[1] > 120 && p[1] < 190 && p[2] < 90;
    });
    const double close = Share(window, Region(window, 0.86, 0.94, 0.08, 0.12),
                               [](const uint8_t* p) { return p[0] > 180 && p[1] < 110 && p[2] < 110; });
    check.Expect(windowPaper > 0.6 && band > 0.4 && close > 0.2,
                 "the window's paper, title band and close button: " + Percent(windowPaper) + ", " +
                     Percent(band) + ", " + Percent(close));
    const Region beside(window, 0.0, 0.015, 0.3, 0.7);
    check.Expect(Busyness(window, beside) < Busyness(before, beside) / 3,
                 "the picture beside the window is blurred");
    std::printf("%s\n", check.failures
                            ? "The popup pictures are wrong."
                            : "The dialog and the window stand in their frames over a blurred picture.");
    return check.failures ? 1 : 0;
}
