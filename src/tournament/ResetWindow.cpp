/*
 * Shows the offer of the prestige reset and hands over to ResetComplete once the player agrees.
 * Open fills in the hero and the title and sets the button by the league; a LeagueChanged event
 * can switch the button on later. An accepted tap runs through the dialog to MakeReset, which
 * closes this window, and OnCloseWindowComplete opens the next one when the closing is reported.
 * The active flag of the button's bounce animation doubles as the permission to tap, so the look
 * and the behaviour are switched together.
 */
#include "tournament/ResetWindow.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resettable.h"
#include "foundation/PoolObjects.h"
#include "heroes/Hero.h"
#include "heroes/HeroesController.h"
#include "localization/Texts.h"
#include "text/Text.h"
#include "tournament/ResetComplete.h"
#include "tournament/RestLeaderboard.h"
#include "ui/ButtonBounceAnimation.h"
#include "ui/DialogData.h"
#include "ui/FieldAttributes.h"
#include "ui/MarkedFields.h"
#include "ui/PopupManager.h"
#include "ui/ScreenFrames.h"
#include "ui/ScreenRegistry.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"
#include "ui/WindowContent.h"
#include "ui/WindowManager.h"
#include "ui/WindowSettings.h"

#include <memory>

BRICKMOOR_SCREEN(ResetWindow, WindowRegisterAttribute(WindowID::ResetWindow))

namespace {

using Marvolt::Localization::Texts;

constexpr const char* WindowLayer = "Window";
const Marvolt::Color32 Ink{58, 42, 34, 255};
const Marvolt::Color32 White{255, 255, 255, 255};

// Held through engine::ProcessWide, so the event belongs to no single window and can be subscribed
// to while none exists.
struct Events {
    Marvolt::Event<> resetStarted;
};

} // namespace

// Returns the first hero whose bonus is Reset. Rows without a hero or without heroInfo are passed
// over, and callers must allow for a null result.
std::shared_ptr<Hero> ResetWindow::ResetHero() {
    for (const auto& hero : HeroesController::Instance().AllHeroes())
        if (hero && hero->heroInfo && hero->heroInfo->BonusProperties == BonusHeroProperties::Reset)
            return hero;
    return nullptr;
}

Marvolt::Event<>& ResetWindow::ResetStarted() { return engine::ProcessWide<Events>().resetStarted; }

// Hues are fractions of the full circle: 0.295 is about 106 degrees, a green. Below, 0.0694 is
// about 25 degrees, an orange that the saturation of 0.2 fades to a pale beige.
engine::Color ResetWindow::ActiveColor() { return engine::Color::FromHsv(0.295f, 1, 0.765f); }
engine::Color ResetWindow::InactiveColor() { return engine::Color::FromHsv(0.0694f, 0.2f, 0.88f); }

void ResetWindow::Awake() {
    Window::Awake();
    RestLeaderboard::Instance().LeagueChanged.Add([this] { OnLeagueChanged(); }, this);
    // Records that the subscription stands. OnCloseWindowComplete may end it early, and OnDestroy
    // then has nothing left to remove from the leaderboard.
    listening_ = true;
    if (TouchItem* button = ResetButton.get())
        button->OnClick.Add([this] { ResetButtonOnClick(); }, this);
}

void ResetWindow::OnDestroy() {
    if (listening_)
        RestLeaderboard::Instance().LeagueChanged.RemoveOwner(this);
    if (TouchItem* button = ResetButton.get())
        button->OnClick.RemoveOwner(this);
    WindowManager::OnClose().RemoveOwner(this);
    Window::OnDestroy();
}

void ResetWindow::DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) {
    fields.Add(ResetButton, Marvolt::UI::FeedbackFXAttribute(), Marvolt::UI::FeedbackSoundAttribute());
    Window::DeclareMarkedFields(fields);
}

void ResetWindow::Open(Marvolt::UI::ViewParamPtr viewParam) {
    const int prestige = RestLeaderboard::Instance().PlayerPrestigeValue();
    // A sprite name of 1.10 becomes 1.10_lock while the prestige is 0 and stays 1.10 from the
    // first reset on. Without a reset hero the picture is left as it is.
    if (engine::SpriteRenderer* sprite = HeroSprite.get())
        if (std::shared_ptr<Hero> hero = ResetHero())
            sprite->sprite = hero->SpriteName().value_or(std::string()) + (prestige <= 0 ? "_lock" : "");
    // The number is added from prestige 1 on: prestige 2 gives the title followed by a space and
    // 2.
    if (Marvolt::Text* title = Title.get())
        title->SetTextValue(prestige <= 0 ? Texts::Reset_prestige()
                                          : Texts::Reset_prestige() + " " + std::to_string(prestige));
    // Both states are set outright, so a window that is opened again does not keep the button of
    // its last showing.
    if (RestLeaderboard::Instance().GetNowLeagueTypeString() == "Ultimate")
        SetResetButtonActive();
    else
        SetResetButtonUnActive();
    if (Marvolt::UI::WindowContent* frame = WindowContent.get())
        if (WindowSettings* look = frame->Settings())
            look->SetReward();
    Window::Open(std::move(viewParam));
}

// The bounce flag is the part that counts: ResetButtonOnClick tests it, while the colour is for
// the eye.
void ResetWindow::SetResetButtonActive() {
    if (engine::SpriteRenderer* sprite = ResetButtonSprite.get())
        sprite->color = ActiveColor();
    if (ButtonBounceAnimation* bounce = ButtonAnimation.get())
        bounce->SetIsActive(true);
}

void ResetWindow::SetResetButtonUnActive() {
    if (engine::SpriteRenderer* sprite = ResetButtonSprite.get())
        sprite->color = InactiveColor();
    if (ButtonBounceAnimation* bounce = ButtonAnimation.get())
        bounce->SetIsActive(false);
}

// This handler switches the button on and does nothing for other leagues; the off state comes from
// Open and from OnCloseWindowComplete.
void ResetWindow::OnLeagueChanged() {
    if (RestLeaderboard::Instance().GetNowLeagueTypeString() == "Ultimate")
        SetResetButtonActive();
}

// A button without its bounce animation counts as inactive, so the tap is ignored rather than let
// through.
void ResetWindow::ResetButtonOnClick() {
    ButtonBounceAnimation* bounce = ButtonAnimation.get();
    if (!bounce || !bounce->IsActive())
        return;
    engine::Log::Info("Reset button clicked");
    auto dialog = std::make_shared<Marvolt::UI::DialogData>(Texts::Reset_dialog(), MentorEmotion::Cunning);
    // The dialog can outlive this window; a yes given after the window has gone finds an empty Ref
    // and does nothing.
    engine::Ref<ResetWindow> self(this);
    dialog->ClickPositive = [self] {
        if (ResetWindow* window = self.get())
            window->MakeReset();
    };
    PopupManager::Open(PopupID::Dialog, std::make_shared<Marvolt::UI::ViewParam>(dialog));
}

void ResetWindow::MakeReset() {
    // Turned off first, so that another tap while the window is closing fails the test in
    // ResetButtonOnClick.
    if (ButtonBounceAnimation* bounce = ButtonAnimation.get())
        bounce->SetIsActive(false);
    // Added before Close, so that a closing which completes within the call is still reported to
    // this window.
    WindowManager::OnClose().Add([this](WindowID id) { OnCloseWindowComplete(id); }, this);
    WindowManager::Close(WindowID::ResetWindow);
}

// The event reports every window that closes, hence the test of the id before the handler is
// removed.
void ResetWindow::OnCloseWindowComplete(WindowID id) {
    if (id != WindowID::ResetWindow)
        return;
    WindowManager::OnClose().RemoveOwner(this);
    SetResetButtonUnActive();
    // From here on the window is deaf to LeagueChanged, which the reset itself raises in
    // CreateFirstData.
    if (listening_) {
        RestLeaderboard::Instance().LeagueChanged.RemoveOwner(this);
        listening_ = false;
    }
    // Opened after this window's closing has been reported, so the two do not overlap.
    WindowManager::Open(WindowID::ResetComplete, nullptr);
}

engine::GameObject* ResetWindow::BuildTemplate(engine::Transform* parent) {
    using namespace Marvolt::UI::TemplateParts;
    auto* root = engine::GameObject::Create(TemplateName, parent, false);
    Sliced(Child(root, "Paper", {0, 0, 0.1f}), "Tournament/reset_panel", {9.4f, 11.6f}, 1, WindowLayer);
    auto* title = Label(Child(root, "Title", {0, 5.0f, -0.05f}), 0.6f, White, 6, 7.6f, {}, WindowLayer);
    Label(Child(root, "Description", {0, 3.5f, -0.05f}), 0.4f, Ink, 5, 7.8f, "reset_description",
          WindowLayer);
    auto* heroObject = Child(root, "Hero", {0, 0.8f, -0.02f});
    // This picture stands until Open sets the sprite of the hero it finds.
    auto* hero = Sliced(heroObject, "1.10_lock", {2.6f, 2.86f}, 4, WindowLayer);
    Label(Child(root, "Lose", {0, -1.4f, -0.05f}), 0.36f, Ink, 5, 7.8f, "reset_lose_description",
          WindowLayer);
    auto* buttonObject = Child(root, "ResetButton", {0, -3.7f, -0.05f});
    auto* buttonSprite = Sliced(buttonObject, "Tournament/reset_button", {4.6f, 1.4f}, 6, WindowLayer);
    TouchItem* button = TouchArea(buttonObject, {4.6f, 1.4f});
    button->text = Label(Child(buttonObject, "Label", {0, 0.08f, -0.05f}), 0.6f, White, 7, 0, "reset_button",
                         WindowLayer);
    // Sits on the button's own object, so the label, a child of that object, belongs to what it
    // animates.
    auto* bounce = buttonObject->AddComponent<ButtonBounceAnimation>();
    auto* window = root->AddComponent<ResetWindow>();
    // Filled before SetActive, since Awake needs ResetButton to add the tap handler.
    window->Title = title;
    window->HeroSprite = hero;
    window->ResetButton = button;
    window->ResetButtonSprite = buttonSprite;
    window->ButtonAnimation = bounce;
    Marvolt::UI::ScreenFrames::PutOnPopupLayer(root);
    root->SetActive(true);
    return root;
}

// Registers the template of ResetComplete as well, because this window is the one that opens it.
void ResetWindow::Register() {
    Marvolt::PoolObjects::RegisterTemplate(TemplateName, &ResetWindow::BuildTemplate);
    Marvolt::PoolObjects::RegisterTemplate(ResetComplete::TemplateName, &ResetComplete::BuildTemplate);
}
