// Shows the hero menu on a Rare hero's page in the game's window frame, saves the picture and
// checks what it shows: the blue rarity background, the hero's picture with its face, the
// lit upgrade button; then the hero unlock popup for the same hero (FILE-unlock.png): the
// blue background, the hero's face and the share button.
//
//   hero_screens_screenshot FILE.png      (needs a display; run under xvfb-run -a)

#include "HeroWindowPicture.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Resettable.h"
#include "foundation/MainThreadHelper.h"
#include "foundation/PoolObjects.h"
#include "heroes/Hero.h"
#include "heroes/HeroAnimationView.h"
#include "heroes/HeroFigure.h"
#include "heroes/HeroSkillDescriptionView.h"
#include "heroes/HeroTemplates.h"
#include "heroes/HeroUpgradeView.h"
#include "heroes/HeroViewMenu.h"
#include "heroes/HeroesController.h"
#include "heroes/UIGameOverHeroUnlock.h"
#include "heroes/UIHeroMenu.h"
#include "screens/MentorPopups.h"
#include "store/Store.h"
#include "support/WindowPicture.h"
#include "support/window/WindowTest.h"
#include "ui/PopupManager.h"
#include "ui/ScreenFrames.h"
#include "ui/TouchCamera.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"
#include "ui/WindowManager.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>

using hero_pictures::At;
using hero_pictures::Blue;
using hero_pictures::Face;
using hero_pictures::Skin;
using testing_support::Checker;
using testing_support::Image;
using testing_support::Rgb;

// Drives two hero screens in a real window and judges each by a few sampled pixels. It first gives
// Hero09 enough cards and coins for its upgrade button to light, opens the menu, lets the frames
// run and reads the picture. Then it closes the menu, marks the same hero as unlocked and does the
// same with the popup. Failed expectations are collected in one Checker and decide the exit code,
// while a missing screen or an unreadable frame ends the run at once.
int main(int argc, char** argv) {
    // A non-zero result becomes the exit code, before argv[1] is read below.
    if (int rc = testing_support::StartWindowTest(argc, argv, "hero_screens_screenshot", 5))
        return rc;
    const std::string path = argv[1];
    const std::string unlockPath = testing_support::Beside(path, "-unlock");
    engine::Camera* camera = testing_support::LayerCamera("Camera", 0, engine::LayerMask::Everything, true);
    camera->gameObject()->AddComponent<TouchCamera>();
    hero_pictures::PrepareHeroWindows({HeroViewMenu::TemplateName, HeroUpgradeView::TemplateName,
                                       "AdsHeroUpgradeView", HeroSkillDescriptionView::TemplateName},
                                      {UIGameOverHeroUnlock::TemplateName, "Monolog"},
                                      {UIHeroMenu::TemplateName});
    HeroesController& heroes = HeroesController::Instance();

    // Hero09 unlocked with the cards and the coins of its next level.
    std::shared_ptr<Hero> hero = heroes.GetHero(HeroId::Hero09);
    // Both amounts are read before the purchase is made, so one buy covers the unlock and the next
    // level's cards together.
    Store::Instance().BuyHeroCard(HeroId::Hero09, hero->CardsToUnlock() + hero->NextLevelCards());
    Store::Instance().BuyCoins(100000, "test", true, AccrualType::Earned);
    // The returned value is not used, since the popup's hero is set explicitly with SetUnlock
    // further down.
    heroes.GetHeroUnlocked();

    Checker check;
    WindowManager::Open(WindowID::HeroMenu, std::make_shared<Marvolt::UI::ViewParam>("hero", HeroId::Hero09));
    // The window is checked and photographed after these frames, which give its opening time to
    // play.
    testing_support::PlayFrames(60);
    auto* menu = dynamic_cast<UIHeroMenu*>(WindowManager::Get(WindowID::HeroMenu));
    check.Expect(menu && WindowManager::Opened() == WindowID::HeroMenu, "the hero menu has opened");
    // Expect records a failure without stopping, so a null menu needs its own exit before it is
    // dereferenced.
    if (!menu)
        return 1;
    HeroViewMenu* card = menu->View(menu->CurrentPage());
    check.Expect(card && card->HeroShown() == hero, "the menu shows Hero09's page");
    if (!card)
        return 1;
    Image shot;
    if (!testing_support::DrawAndReadFrame(path.c_str(), shot, check))
        return 1;
    hero_pictures::ExpectRarePage(check, shot, *camera, *menu,
                                  *card->HeroAnimation()->gameObject()->GetComponent<HeroFigure>());
    HeroUpgradeView* upgrade = card->HeroUpgrade();
    // The sample point lies off the button's centre, by 0.9 across and 0.25 up, and moves with the
    // button if the layout changes.
    const Rgb button =
        At(shot, *camera, upgrade->UpgradeButton->transform()->position() + engine::Vector3{-0.9f, 0.25f, 0});
    // Green has to exceed 120 and beat both red and blue by more than 40. A pixel of 90, 140, 80
    // passes, while 110, 140, 80 fails because 140 is not above 150.
    check.Expect(upgrade->IsActive() && button[1] > 120 && button[1] > button[0] + 40 &&
                     button[1] > button[2] + 40,
                 "the upgrade button is lit green " + testing_support::ToText(button));

    // The menu is closed and given frames to go away, so that it does not share the second picture
    // with the popup.
    WindowManager::Close(WindowID::HeroMenu);
    testing_support::PlayFrames(60);
    // The unlock popup for the same hero.
    heroes.SetUnlock({HeroId::Hero09});
    PopupManager::Open(PopupID::GameOverHeroUnlock, std::make_shared<Marvolt::UI::ViewParam>());
    testing_support::PlayFrames(90);
    auto* popup = dynamic_cast<UIGameOverHeroUnlock*>(PopupManager::Get(PopupID::GameOverHeroUnlock));
    check.Expect(popup && popup->isOpened && popup->Shown() == HeroId::Hero09,
                 "the unlock popup shows Hero09");
    if (!popup)
        return 1;
    Image unlock;
    if (!testing_support::DrawAndReadFrame(unlockPath.c_str(), unlock, check))
        return 1;
    const engine::Vector3 bg = popup->RarityBG->transform()->position();
    // The point is offset far from the background's centre, so that the colour read is the
    // background and not the hero standing on it.
    const Rgb popupCorner = At(unlock, *camera, bg + engine::Vector3{-3.4f, -4.6f, 0});
    check.Expect(Blue(popupCorner),
                 "the popup's background is blue: " + testing_support::ToText(popupCorner));
    auto* popupFigure = popup->Animation->gameObject()->GetComponent<HeroFigure>();
    const Rgb popupFace = At(unlock, *camera, Face(*popupFigure), 2);
    // The match allows a colour distance of up to 45, since a drawn face need not equal the
    // reference skin colour exactly.
    check.Expect(testing_support::Distance(popupFace, Skin) < 45,
                 "the popup shows the hero's face " + testing_support::ToText(popupFace));
    const Rgb share =
        At(unlock, *camera, popup->ShareButton->transform()->position() + engine::Vector3{0.9f, -0.3f, 0});
    check.Expect(popup->ShareShown() && Blue(share),
                 "the share button is shown, blue " + testing_support::ToText(share));
    engine::Engine::Stop();
    engine::Resettable::ResetAll();
    std::printf("%s\n", check.failures ? "The hero screens' pictures are wrong."
                                       : "The hero screens' pictures show the hero.");
    // Any number of failed expectations becomes exit status 1, so the caller sees one plain pass
    // or fail.
    return check.failures ? 1 : 0;
}
