/*
 * Walks the player through the unlocked heroes: Open shows the first, and Continue, reached from
 * the continue button, the close button and the back key, shows the next or closes the popup once
 * HeroesController has none left. ShowNext fills in one hero and starts a chain of animation
 * callbacks that keeps drawing idle clips until Close clears idleLoop. The closing flag stops a
 * second close request, and raised pairs each lift of the frame with one lowering. Share works on
 * heroId, the hero ShowNext took last, and hides its button until the next hero comes.
 */
#include "heroes/UIGameOverHeroUnlock.h"

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "foundation/PoolObjects.h"
#include "gameui/ScreenAnswers.h"
#include "heroes/Hero.h"
#include "heroes/HeroFigure.h"
#include "heroes/HeroesController.h"
#include "heroes/UnlockedHeroSkillsDescriptionsView.h"
#include "localization/Texts.h"
#include "services/AnalyticsCollector.h"
#include "services/Share.h"
#include "text/Text.h"
#include "ui/FieldAttributes.h"
#include "ui/MarkedFields.h"
#include "ui/MonologData.h"
#include "ui/PopupContent.h"
#include "ui/PopupManager.h"
#include "ui/ScreenFrames.h"
#include "ui/ScreenRegistry.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"

#include <memory>

BRICKMOOR_SCREEN(UIGameOverHeroUnlock, PopupRegisterAttribute(PopupID::GameOverHeroUnlock))

namespace {

using Marvolt::Localization::Texts;

// Opens the mentor's monolog as a popup of its own, with the text wrapped in a ViewParam; Share
// uses it for both its outcomes.
void Say(const std::string& text) {
    auto monolog = std::make_shared<Marvolt::UI::MonologData>(text, MentorEmotion::Normal);
    PopupManager::Open(PopupID::Monolog, std::make_shared<Marvolt::UI::ViewParam>(monolog));
}

} // namespace

void UIGameOverHeroUnlock::Awake() {
    // A missing part is only logged here. Every later use tests its reference again, so the popup
    // still runs with the parts it has.
    if (!ContinueButton)
        engine::Log::Warning("Continue button is missing");
    if (!CloseButton)
        engine::Log::Warning("Close button is missing");
    if (!ShareButton)
        engine::Log::Warning("Share button is missing");
    if (!Animation)
        engine::Log::Warning("Hero animation is missing");
    Popup::Awake();
    if (TouchItem* button = ContinueButton.get())
        continueHandler = button->OnClick.Add(engine::WhileAlive(this, &UIGameOverHeroUnlock::Continue));
    // The close button ends in Continue as well, so it does not skip heroes still waiting: with
    // two unlocked, the first tap shows the second hero and the next tap closes the popup. The
    // lambda holds a Ref, so the sound still plays if the popup is gone, but Continue is not
    // called.
    if (TouchItem* button = CloseButton.get())
        closeHandler = button->OnClick.Add([self = engine::Ref<UIGameOverHeroUnlock>(this)] {
            engine::SoundOptions sound;
            sound.delay = 0.5f;
            engine::Audio::PlaySound("click_back", sound);
            if (UIGameOverHeroUnlock* popup = self.get())
                popup->Continue();
        });
    if (TouchItem* button = ShareButton.get())
        shareHandler = button->OnClick.Add(engine::WhileAlive(this, &UIGameOverHeroUnlock::Share));
}

// Handlers are removed by the ids kept in Awake, and only from buttons that still exist, since a
// button may be destroyed before the popup.
void UIGameOverHeroUnlock::OnDestroy() {
    if (TouchItem* button = ContinueButton.get())
        button->OnClick.Remove(continueHandler);
    if (TouchItem* button = CloseButton.get())
        button->OnClick.Remove(closeHandler);
    if (TouchItem* button = ShareButton.get())
        button->OnClick.Remove(shareHandler);
    Popup::OnDestroy();
}

// Moves the frame's open position by a relative step, so calls must alternate; raised makes a
// repeated call do nothing. From 3, Lift(true) gives 13, another Lift(true) leaves 13, and
// Lift(false) returns to 3. With no frame, raised stays as it was, so no lowering is owed.
void UIGameOverHeroUnlock::Lift(bool up) {
    Marvolt::UI::PopupContent* frame = PopupContent.get();
    if (!frame || raised == up)
        return;
    frame->OpenedPositionY += up ? OpenRaise : -OpenRaise;
    raised = up;
}

void UIGameOverHeroUnlock::Open(Marvolt::UI::ViewParamPtr viewParam) {
    if (auto* frame = PopupContent.get())
        if (auto* settings = frame->Settings())
            settings->SetReward();
    // Raised before the base class opens the popup, so that Popup::Open already finds the new
    // position.
    Lift(true);
    Popup::Open(std::move(viewParam));
    ScreenAnswers::Current().PlayConfetti();
    idleLoop = true;
    // The flags of the previous opening are reset before ShowNext runs: PlayIdle needs idleLoop
    // set, and Continue would return at once with closing still true.
    closing = false;
    shown = 0;
    // Only noted here; the popup is still in the middle of opening, so OnOpen does the closing.
    empty = !HeroesController::Instance().ExistHeroUnlocked();
    if (empty)
        engine::Log::Info("[UIGameOverHeroUnlock] No unlocked hero waits; the popup closes");
    else
        ShowNext();
}

void UIGameOverHeroUnlock::OnOpen() {
    Popup::OnOpen();
    // Continue may already have asked for the close while the popup was opening. CloseLast takes
    // no id, so a second call could reach another popup.
    if (empty && !closing) {
        closing = true;
        PopupManager::CloseLast();
    }
}

void UIGameOverHeroUnlock::Close() {
    Popup::Close();
    ScreenAnswers::Current().StopConfettiImmediately();
    Lift(false);
    // Cleared while the hide still plays: a clip that completes from now on starts no further one,
    // and OnClose can then empty the track for good.
    idleLoop = false;
}

void UIGameOverHeroUnlock::OnClose() {
    Popup::OnClose();
    closing = false;
    if (engine::SkeletonAnimation* figure = Animation.get())
        figure->ClearTrack(0);
}

// Returns true even when Continue had nothing to do, as during a close already under way.
bool UIGameOverHeroUnlock::OnBackKey() {
    Continue();
    return true;
}

void UIGameOverHeroUnlock::Continue() {
    // Tested before the heroes, so a tap during the close can't take a hero the player would
    // hardly see.
    if (closing)
        return;
    if (HeroesController::Instance().ExistHeroUnlocked()) {
        ShowNext();
        return;
    }
    // Opening counts too, so a quick tap closes the popup without waiting for its show to end. In
    // other states nothing happens and closing stays false.
    if (state == ViewState::Open || state == ViewState::Opening) {
        closing = true;
        PopupManager::CloseLast();
    }
}

void UIGameOverHeroUnlock::ShowNext() {
    HeroesController& heroes = HeroesController::Instance();
    if (!heroes.ExistHeroUnlocked())
        return;
    engine::Audio::PlaySound("unlock_hero");
    // ShareOnSuccess may have hidden the button for the previous hero; each new hero can be shared
    // again.
    if (TouchItem* share = ShareButton.get())
        share->gameObject()->SetActive(true);
    // heroId is kept in the state because Share and Shown() read it later, after this call has
    // returned.
    heroId = heroes.GetHeroUnlocked();
    std::shared_ptr<Hero> hero = heroes.GetHero(heroId);
    ++shown;
    Services::AnalyticsCollector::Instance().HeroUnlockPopupOpened(ToString(heroId));
    if (!hero) {
        engine::Log::Error("[UIGameOverHeroUnlock] The unlocked hero " + ToString(heroId) +
                           " is not in the roster");
        return;
    }
    if (engine::SpriteRenderer* background = RarityBG.get())
        background->sprite = std::string("flat_") + HeroRarityName(hero->RarityType());
    if (auto* skills = SkillsDescriptions.get())
        skills->Initialize(hero);
    if (Marvolt::Text* name = HeroName.get())
        name->SetTextValue(hero->Name());
    engine::SkeletonAnimation* figure = Animation.get();
    if (!figure)
        return;
    figure->SetSkin(hero->SpriteName().value_or(std::string()));
    // Played once, not looped, because its completion is what leads to the first idle clip. The
    // callback holds a Ref, as the animation can outlive the popup.
    auto entry = figure->SetAnimation(0, "appear", false);
    if (entry)
        entry->Complete = [self = engine::Ref<UIGameOverHeroUnlock>(this)](engine::TrackEntry&) {
            if (UIGameOverHeroUnlock* popup = self.get())
                popup->PlayIdle();
        };
}

// Plays one idle clip and sets itself as the follow-up, so the chain runs until idleLoop is false
// or the figure is gone.
void UIGameOverHeroUnlock::PlayIdle() {
    engine::SkeletonAnimation* figure = Animation.get();
    if (!figure || !idleLoop)
        return;
    // A fresh draw for every clip, so the same one may come twice running: 73 or 50 gives
    // "idle_1", 12 gives "idle_2". Looping is off, since a new draw needs the clip to complete.
    auto entry = figure->SetAnimation(0, engine::Random::Range(0, 100) >= 50 ? "idle_1" : "idle_2", false);
    if (entry)
        entry->Complete = [self = engine::Ref<UIGameOverHeroUnlock>(this)](engine::TrackEntry&) {
            if (UIGameOverHeroUnlock* popup = self.get(); popup && popup->idleLoop)
                popup->PlayIdle();
        };
}

bool UIGameOverHeroUnlock::ShareShown() const {
    const TouchItem* share = ShareButton.get();
    return share && share->gameObject()->activeSelf();
}

void UIGameOverHeroUnlock::Share() {
    // No hero has been taken yet, as when the popup opened empty.
    if (heroId == HeroId::None)
        return;
    Services::AnalyticsCollector::Instance().ShareHeroButtonClicked(ToString(heroId));
    const std::string sprite = Hero::GetSpriteName(heroId).value_or(std::string());
    if (engine::SpriteRenderer* picture = HeroSprite.get())
        picture->sprite = sprite;
    // The picture is the hero's own asset, copied under a name of the game's own.
    const std::optional<std::string> file = engine::Resources::FindFile("Sprites/" + sprite + ".png");
    // A picture file that isn't found and a copy that fails both end as an empty path, so one
    // branch below handles the two.
    const std::string saved = file ? Services::Share::SharePicture(*file) : std::string();
    if (saved.empty()) {
        engine::Log::Error("[UIGameOverHeroUnlock] The picture of " + ToString(heroId) +
                           " could not be shared");
        Say(Texts::Monolog_no_connection());
        return;
    }
    // Written only after a successful save; a failed attempt leaves the path of the earlier one.
    sharedPath = saved;
    ShareOnSuccess();
    Say(Texts::Monolog_picture_saved(saved));
}

void UIGameOverHeroUnlock::ShareOnSuccess() {
    engine::Log::Info("ShareOnSuccess");
    if (TouchItem* share = ShareButton.get())
        share->gameObject()->SetActive(false);
}

engine::GameObject* UIGameOverHeroUnlock::BuildTemplate(engine::Transform* parent) {
    using namespace Marvolt::UI::TemplateParts;
    const Marvolt::Color32 white{255, 255, 255, 255};
    auto* root = engine::GameObject::Create(TemplateName, parent, false);
    // The frame is lifted by 10 while this popup shows: the screen's middle is at y -2 here.
    auto* content = Child(root, "Content", {0, -2, 0});
    auto* bg = Child(content, "RarityBG", {0, 0.6f, -0.02f});
    bg->transform()->SetLocalScale({0.92f, 0.92f, 1});
    auto* background = Picture(bg, "flat_Common", 20, "Popup");
    Label(Child(content, "Title", {0, 5.25f, -0.1f}), 0.85f, {255, 232, 150, 255}, 23, 0, "hero_unlocked",
          "Popup");
    auto* name = Label(Child(content, "HeroName", {0, 4.35f, -0.1f}), 0.75f, white, 23, 0, {}, "Popup");
    auto* figureObject = Child(content, "Animation", {0, 1.95f, -0.1f});
    figureObject->transform()->SetLocalScale({0.85f, 0.85f, 1});
    HeroFigure* figure = HeroFigure::Build(figureObject, 22, "Popup");
    auto* sprite = Picture(Child(content, "HeroSprite", {0, 1.95f, -0.1f}), "1.10", 21, "Popup");
    sprite->SetEnabled(false);

    auto* skillsObject = Child(content, "Skills", {0, -1.0f, -0.1f});
    auto* skills = skillsObject->AddComponent<::UnlockedHeroSkillsDescriptionsView>();
    // The lines stand at y 0, -0.95 and -1.9 under "Skills", which is itself at -1.0, so the last
    // one is at -2.9 in the content, above the buttons at -4.4. Their order in Views is top to
    // bottom.
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* line = HeroSkillDescriptionView::Build(skillsObject->transform(), "Popup");
        line->transform()->SetLocalPosition({0, -0.95f * static_cast<float>(i), 0});
        line->transform()->SetLocalScale({0.55f, 0.55f, 1});
        skills->Views.push_back(line->GetComponent<HeroSkillDescriptionView>());
    }
    auto* proceed = Child(content, "ContinueButton", {-1.25f, -4.4f, -0.2f});
    Picture(proceed, "Heroes/button_start", 24, "Popup");
    Label(Child(proceed, "Label", {0, 0.05f, -0.05f}), 0.65f, white, 25, 0, "button_text_continue", "Popup");
    auto* share = Child(content, "ShareButton", {2.35f, -4.4f, -0.2f});
    Picture(share, "Heroes/button_share", 24, "Popup");
    Label(Child(share, "Label", {0.25f, 0.05f, -0.05f}), 0.5f, white, 25, 0, "other_share", "Popup");
    auto* close = Child(content, "CloseButton", {3.75f, 5.9f, -0.2f});
    Picture(close, "UI/close_button", 26, "Popup");

    auto* popup = root->AddComponent<UIGameOverHeroUnlock>();
    popup->RarityBG = background;
    popup->HeroName = name;
    popup->Animation = figure->skeleton;
    popup->HeroSprite = sprite;
    popup->SkillsDescriptions = skills;
    popup->ContinueButton = TouchArea(proceed, {3.6f, 1.2f});
    popup->ShareButton = TouchArea(share, {2.6f, 1.2f});
    popup->CloseButton = TouchArea(close, {1.2f, 1.2f});
    Marvolt::UI::ScreenFrames::PutOnPopupLayer(root);
    // Activated last, when every reference is assigned: Awake subscribes to the buttons it finds
    // in these fields and logs the ones that are missing.
    root->SetActive(true);
    return root;
}

void UIGameOverHeroUnlock::Register() {
    Marvolt::PoolObjects::RegisterTemplate(TemplateName, &BuildTemplate);
}
