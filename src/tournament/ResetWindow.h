#pragma once
// The prestige reset's offer (window 15), opened from the league map: the reset's hero (greyed
// before the first reset), the title with the prestige reached, and the reset button, live
// (green and bouncing) only in the Ultimate league. Its tap asks the mentor's question
// ("reset_dialog"); yes closes the window and opens ResetComplete, which performs the reset.

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "foundation/Event.h"
#include "ui/Window.h"

#include <memory>
#include <string>

class ButtonBounceAnimation;
class Hero;
class TouchItem;
namespace Marvolt {
class Text;
}

class ResetWindow : public Marvolt::UI::Window {
public:
    static constexpr const char* TemplateName = "ResetWindow";

    engine::Ref<Marvolt::Text> Title;
    engine::Ref<TouchItem> ResetButton;
    engine::Ref<engine::SpriteRenderer> ResetButtonSprite;
    engine::Ref<engine::SpriteRenderer> HeroSprite;
    engine::Ref<ButtonBounceAnimation> ButtonAnimation;

    // A reset begins (ResetComplete raises it).
    static Marvolt::Event<>& ResetStarted();

    // The button's colours: live, and waiting for the Ultimate league.
    static engine::Color ActiveColor();
    static engine::Color InactiveColor();
    // The available hero of the prestige reset; none when the roster has none.
    static std::shared_ptr<Hero> ResetHero();

    void Open(Marvolt::UI::ViewParamPtr viewParam) override;
    void SetResetButtonActive();
    void SetResetButtonUnActive();
    void OnLeagueChanged();
    void ResetButtonOnClick();
    void MakeReset();
    void OnCloseWindowComplete(WindowID id);
    bool CanCloseOpen() const override { return true; }

    static engine::GameObject* BuildTemplate(engine::Transform* parent);
    static void Register();

    void Awake() override;
    void OnDestroy() override;

protected:
    void DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) override;

private:
    bool listening_ = false;
};
