/*
 * Builds the settings window and connects its controls to the stored settings. Register gives the
 * object pool the Build function, which assembles the parts and hands them to the component. Start
 * then subscribes the handlers, and each Open reloads the switches. The settings store what is
 * muted while the switches show what is on, so the value is inverted on the way to a switch; the
 * switch reports back whether it is off, which can be stored unchanged. Every control is checked
 * for null before use, so a window without one of them still works.
 */
#include "screens/SettingsWindow.h"

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "foundation/Application.h"
#include "foundation/PoolObjects.h"
#include "screens/SwitchTemplate.h"
#include "services/AnalyticsCollector.h"
#include "settings/Settings.h"
#include "text/Text.h"
#include "ui/LanguageButtonIndicator.h"
#include "ui/ScreenFrames.h"
#include "ui/ScreenRegistry.h"
#include "ui/TemplateParts.h"
#include "ui/Toggle.h"
#include "ui/TouchItem.h"
#include "ui/WindowContent.h"
#include "ui/WindowManager.h"
#include "ui/WindowSettings.h"

BRICKMOOR_SCREEN(SettingsWindow, WindowRegisterAttribute(WindowID::SettingsWindow))

using Marvolt::Brickmoor::Settings;

namespace {

using Marvolt::UI::TemplateParts::Child;
using Marvolt::UI::TemplateParts::Picture;
using Marvolt::UI::TemplateParts::TouchArea;

// All parts share this sorting layer, so their order numbers can be compared with each other.
constexpr const char* Layer = "Window";

// A switch row: its icon on the left, the switch on the right.
Toggle* BuildSwitch(engine::GameObject* root, const char* name, const char* icon, float y) {
    // Both parts take the row's y, which keeps icon and switch level; a new row needs only another
    // height.
    return SwitchTemplate::Build(root, name, icon, {-2.4f, y, -0.1f}, {1.5f, y, -0.1f}, Layer, 21);
}

// Without an application instance the answer is no, so the cheat button stays hidden.
bool CheatsEnabled() {
    const auto* app = Marvolt::Brickmoor::App::Application::Instance();
    return app && app->CheatsEnabled();
}

} // namespace

void SettingsWindow::Start() {
    Window::Start();
    // The handlers are wrapped in WhileAlive because the controls hold them and could otherwise
    // call into a window that is gone.
    if (Toggle* music = _musicToggle.get())
        music->Switched.Add(engine::WhileAlive(this, &SettingsWindow::MuteMusicOnToggle), this);
    if (Toggle* sound = _soundToggle.get())
        sound->Switched.Add(engine::WhileAlive(this, &SettingsWindow::MuteSoundOnToggle), this);
    if (LanguageButtonIndicator* language = _languageButton.get())
        language->Click.Add(engine::WhileAlive(this, &SettingsWindow::LanguageButtonOnClick), this);
    if (TouchItem* cheats = _cheatsButton.get()) {
        cheats->OnClick.Add(engine::WhileAlive(this, &SettingsWindow::OnCheatsClicked), this);
        // Build leaves the button inactive and this is the one place that turns it on, so the
        // check is made once, when the window starts.
        if (CheatsEnabled())
            cheats->gameObject()->SetActive(true);
    }
}

void SettingsWindow::Open(Marvolt::UI::ViewParamPtr viewParam) {
    // The switches show what is stored, whatever was tapped or changed elsewhere before.
    if (Toggle* music = _musicToggle.get())
        music->Initialization(!Settings::MuteMusic());
    if (Toggle* sound = _soundToggle.get())
        sound->Initialization(!Settings::MuteSound());
    Window::Open(std::move(viewParam));
    // Both the frame and its settings may be absent; the window then opens without the reward
    // look.
    if (Marvolt::UI::WindowContent* frame = WindowContent.get())
        if (WindowSettings* settings = frame->Settings())
            settings->SetReward();
}

void SettingsWindow::MuteSoundOnToggle(bool off) {
    // Analytics receives whether sound is on, the opposite of what is stored: switching off
    // reports false and stores true.
    Services::AnalyticsCollector::Instance().TutorialSoundChanged(!off);
    Settings::SetMuteSound(off);
}

void SettingsWindow::MuteMusicOnToggle(bool off) {
    Services::AnalyticsCollector::Instance().TutorialMusicChanged(!off);
    Settings::SetMuteMusic(off);
}

void SettingsWindow::LanguageButtonOnClick() { WindowManager::Open(WindowID::Languages, nullptr); }

void SettingsWindow::OnCheatsClicked() {
    // Asked again on the tap, since the answer may have changed after Start showed the button.
    if (CheatsEnabled())
        WindowManager::Open(WindowID::Cheats, nullptr);
}

engine::GameObject* SettingsWindow::Build(engine::Transform* parent) {
    auto* root = engine::GameObject::Create("SettingsWindow", parent, false);
    auto [title, closeItem] = Marvolt::UI::ScreenFrames::PaperWindow(root, "settings_label", Layer);

    Toggle* sound = BuildSwitch(root, "SoundToggle", "Settings/icon_sound", 1.9f);
    Toggle* music = BuildSwitch(root, "MusicToggle", "Settings/icon_music", 0.2f);

    auto* languageLabel = Child(root, "LanguageLabel", {-1.2f, -1.6f, -0.1f});
    Marvolt::UI::TemplateParts::Label(languageLabel, 0.6f, {74, 52, 40, 255}, 22, 0, "languages_label",
                                      Layer);
    LanguageButtonIndicator* language = LanguageButtonIndicator::Build(root->transform());
    language->transform()->SetLocalPosition({1.9f, -1.6f, -0.1f});
    // The button comes with its own layer and orders. Moving its sprites to the window's layer and
    // adding the same 12 to each lifts them together while keeping which one covers which: orders
    // 10 and 11 would become 22 and 23.
    for (auto* renderer : language->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        renderer->sortingLayerName = Layer;
        renderer->sortingOrder += 12;
    }

    auto* cheats = Child(root, "CheatsButton", {0, -3.3f, -0.1f});
    Picture(cheats, "Settings/cheats_button", 21, Layer);
    TouchItem* cheatsItem = TouchArea(cheats, {1.6f, 1.0f});
    // Hidden by default; Start shows it when cheats are enabled.
    cheats->SetActive(false);

    auto* window = root->AddComponent<SettingsWindow>();
    // The references are filled in before the root is activated, because Start and Open skip any
    // control whose reference is empty and would leave it unconnected.
    window->closeButton = closeItem;
    window->_soundToggle = sound;
    window->_musicToggle = music;
    window->_languageButton = language;
    window->_cheatsButton = cheatsItem;
    window->Title = title;
    root->SetActive(true);
    return root;
}

void SettingsWindow::Register() {
    Marvolt::PoolObjects::RegisterTemplate("SettingsWindow",
                                           [](engine::Transform* parent) { return Build(parent); });
}
