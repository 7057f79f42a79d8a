// Draws the game screen's tab bar in a window with the missions tab's badge shown: at first,
// after a slide to the store and after one to the missions. It saves the three pictures
// (FILE-game.png, FILE.png, FILE-missions.png) and checks what they show: the bar across the
// bottom of the screen; the selected tab's icon in its full colours on the orange selection
// background, the other tabs' icons muted on the bar; after the slide to the store the
// store's coin is the selected one and the game's tiles are muted; the red badge beside the
// missions icon, raised with its tab once the missions are selected.
//
//   tab_bar_screenshot FILE.png      (needs a display; run under xvfb-run -a)

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "support/window/WindowTest.h"
#include "ui/BageNotificator.h"
#include "ui/ScreenRegistry.h"
#include "ui/SideMenu.h"
#include "ui/SideMenuButtonWithBage.h"
#include "ui/SideMenuButtonsController.h"
#include "ui/SideMenuManager.h"
#include "ui/TouchCamera.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <tuple>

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

bool Orange(const Rgb& p) { return p[0] > 200 && p[1] > 110 && p[1] < 190 && p[2] < 90; }
bool Red(const Rgb& p) { return p[0] > 180 && p[1] < 110 && p[2] < 110; }
// Full colour: strongly coloured or bright. A muted icon is its colours mixed 72% into a grey
// (#8d8fa3), so none of its channels exceeds 190 and none of its colours is strong; the bar is
// a dark blue. The missions badge's red is checked on its own.
bool Colourful(const Rgb& p) {
    const int most = std::max({p[0], p[1], p[2]});
    return (most - std::min({p[0], p[1], p[2]}) > 90 || most > 215) && !Red(p);
}

// Shares of each tab's boxes: the icon's full-colour pixels (the badge's square left out), and
// the selection background's pixels in two strips left and right of the icon.
struct Look {
    double colourful[3];
    double orangeBeside[3];
};

// A box of the picture from its top left corner in the world to its bottom right one.
struct Box {
    int x0, y0, x1, y1;
    Box(const Image& shot, const engine::Camera& camera, engine::Vector2 from, engine::Vector2 to) {
        std::tie(x0, y0) = shot.PixelOf(camera, {from.x, from.y, 0});
        std::tie(x1, y1) = shot.PixelOf(camera, {to.x, to.y, 0});
    }
    Box(int ax0, int ay0, int ax1, int ay1) : x0(ax0), y0(ay0), x1(ax1), y1(ay1) {}
    int Area() const { return std::max(0, x1 - x0) * std::max(0, y1 - y0); }
    Box Within(const Box& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
};

int Count(const Image& shot, const Box& box, bool (*test)(const Rgb&)) {
    return box.Area() ? shot.Count(box.x0, box.y0, box.x1, box.y1, test) : 0;
}

double Share(const Image& shot, const Box& box, bool (*test)(const Rgb&), const Box* hole = nullptr) {
    const Box cut = hole ? hole->Within(box) : Box(0, 0, 0, 0);
    const int area = std::max(1, box.Area() - cut.Area());
    return double(Count(shot, box, test) - Count(shot, cut, test)) / area;
}

double Share(const Image& shot, const engine::Camera& camera, engine::Vector2 from, engine::Vector2 to,
             bool (*test)(const Rgb&)) {
    return Share(shot, Box(shot, camera, from, to), test);
}

Look Read(const Image& shot, const engine::Camera& camera, engine::Vector2 badge) {
    Look look{};
    const Box badgeBox(shot, camera, {badge.x - 0.3f, badge.y + 0.3f}, {badge.x + 0.3f, badge.y - 0.3f});
    for (int tab = 0; tab < 3; ++tab) {
        const float x = TabX[tab];
        look.colourful[tab] = Share(shot, Box(shot, camera, {x - 0.5f, TabY + 0.6f}, {x + 0.5f, TabY - 0.4f}),
                                    Colourful, &badgeBox);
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
    const std::string stem = storePath.substr(0, storePath.rfind(".png"));
    const std::string gamePath = stem + "-game.png", missionsPath = stem + "-missions.png";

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
    BageNotificator* badge = SideMenuButtonsController::Instance()->MissionsButton()->UiItem->bage.get();
    badge->SetShow(true);

    Checker check;
    Image game, store, missions;
    // Past the badge's first bounce.
    Run(60);
    // The badge's middle by the plain missions tab; the selected tab raises it.
    const engine::Vector3 plainAt = badge->transform()->position();
    const engine::Vector2 BadgePlain{plainAt.x, plainAt.y};
    if (!testing_support::SaveFrame(gamePath.c_str()))
        return 1;
    check.Expect(game.Read(gamePath.c_str()), "the picture with the game tab reads back");
    SideMenuManager::Open(SideMenuID::Store);
    Run(30);
    check.Expect(SideMenuManager::IsOpen(SideMenuID::Store), "the store has slid in");
    if (!testing_support::SaveFrame(storePath.c_str()))
        return 1;
    check.Expect(store.Read(storePath.c_str()), "the picture with the store tab reads back");
    SideMenuManager::Open(SideMenuID::Missions);
    Run(30);
    check.Expect(SideMenuManager::IsOpen(SideMenuID::Missions), "the missions have slid in");
    if (!testing_support::SaveFrame(missionsPath.c_str()))
        return 1;
    check.Expect(missions.Read(missionsPath.c_str()), "the picture with the missions tab reads back");
    if (check.failures) {
        engine::Engine::Stop();
        return 1;
    }

    // The badge: beside the plain missions icon, then raised with the selected one.
    const engine::Vector2 raised{BadgePlain.x, BadgePlain.y + SideMenuButtonWithBage::BadgeRise};
    Expect(check, Read(game, *camera, BadgePlain), 1, "at first");
    Expect(check, Read(store, *camera, BadgePlain), 0, "after the slide to the store");
    Expect(check, Read(missions, *camera, raised), 2, "after the slide to the missions");
    auto badgeShare = [&](const Image& shot, engine::Vector2 at) {
        return Share(shot, *camera, {at.x - 0.12f, at.y + 0.12f}, {at.x + 0.12f, at.y - 0.12f}, Red);
    };
    const double plainAtFirst = badgeShare(game, BadgePlain), raisedAtFirst = badgeShare(game, raised);
    const double plainAfter = badgeShare(missions, BadgePlain), raisedAfter = badgeShare(missions, raised);
    std::printf("badge red: %.0f%% low, %.0f%% high at first; %.0f%% low, %.0f%% high on the missions\n",
                plainAtFirst * 100, raisedAtFirst * 100, plainAfter * 100, raisedAfter * 100);
    check.Expect(plainAtFirst > 0.5 && raisedAtFirst < 0.02, "the red badge beside the plain missions icon");
    check.Expect(raisedAfter > 0.5 && plainAfter < 0.02, "the badge raised with the selected missions tab");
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
