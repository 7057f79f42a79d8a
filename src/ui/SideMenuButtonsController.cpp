/*
 * Builds the tab bar and keeps it in step with the side-menu manager's events. Build wires the
 * tabs, the badge and the selection background together; Awake publishes the bar and Start
 * subscribes it. From then on ButtonFor turns an id from the manager into the tab to select or to
 * make plain. The layout handlers change the bar's own transform. Subscriptions carry the bar as
 * their owner, which is how OnDestroy finds them.
 */
#include "ui/SideMenuButtonsController.h"

#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "engine/Tweens.h"
#include "foundation/Application.h"
#include "foundation/Loading.h"
#include "ui/BageNotificator.h"
#include "ui/LayoutSignals.h"
#include "ui/SideMenu.h"
#include "ui/SideMenuButton.h"
#include "ui/SideMenuButtonWithBage.h"
#include "ui/SideMenuManager.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"

namespace {

using Marvolt::Brickmoor::Loading::Loading;
using Marvolt::UI::LayoutSignals;

// The holder is created on first use, so it doesn't depend on the order in which globals of other
// source files are initialized.
engine::Ref<SideMenuButtonsController>& Current() {
    static engine::Ref<SideMenuButtonsController> current;
    return current;
}

// The bar's place when neither the tall nor the banner layout applies: its pictures stand on
// the bottom edge of the portrait screen.
constexpr engine::Vector3 RestPosition{0, -9.5f, -3};
constexpr const char* Layer = "GUI";
// The tabs' places along the bar, the selection background's height under a tab, and a
// tab's touch area.
constexpr float TabX = 3.6f;
constexpr float SelectionY = 0.9f;
// Neighbouring touch areas don't meet: with centres 3.6 apart and a width of 3.4, the middle tab
// ends at x 1.7 and the right one begins at 1.9.
constexpr engine::Vector2 TabSize{3.4f, 1.7f};
// The missions badge by the plain icon's right side, so that raised with the selected tab it
// sits on the selected icon's top right corner.
constexpr engine::Vector2 BadgeAt{0.52f, 0.15f};

using Marvolt::UI::TemplateParts::Child;

engine::SpriteRenderer* Picture(engine::GameObject* go, const std::string& sprite, int order) {
    return Marvolt::UI::TemplateParts::Picture(go, sprite, order, Layer);
}

// A tab: its touch area, its plain picture shown and its selected picture hidden.
template <class Button>
Button* Tab(engine::GameObject* bar, const char* name, const std::string& icon, float x) {
    auto* go = Child(bar, name, {x, SelectionY, -0.1f});
    TouchItem* item = Marvolt::UI::TemplateParts::TouchArea(go, TabSize);
    auto* closed = Picture(Child(go, "Closed"), "UI/tab_" + icon, 3);
    auto* opened = Picture(Child(go, "Opened", {0, 0, -0.05f}), "UI/tab_" + icon + "_selected", 4);
    // Transparent as well as disabled, so that the first fade in starts from alpha 0.
    opened->color.a = 0;
    opened->SetEnabled(false);
    auto* tab = go->AddComponent<Button>();
    tab->UiItem = item;
    tab->closedSprite = closed;
    tab->openedSprite = opened;
    tab->selectedBackgroundPosition = {x, SelectionY, 0};
    return tab;
}

} // namespace

SideMenuButtonsController* SideMenuButtonsController::Instance() { return Current().get(); }

SideMenuButton* SideMenuButtonsController::ButtonFor(SideMenuID id) const {
    switch (id) {
    case SideMenuID::Missions:
        return missions.get();
    case SideMenuID::Store:
        return store.get();
    default:
        return gameplay.get();
    }
}

void SideMenuButtonsController::Awake() { Current() = this; }

void SideMenuButtonsController::Start() {
    // The background needs no move here: Build has already put it at x 0, where the game tab
    // stands.
    if (SideMenuButton* game = gameplay.get())
        game->Open();
    SideMenuManager::OnOpening().Add([this](SideMenuID id) { OnOpening(id); }, this);
    SideMenuManager::OnClosing().Add([this](SideMenuID id) { OnClosing(id); }, this);
    // An event raised before this point would not reach the new subscription, so the matching flag
    // is asked as well. The handler drops the subscription, and a later raise then changes
    // nothing.
    Loading::SabreAspectRatio().Add([this] { ApplyTallLayout(); }, this);
    if (LayoutSignals::Tall())
        ApplyTallLayout();
    LayoutSignals::BannerShown().Add([this] { ApplyBannerLayout(); }, this);
    if (LayoutSignals::BannerWasShown())
        ApplyBannerLayout();
    Current() = this;
    // Runs after the tall layout: if both apply here, this scale replaces the 0.8 one, while the
    // position is left alone.
    if (Marvolt::Brickmoor::App::Application::CheckTabletResolution())
        transform()->SetLocalScale(TabletScale);
}

// The handlers capture a bare this, so none may stay subscribed once the bar is gone.
void SideMenuButtonsController::OnDestroy() {
    SideMenuManager::OnOpening().RemoveOwner(this);
    SideMenuManager::OnClosing().RemoveOwner(this);
    Loading::SabreAspectRatio().RemoveOwner(this);
    LayoutSignals::BannerShown().RemoveOwner(this);
}

void SideMenuButtonsController::OnOpening(SideMenuID id) {
    SideMenuButton* tab = ButtonFor(id);
    if (!tab)
        return;
    tab->Open();
    if (engine::Transform* background = selectedBackgroundSprite.get()) {
        // The background may still be on its way from the previous switch. Ending that move leaves
        // a single tween, which starts from wherever the background is now.
        engine::Tweens::Kill(background);
        engine::Tweens::LocalMove(background, tab->selectedBackgroundPosition, transitionDuration);
    }
}

// When the store opens over the board, the manager raises OnOpening(Store) and then
// OnClosing(Gameplay): the store tab is selected first, then the game tab turns plain.
void SideMenuButtonsController::OnClosing(SideMenuID id) {
    if (SideMenuButton* tab = ButtonFor(id))
        tab->Close();
}

void SideMenuButtonsController::ApplyTallLayout() {
    Loading::SabreAspectRatio().RemoveOwner(this);
    transform()->SetLocalScale(TallScale);
    transform()->SetLocalPosition(TallPosition);
}

void SideMenuButtonsController::ApplyBannerLayout() {
    LayoutSignals::BannerShown().RemoveOwner(this);
    // The bottom plates are placed by the bar, so they wait until its move has ended. The bar may
    // be destroyed during that move, hence the reference instead of a bare this.
    engine::Ref<SideMenuButtonsController> self(this);
    engine::Tweens::LocalMove(transform(), LayoutSignals::High() ? BannerHighPosition : BannerPosition,
                              BannerMoveSeconds)
        .OnComplete([self] {
            if (self)
                self->PlaceBottomPlates();
        });
}

void SideMenuButtonsController::PlaceBottomPlates() {
    // A side menu that can't be found is skipped.
    for (SideMenuID id : {SideMenuID::Missions, SideMenuID::Store})
        if (Marvolt::UI::SideMenu* sideMenu = SideMenuManager::Get(id))
            sideMenu->InitBottomPlate();
}

engine::GameObject* SideMenuButtonsController::Build(engine::Transform* parent) {
    // The root stays inactive during the wiring below, so the references are complete by the time
    // the caller activates the bar.
    auto* root = engine::GameObject::Create(ObjectName, parent, false);
    root->transform()->SetLocalPosition(RestPosition);
    // Sorting orders from back to front: bar 0, selection 1, plain icon 3, selected icon 4, badge
    // 6.
    Picture(Child(root, "Bar", {0, 0.85f, 0}), "UI/tab_bar", 0);
    auto* selection = Child(root, "SelectedBackground", {0, SelectionY, -0.05f});
    Picture(selection, "UI/tab_selection", 1);
    auto* bar = root->AddComponent<SideMenuButtonsController>();
    bar->store = Tab<SideMenuButton>(root, "StoreButton", "store", -TabX);
    bar->gameplay = Tab<SideMenuButton>(root, "GameButton", "game", 0);
    auto* missionsTab = Tab<SideMenuButtonWithBage>(root, "MissionsButton", "missions", TabX);
    auto* badge = Child(missionsTab->gameObject(), "Badge", {BadgeAt.x, BadgeAt.y, -0.1f});
    Picture(badge, "UI/tab_badge", 6)->SetEnabled(false);
    auto* notificator = badge->AddComponent<BageNotificator>();
    // The tab reaches its badge through _button and then that item's bage, so both links must be
    // set before the tab's Start records the badge's position.
    missionsTab->UiItem->bage = notificator;
    missionsTab->_button = missionsTab->UiItem;
    bar->missions = missionsTab;
    bar->selectedBackgroundSprite = selection->transform();
    return root;
}
