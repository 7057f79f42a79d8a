// Shows the store side menu at its top (FILE-top.png: the chests and the boosters), then sent to its crystal
// packs by a shortage of 130 crystals: the six blue packs with their counts, the 500 pack highlighted (caught
// at the top of its punch, standing wider than its neighbours), then the mentor's message that purchases are
// not available on this device after a click on it. Saves both pictures and checks what they show: each
// pack's blue tile and white count, the highlighted pack's edge beyond where the others end, and the
// message's dark letters on the paper.
//
//   store_screenshot FILE.png      (needs a display; run under xvfb-run -a; also FILE-message.png)

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "foundation/PoolObjects.h"
#include "localization/Texts.h"
#include "screens/MentorPopups.h"
#include "screens/Monolog.h"
#include "store/Store.h"
#include "store/screens/UISideStore.h"
#include "support/screenshots/BlurredCameras.h"
#include "support/WindowPicture.h"
#include "support/window/WindowTest.h"
#include "text/Text.h"
#include "ui/PopupManager.h"
#include "ui/ScreenFrames.h"
#include "ui/TouchCamera.h"
#include "ui/TouchManager.h"
#include "ui/ViewParam.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

using Marvolt::Brickmoor::UI::UISideStore;
using Marvolt::Localization::Texts;
using testing_support::Checker;
using testing_support::Image;

namespace {

const uint8_t* Pixel(const Image& shot, int x, int y) {
    return &shot.rgba[(static_cast<size_t>(y) * shot.width + x) * 4];
}

// The share of a world box's pixels that pass the test.
double Share(const Image& shot, const engine::Camera& camera, engine::Vector3 topLeft,
             engine::Vector3 bottomRight, const std::function<bool(const uint8_t*)>& test) {
    auto [x0, y0] = shot.PixelOf(camera, topLeft);
    auto [x1, y1] = shot.PixelOf(camera, bottomRight);
    long hits = 0, count = 0;
    for (int y = std::max(0, y0); y < std::min(shot.height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(shot.width, x1); ++x, ++count)
            hits += test(Pixel(shot, x, y)) ? 1 : 0;
    return count ? static_cast<double>(hits) / count : 0;
}

bool TileBlue(const uint8_t* p) { return p[2] > 120 && p[2] > p[0] + 50 && p[1] > 60 && p[1] < 150; }
bool Orange(const uint8_t* p) { return p[0] > 200 && p[1] > 110 && p[1] < 190 && p[2] < 90; }
bool Green(const uint8_t* p) { return p[1] > 150 && p[1] > p[0] + 40 && p[1] > p[2] + 40; }
bool White(const uint8_t* p) { return p[0] > 215 && p[1] > 215 && p[2] > 215; }
bool Ink(const uint8_t* p) { return p[0] < 140 && p[1] < 115 && p[2] < 100; }
std::string Percent(double share) { return std::to_string(static_cast<int>(share * 100 + 0.5)) + "%"; }

} // namespace

int main(int argc, char** argv) {
    if (int rc = testing_support::StartWindowTest(argc, argv, "store_screenshot", 46))
        return rc;
    const std::string path = argv[1];
    const std::string messagePath = testing_support::Beside(path, "-message");
    const std::string topPath = testing_support::Beside(path, "-top");
    testing_support::BlurredCameras cameras = testing_support::CamerasUnderABlur();
    engine::Camera* camera = cameras.game;
    camera->gameObject()->AddComponent<TouchCamera>();
    engine::GameObject::Create("TouchManager")->AddComponent<TouchManager>();
    MentorPopups::Register();
    Marvolt::PoolObjects::Instance().PopupList.emplace_back(Marvolt::PoolObjects::LoadTemplate("Monolog"));
    Marvolt::UI::ScreenFrames::BuildPopupFrame(nullptr);

    auto* strip = engine::GameObject::Create("SideMenus");
    UISideStore* store = UISideStore::Build(strip->transform(), 0);
    store->Scroll->camera = camera;
    testing_support::PlayFrames(2);
    store->OnGameLoaded();
    testing_support::PlayFrames(2);
    Checker check;
    // At the top: the three orange chest tiles and the four green booster tiles.
    Image top;
    if (!testing_support::DrawAndReadFrame(topPath.c_str(), top, check))
        return 1;
    for (auto* chest : {store->Chest1Product.get(), store->Chest2Product.get(), store->Chest3Product.get()}) {
        const engine::Vector3 at = chest->transform()->position();
        const double orange =
            Share(top, *camera, {at.x - 1.3f, at.y - 1.0f, 0}, {at.x + 1.3f, at.y - 1.7f, 0}, Orange);
        check.Expect(orange > 0.3,
                     std::string(chest->gameObject()->name()) + "'s orange tile: " + Percent(orange));
    }
    for (Marvolt::Brickmoor::StoreSystem::ProductView* booster :
         {static_cast<Marvolt::Brickmoor::StoreSystem::ProductView*>(store->UndoProduct.get()),
          static_cast<Marvolt::Brickmoor::StoreSystem::ProductView*>(store->ChangeProduct.get())}) {
        const engine::Vector3 at = booster->transform()->position();
        const double green =
            Share(top, *camera, {at.x - 1.0f, at.y - 0.7f, 0}, {at.x + 1.0f, at.y - 1.5f, 0}, Green);
        check.Expect(green > 0.3,
                     std::string(booster->gameObject()->name()) + "'s green tile: " + Percent(green));
        check.Expect(booster->countText->TextValue() == "X10", "ten boosters a pack");
    }
    auto param = std::make_shared<Marvolt::UI::ViewParam>("ToCrystals", true);
    param->Add("hardCount", 130);
    store->Open(param);
    store->OnOpen();
    testing_support::PlayFrames(36); // the scroll's half second
    check.Expect(store->Scroll->Value() > 0.69f, "the store has scrolled to the crystal packs");
    check.Expect(store->_crystalsList.size() == 6, "six crystal packs");
    if (store->_crystalsList.size() != 6)
        return 1;
    auto* highlighted = store->_crystalsList[1].get();
    check.Expect(highlighted->IsLooping(), "the 500 pack is highlighted");
    // The top of a punch: the pack at its widest.
    for (int frame = 0; frame < 60 && highlighted->transform()->localScale().x < 1.06f; ++frame)
        testing_support::PlayFrames(1);
    check.Expect(highlighted->transform()->localScale().x >= 1.06f, "the highlight swells the 500 pack");

    Image shot;
    if (!testing_support::DrawAndReadFrame(path.c_str(), shot, check))
        return 1;
    const int expected[] = {80, 500, 1200, 2500, 6500, 14000};
    for (int i = 0; i < 6; ++i) {
        auto* pack = store->_crystalsList[static_cast<size_t>(i)].get();
        const engine::Vector3 at = pack->transform()->position();
        const std::string name = std::to_string(expected[i]) + " pack";
        check.Expect(pack->countText->TextValue() == std::to_string(expected[i]),
                     name + " shows its count: " + pack->countText->TextValue());
        const double blue =
            Share(shot, *camera, {at.x - 1.3f, at.y + 0.9f, 0}, {at.x + 1.3f, at.y - 0.6f, 0}, TileBlue);
        check.Expect(blue > 0.3, name + "'s blue tile: " + Percent(blue));
        const engine::Vector3 count = pack->countText->transform()->position();
        const double letters = Share(shot, *camera, {count.x - 0.8f, count.y + 0.22f, 0},
                                     {count.x + 0.8f, count.y - 0.22f, 0}, White);
        check.Expect(letters > 0.05 && letters < 0.7, name + "'s white count: " + Percent(letters));
    }
    // Beyond the right edge of a pack at rest, the swollen pack still shows its tile.
    auto edge = [&](int i) {
        const engine::Vector3 at = store->_crystalsList[static_cast<size_t>(i)]->transform()->position();
        return Share(shot, *camera, {at.x + 1.56f, at.y + 0.5f, 0}, {at.x + 1.62f, at.y - 0.5f, 0}, TileBlue);
    };
    check.Expect(edge(1) > 0.5, "the 500 pack reaches past its rest: " + Percent(edge(1)));
    check.Expect(edge(4) < 0.2, "the 6500 pack ends at its rest: " + Percent(edge(4)));

    testing_support::ClickAt(*camera, highlighted->transform()->position(), 2);
    testing_support::PlayFrames(50);
    check.Expect(PopupManager::Opened() == PopupID::Monolog, "the purchase message has opened");
    auto* monolog = PopupManager::Get<Monolog>(PopupID::Monolog);
    const std::string said = Texts::Monolog_purchase_unavailable();
    check.Expect(monolog && monolog->message && monolog->message->TextValue() == said,
                 "the mentor says purchases are not available on this device");
    check.Expect(Store::Instance().AllCrystal() == 0, "nothing was granted");
    check.Expect(!highlighted->IsLooping(), "the tap ended the highlight");
    Image message;
    if (!testing_support::DrawAndReadFrame(messagePath.c_str(), message, check))
        return 1;
    if (monolog && monolog->message) {
        const engine::Vector3 text = monolog->message->transform()->position();
        const double ink =
            Share(message, *cameras.popups, {-4.5f, text.y + 0.5f, 0}, {4.5f, text.y - 0.5f, 0}, Ink);
        check.Expect(ink > 0.03 && ink < 0.5, "the message's dark letters: " + Percent(ink));
    }
    engine::Engine::Stop();
    std::printf("%s\n", check.failures ? "The store pictures are wrong."
                                       : "The store pictures show the packs and the purchase message.");
    return check.failures ? 1 : 0;
}
