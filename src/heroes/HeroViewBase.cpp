/*
 * Sets up and updates the card that the hero choose window and the hero menu share, and builds the
 * templates of both. Initialize hands one hero to the animation, progress bar, skill lines and a
 * pooled upgrade button, each of which then looks after itself. This class refreshes only the
 * labels and the locked state when events arrive. Derived cards join in through UpgradePosition,
 * OnUnlocked and StopHeroIdle. PlayHeroIdle and MarkSeen work as a pair around the new badge,
 * linked by onPage.
 */
#include "heroes/HeroViewBase.h"

#include "engine/GameObject.h"
#include "foundation/PoolObjects.h"
#include "heroes/AdsHeroUpgradeView.h"
#include "heroes/Hero.h"
#include "heroes/HeroAnimationView.h"
#include "heroes/HeroEquipView.h"
#include "heroes/HeroFigure.h"
#include "heroes/HeroProgressbarView.h"
#include "heroes/HeroSkillsDescriptionsView.h"
#include "heroes/HeroStoreWay.h"
#include "heroes/HeroUpgradeView.h"
#include "heroes/HeroView.h"
#include "heroes/HeroViewMenu.h"
#include "heroes/HeroesController.h"
#include "localization/Settings.h"
#include "localization/Texts.h"
#include "text/Text.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"

#include <utility>

using Marvolt::Localization::Texts;

HeroUpgradeView* HeroViewBase::HeroUpgrade() const { return heroUpgrade.get(); }

HeroAnimationView* HeroViewBase::HeroAnimation() const { return _heroAnimation.get(); }

// Subscribes once for the life of the view, not per hero; the handlers look up the current hero
// each time, so a pooled card can change heroes without subscribing again.
void HeroViewBase::Awake() {
    engine::Ref<HeroViewBase> self(this);
    Marvolt::Localization::Settings::ChangeLanguage().Add(
        [self](auto) {
            if (HeroViewBase* view = self.get())
                view->ShowLabels();
        },
        this);
    Hero::Unlocked().Add(
        [self](const HeroUnlockedEventArgs& e) {
            HeroViewBase* view = self.get();
            // Every card hears every unlock, so those for other heroes, or for a card with no
            // hero, stop here.
            if (!view || !view->hero || view->hero->Id() != e.Id)
                return;
            view->ShowLabels();
            view->ShowLocked();
            // Called last, so a derived card changes its layout after the shared parts show the
            // unlocked state.
            view->OnUnlocked();
        },
        this);
    Hero::Upgraded().Add(
        [self](HeroId id) {
            if (HeroViewBase* view = self.get(); view && view->hero && view->hero->Id() == id)
                view->ShowLabels();
        },
        this);
    // Captures nothing, as the way to the chests does not depend on the hero.
    if (TouchItem* unlock = _unlockButton.get())
        unlockClick = unlock->OnClick.Add([] { HeroStoreWay::GoToChests(); });
}

void HeroViewBase::OnDestroy() {
    Marvolt::Localization::Settings::ChangeLanguage().RemoveOwner(this);
    Hero::Unlocked().RemoveOwner(this);
    Hero::Upgraded().RemoveOwner(this);
    if (TouchItem* unlock = _unlockButton.get())
        unlock->OnClick.Remove(unlockClick);
}

// The hero is stored first because ShowLabels and ShowLocked read it from the field. With a null
// hero the parts keep what they had and no button is taken from the pool.
void HeroViewBase::Initialize(std::shared_ptr<Hero> shown) {
    hero = std::move(shown);
    if (!hero)
        return;
    if (HeroAnimationView* animation = _heroAnimation.get())
        animation->Initialize(hero);
    if (HeroProgressbarView* bar = _heroProgressbar.get())
        bar->Initialize(hero);
    if (HeroSkillsDescriptionsView* skills = _skillsDescriptionsView.get())
        skills->Initialize(hero);
    ShowLabels();
    HeroUpgradeView* upgrade = nullptr;
    // The class asked for decides which template the pool supplies; from here on both kinds are
    // handled as a HeroUpgradeView. UpgradePosition is virtual, so each card class places the
    // button itself.
    if (hero->heroInfo && hero->heroInfo->AdsHero)
        upgrade = Marvolt::PoolObjects::Get<AdsHeroUpgradeView>(transform(), UpgradePosition(*hero));
    else
        upgrade = Marvolt::PoolObjects::Get<HeroUpgradeView>(transform(), UpgradePosition(*hero));
    heroUpgrade = upgrade;
    if (upgrade) {
        // Sets the scale to 1 whatever the pooled button had at its last use.
        upgrade->transform()->SetLocalScale({1, 1, 1});
        upgrade->Initialize(hero);
    }
    ShowLocked();
}

void HeroViewBase::ShowLabels() {
    if (!hero)
        return;
    if (Marvolt::Text* name = _heroNameText.get())
        name->SetTextValue(hero->IsLocked() ? Texts::Hero_locked() : hero->Name());
    // LevelIndex counts from 0 and the player sees levels from 1, so index 0 reads as level 1. A
    // locked hero gets an empty text instead of a level.
    if (Marvolt::Text* level = _heroLevelText.get())
        level->SetTextValue(hero->IsLocked() ? std::string() : Texts::Hero_level(hero->LevelIndex + 1));
}

// Shows at most one of two parts. A locked ordinary hero gets the unlock button, a locked bonus
// hero the description; a locked ads hero gets neither, as it has its ads button. Once unlocked,
// both are hidden.
void HeroViewBase::ShowLocked() {
    const bool locked = hero && hero->IsLocked();
    const bool bonus = hero && hero->heroInfo && hero->heroInfo->BonusHero;
    const bool ads = hero && hero->heroInfo && hero->heroInfo->AdsHero;
    if (TouchItem* unlock = _unlockButton.get())
        unlock->gameObject()->SetActive(locked && !bonus && !ads);
    if (Marvolt::Text* era = _bonusHeroUnlockDescription.get()) {
        era->gameObject()->SetActive(locked && bonus);
        // A true bonus already proves that hero and heroInfo are set, so both can be used here
        // without a test.
        if (locked && bonus)
            era->SetTextValue(Texts::GetTextByKey(
                HeroesController::GetBonusHeroDescriptionKey(hero->heroInfo->BonusProperties)));
    }
}

bool HeroViewBase::UnlockShown() const {
    const TouchItem* unlock = _unlockButton.get();
    return unlock && unlock->gameObject()->activeSelf();
}

bool HeroViewBase::BonusDescriptionShown() const {
    const Marvolt::Text* era = _bonusHeroUnlockDescription.get();
    return era && era->gameObject()->activeSelf();
}

bool HeroViewBase::NewIconShown() const {
    // The badge is shown and hidden through its renderer, not its object, so this asks the
    // renderer.
    const engine::SpriteRenderer* icon = _newIcon.get();
    return icon && icon->enabled();
}

void HeroViewBase::PlayHeroIdle() {
    // Remembers that the card was really looked at, which MarkSeen requires before it touches the
    // hero.
    onPage = true;
    if (engine::SpriteRenderer* icon = _newIcon.get(); icon && hero && hero->IsNew())
        icon->SetEnabled(true);
    if (HeroAnimationView* animation = _heroAnimation.get())
        animation->PlayIdle();
}

// Stops only the animation; whether the hero now counts as seen is left to the derived card.
void HeroViewBase::StopHeroIdle() {
    if (HeroAnimationView* animation = _heroAnimation.get())
        animation->StopIdle();
}

// The badge is hidden in any case, but the hero's flags are cleared only if PlayHeroIdle ran since
// the last call. A second call in a row therefore leaves the hero alone.
void HeroViewBase::MarkSeen() {
    if (engine::SpriteRenderer* icon = _newIcon.get())
        icon->SetEnabled(false);
    if (onPage && hero) {
        hero->SetNewCanUpgrade(false);
        hero->SetIsNew(false);
    }
    onPage = false;
}

void HeroViewBase::UpdateUpgradeButtonState() {
    if (HeroUpgradeView* upgrade = heroUpgrade.get())
        upgrade->UpdateUpgradeButtonState();
}

// Gives back what Initialize took from the pool, the upgrade button and the skill lines, and
// leaves the card without a hero so that its event handlers ignore what they hear. MarkSeen is not
// called, so a hero keeps its new flag if the card is merely put away.
void HeroViewBase::OnReturnToPool() {
    if (HeroUpgradeView* upgrade = heroUpgrade.get())
        Marvolt::PoolObjects::Release(upgrade);
    // Forgets the button at once: the pool may hand it to another card, which this one must not
    // reach.
    heroUpgrade = nullptr;
    if (HeroSkillsDescriptionsView* skills = _skillsDescriptionsView.get())
        skills->ReturnChildToPool();
    if (HeroAnimationView* animation = _heroAnimation.get())
        animation->StopIdle();
    if (engine::SpriteRenderer* icon = _newIcon.get())
        icon->SetEnabled(false);
    onPage = false;
    hero.reset();
}

// Lays out the objects common to both card classes and wires them to the view. The upgrade button
// is not among them; Initialize fetches it for each hero. The root stays off until the end,
// because Awake reads _unlockButton to attach its tap.
template <class View> View* HeroViewBase::BuildAs(const char* name, engine::Transform* parent) {
    using namespace Marvolt::UI::TemplateParts;
    const Marvolt::Color32 white{255, 255, 255, 255};
    auto* root = engine::GameObject::Create(name, parent, false);
    auto* view = root->AddComponent<View>();
    view->_heroNameText = Label(Child(root, "Name", {0, 5.6f, -0.1f}), 0.85f, white, 23, 0, {}, "Window");
    view->_heroLevelText =
        Label(Child(root, "Level", {0, 4.95f, -0.1f}), 0.55f, {255, 232, 160, 255}, 23, 0, {}, "Window");
    auto* figureObject = Child(root, "Animation", {0, 2.85f, -0.1f});
    figureObject->transform()->SetLocalScale({0.75f, 0.75f, 1});
    HeroFigure* figure = HeroFigure::Build(figureObject, 22, "Window");
    auto* animation = figureObject->AddComponent<HeroAnimationView>();
    animation->animation = figure->skeleton;
    view->_heroAnimation = animation;
    view->_newIcon = Picture(Child(root, "NewIcon", {1.55f, 3.95f, -0.2f}), "new_icon", 26, "Window");
    // The badge starts hidden and appears only when PlayHeroIdle finds the hero new.
    view->_newIcon->SetEnabled(false);

    auto* barObject = Child(root, "Progressbar", {0, 1.0f, -0.1f});
    Picture(barObject, "Heroes/bar_back", 22, "Window");
    auto* bar = barObject->AddComponent<HeroProgressbarView>();
    bar->progressbarSprite =
        Picture(Child(barObject, "Fill", {0, 0, -0.01f}), "Heroes/bar_fill", 23, "Window");
    bar->progressbarText =
        Label(Child(barObject, "Text", {0, 0.02f, -0.03f}), 0.4f, white, 25, 0, {}, "Window");
    bar->levelUpArrowSprite =
        Picture(Child(barObject, "LevelUpArrow", {2.45f, 0.05f, -0.03f}), "levelup_arrow", 25, "Window");
    view->_heroProgressbar = bar;

    auto* skills = Child(root, "Skills", {0, -4.3f, -0.1f});
    skills->transform()->SetLocalScale({0.55f, 0.55f, 1});
    view->_skillsDescriptionsView = skills->AddComponent<HeroSkillsDescriptionsView>();

    auto* unlock = Child(root, "UnlockButton", {0, -0.5f, -0.2f});
    Picture(unlock, "Heroes/button_orange", 24, "Window");
    Label(Child(unlock, "Label", {0, 0.04f, -0.05f}), 0.5f, white, 25, 0, "hero_unlock", "Window");
    view->_unlockButton = TouchArea(unlock, {2.3f, 0.9f});
    // Shares its position with the unlock button, which works because ShowLocked never shows the
    // two together.
    view->_bonusHeroUnlockDescription = Label(Child(root, "BonusDescription", {0, -0.5f, -0.2f}), 0.42f,
                                              {255, 240, 200, 255}, 25, 7.4f, {}, "Window");
    root->SetActive(true);
    return view;
}

// Both card classes get their template here, where the body of BuildAs can be seen.
engine::GameObject* HeroView::BuildTemplate(engine::Transform* parent) {
    return BuildAs<HeroView>(TemplateName, parent)->gameObject();
}

engine::GameObject* HeroViewMenu::BuildTemplate(engine::Transform* parent) {
    return BuildAs<HeroViewMenu>(TemplateName, parent)->gameObject();
}
