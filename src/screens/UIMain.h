#pragma once
// The main menu, opened over the board from the game screen's menu button: the sound, music
// and mentor switches (set from the player's settings on every open, without an event), the
// language button, the buttons of the heroes, buildings, daily-reward, roulette, rules and
// membership windows, the game-service achievements (signing in first when needed), the
// support and cross-promotion pages, the reset of all saved data (confirmed in a dialog; the
// data is wiped at the next start), the cheat window on developer devices, and the way back
// to the game. Each notable action raises one of its static events.

#include "engine/Math.h"
#include "engine/Ref.h"
#include "foundation/Event.h"
#include "ui/Menu.h"

#include <vector>

namespace engine {
class SpriteRenderer;
class Transform;
} // namespace engine
class LanguageButtonIndicator;
class Toggle;
class TouchItem;

namespace Marvolt::Brickmoor::UI {

class UIMain : public Marvolt::UI::Menu {
public:
    // The stored preference that asks the next start to wipe the saved data.
    static constexpr const char* ResetKey = "reset";
    // How far the back button rises while the hint banner is up.
    static constexpr float BannerLift = 1.0f;

    // Set in the template.
    engine::Ref<engine::SpriteRenderer> _backgroundSprite;
    engine::Ref<TouchItem> ButtonBack, CharactersButton, CrossPromoButton, ButtonBuySubscribe;
    engine::Ref<Toggle> SoundToggle, MusicToggle, MentorToggle;
    engine::Ref<TouchItem> TutorialButton, GoogleAchievementsButton, _buildingsButton, ClearDataButton,
        ContactButton, ButtonDailyReward, ButtonRoulete, CheatsButton;
    engine::Ref<LanguageButtonIndicator> _languageButton;

    // The menu made last; null before.
    static UIMain* Instance();

    // The switch went off (true) or on.
    static Marvolt::Event<bool>& SoundToggled();
    static Marvolt::Event<bool>& MusicToggled();
    static Marvolt::Event<bool>& MentorToggled();
    static Marvolt::Event<>& CrossPromoClicked();
    // Declared for the social and platform buttons, which this menu does not have.
    static Marvolt::Event<>& FacebookButtonPressed();
    static Marvolt::Event<>& GameCenterButtonPressed();
    static Marvolt::Event<>& AchievementsButtonPressed();
    static Marvolt::Event<>& ClearDataSuccess();
    static Marvolt::Event<>& LanguageButtonPressed();
    static Marvolt::Event<>& TutorialButtonClicked();
    static void OnCrossPromoClicked();

    void Awake() override;
    void OnDestroy() override;
    void Open(Marvolt::UI::ViewParamPtr viewParam) override;

    // A reduced menu for a tutorial: the heroes, mentor, rules, achievements, buildings and
    // reset controls hidden, the language button in the mentor switch's place; and back.
    void HideAllForTutorial();
    void ShowAllAfterTutorial();

    // The controls' actions (off: the switch's report, true when it was turned off).
    void MuteSoundOnToggle(bool off);
    void MuteMusicOnToggle(bool off);
    void MentorOnToggle(bool off);
    void LanguageButtonOnClick();
    void BuildingsOnClick();
    void TutorialButtonOnClick();
    void GoogleAchievementsButtonOnClick();
    void OnBuySubscribeButtonClicked();
    void OnContactButtonClicked();
    void CrossPromoButtonOnClick();
    void ClearDataOnClick();
    void CheatsButtonOnClick();

    // A game-service sign-in asked for by the achievements button is running.
    bool ServiceLoginInProgress() const { return _serviceLoginInProgress; }

    // The menu with its controls, parked off screen until the menu manager opens it; not yet
    // awake when parent is an inactive template holder.
    static engine::GameObject* Build(engine::Transform* parent);

protected:
    void DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) override;

private:
    // The controls the tutorial's reduced menu hides.
    std::vector<engine::Component*> HiddenForTutorial() const;
    void AspectRatioOnSabre();
    void BannerOnShown();
    void ServiceLoginSuccess();
    void ServiceLoginFailed();
    void StopListeningToLogin();

    engine::Vector3 _languageButtonPosition{};
    bool _serviceLoginInProgress = false;
    bool sabreApplied_ = false;
    bool bannerApplied_ = false;
};

} // namespace Marvolt::Brickmoor::UI
