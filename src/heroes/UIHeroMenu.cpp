/*
 * Runs the hero menu on the shared hero window with HeroViewMenu cards, choosing the page as it
 * opens, refreshing the upgrade buttons once open, then stopping the cards' idles and recounting
 * notifications as it closes.
 */
#include "heroes/UIHeroMenu.h"

#include "engine/GameObject.h"
#include "foundation/PoolObjects.h"
#include "heroes/HeroServices.h"
#include "heroes/HeroViewMenu.h"
#include "ui/ScreenRegistry.h"
#include "ui/ViewParam.h"

BRICKMOOR_SCREEN(UIHeroMenu, WindowRegisterAttribute(WindowID::HeroMenu))

HeroViewMenu* UIHeroMenu::View(int page) const { return dynamic_cast<HeroViewMenu*>(ViewAt(page)); }

HeroViewBase* UIHeroMenu::TakeView(engine::Transform* container, engine::Vector3 at) {
    return Marvolt::PoolObjects::Get<HeroViewMenu>(container, at);
}

void UIHeroMenu::Open(Marvolt::UI::ViewParamPtr viewParam) {
    ActivatePlus();
    // The asked hero is read first because the next line moves viewParam away.
    std::shared_ptr<Hero> asked = AskedHero(viewParam, "UIHeroMenu");
    Window::Open(std::move(viewParam));
    // Comes before ShowPage, which shows whatever page CurrentPage gives; with no asked hero, that
    // choice is left alone.
    if (asked)
        SetNowHero(asked);
    ShowPage(CurrentPage());
}

void UIHeroMenu::OnOpen() {
    Window::OnOpen();
    for (int i = 0; i < ViewCount(); ++i)
        if (HeroViewBase* view = ViewAt(i))
            view->UpdateUpgradeButtonState();
}

void UIHeroMenu::Close() {
    DeActivatePlus();
    Window::Close();
    for (int i = 0; i < ViewCount(); ++i)
        if (HeroViewBase* view = ViewAt(i))
            view->StopHeroIdle();
    HeroServices::CheckHeroAndBuildingsToNotificationCount();
}

engine::GameObject* UIHeroMenu::Build(engine::Transform* parent) {
    auto* root = engine::GameObject::Create(TemplateName, parent, false);
    auto* window = root->AddComponent<UIHeroMenu>();
    BuildParts(root, window, 1.2f);
    root->SetActive(true);
    return root;
}
