/*
 * Builds the main menu's objects in code and connects its controls to settings, windows, pages and
 * events. Build creates the hierarchy and stores the controls in the component's references; Awake
 * reads those references to attach handlers, so they have to be set first. Open loads stored
 * settings into the switches, and the switch handlers write changes back and raise process-wide
 * events. Handlers are attached with the menu as owner, and OnDestroy takes them off by that
 * owner. The achievements button is the flow that can span time: it may start a sign-in, wait for
 * the answer and then run again.
 */
#include "screens/UIMain.h"

#include "chests/RouletteButtonLightsController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/PlayerPrefs.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/Resettable.h"
#include "engine/Transform.h"
#include "foundation/Application.h"
#include "foundation/Links.h"
#include "foundation/Loading.h"
#include "localization/Texts.h"
#include "screens/BuildingsCountIndicator.h"
#include "screens/FPSMeter.h"
#include "screens/InfoBanner.h"
#include "screens/SwitchTemplate.h"
#include "screens/UISideGameplay.h"
#include "services/AnalyticsCollector.h"
#include "services/CrossPromoWebView.h"
#include "services/GameService.h"
#include "settings/Settings.h"
#include "tutorials/Tutorial.h"
#include "ui/ButtonBounceAnimation.h"
#include "ui/DialogData.h"
#include "ui/FieldAttributes.h"
#include "ui/LanguageButtonIndicator.h"
#include "ui/MarkedFields.h"
#include "ui/MentorEmotion.h"
#include "ui/PopupManager.h"
#include "ui/ScreenRegistry.h"
#include "ui/TemplateParts.h"
#include "ui/Toggle.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"
#include "ui/WindowManager.h"

#include <memory>
#include <vector>

BRICKMOOR_SCREEN(Marvolt::Brickmoor::UI::UIMain, MenuRegisterAttribute(MenuID::Main))

namespace Marvolt::Brickmoor::UI {

namespace {

using Marvolt::Brickmoor::Settings;

// The bool events carry the value the switch reported; the others carry nothing and just mark that
// something happened.
struct MenuEvents {
    Marvolt::Event<bool> soundToggled, musicToggled, mentorToggled;
    Marvolt::Event<> crossPromoClicked, facebookButtonPressed, gameCenterButtonPressed,
        achievementsButtonPressed, clearDataSuccess, languageButtonPressed, tutorialButtonClicked;
};

// Process-wide; a test's reset forgets every listener.
MenuEvents& Events() { return engine::ProcessWide<MenuEvents>(); }

// The slot is created empty on first use, so Instance can be asked before any menu has awoken.
// Awake fills it, and a later menu replaces an earlier one.
engine::Ref<UIMain>& Current() {
    static engine::Ref<UIMain> current;
    return current;
}

// Sorting layer shared by the parts built below. Within it the orders rise from the veil at 0
// through the panel at 1, the title band at 2 and the controls at 3 to the buildings badge at 4
// and its count at 5.
constexpr const char* Layer = "Menu";
// Where a closed menu waits, out of every camera's sight (as the menu switch parks it).
constexpr engine::Vector3 Parked{1000, 1000, 0};

// Without an application instance cheats count as off, so the menu can also be created where no
// application runs.
bool CheatsEnabled() {
    const auto* app = App::Application::Instance();
    return app && app->CheatsEnabled();
}

// Adds the action to the item's clicks, for as long as the menu stands.
template <class Item, class F> bool Wire(Item* item, UIMain* menu, F action) {
    // A missing control is reported by the result instead of being dereferenced, which lets Awake
    // log it and go on with the next one.
    if (!item)
        return false;
    // The second argument is the owner key; OnDestroy passes the same pointer to RemoveOwner, so
    // an action added without it would not be found there.
    item->OnClick.Add(engine::WhileAlive(menu, action), menu);
    return true;
}

// The switch counterpart of Wire: the action receives the bool that the switch reports. It keeps
// the same owner key and the same result for a null control.
bool WireSwitch(Toggle* toggle, UIMain* menu, void (UIMain::*action)(bool)) {
    if (!toggle)
        return false;
    toggle->Switched.Add(engine::WhileAlive(menu, action), menu);
    return true;
}

// Accepts null, so callers can pass references straight from the template without checking them.
// It switches the control's whole object, children included.
void SetShown(engine::Component* control, bool shown) {
    if (control)
        control->gameObject()->SetActive(shown);
}

} // namespace

UIMain* UIMain::Instance() { return Current().get(); }

Marvolt::Event<bool>& UIMain::SoundToggled() { return Events().soundToggled; }
Marvolt::Event<bool>& UIMain::MusicToggled() { return Events().musicToggled; }
Marvolt::Event<bool>& UIMain::MentorToggled() { return Events().mentorToggled; }
Marvolt::Event<>& UIMain::CrossPromoClicked() { return Events().crossPromoClicked; }
Marvolt::Event<>& UIMain::FacebookButtonPressed() { return Events().facebookButtonPressed; }
Marvolt::Event<>& UIMain::GameCenterButtonPressed() { return Events().gameCenterButtonPressed; }
Marvolt::Event<>& UIMain::AchievementsButtonPressed() { return Events().achievementsButtonPressed; }
Marvolt::Event<>& UIMain::ClearDataSuccess() { return Events().clearDataSuccess; }
Marvolt::Event<>& UIMain::LanguageButtonPressed() { return Events().languageButtonPressed; }
Marvolt::Event<>& UIMain::TutorialButtonClicked() { return Events().tutorialButtonClicked; }
void UIMain::OnCrossPromoClicked() { CrossPromoClicked().SafeInvoke(); }

// Declares the press feedback and, for the back, heroes, daily reward and roulette buttons, the
// menu or window they lead to. Those four have no handler in Awake, so removing their open
// attribute here would leave them without an action.
void UIMain::DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) {
    using namespace Marvolt::UI;
    fields.Add(ButtonBack, FeedbackFXAttribute(), FeedbackSoundAttribute(SoundType::Negative),
               OpenMenuAttribute(MenuID::Game));
    fields.Add(CharactersButton, FeedbackFXAttribute(), FeedbackSoundAttribute(),
               OpenWindowAttribute(WindowID::HeroMenu));
    fields.Add(ButtonDailyReward, FeedbackFXAttribute(), FeedbackSoundAttribute(),
               OpenWindowAttribute(WindowID::DailyRewardWindow));
    fields.Add(ButtonRoulete, FeedbackFXAttribute(), FeedbackSoundAttribute(),
               OpenWindowAttribute(WindowID::RouletteWindow));
    // These buttons get feedback only, because what they do is wired in Awake. Adding an open
    // attribute here as well would give a click two actions.
    for (engine::Ref<TouchItem>* button :
         {&_buildingsButton, &TutorialButton, &GoogleAchievementsButton, &ButtonBuySubscribe, &ContactButton,
          &CrossPromoButton, &ClearDataButton})
        fields.Add(*button, FeedbackFXAttribute(), FeedbackSoundAttribute());
    Menu::DeclareMarkedFields(fields);
}

void UIMain::Awake() {
    Menu::Awake();

    // With cheats off the test stops before wiring, and the button stays hidden as Build left it.
    // It is shown only after a handler is attached.
    if (CheatsEnabled() && Wire(CheatsButton.get(), this, &UIMain::CheatsButtonOnClick))
        SetShown(CheatsButton.get(), true);

    // A row fills either button and click or toggle and switched, and leaves the other pair null.
    // The click member decides which pair is used, so a row must not fill both.
    struct Control {
        TouchItem* button;
        Toggle* toggle;
        void (UIMain::*click)();
        void (UIMain::*switched)(bool);
        const char* missing;
    };
    // In the order they are wired; a missing one is skipped with its warning.
    const Control controls[] = {
        {CrossPromoButton.get(), nullptr, &UIMain::CrossPromoButtonOnClick, nullptr,
         "Button cross promo not found."},
        {nullptr, SoundToggle.get(), nullptr, &UIMain::MuteSoundOnToggle, "Sound toggle not found"},
        {nullptr, MusicToggle.get(), nullptr, &UIMain::MuteMusicOnToggle, "Music toggle not found"},
        {nullptr, MentorToggle.get(), nullptr, &UIMain::MentorOnToggle, "Mentor toggle not found"},
        {ButtonBuySubscribe.get(), nullptr, &UIMain::OnBuySubscribeButtonClicked, nullptr,
         "Button subscription not found"},
        {GoogleAchievementsButton.get(), nullptr, &UIMain::GoogleAchievementsButtonOnClick, nullptr,
         "Button google achievements not found"},
        {ClearDataButton.get(), nullptr, &UIMain::ClearDataOnClick, nullptr, "Button clear data not found"},
        {_buildingsButton.get(), nullptr, &UIMain::BuildingsOnClick, nullptr, "Button buildings not found"},
        {TutorialButton.get(), nullptr, &UIMain::TutorialButtonOnClick, nullptr, "Button tutorial not found"},
        {ContactButton.get(), nullptr, &UIMain::OnContactButtonClicked, nullptr, "Button contact not found"},
    };
    // For the music row click is null, so WireSwitch gets the toggle; if that toggle is missing it
    // returns false, the row's warning is logged and the loop carries on with the mentor row.
    for (const Control& c : controls)
        if (!(c.click ? Wire(c.button, this, c.click) : WireSwitch(c.toggle, this, c.switched)))
            engine::Log::Warning(c.missing);

    // This control's event is called Click rather than OnClick, so it does not fit Wire and is
    // attached by hand. If it is missing, no warning is logged.
    if (LanguageButtonIndicator* language = _languageButton.get())
        language->Click.Add(engine::WhileAlive(this, &UIMain::LanguageButtonOnClick), this);

    // The listener covers a change that comes later, the check below one that was already known
    // before this menu woke. Both may lead to the same method, which applies its change once.
    Loading::Loading::SabreAspectRatio().Add([this] { AspectRatioOnSabre(); }, this);
    if (Tutorials::Tutorial::Instance().IsSabre)
        AspectRatioOnSabre();

    // The same pair of listener and check for the banner, with the extra case that no banner
    // exists yet.
    InfoBanner::BannerShown().Add([this] { BannerOnShown(); }, this);
    if (InfoBanner* banner = InfoBanner::Instance(); banner && banner->BannerShowed())
        BannerOnShown();

    // Published last, so whoever obtains the menu through Instance after this point gets one whose
    // controls are already wired.
    Current() = this;
}

// Undoes Awake control by control, so a handler added there needs its removal here. The cheats
// button is in the list although it may never have been wired.
void UIMain::OnDestroy() {
    for (TouchItem* item : {CheatsButton.get(), CrossPromoButton.get(), ButtonBuySubscribe.get(),
                            GoogleAchievementsButton.get(), ClearDataButton.get(), _buildingsButton.get(),
                            TutorialButton.get(), ContactButton.get()})
        if (item)
            item->OnClick.RemoveOwner(this);
    for (Toggle* toggle : {SoundToggle.get(), MusicToggle.get(), MentorToggle.get()})
        if (toggle)
            toggle->Switched.RemoveOwner(this);
    if (LanguageButtonIndicator* language = _languageButton.get())
        language->Click.RemoveOwner(this);
    Loading::Loading::SabreAspectRatio().RemoveOwner(this);
    InfoBanner::BannerShown().RemoveOwner(this);
    // The sign-in listeners sit on the game service, which is not part of this menu, so they have
    // to go when the menu is destroyed during a sign-in. Without a running sign-in the service is
    // not touched.
    if (_serviceLoginInProgress)
        StopListeningToLogin();
    Menu::OnDestroy();
}

void UIMain::Open(Marvolt::UI::ViewParamPtr viewParam) {
    Menu::Open(std::move(viewParam));
    // The switches show what is stored, whatever changed elsewhere since the last open.
    if (Toggle* mentor = MentorToggle.get())
        mentor->Initialization(Settings::Instance().IsShowMentorAll());
    // The setting stores muting while the switch is given its on state, hence the negation:
    // MuteMusic true becomes Initialization(false). The sound switch below works the same way.
    if (Toggle* music = MusicToggle.get())
        music->Initialization(!Settings::MuteMusic());
    if (Toggle* sound = SoundToggle.get())
        sound->Initialization(!Settings::MuteSound());
}

// The one list behind both hiding and showing, so the two cannot drift apart. Entries may be null;
// SetShown skips them.
std::vector<engine::Component*> UIMain::HiddenForTutorial() const {
    return {CharactersButton.get(),         MentorToggle.get(),     TutorialButton.get(),
            GoogleAchievementsButton.get(), _buildingsButton.get(), ClearDataButton.get()};
}

// Hide and show belong in pairs. A second hide in a row would save the already moved language
// button's position, and the original place would be lost.
void UIMain::HideAllForTutorial() {
    for (engine::Component* control : HiddenForTutorial())
        SetShown(control, false);
    if (LanguageButtonIndicator* language = _languageButton.get()) {
        // Saved before the move and even when there is no mentor switch, because
        // ShowAllAfterTutorial sets the saved position in either case.
        _languageButtonPosition = language->transform()->position();
        if (Toggle* mentor = MentorToggle.get())
            language->transform()->SetPosition(mentor->transform()->position());
    }
}

// Turns on the whole list without remembering what was visible before, so a control hidden for
// another reason would appear too. It relies on the position saved by HideAllForTutorial.
void UIMain::ShowAllAfterTutorial() {
    for (engine::Component* control : HiddenForTutorial())
        SetShown(control, true);
    if (LanguageButtonIndicator* language = _languageButton.get())
        language->transform()->SetPosition(_languageButtonPosition);
}

// Stores first and raises afterwards, so a listener that reads the settings finds the new value.
// Switching the sound off reports true, MuteSound becomes true, and the next Open passes false to
// the switch.
void UIMain::MuteSoundOnToggle(bool off) {
    Settings::SetMuteSound(off);
    SoundToggled().SafeInvoke(off);
}

// Same order and same meaning as for the sound: true mutes, and the setting is in place before the
// event goes out.
void UIMain::MuteMusicOnToggle(bool off) {
    Settings::SetMuteMusic(off);
    MusicToggled().SafeInvoke(off);
}

void UIMain::MentorOnToggle(bool off) {
    Settings::Instance().SetIsShowMentorAll(off);
    MentorToggled().SafeInvoke(off);
}

// Listeners hear of the press before the window is asked for, so they still run ahead of anything
// the window does on opening.
void UIMain::LanguageButtonOnClick() {
    LanguageButtonPressed().SafeInvoke();
    WindowManager::Open(WindowID::Languages, nullptr);
}

void UIMain::BuildingsOnClick() { WindowManager::Open(WindowID::Buildings, nullptr); }

void UIMain::TutorialButtonOnClick() {
    TutorialButtonClicked().SafeInvoke();
    WindowManager::Open(WindowID::Tutorial, std::make_shared<Marvolt::UI::ViewParam>("notTutorial", true));
}

// Either shows the achievements at once or starts a sign-in whose success calls this method again.
// The pressed event is raised only when the achievements are actually shown, not on the tap that
// begins the sign-in.
void UIMain::GoogleAchievementsButtonOnClick() {
    // A further tap during the sign-in would add both listeners a second time and start another
    // login.
    if (_serviceLoginInProgress)
        return;
    Services::IService& service = Services::GameService::Service();
    if (service.IsConnected()) {
        service.ShowAchievementsUI();
        AchievementsButtonPressed().SafeInvoke();
        return;
    }
    // Set before Login because the answer may come inside that call. Set afterwards, it would
    // overwrite the reset made by StopListeningToLogin and keep the button blocked.
    _serviceLoginInProgress = true;
    // Listening before the sign-in starts: an account that answers at once is heard too.
    service.LoginSuccess.Add([this] { ServiceLoginSuccess(); }, this);
    service.LoginFailed.Add([this] { ServiceLoginFailed(); }, this);
    service.Login();
}

// The order matters: stopping clears the progress flag, and with the flag still set the repeated
// click would return at its first check.
void UIMain::ServiceLoginSuccess() {
    StopListeningToLogin();
    GoogleAchievementsButtonOnClick();
}

// A failed sign-in shows nothing here; clearing the flag lets the next tap try again.
void UIMain::ServiceLoginFailed() { StopListeningToLogin(); }

// Both listeners go together whichever answer came, so the one for the other answer does not
// linger and double up at the next sign-in. Also called by OnDestroy while a sign-in runs.
void UIMain::StopListeningToLogin() {
    _serviceLoginInProgress = false;
    Services::IService& service = Services::GameService::Service();
    service.LoginSuccess.RemoveOwner(this);
    service.LoginFailed.RemoveOwner(this);
}

void UIMain::OnBuySubscribeButtonClicked() {
    WindowManager::Open(WindowID::MembershipPositive, nullptr);
    Services::AnalyticsCollector::Instance().OnSubscriptionWindowShowed("menu_button",
                                                                        WindowID::MembershipPositive);
}

void UIMain::OnContactButtonClicked() { Marvolt::Links::Open(Marvolt::LinkPage::Support); }

void UIMain::CrossPromoButtonOnClick() {
    OnCrossPromoClicked();
    Services::CrossPromoWebView::OpenCrossPromo(false);
}

// Only opens the confirmation; nothing is marked or reset until the positive answer.
void UIMain::ClearDataOnClick() {
    auto dialog = std::make_shared<Marvolt::UI::DialogData>(
        Marvolt::Localization::Texts::Dialog_reset_game_data(), MentorEmotion::Panic);
    // The action captures nothing, so it does not depend on this menu still existing when the
    // player answers. The event is raised at confirmation, before the saved data has been wiped.
    dialog->ClickPositive = [] {
        ClearDataSuccess().SafeInvoke();
        // The wipe itself is the next start's: nothing is deleted while the game runs.
        engine::PlayerPrefs::SetInt(ResetKey, 1);
        Services::GameService::Service().ResetAchievements();
        // Comes last, after the reset mark has been set and the achievements reset has been
        // requested.
        engine::Platform::Quit();
    };
    PopupManager::Open(PopupID::Dialog, std::make_shared<Marvolt::UI::ViewParam>(dialog));
}

// Asks again although Awake wired the button under the same condition, since the answer may have
// changed while the menu stood.
void UIMain::CheatsButtonOnClick() {
    if (!CheatsEnabled())
        return;
    WindowManager::Open(WindowID::Cheats, nullptr);
    Marvolt::EngineDebug::FPSMeter::Show();
}

// Shrinks the menu to 0.85 and enlarges its panel to 1.2. The panel is a child of the menu, so it
// ends at 0.85 x 1.2 = 1.02 of its size, while the controls become 15 percent smaller.
void UIMain::AspectRatioOnSabre() {
    Loading::Loading::SabreAspectRatio().RemoveOwner(this);
    if (sabreApplied_)
        return;
    sabreApplied_ = true;
    transform()->SetLocalScale({0.85f, 0.85f, 1});
    if (engine::SpriteRenderer* background = _backgroundSprite.get())
        background->transform()->SetLocalScale({1.2f, 1.2f, 1});
}

// Runs once per menu: it drops its listener and keeps a flag. The flag matters because the lift is
// added to the current position, so a second run would raise the button again.
void UIMain::BannerOnShown() {
    InfoBanner::BannerShown().RemoveOwner(this);
    if (bannerApplied_)
        return;
    bannerApplied_ = true;
    // On a high screen the button stays where it is; the flag is already set, so the lift is not
    // made up for later.
    if (UISideGameplay::HighScreen)
        return;
    if (TouchItem* back = ButtonBack.get())
        back->transform()->SetLocalPosition(back->transform()->localPosition() +
                                            engine::Vector3{0, BannerLift, 0});
}

// Returns the root object, not the component. Depth and sorting order step together from the veil
// at z -0.5 to the controls at z -1, and a new part should fit into both sequences.
engine::GameObject* UIMain::Build(engine::Transform* parent) {
    using Marvolt::UI::TemplateParts::Child;
    using Marvolt::UI::TemplateParts::Picture;
    using Marvolt::UI::TemplateParts::TouchArea;
    auto* root = engine::GameObject::Create("UIMain", parent, false);
    root->transform()->SetLocalPosition(Parked);

    // The veil dims the game behind the menu and keeps taps beside the buttons off it.
    auto* veil = Child(root, "Veil", {0, 0, -0.5f});
    Picture(veil, "MainMenu/veil", 0, Layer)->transform()->SetLocalScale({13, 25, 1});
    TouchArea(veil, {13, 25});
    auto* panel = Marvolt::UI::TemplateParts::Sliced(Child(root, "Panel", {0, 0.3f, -0.6f}), "MainMenu/panel",
                                                     {9.8f, 15.2f}, 1, Layer);
    Picture(Child(root, "TitleBand", {0, 7.8f, -0.7f}), "MainMenu/title_band", 2, Layer);
    Marvolt::UI::TemplateParts::Label(Child(root, "Title", {0, 7.86f, -0.8f}), 0.8f, {255, 255, 255, 255}, 3,
                                      0, "menu_labels_menu", Layer);

    // Picture and touch area share one object, so hiding or moving the returned item affects both.
    // The touch size is given separately and does not follow the sprite.
    auto control = [&](const char* name, const char* sprite, engine::Vector3 at, engine::Vector2 size) {
        auto* go = Child(root, name, at);
        Picture(go, sprite, 3, Layer);
        return TouchArea(go, size);
    };
    constexpr float SwitchX = -0.9f, IconX = -3.3f;
    Toggle* sound = SwitchTemplate::Build(root, "SoundToggle", "Settings/icon_sound", {IconX, 5.6f, -1},
                                          {SwitchX, 5.6f, -1}, Layer, 3);
    Toggle* music = SwitchTemplate::Build(root, "MusicToggle", "Settings/icon_music", {IconX, 4.2f, -1},
                                          {SwitchX, 4.2f, -1}, Layer, 3);
    Toggle* mentor = SwitchTemplate::Build(root, "MentorToggle", "MainMenu/icon_mentor", {IconX, 2.8f, -1},
                                           {SwitchX, 2.8f, -1}, Layer, 3);

    LanguageButtonIndicator* language = LanguageButtonIndicator::Build(root->transform());
    language->transform()->SetLocalPosition({2.9f, 5.6f, -1});
    for (auto* renderer : language->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        renderer->sortingLayerName = Layer;
        // Raised by adding instead of setting, so the indicator's own pictures keep their order
        // among themselves while moving up to the level of the other controls.
        renderer->sortingOrder += 3;
    }
    TouchItem* reset = control("ClearDataButton", "MainMenu/button_reset", {2.9f, 4.2f, -1}, {1.2f, 1.2f});
    TouchItem* cheats = control("CheatsButton", "Settings/cheats_button", {2.9f, 2.8f, -1}, {1.6f, 1.0f});
    // Awake turns it on when cheats are enabled.
    cheats->gameObject()->SetActive(false);

    // The grid: three rows of three square buttons.
    const float columns[] = {-3.0f, 0, 3.0f};
    const float rows[] = {0.7f, -2.3f, -5.3f};
    // The index runs row by row: index 5 gives column 5 % 3 = 2 and row 5 / 3 = 1, so x 3.0 and y
    // -2.3. Valid indexes are 0 to 8. Tiles stand 3.0 apart and are 2.4 wide, which leaves gaps of
    // 0.6.
    auto tile = [&](const char* name, const char* picture, int index) {
        return control(name, picture, {columns[index % 3], rows[index / 3], -1}, {2.4f, 2.4f});
    };
    TouchItem* heroes = tile("CharactersButton", "MainMenu/button_heroes", 0);
    TouchItem* buildings = tile("BuildingsButton", "MainMenu/button_buildings", 1);
    {
        // The count of new buildings on the buildings button, which bounces while it grows.
        engine::GameObject* button = buildings->gameObject();
        auto* bounce = button->AddComponent<ButtonBounceAnimation>();
        // A child of the button, so it moves along when the button bounces, and its offset is
        // measured from the button's centre.
        auto* badge = Child(button, "BuildingsCount", {0.95f, 0.95f, -0.1f});
        Picture(badge, "UI/tab_badge", 4, Layer);
        auto* indicator = badge->AddComponent<BuildingsCountIndicator>();
        indicator->_text = Marvolt::UI::TemplateParts::Label(Child(badge, "Count", {0, 0.02f, -0.01f}), 0.36f,
                                                             {255, 255, 255, 255}, 5, 0, {}, Layer);
        indicator->BuildingsButtonBounceAnimation = bounce;
    }
    TouchItem* achievements = tile("AchievementsButton", "MainMenu/button_achievements", 2);
    TouchItem* daily = tile("DailyRewardButton", "MainMenu/button_daily", 3);
    TouchItem* roulette = tile("RouletteButton", "MainMenu/button_roulette", 4);
    RouletteButtonLightsController::Build(roulette->gameObject(), 0.74f, 0.45f);
    TouchItem* tutorial = tile("TutorialButton", "MainMenu/button_tutorial", 5);
    TouchItem* membership = tile("SubscriptionButton", "MainMenu/button_membership", 6);
    TouchItem* contact = tile("ContactButton", "MainMenu/button_support", 7);
    TouchItem* crossPromo = tile("CrossPromoButton", "MainMenu/button_crosspromo", 8);
    // With the banner's lift of 1.0 the button goes from y -8.4 to -7.4. Its upper edge is then at
    // -6.75, still below the lowest tiles, which end at -6.5.
    TouchItem* back = control("ButtonBack", "MainMenu/button_back", {0, -8.4f, -1}, {4.0f, 1.3f});

    // The references below are what Awake, Open and the tutorial methods work with. A control left
    // out here is skipped by them, so a new button needs its line here as well as its wiring.
    auto* menu = root->AddComponent<UIMain>();
    menu->_backgroundSprite = panel;
    menu->ButtonBack = back;
    menu->CharactersButton = heroes;
    menu->CrossPromoButton = crossPromo;
    menu->ButtonBuySubscribe = membership;
    menu->SoundToggle = sound;
    menu->MusicToggle = music;
    menu->MentorToggle = mentor;
    menu->TutorialButton = tutorial;
    menu->GoogleAchievementsButton = achievements;
    menu->_buildingsButton = buildings;
    menu->ClearDataButton = reset;
    menu->ContactButton = contact;
    menu->ButtonDailyReward = daily;
    menu->ButtonRoulete = roulette;
    menu->_languageButton = language;
    menu->CheatsButton = cheats;
    return root;
}

} // namespace Marvolt::Brickmoor::UI
