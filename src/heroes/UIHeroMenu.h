#pragma once
// The hero menu (window 5): the roster's cards for looking at heroes and upgrading them,
// without equipping. Opened with "hero" (a HeroId) it turns to that hero's page. Its close
// recounts the game menu's badge.

#include "heroes/HeroWindow.h"

class HeroViewMenu;

class UIHeroMenu : public HeroWindow {
public:
    static constexpr const char* TemplateName = "HeroMenu";

    HeroViewMenu* View(int page) const;

    void Open(Marvolt::UI::ViewParamPtr viewParam) override;
    void OnOpen() override;
    void Close() override;

    static engine::GameObject* Build(engine::Transform* parent);

protected:
    HeroViewBase* TakeView(engine::Transform* container, engine::Vector3 at) override;
};
