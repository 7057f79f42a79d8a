/*
 * Runs a button that toggles between equipping and unequipping, and places and hides it according
 * to the hero's state. A tap goes through OnClick to Equip or UnEquip, which raise an event for
 * the owner and then change the flag and label. Game events for the shown hero move the button or
 * reveal it, and a language change redraws the label. Awake makes the subscriptions once;
 * Initialize and OnReturnToPool only change which hero they act for.
 */
#include "heroes/HeroEquipView.h"

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "heroes/Hero.h"
#include "heroes/HeroServices.h"
#include "localization/Settings.h"
#include "localization/Texts.h"
#include "text/Text.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"

#include <utility>

using Marvolt::Localization::Texts;

void HeroEquipView::Awake() {
    if (TouchItem* button = _equipButton.get())
        clickHandler = button->OnClick.Add(engine::WhileAlive(this, &HeroEquipView::OnClick));
    engine::Ref<HeroEquipView> self(this);
    // This subscription is removed by its stored id, the three below by the owner passed to them,
    // so OnDestroy has to undo both kinds.
    cardHandler = HeroServices::AddCard().Add([self](HeroId id, int) {
        HeroEquipView* view = self.get();
        if (view && view->hero && view->hero->Id() == id)
            view->SetButtonAlign(false);
    });
    Hero::Unlocked().Add(
        [self](const HeroUnlockedEventArgs& e) {
            HeroEquipView* view = self.get();
            if (view && view->hero && view->hero->Id() == e.Id)
                view->OnHeroChanged(true);
        },
        this);
    Hero::Upgraded().Add(
        [self](HeroId id) {
            HeroEquipView* view = self.get();
            if (view && view->hero && view->hero->Id() == id)
                view->OnHeroChanged(false);
        },
        this);
    Marvolt::Localization::Settings::ChangeLanguage().Add(
        [self](auto) {
            if (HeroEquipView* view = self.get())
                view->ShowLabel();
        },
        this);
    ShowLabel();
}

void HeroEquipView::OnDestroy() {
    if (TouchItem* button = _equipButton.get())
        button->OnClick.Remove(clickHandler);
    HeroServices::RemoveAddCard(std::exchange(cardHandler, 0));
    Hero::Unlocked().RemoveOwner(this);
    Hero::Upgraded().RemoveOwner(this);
    Marvolt::Localization::Settings::ChangeLanguage().RemoveOwner(this);
}

void HeroEquipView::Initialize(std::shared_ptr<Hero> shown) {
    hero = std::move(shown);
    // Without a hero, the position and visibility stay as they were.
    if (!hero)
        return;
    SetButtonAlign(!hero->IsLocked() && hero->IsLastLevel());
    SetIsVisible(!hero->IsLocked());
}

void HeroEquipView::OnHeroChanged(bool unlocked) {
    if (unlocked) {
        // A hero that was locked had its button hidden, so an unlock has to show it as well as
        // place it.
        SetButtonAlign(false);
        SetIsVisible(true);
        return;
    }
    SetButtonAlign(hero->IsLastLevel());
}

void HeroEquipView::OnClick() {
    engine::Audio::PlaySound("take_bonus");
    if (IsHeroEquipped)
        UnEquip();
    else
        Equip();
}

void HeroEquipView::Equip() {
    // Handlers run before the flag changes and still see IsHeroEquipped as false. CanBeUnEquipped
    // is read after them, so a value set by a handler already counts.
    Equipped.SafeInvoke();
    IsHeroEquipped = true;
    ShowLabel();
    // UnEquip does not test CanBeUnEquipped; hiding the button is what keeps the player from
    // reaching it.
    if (!CanBeUnEquipped)
        SetIsVisible(false);
}

void HeroEquipView::UnEquip() {
    UnEquipped.SafeInvoke();
    IsHeroEquipped = false;
    ShowLabel();
}

void HeroEquipView::ShowUnequipped() {
    IsHeroEquipped = false;
    ShowLabel();
    // A locked hero's button stays hidden even though its label is reset.
    if (hero && !hero->IsLocked())
        SetIsVisible(true);
}

void HeroEquipView::ShowLabel() {
    if (Marvolt::Text* label = _label.get())
        label->SetTextValue(IsHeroEquipped ? Texts::Hero_un_equipt() : Texts::Hero_equipt());
}

void HeroEquipView::SetIsVisible(bool value) {
    visible = value;
    // Only the button's own object is switched off, so the view stays active. The flag is recorded
    // even when there is no button.
    if (TouchItem* button = _equipButton.get())
        button->gameObject()->SetActive(value);
}

engine::Vector3 HeroEquipView::EquipButtonPosition() const {
    const TouchItem* button = _equipButton.get();
    return button ? button->transform()->position() : transform()->position();
}

void HeroEquipView::SetButtonAlign(bool center) {
    // Moves the whole view relative to its parent, not the button inside it.
    transform()->SetLocalPosition(center ? CenterPosition : LeftPosition);
}

// Resets what one use leaves behind, including the owner's handlers on both events. The Awake
// subscriptions stay, but with hero empty the card, unlock and upgrade handlers do nothing.
void HeroEquipView::OnReturnToPool() {
    IsHeroEquipped = false;
    CanBeUnEquipped = true;
    Equipped.Clear();
    UnEquipped.Clear();
    hero.reset();
    ShowLabel();
    SetIsVisible(true);
}

engine::GameObject* HeroEquipView::BuildTemplate(engine::Transform* parent) {
    using namespace Marvolt::UI::TemplateParts;
    auto* root = engine::GameObject::Create(TemplateName, parent, false);
    auto* button = Child(root, "EquipButton");
    Picture(button, "Heroes/button_blue", 24, "Window");
    auto* view = root->AddComponent<HeroEquipView>();
    // The label and button references are filled in before the root is switched on, because Awake
    // uses both.
    view->_label =
        Label(Child(button, "Label", {0, 0.04f, -0.05f}), 0.5f, {255, 255, 255, 255}, 25, 0, {}, "Window");
    view->_equipButton = TouchArea(button, {2.3f, 0.9f});
    root->SetActive(true);
    return root;
}
