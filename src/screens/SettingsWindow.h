#pragma once
// The settings window: the sound and music switches, the language button (the current
// language's flag; it opens the language window) and, on developer devices only, the button
// of the cheat window. Opening it sets both switches from the player's stored settings
// without a sound or an event, so a switch always shows what is stored; a switch's change
// is reported to analytics and then stored, which mutes or unmutes at once. The window
// draws its own panel (the frame's reward look).

#include "engine/Ref.h"
#include "ui/Window.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine
namespace Marvolt {
class Text;
}
class LanguageButtonIndicator;
class Toggle;
class TouchItem;

class SettingsWindow : public Marvolt::UI::Window {
public:
    engine::Ref<Toggle> _musicToggle;
    engine::Ref<Toggle> _soundToggle;
    engine::Ref<LanguageButtonIndicator> _languageButton;
    engine::Ref<TouchItem> _cheatsButton;
    engine::Ref<Marvolt::Text> Title;

    void Start() override;
    void Open(Marvolt::UI::ViewParamPtr viewParam) override;

    // off: the switch's report, true when it was turned off.
    void MuteSoundOnToggle(bool off);
    void MuteMusicOnToggle(bool off);
    void LanguageButtonOnClick();
    void OnCheatsClicked();

    static engine::GameObject* Build(engine::Transform* parent);
    // Makes the window's template known to the object pool ("SettingsWindow").
    static void Register();
};
