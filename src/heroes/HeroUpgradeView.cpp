/*
 * Runs the coin upgrade button of a hero card. Events about cards, unlocks and upgrades end in
 * SetIsActive, which sets visibility, bounce, colour and label together from the hero's
 * CanUpgrade. A tap goes either to the store or to Upgrade, directly or after a crystal
 * conversion. Subscriptions last from Awake to OnDestroy, so a pooled view still hears events and
 * relies on its empty hero to ignore them.
 */
#include "heroes/HeroUpgradeView.h"

#include "heroes/AdsHeroUpgradeView.h"

#include "engine/GameObject.h"
#include "heroes/Hero.h"
#include "heroes/HeroServices.h"
#include "heroes/HeroStoreWay.h"
#include "localization/Settings.h"
#include "localization/Texts.h"
#include "store/Store.h"
#include "text/Text.h"
#include "ui/ButtonBounceAnimation.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"

#include <utility>

using Marvolt::Localization::Texts;

engine::Color HeroUpgradeView::ActiveColor() { return engine::Color::FromHsv(0.295f, 1, 0.765f); }

engine::Color HeroUpgradeView::IdleColor() { return engine::Color::FromHsv(0.0694f, 0.2f, 0.88f); }

void HeroUpgradeView::Awake() {
    if (TouchItem* button = UpgradeButton.get())
        clickHandler = button->OnClick.Add(engine::WhileAlive(this, &HeroUpgradeView::UpgradeButtonOnClick));
    // The handlers hold a Ref instead of a bare pointer, so one that runs after the view is gone
    // finds null and does nothing.
    engine::Ref<HeroUpgradeView> self(this);
    cardHandler = HeroServices::AddCard().Add([self](HeroId id, int count) {
        // The hero is tested here, which is why CardOnAdded and its two siblings use it without a
        // test.
        if (HeroUpgradeView* view = self.get(); view && view->hero && view->hero->Id() == id)
            view->CardOnAdded(id, count);
    });
    Hero::Unlocked().Add(
        [self](const HeroUnlockedEventArgs& e) {
            if (HeroUpgradeView* view = self.get(); view && view->hero && view->hero->Id() == e.Id)
                view->HeroOnUnlocked(e);
        },
        this);
    Hero::Upgraded().Add(
        [self](HeroId id) {
            if (HeroUpgradeView* view = self.get(); view && view->hero && view->hero->Id() == id)
                view->HeroOnUpgraded(id);
        },
        this);
    Marvolt::Localization::Settings::ChangeLanguage().Add(
        [self](auto) {
            if (HeroUpgradeView* view = self.get(); view && view->hero)
                view->LanguageOnChanged();
        },
        this);
}

void HeroUpgradeView::OnDestroy() {
    if (TouchItem* button = UpgradeButton.get())
        button->OnClick.Remove(clickHandler);
    // Leaves 0 behind, which RemoveAddCard ignores, so a repeated call removes nothing twice.
    HeroServices::RemoveAddCard(std::exchange(cardHandler, 0));
    Hero::Unlocked().RemoveOwner(this);
    Hero::Upgraded().RemoveOwner(this);
    Marvolt::Localization::Settings::ChangeLanguage().RemoveOwner(this);
}

// Dropping the hero silences the event handlers and the tap while the view waits in the pool. The
// remaining fields return to their starting values, so the next hero does not inherit a lit or
// bouncing button.
void HeroUpgradeView::OnReturnToPool() {
    SetBounceAnimationState(false);
    hero.reset();
    active = false;
    visible = true;
}

// The label is a separate object and not a child of the button, so both must be switched.
void HeroUpgradeView::ShowButton(bool shown) {
    if (TouchItem* button = UpgradeButton.get())
        button->gameObject()->SetActive(shown);
    if (Marvolt::Text* label = Text.get())
        label->gameObject()->SetActive(shown);
}

void HeroUpgradeView::SetLabel(const std::string& text) {
    if (Marvolt::Text* label = Text.get())
        label->SetTextValue(text);
}

std::string HeroUpgradeView::Label() const {
    const Marvolt::Text* label = Text.get();
    return label ? label->TextValue() : std::string();
}

void HeroUpgradeView::Paint(bool lit) {
    if (engine::SpriteRenderer* sprite = _upgradeButtonSprite.get())
        sprite->color = lit ? ActiveColor() : IdleColor();
}

bool HeroUpgradeView::BounceAnimationState() const {
    const ButtonBounceAnimation* bounce = BounceAnimation.get();
    return bounce && bounce->IsActive();
}

void HeroUpgradeView::SetBounceAnimationState(bool on) {
    if (ButtonBounceAnimation* bounce = BounceAnimation.get())
        bounce->SetIsActive(on);
}

// Both labels are made ahead so that SetIsActive only has to pick one. With the text "Upgrade" and
// a cost of 250 the coin label is "Upgrade 250<q=coin>". The cost is asked only when there is a
// next level; at the last one the button is hidden.
void HeroUpgradeView::BuildLabels() {
    plainLabel = Texts::Hero_upgrade();
    if (hero && !hero->IsLastLevel())
        coinLabel = plainLabel + " " + std::to_string(hero->NextLevelCost()) + "<q=coin>";
}

// True is a request and not a promise: with no hero, a locked hero or one at its last level the
// button stays hidden.
void HeroUpgradeView::SetIsVisible(bool value) {
    visible = value && hero && !hero->IsLocked() && !hero->IsLastLevel();
    ShowButton(visible);
}

// Visibility is settled before the bounce, which needs both flags: a hidden button never bounces
// even when value is true. The value itself is kept in active, so UpdateUpgradeButtonState and a
// language change can apply it again.
void HeroUpgradeView::SetIsActive(bool value) {
    active = value;
    SetIsVisible(true);
    SetBounceAnimationState(value && visible);
    Paint(value);
    SetLabel(value ? coinLabel : plainLabel);
}

void HeroUpgradeView::LanguageOnChanged() {
    // The strings are rebuilt first, because SetIsActive copies one of them to the screen.
    BuildLabels();
    SetIsActive(active);
}

void HeroUpgradeView::Initialize(std::shared_ptr<Hero> shown) {
    hero = std::move(shown);
    SetIsVisible(true);
    // Labels must exist before SetIsActive picks one; a pooled view may still hold those of its
    // former hero.
    BuildLabels();
    SetIsActive(hero && hero->CanUpgrade());
}

void HeroUpgradeView::CardOnAdded(HeroId, int) { SetIsActive(hero->CanUpgrade()); }

void HeroUpgradeView::HeroOnUnlocked(const HeroUnlockedEventArgs&) { SetIsActive(hero->CanUpgrade()); }

void HeroUpgradeView::HeroOnUpgraded(HeroId) {
    // The next level has its own price, so the old coin label no longer holds.
    BuildLabels();
    SetIsActive(hero->CanUpgrade());
}

void HeroUpgradeView::UpgradeButtonOnClick() {
    if (!hero)
        return;
    // Needs both the state on screen and the hero's present state. An unlit button means that
    // cards are short, so the tap leads to the chests.
    if (!active || !hero->CanUpgrade()) {
        HeroStoreWay::GoToChests();
        return;
    }
    // CanUpgrade says nothing of the coins here; CanBuy decides between paying at once and
    // offering the conversion.
    if (hero->CanBuy()) {
        Upgrade();
        return;
    }
    // The conversion may be answered after this call returns, so its callback holds a Ref and not
    // the view itself.
    engine::Ref<HeroUpgradeView> self(this);
    Store::Instance().ProposeConvert(
        hero->NextLevelCost(),
        [self] {
            if (HeroUpgradeView* view = self.get())
                view->Upgrade();
        },
        [](int missing) { HeroStoreWay::GoToCrystals(missing); }, nullptr);
}

// Tests everything again because it also runs as the conversion's callback, by which time the view
// may have gone back to the pool and lost its hero.
void HeroUpgradeView::Upgrade() {
    // The coins are tested at the moment of paying: a spend the wallet cannot cover is refused
    // and nothing is raised.
    if (!hero || !hero->CanUpgrade() || !hero->CanBuy()) {
        HeroStoreWay::GoToChests();
        return;
    }
    hero->Upgrade(false);
}

// Shared by both upgrade button classes, so their objects have the same parts and differ only in
// name and view class. The root is switched on last, after the references are set, since Awake
// reads UpgradeButton to attach the tap.
template <class View>
engine::GameObject* HeroUpgradeView::BuildAs(const char* name, engine::Transform* parent) {
    using namespace Marvolt::UI::TemplateParts;
    auto* root = engine::GameObject::Create(name, parent, false);
    auto* button = Child(root, "UpgradeButton");
    auto* sprite = Picture(button, "Heroes/button_white", 24, "Window");
    auto* view = root->AddComponent<View>();
    view->_upgradeButtonSprite = sprite;
    // The full name is needed because the member function Label hides the template helper here.
    view->Text = Marvolt::UI::TemplateParts::Label(Child(root, "Label", {0, 0.04f, -0.05f}), 0.45f,
                                                   {255, 255, 255, 255}, 25, 0, {}, "Window");
    view->UpgradeButton = TouchArea(button, {2.3f, 0.9f});
    view->BounceAnimation = button->AddComponent<ButtonBounceAnimation>();
    root->SetActive(true);
    return root;
}

engine::GameObject* HeroUpgradeView::BuildTemplate(engine::Transform* parent) {
    return BuildAs<HeroUpgradeView>(TemplateName, parent);
}

// Defined here because the body of BuildAs is visible only in this source file.
engine::GameObject* AdsHeroUpgradeView::BuildTemplate(engine::Transform* parent) {
    return BuildAs<AdsHeroUpgradeView>(TemplateName, parent);
}
