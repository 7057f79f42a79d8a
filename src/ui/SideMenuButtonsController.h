#pragma once
// The tab bar under the side menus of the game screen: three tabs (store, game, missions)
// and a selection background. It follows the side-menu manager: the tab of the side menu
// that starts to open turns selected and the background moves under it, the tab of the one
// that starts to close turns plain; the game tab is selected before the first frame. On a
// tall screen it shrinks to 0.8 and sits at y -12.11; when the hint banner shows it moves to
// y -9.5 (-9.7 when the game screen took its tall layout) and then has the missions and store
// side menus place their bottom plates below it; a tablet stretches it to (1.22, 1.1). Each
// layout applies once, also when its event came before the bar existed. Other screens reach
// the bar through Instance to hide or show it, to place plates by it, or to switch the store
// tab's collider.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "ui/SideMenuButton.h"
#include "ui/SideMenuID.h"

class SideMenuButtonsController : public engine::Component {
public:
    static constexpr const char* ObjectName = "SideMenuButtons";
    static constexpr engine::Vector3 TallScale{0.8f, 0.8f, 1};
    static constexpr engine::Vector3 TallPosition{0, -12.11f, -3};
    static constexpr engine::Vector3 BannerPosition{0, -9.5f, -3};
    static constexpr engine::Vector3 BannerHighPosition{0, -9.7f, -3};
    static constexpr float BannerMoveSeconds = 0.1f;
    static constexpr engine::Vector3 TabletScale{1.22f, 1.1f, 1};

    engine::Ref<SideMenuButton> store;
    engine::Ref<SideMenuButton> gameplay;
    engine::Ref<SideMenuButton> missions;
    engine::Ref<engine::Transform> selectedBackgroundSprite;
    float transitionDuration = 0.25f;

    // The bar of the game screen; null until a bar has woken.
    static SideMenuButtonsController* Instance();

    SideMenuButton* StoreButton() const { return store.get(); }
    SideMenuButton* GameButton() const { return gameplay.get(); }
    SideMenuButton* MissionsButton() const { return missions.get(); }
    // The tab that follows a side menu: missions and store have their own, every other id
    // the game tab.
    SideMenuButton* ButtonFor(SideMenuID id) const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The bar as the game screen shows it, inactive until the caller activates it: the bar
    // picture, the selection background and the three tabs (the missions tab with a hidden
    // badge), standing on the bottom edge of the portrait screen.
    static engine::GameObject* Build(engine::Transform* parent);

private:
    void OnOpening(SideMenuID id);
    void OnClosing(SideMenuID id);
    void ApplyTallLayout();
    void ApplyBannerLayout();
    void PlaceBottomPlates();
};
