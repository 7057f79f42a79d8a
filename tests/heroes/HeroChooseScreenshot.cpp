// Shows the hero choose window on a Rare hero's page with two of its three slots taken, saves
// the picture and checks what it shows: the blue rarity background and plate, the hero's
// picture with its face, the two taken slots' golden boards with their heroes' pictures, the
// free slot's dim hollow with its cross, and the ink of the plate's rarity, the hero's name
// and the start button's label where they stand (each drawn again without its text).
//
//   hero_choose_screenshot FILE.png      (needs a display; run under xvfb-run -a)

#include "HeroWindowPicture.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Resettable.h"
#include "foundation/MainThreadHelper.h"
#include "foundation/PoolObjects.h"
#include "heroes/AdsHeroUpgradeView.h"
#include "heroes/Hero.h"
#include "heroes/HeroAnimationView.h"
#include "heroes/HeroEquipView.h"
#include "heroes/HeroFigure.h"
#include "heroes/HeroSkillDescriptionView.h"
#include "heroes/HeroTemplates.h"
#include "heroes/HeroUpgradeView.h"
#include "heroes/HeroView.h"
#include "heroes/HeroesController.h"
#include "heroes/UIHeroChoose.h"
#include "screens/MentorPopups.h"
#include "store/Store.h"
#include "support/WindowPicture.h"
#include "support/window/WindowTest.h"
#include "text/Text.h"
#include "ui/ScreenFrames.h"
#include "ui/TouchCamera.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"
#include "ui/WindowManager.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>

using hero_pictures::At;
using testing_support::Checker;
using testing_support::Image;
using testing_support::Rgb;

namespace {

// The taken slot's golden board (tools/art/make_hero_pictures.py, "equip_board").
bool Gold(const Rgb& c) { return c[0] > 130 && c[1] > 100 && c[0] > c[2] + 90 && c[1] > c[2] + 60; }
// The free slot's hollow ("equip_slots": #4a4870) and its cross (#8f8cc0).
const Rgb Hollow{74, 72, 112};
const Rgb Cross{143, 140, 192};

// The share of a text's box that changes when the text is drawn without its letters: the
// ink the label leaves where it stands.
double Ink(Marvolt::Text* text, const engine::Camera& camera, const Image& shown, float halfWidth,
           float halfHeight, const std::string& path, Checker& check) {
    if (!text)
        return 0;
    const std::string value = text->TextValue();
    text->SetTextValue("");
    Image bare;
    const bool drawn = testing_support::DrawAndReadFrame(path.c_str(), bare, check);
    text->SetTextValue(value);
    if (!drawn)
        return 0;
    const engine::Vector3 at = text->transform()->position();
    return testing_support::FractionChanged(shown, bare,
                                            shown.BoxOf(camera, {at.x, at.y, 0}, halfWidth, halfHeight));
}

} // namespace

int main(int argc, char** argv) {
    if (int rc = testing_support::StartWindowTest(argc, argv, "hero_choose_screenshot", 5))
        return rc;
    const std::string path = argv[1];
    const std::string barePath = testing_support::Beside(path, "-bare");
    engine::Camera* camera = testing_support::LayerCamera("Camera", 0, engine::LayerMask::Everything, true);
    camera->gameObject()->AddComponent<TouchCamera>();
    hero_pictures::PrepareHeroWindows({HeroView::TemplateName, HeroEquipView::TemplateName,
                                       HeroUpgradeView::TemplateName, AdsHeroUpgradeView::TemplateName,
                                       HeroSkillDescriptionView::TemplateName},
                                      {"Monolog"}, {UIHeroChoose::TemplateName});
    HeroesController& heroes = HeroesController::Instance();

    // Hero01 and Hero04 unlocked and equipped, the window opened on Rare Hero09's page.
    for (HeroId id : {HeroId::Hero01, HeroId::Hero04, HeroId::Hero09})
        Store::Instance().BuyHeroCard(id, heroes.GetHero(id)->CardsToUnlock());
    heroes.GetHeroUnlocked();
    heroes.EquipHero(HeroId::Hero01);
    heroes.EquipHero(HeroId::Hero04);

    Checker check;
    WindowManager::Open(WindowID::HeroChoose,
                        std::make_shared<Marvolt::UI::ViewParam>("hero", HeroId::Hero09));
    testing_support::PlayFrames(60);
    auto* window = dynamic_cast<UIHeroChoose*>(WindowManager::Get(WindowID::HeroChoose));
    check.Expect(window && WindowManager::Opened() == WindowID::HeroChoose && window->isOpened,
                 "the hero choose window has opened");
    if (!window || !window->HeroesCards)
        return 1;
    HeroView* card = window->View(window->CurrentPage());
    check.Expect(card && card->HeroShown() && card->HeroShown()->Id() == HeroId::Hero09,
                 "the window shows Hero09's page");
    if (!card)
        return 1;
    Image shot;
    if (!testing_support::DrawAndReadFrame(path.c_str(), shot, check))
        return 1;

    hero_pictures::ExpectRarePage(check, shot, *camera, *window,
                                  *card->HeroAnimation()->gameObject()->GetComponent<HeroFigure>());

    // The slots: two golden boards with their heroes' pictures, one free hollow with its cross.
    const auto& slots = window->HeroesCards->heroesChards;
    check.Expect(slots.size() == 3, "three slots");
    for (size_t i = 0; i < slots.size() && i < 3; ++i) {
        const engine::Vector3 at = slots[i]->transform()->position();
        const Rgb edge = At(shot, *camera, at + engine::Vector3{-0.93f, 0, 0}, 2);
        const Rgb middle = At(shot, *camera, at + engine::Vector3{0, 0.08f, 0}, 2);
        const std::string name = "slot " + std::to_string(i + 1);
        if (i < 2) {
            const auto& hero = slots[i]->HeroInSlot();
            check.Expect(hero && hero->Id() == (i == 0 ? HeroId::Hero01 : HeroId::Hero04),
                         name + " holds its hero in roster order");
            check.Expect(Gold(edge), name + " shows the golden board " + testing_support::ToText(edge));
            check.Expect(testing_support::Distance(middle, Cross) > 40 && !Gold(middle),
                         name + " shows its hero's picture " + testing_support::ToText(middle));
        } else {
            check.Expect(!slots[i]->HeroInSlot(), name + " is free");
            check.Expect(testing_support::Distance(edge, Hollow) < 40,
                         name + " shows the dim hollow " + testing_support::ToText(edge));
            const Rgb cross = At(shot, *camera, at + engine::Vector3{0, 0, 0}, 1);
            check.Expect(testing_support::Distance(cross, Cross) < 45,
                         name + " shows the cross " + testing_support::ToText(cross));
        }
    }

    // The labels' ink where they stand.
    const struct {
        const char* name;
        Marvolt::Text* text;
        float halfWidth, halfHeight;
    } labels[] = {
        {"the plate's rarity", window->RarityPlateText.get(), 1.4f, 0.3f},
        {"the hero's name", card->_heroNameText.get(), 1.8f, 0.35f},
        {"the start button's label",
         window->StartGameButton
             ? window->StartGameButton->gameObject()->GetComponentInChildren<Marvolt::Text>()
             : nullptr,
         1.4f, 0.3f},
    };
    for (const auto& label : labels) {
        check.Expect(label.text && !label.text->TextValue().empty(), std::string(label.name) + " has a text");
        const double ink = Ink(label.text, *camera, shot, label.halfWidth, label.halfHeight, barePath, check);
        check.Expect(ink > 0.04, std::string(label.name) + " leaves its ink in place (" +
                                     testing_support::Percent(ink) + " of its box)");
    }
    engine::Engine::Stop();
    engine::Resettable::ResetAll();
    std::printf("%s\n", check.failures ? "The hero choose window's picture is wrong."
                                       : "The hero choose window's picture shows its slots and cards.");
    return check.failures ? 1 : 0;
}
