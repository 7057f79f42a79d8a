// Shows the store's hero-card section (FILE.png): the free card of three common cards first,
// with the section's badge "1"; then a common hero on sale for 2 coins, a rare hero sold out
// for this rotation and a vacant slot. Then the store's proposal window over it
// (FILE-propose.png). Saves both pictures and checks what they show: the free card's grey-blue
// present and its "X3", the red badge with its white "1", the hero's card, the gold coin and
// the white price, the red sold-out ribbon with its white letters, the dashed vacancy; the
// proposal's cream paper, green band, present and orange store button with its white letters.
//
//   store_heroes_screenshot FILE.png      (needs a display; run under xvfb-run -a)

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resettable.h"
#include "engine/Transform.h"
#include "foundation/PoolObjects.h"
#include "heroes/HeroesController.h"
#include "heroes/StoreHeroProgressBarView.h"
#include "heroes/StoreHeroesController.h"
#include "store/Store.h"
#include "store/screens/ProposeStore.h"
#include "store/screens/StoreFreeHeroView.h"
#include "store/screens/StoreHeroView.h"
#include "store/screens/StorePanelHeroView.h"
#include "store/screens/UISideStore.h"
#include "support/screenshots/BlurredCameras.h"
#include "support/WindowPicture.h"
#include "support/window/WindowTest.h"
#include "text/Text.h"
#include "tutorials/Tutorial.h"
#include "ui/BageNotificator.h"
#include "ui/ScreenFrames.h"
#include "ui/TouchCamera.h"
#include "ui/TouchManager.h"
#include "ui/WindowManager.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using Marvolt::Brickmoor::UI::UISideStore;
using Marvolt::Nrbf::DateTime;
using namespace Marvolt::Brickmoor::StoreSystem;
using testing_support::Checker;
using testing_support::Image;
using testing_support::Percent;

namespace {

// The share of a world box (centre, half sizes) whose pixels pass the test.
double Share(const Image& shot, const engine::Camera& camera, engine::Vector3 centre, float halfWidth,
             float halfHeight, const std::function<bool(const uint8_t*)>& test) {
    return testing_support::FractionOf(shot, shot.BoxOf(camera, centre, halfWidth, halfHeight), test);
}

engine::Vector3 At(engine::Component* c, float dx = 0, float dy = 0) {
    const engine::Vector3 p = c->transform()->position();
    return {p.x + dx, p.y + dy, 0};
}

bool White(const uint8_t* p) { return p[0] > 215 && p[1] > 215 && p[2] > 215; }
bool Red(const uint8_t* p) { return p[0] > 190 && p[1] < 120 && p[2] < 120; }
bool Gold(const uint8_t* p) { return p[0] > 200 && p[1] > 140 && p[2] < 110; }
bool GreyBlue(const uint8_t* p) {
    return p[2] > 150 && p[2] > p[0] + 10 && p[0] > 110 && p[1] > 125 && p[2] - p[0] < 70;
}
bool Cream(const uint8_t* p) { return p[0] > 230 && p[1] > 215 && p[2] > 170; }
bool Green(const uint8_t* p) { return p[1] > 150 && p[1] > p[0] + 40 && p[1] > p[2] + 40; }
bool Orange(const uint8_t* p) { return p[0] > 200 && p[1] > 110 && p[1] < 190 && p[2] < 90; }
// Letters drawn on a label: some of its box, never all of it.
bool Letters(double share) { return share > 0.03 && share < 0.7; }

} // namespace

int main(int argc, char** argv) {
    if (int rc = testing_support::StartWindowTest(argc, argv, "store_heroes_screenshot", 47))
        return rc;
    const std::string path = argv[1];
    const std::string proposePath = testing_support::Beside(path, "-propose");
    testing_support::BlurredCameras cameras = testing_support::CamerasUnderABlur();
    engine::Camera* camera = cameras.game;
    camera->gameObject()->AddComponent<TouchCamera>();
    engine::GameObject::Create("TouchManager")->AddComponent<TouchManager>();
    Marvolt::UI::ScreenFrames::BuildWindowFrame(nullptr)->SetActive(true);
    StoreHeroView::Register();
    StoreFreeHeroView::Register();
    StorePanelHeroView::Register();
    ProposeStore::Register();
    nlohmann::json objects = nlohmann::json::array();
    for (const char* name :
         {StoreHeroView::TemplateName, StoreFreeHeroView::TemplateName, StorePanelHeroView::TemplateName})
        objects.push_back({{"template", name}, {"count", 0}});
    Marvolt::PoolObjects::SetInstance(
        Marvolt::PoolObjects::FromJson({{"objects", objects}, {"WindowList", {"ProposeStore"}}}));

    // The roster with a common and a rare hero unlocked, the rotation begun now, the rare
    // hero's cap of 20 cards bought, and a free card of three common cards waiting.
    engine::Clock::Freeze(std::chrono::system_clock::time_point(std::chrono::hours(24 * 365 * 56)));
    HeroesController::Instance().Preload();
    HeroesController::Instance().Initialize();
    for (HeroId id : {HeroId::Hero02, HeroId::Hero03, HeroId::Hero09})
        Store::Instance().BuyHeroCard(id, HeroesController::Instance().GetHero(id)->CardsToUnlock());
    Marvolt::Brickmoor::Tutorials::Tutorial::SetIsCompleted(true);
    auto& shop = StoreHeroesController::Instance();
    shop.SetStartSellTimerTime(DateTime::FromTimePoint(engine::Clock::LocalNow(), DateTime::Kind::Local));
    shop.SetNowHeroes({HeroId::Hero02, HeroId::Hero09});
    shop.SetBoughtHeroes(std::vector<HeroId>(20, HeroId::Hero09));
    shop.SetFreeHero({HeroId::Hero03, 3});
    shop.SetFreeHeroAvailable(true);

    auto* strip = engine::GameObject::Create("SideMenus");
    UISideStore* store = UISideStore::Build(strip->transform(), 0);
    store->Scroll->camera = camera;
    testing_support::PlayFrames(2);
    store->OnGameLoaded();
    store->Scroll->SetValue(0.3f); // the hero-card section in the middle of the screen
    testing_support::PlayFrames(3);

    Checker check;
    StoreFreeHeroView* free = store->_freeHeroView.get();
    check.Expect(free != nullptr, "the free card is in the store");
    check.Expect(store->_heroesList.size() == 3, "three hero-card slots");
    if (!free || store->_heroesList.size() != 3)
        return 1;
    StoreHeroView* onSale = store->_heroesList[0].get();
    StoreHeroView* soldOut = store->_heroesList[1].get();
    StoreHeroView* vacant = store->_heroesList[2].get();
    check.Expect(onSale->_costLabel->TextValue() == "2",
                 "the common card costs 2: " + onSale->_costLabel->TextValue());
    check.Expect(soldOut->IsSoldOut(), "the rare hero is sold out");
    check.Expect(!vacant->HeroShown(), "the last slot is vacant");
    check.Expect(store->_bageNotificator->Text().value_or("") == "1", "the section's badge reads 1");
    Image shot;
    if (!testing_support::DrawAndReadFrame(path.c_str(), shot, check))
        return 1;

    const double present = Share(shot, *camera, At(free, -0.6f, 0.72f), 0.1f, 0.1f, GreyBlue);
    check.Expect(present > 0.5, "the free card's grey-blue present: " + Percent(present));
    const double count = Share(shot, *camera, At(free->_countText.get()), 0.45f, 0.2f, White);
    check.Expect(Letters(count), "the free card's white X3: " + Percent(count));
    BageNotificator* badge = store->_bageNotificator.get();
    const double badgeRed = Share(shot, *camera, At(badge), 0.25f, 0.25f, Red);
    const double badgeOne = Share(shot, *camera, At(badge), 0.12f, 0.16f, White);
    check.Expect(badgeRed > 0.25, "the badge is red: " + Percent(badgeRed));
    check.Expect(Letters(badgeOne), "the badge's white 1: " + Percent(badgeOne));

    const double card =
        Share(shot, *camera, At(onSale->_heroView.get(), -0.55f, -0.48f), 0.1f, 0.04f, GreyBlue);
    check.Expect(card > 0.5, "the common hero's card: " + Percent(card));
    const double coin = Share(shot, *camera, At(onSale->_currencySprite.get()), 0.12f, 0.12f, Gold);
    check.Expect(coin > 0.4, "the price's gold coin: " + Percent(coin));
    const double price = Share(shot, *camera, At(onSale->_costLabel.get()), 0.2f, 0.2f, White);
    check.Expect(Letters(price), "the white price: " + Percent(price));

    check.Expect(
        soldOut->_rarityLabel->GetText() ==
            soldOut->_soldOutSprite->gameObject()->GetComponentInChildren<Marvolt::Text>()->TextValue(),
        "the sold-out card says so on its line and its ribbon");
    const double ribbon =
        Share(shot, *camera, At(soldOut->_soldOutSprite.get(), -0.95f, 0), 0.1f, 0.15f, Red);
    check.Expect(ribbon > 0.5, "the red sold-out ribbon: " + Percent(ribbon));
    const double soldText = Share(shot, *camera, At(soldOut->_soldOutSprite.get()), 0.8f, 0.18f, White);
    check.Expect(Letters(soldText), "the ribbon's white letters: " + Percent(soldText));
    const double soldPrice = Share(shot, *camera, At(soldOut->_costLabel.get()), 0.3f, 0.2f, White);
    check.Expect(soldPrice < 0.02, "no price on the sold-out card: " + Percent(soldPrice));
    const double vacancyPrice = Share(shot, *camera, At(vacant->_costLabel.get()), 0.3f, 0.2f, White);
    check.Expect(vacancyPrice < 0.02, "no price on the vacant slot: " + Percent(vacancyPrice));

    // The proposal over the store.
    WindowManager::PreloadWindow(WindowID::ProposeStore);
    ProposeStore::OpenProposeStore();
    testing_support::PlayFrames(60);
    check.Expect(WindowManager::Opened() == WindowID::ProposeStore, "the proposal has opened");
    auto* propose = WindowManager::Get<ProposeStore>(WindowID::ProposeStore);
    Image proposal;
    if (!propose || !testing_support::DrawAndReadFrame(proposePath.c_str(), proposal, check))
        return 1;
    const double paper = Share(proposal, *camera, At(propose, -3.8f, 0.0f), 0.3f, 0.3f, Cream);
    check.Expect(paper > 0.8, "the proposal's cream paper: " + Percent(paper));
    const double band = Share(proposal, *camera, At(propose, -3.0f, 4.75f), 0.3f, 0.15f, Green);
    check.Expect(band > 0.6, "its green band: " + Percent(band));
    const double gift = Share(proposal, *camera, At(propose, 0, 2.2f), 0.1f, 0.3f, Gold);
    check.Expect(gift > 0.5, "the present's gold ribbon: " + Percent(gift));
    const double button =
        Share(proposal, *camera, At(propose->InStoreButton.get(), -1.7f, 0), 0.2f, 0.3f, Orange);
    check.Expect(button > 0.6, "the orange store button: " + Percent(button));
    const double label = Share(proposal, *camera, At(propose->InStoreButton.get()), 1.2f, 0.3f, White);
    check.Expect(Letters(label), "the button's white letters: " + Percent(label));

    engine::Engine::Stop();
    // As the game does at its end: the rotation's countdown goes before the global tick.
    engine::Resettable::ResetAll();
    std::printf("%s\n", check.failures ? "The hero-card pictures are wrong."
                                       : "The hero-card pictures show the cards, the price, the badge, the "
                                         "sold-out ribbon and the proposal.");
    return check.failures ? 1 : 0;
}
