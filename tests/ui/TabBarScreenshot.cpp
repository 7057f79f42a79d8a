// Draws the game screen's tab bar in a window, before and after a slide to the store, saves
// both pictures (FILE-game.png, FILE.png) and checks what they show: the bar across the bottom
// of the screen; the selected tab's icon in its full colours on the orange selection
// background, the other tabs' icons muted on the bar; after the slide the store's coin is
// the selected one and the game's tiles are muted.
//
//   tab_bar_screenshot FILE.png      (needs a display; run under xvfb-run -a)

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "support/WindowTest.h"
#include "ui/ScreenRegistry.h"
#include "ui/SideMenu.h"
#include "ui/SideMenuButtonsController.h"
#include "ui/SideMenuManager.h"
#include "ui/TouchCamera.h"

#include <algorithm>
#include <cstdio>
#include <string>

using testing_support::Checker;
using testing_support::Image;
using testing_support::Rgb;
using namespace Marvolt::UI;

namespace {

class GameplayPanel : public SideMenu {};
class StorePanel : public SideMenu {};
class MissionsPanel : public SideMenu {};

const engine::Color Backdrop{0.153f, 0.149f, 0.290f, 1}; // the palette's "night"
// The tabs' middles in the world: the bar stands at y -9.5, its tabs 0.9 above.
constexpr float TabY = -8.6f;
constexpr float TabX[] = {-3.6f, 0, 3.6f};
const char* const TabName[] = {"store", "game", "missions"};

void Run(int frames) {
    for (int i = 0; i < frames; ++i)
        engine::Engine::Frame(1.0f / 60.0f);
}

template <class T> void Panel(engine::Transform* strip, const char* name, float x) {
    auto* go = engine::GameObject::Create(name, strip, false);
    go->transform()->SetLocalPosition({x, 0, 0});
    go->AddComponent<T>();
    go->SetActive(true);
}

bool Colourful(const Rgb& p) { return std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) > 90; }
bool Orange(const Rgb& p) { return p[0] > 200 && p[1] > 110 && p[1] < 190 && p[2] < 90; }

// Shares of each tab's boxes: the icon's full-colour pixels, and the selection background's
// pixels in two strips left and right of the icon.
struct Look {
    double colourful[3];
    double orangeBeside[3];
};

double Share(const Image& shot, const engine::Camera& camera, engine::Vector2 from, engine::Vector2 to,
             bool (*test)(const Rgb&)) {
    auto [x0, y0] = shot.PixelOf(camera, {from.x, from.y, 0});
    auto [x1, y1] = shot.PixelOf(camera, {to.x, to.y, 0});
    const int area = std::max(1, (x1 - x0) * (y1 - y0));
    return double(shot.Count(x0, y0, x1, y1, test)) / area;
}

Look Read(const Image& shot, const engine::Camera& camera) {
    Look look{};
    for (int tab = 0; tab < 3; ++tab) {
        const float x = TabX[tab];
        look.colourful[tab] =
            Share(shot, camera, {x - 0.5f, TabY + 0.6f}, {x + 0.5f, TabY - 0.4f}, Colourful);
        look.orangeBeside[tab] =
            (Share(shot, camera, {x - 1.55f, TabY + 0.3f}, {x - 1.35f, TabY - 0.3f}, Orange) +
             Share(shot, camera, {x + 1.35f, TabY + 0.3f}, {x + 1.55f, TabY - 0.3f}, Orange)) /
            2;
    }
    return look;
}

void Expect(Checker& check, const Look& look, int selected, const char* when) {
    for (int tab = 0; tab < 3; ++tab) {
        const std::string name = std::string(TabName[tab]) + " tab " + when;
        std::printf("%s: %.0f%% of the icon in full colour, %.0f%% orange beside\n", name.c_str(),
                    look.colourful[tab] * 100, look.orangeBeside[tab] * 100);
        if (tab == selected) {
            check.Expect(look.colourful[tab] > 0.3,
                         "the selected " + name + " shows its icon in full colour");
            check.Expect(look.orangeBeside[tab] > 0.5, "the selection background stands behind the " + name);
        } else {
            check.Expect(look.colourful[tab] < 0.02, "the plain " + name + " is muted");
            check.Expect(look.orangeBeside[tab] < 0.02, "no selection background behind the plain " + name);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (int rc = testing_support::StartWindowTest(argc, argv, "tab_bar_screenshot"))
        return rc;
    const std::string storePath = argv[1];
    const std::string gamePath = storePath.substr(0, storePath.rfind(".png")) + "-game.png";

    auto* cameraObject = engine::GameObject::Create("GameCamera");
    cameraObject->transform()->SetLocalPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = 9.6f;
    camera->backgroundColor = Backdrop;
    cameraObject->AddComponent<TouchCamera>();
    ScopedScreen<GameplayPanel> gameplayMark{SideMenuRegisterAttribute(SideMenuID::Gameplay, true)};
    ScopedScreen<StorePanel> storeMark{SideMenuRegisterAttribute(SideMenuID::Store)};
    ScopedScreen<MissionsPanel> missionsMark{SideMenuRegisterAttribute(SideMenuID::Missions)};
    auto* strip = engine::GameObject::Create("SideMenus")->transform();
    Panel<GameplayPanel>(strip, "Gameplay", 0);
    Panel<StorePanel>(strip, "Store", -10.8f);
    Panel<MissionsPanel>(strip, "Missions", 10.8f);
    SideMenuButtonsController::Build(nullptr)->SetActive(true);

    Checker check;
    Image game, store;
    Run(30);
    if (!testing_support::SaveFrame(gamePath.c_str()))
        return 1;
    check.Expect(game.Read(gamePath.c_str()), "the picture with the game tab reads back");
    SideMenuManager::Open(SideMenuID::Store);
    Run(30);
    check.Expect(SideMenuManager::IsOpen(SideMenuID::Store), "the store has slid in");
    if (!testing_support::SaveFrame(storePath.c_str()))
        return 1;
    check.Expect(store.Read(storePath.c_str()), "the picture with the store tab reads back");
    if (check.failures) {
        engine::Engine::Stop();
        return 1;
    }

    Expect(check, Read(game, *camera), 1, "at first");
    Expect(check, Read(store, *camera), 0, "after the slide to the store");
    // The bar between the tabs, and the backdrop above it.
    auto [bx, by] = game.PixelOf(*camera, {1.8f, -9.3f, 0});
    auto [ax, ay] = game.PixelOf(*camera, {1.8f, -7.0f, 0});
    const Rgb bar = game.Mean(bx - 3, by - 3, bx + 4, by + 4);
    const Rgb above = game.Mean(ax - 3, ay - 3, ax + 4, ay + 4);
    const Rgb backdrop{Backdrop.r * 255, Backdrop.g * 255, Backdrop.b * 255};
    check.Expect(testing_support::Distance(above, backdrop) < 10, "the backdrop above the bar");
    check.Expect(testing_support::Distance(bar, backdrop) > 20 && bar[2] > bar[0] && bar[2] > 80,
                 "the bar's blue plate between the tabs");
    engine::Engine::Stop();
    std::printf("%s\n",
                check.failures ? "The tab bar picture is wrong." : "The tab bar follows the side menus.");
    return check.failures ? 1 : 0;
}
