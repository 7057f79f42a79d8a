// Shows the special-offer window with the two-offer view (its epic offer already bought, so
// that card wears its bought plate) and the window's countdown, then the store with the same
// offer in its strip, saves both pictures and checks what they show: the countdown's white
// letters on its dark plate, the bought plate's dark veil and green check, the legendary card's
// orange, and in the store the strip's gold with its own bought plate and countdown.
//
//   special_offer_screenshot FILE.png      (needs a display; run under xvfb-run -a; also FILE-store.png)

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Resettable.h"
#include "engine/Transform.h"
#include "foundation/PoolObjects.h"
#include "store/EpicOffer.h"
#include "store/SpecialOfferView.h"
#include "store/SpecialOfferViews.h"
#include "store/SpecialOffers.h"
#include "store/screens/SpecialOfferWindow.h"
#include "store/screens/UISideStore.h"
#include "store/screens/UISpecialOffers.h"
#include "support/WindowPicture.h"
#include "support/window/WindowTest.h"
#include "text/Text.h"
#include "tutorials/Tutorial.h"
#include "ui/ScreenFrames.h"
#include "ui/WindowManager.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

using namespace Marvolt::Brickmoor::StoreSystem;
using testing_support::Checker;
using testing_support::Image;

namespace {

const uint8_t* Pixel(const Image& shot, int x, int y) {
    return &shot.rgba[(static_cast<size_t>(y) * shot.width + x) * 4];
}

// The share of the pixels of a world box around the point (half sizes hx, hy) that pass.
double Share(const Image& shot, const engine::Camera& camera, engine::Vector3 at, float hx, float hy,
             const std::function<bool(const uint8_t*)>& test) {
    auto [x0, y0] = shot.PixelOf(camera, {at.x - hx, at.y + hy, 0});
    auto [x1, y1] = shot.PixelOf(camera, {at.x + hx, at.y - hy, 0});
    long hits = 0, count = 0;
    for (int y = std::max(0, y0); y < std::min(shot.height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(shot.width, x1); ++x, ++count)
            hits += test(Pixel(shot, x, y)) ? 1 : 0;
    return count ? static_cast<double>(hits) / count : 0;
}

engine::Vector3 Of(engine::Component* c, float dx = 0, float dy = 0) {
    const engine::Vector3 p = c->transform()->position();
    return {p.x + dx, p.y + dy, 0};
}

bool Green(const uint8_t* p) { return p[1] > 150 && p[1] > p[0] + 40 && p[1] > p[2] + 40; }
bool Dark(const uint8_t* p) { return p[0] < 110 && p[1] < 110 && p[2] < 140; }
bool Orange(const uint8_t* p) { return p[0] > 200 && p[1] > 100 && p[1] < 200 && p[2] < 100; }
bool Gold(const uint8_t* p) { return p[0] > 220 && p[1] > 160 && p[0] > p[2] + 80; }
bool White(const uint8_t* p) { return p[0] > 215 && p[1] > 215 && p[2] > 215; }
std::string Percent(double share) { return std::to_string(static_cast<int>(share * 100 + 0.5)) + "%"; }

// What a two-offer view shows: its epic card bought (veil and check), its legendary card
// orange, and its countdown (when given) in white letters.
void CheckView(Checker& check, const Image& shot, const engine::Camera& camera, TwoOfferView* view,
               Marvolt::Text* countdown, const std::string& where) {
    engine::GameObject* plate = view->EpicOffer->BoughtPlate.get();
    check.Expect(plate && plate->activeInHierarchy(), where + ": the epic card wears its bought plate");
    check.Expect(!view->LegendaryOffer->IsBought(), where + ": the legendary card is still on sale");
    if (plate) {
        const engine::Vector3 at = plate->transform()->position();
        const double check_ = Share(shot, camera, {at.x, at.y + 0.6f, 0}, 0.25f, 0.12f, Green);
        check.Expect(check_ > 0.5, where + ": the bought plate's green check: " + Percent(check_));
        const double veil = Share(shot, camera, {at.x - 1.8f, at.y + 1.2f, 0}, 0.2f, 0.15f, Dark);
        check.Expect(veil > 0.6, where + ": the bought plate's dark veil: " + Percent(veil));
    }
    const double orange =
        Share(shot, camera, Of(view->LegendaryOffer.get(), -1.9f, -1.45f), 0.2f, 0.12f, Orange);
    check.Expect(orange > 0.5, where + ": the legendary card's orange: " + Percent(orange));
    if (countdown) {
        const std::string time = countdown->TextValue();
        // 48 hours, or a second or two less.
        check.Expect(time == "48:00:00" || time.rfind("47:59:5", 0) == 0,
                     where + ": the countdown reads " + time);
        const double letters = Share(shot, camera, Of(countdown), 0.7f, 0.18f, White);
        check.Expect(letters > 0.05 && letters < 0.7,
                     where + ": the countdown's white letters: " + Percent(letters));
    }
}

} // namespace

int main(int argc, char** argv) {
    if (int rc = testing_support::StartWindowTest(argc, argv, "special_offer_screenshot"))
        return rc;
    const std::string path = argv[1];
    const std::string storePath = testing_support::Beside(path, "-store");
    Marvolt::Brickmoor::Tutorials::Tutorial::SetIsCompleted(true);
    engine::Camera* camera = testing_support::LayerCamera("Camera", 0, engine::LayerMask::Everything, true);
    SpecialOfferViews::Register();
    nlohmann::json objects = nlohmann::json::array();
    objects.push_back({{"template", TwoOfferView::TemplateName}, {"count", 0}});
    Marvolt::PoolObjects::SetInstance(Marvolt::PoolObjects::FromJson({{"objects", objects}}));
    Marvolt::UI::ScreenFrames::BuildWindowFrame(nullptr)->SetActive(true);
    auto* window = SpecialOfferWindow::Build(nullptr)->GetComponent<SpecialOfferWindow>();
    auto* strip = engine::GameObject::Create("SideMenus");
    auto* store = Marvolt::Brickmoor::UI::UISideStore::Build(strip->transform(), 0);
    store->Scroll->camera = camera;
    testing_support::PlayFrames(2);
    store->OnGameLoaded();
    // The epic offer was bought in an earlier run of the two-offer container.
    SpecialOffersSystem::SpecialOffers::Offers().AddBoughtOffer(
        std::make_shared<SpecialOffersSystem::EpicOffer>(700, 10, 1500, ChestType::Legendary));
    SpecialOffersSystem::SpecialOffers::Run();
    testing_support::PlayFrames(80); // the content moves down, then the offer slides in

    Checker check;
    auto* shown = dynamic_cast<TwoOfferView*>(UISpecialOffers::GetCurrentSpecialOffer());
    check.Expect(shown != nullptr, "the strip shows the two-offer view");
    WindowManager::Open(WindowID::SpecialOfferWindow, nullptr);
    testing_support::PlayFrames(60);
    check.Expect(WindowManager::IsOpen(WindowID::SpecialOfferWindow), "the offer window has opened");
    auto* inWindow = dynamic_cast<TwoOfferView*>(window->SpecialOfferView.get());
    check.Expect(inWindow != nullptr && inWindow != shown, "the window shows a two-offer view of its own");
    if (!shown || !inWindow)
        return 1;
    Image shot;
    if (!testing_support::DrawAndReadFrame(path.c_str(), shot, check))
        return 1;
    CheckView(check, shot, *camera, inWindow, window->Timer.get(), "the window");

    WindowManager::Close(WindowID::SpecialOfferWindow);
    testing_support::PlayFrames(60);
    Image storeShot;
    if (!testing_support::DrawAndReadFrame(storePath.c_str(), storeShot, check))
        return 1;
    CheckView(check, storeShot, *camera, shown, shown->durationTimer.get(), "the store");
    const double gold = Share(storeShot, *camera, Of(shown, 0.8f, 1.9f), 0.4f, 0.15f, Gold);
    check.Expect(gold > 0.5, "the strip's gold plate: " + Percent(gold));
    engine::Engine::Stop();
    engine::Resettable::ResetAll();
    std::printf("%s\n", check.failures ? "The special offer pictures are wrong."
                                       : "The special offer pictures show the window and the strip.");
    return check.failures ? 1 : 0;
}
