#pragma once
// The game screen, the menu under every other: the menu button (the main menu, or the
// settings while the tutorial tournament hides the HUD) and the tab bar's three tabs, which
// slide the store, the HUD and the missions in; the missions tab's badge. Menus and side
// menus open only while the board takes taps ("Cannot open" otherwise). It counts the
// settled steps after the first-run tutorial and asks for the advertising banner once, at the
// 30th, when the game is online then. It raises the count the menu badges show: the new or
// upgradable heroes plus the buildings' count.

#include "engine/Ref.h"
#include "foundation/Event.h"
#include "ui/Menu.h"
#include "ui/SideMenu.h"

#include <functional>

namespace engine {
class Transform;
}
class BageNotificator;
class TouchItem;
class UISideGameplay;

class UIGameplay : public Marvolt::UI::Menu {
public:
    static constexpr int BannerStep = 30;

    // The count the menu's badges show.
    static Marvolt::Event<int>& ChangeMenuNotificationCount();

    // Scene data.
    engine::Ref<TouchItem> MenuButton, StoreButton, GameplayButton, MissionsButton;
    engine::Ref<BageNotificator> MissionsBadge;
    engine::Ref<Marvolt::UI::SideMenu> StoreSideMenu, MissionsSideMenu;
    engine::Ref<UISideGameplay> GameplaySideMenu;
    // Whether the game is online when the banner is due (the application's check unless set).
    std::function<bool()> internetCheck;

    // The game screen; null until one is made.
    static UIGameplay* Instance();

    // Steps counted after the tutorial; setting 30 asks for the banner.
    int StepCount() const { return _stepCount; }
    void SetStepCount(int value);
    // Whether the banner was asked for (it is asked for once a run).
    bool BannerRequested() const { return bannerRequested_; }

    // Once start-up is complete: the badges are counted, and counted again when a hero's new
    // state changes.
    void OnGameLoad();

    void OpenMenu(MenuID menuId) override;
    void OpenSideMenu(SideMenuID sideMenuID) override;
    // The menu button opens the settings window, or the main menu again.
    void SetSettingsPopup();
    void SetNormalSettings();
    bool SettingsVariant() const { return settingsVariant_; }
    void OnBackPressed() override;
    void HideUIForScreenshot();
    void ShowUI();

    static int CheckHeroNotificationCount();
    static int CheckNewBuildingsCount();
    static void CheckHeroAndBuildingsToNotificationCount();

    void Awake() override;
    void OnOpen() override;
    void OnDestroy() override;
    void DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) override;

    // The whole game screen: the menu with its menu button, the side-menu strip with the
    // store, the HUD and the missions, and the tab bar, inactive until the caller activates
    // the returned object's game object.
    static UIGameplay* Build(engine::Transform* parent = nullptr);

private:
    void MenuButtonOnClick();
    void SettingsOnClick();
    void TabOnClick(SideMenuID id);
    void RefreshMissionsBadge();
    void OnStepComplete();
    void ShowBanner();

    int _stepCount = 0;
    bool settingsVariant_ = false;
    bool bannerRequested_ = false;
    bool listeningSteps_ = false;
};
