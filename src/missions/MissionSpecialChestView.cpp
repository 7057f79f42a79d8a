/*
 * Draws one slot of the free-chest track in one of four states. Each state method returns early
 * when its state is already stored; otherwise it stores the state and sets the gift, chest, light,
 * ribbon, texts and button to match. The helpers at the top fade sprites and texts by the same
 * code. Build makes the parts hidden, Awake hooks the button, and a click opens the chest popup
 * before raising Claim for whoever listens to the slot.
 */
#include "missions/MissionSpecialChestView.h"

#include "chests/ChestAnimationView.h"
#include "chests/ChestEffects.h"
#include "chests/ChestFigure.h"
#include "chests/ChestOpener.h"
#include "gameui/FadedButton.h"
#include "gameui/HudLook.h"

#include "foundation/FloatExtension.h"
#include "text/Text.h"
#include "text/TextTweenExtensions.h"
#include "ui/TemplateParts.h"

#include "engine/AnimationSkeleton.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Rendering.h"
#include "engine/Tweens.h"

namespace Missions {

namespace {

constexpr float Fade = MissionSpecialChestView::duration;

// The overloads of AlphaTo and SetShown give sprites and texts the same two names, which is what
// lets FadeIn and FadeOut be written once for both.
engine::Tween AlphaTo(engine::SpriteRenderer* sprite, float alpha) {
    return engine::Tweens::Fade(sprite, alpha, Fade);
}
engine::Tween AlphaTo(Marvolt::Text* text, float alpha) {
    return Marvolt::TextTweenExtensions::Fade(text, alpha, Fade);
}

void SetShown(engine::SpriteRenderer* sprite, bool shown) { sprite->SetEnabled(shown); }
void SetShown(Marvolt::Text* label, bool shown) { label->SetShown(shown); }

// A part fades in: its renderer on, then to full.
template <class Part> void FadeIn(Part* part) {
    if (!part)
        return;
    // A fade-out may still be running on this part. Left alive, it would work against the new fade
    // and at its end switch off the part that was just shown.
    engine::Tweens::Kill(part);
    SetShown(part, true);
    AlphaTo(part, 1);
}

// A part fades out, then its renderer goes off.
template <class Part> void FadeOut(Part* part) {
    // A part already off is skipped, so a state can ask for its unwanted parts to fade without
    // checking which of them are showing.
    if (!part || !part->enabled())
        return;
    engine::Tweens::Kill(part);
    // The tween can outlast the part, so the callback holds a Ref and looks the part up again when
    // the fade ends.
    engine::Ref<Part> ref(part);
    AlphaTo(part, 0).OnComplete([ref] {
        if (Part* p = ref.get())
            SetShown(p, false);
    });
}

// Shows a picture at once, without a fade. Alpha goes back to 1 because a tween stopped halfway
// leaves the sprite partly transparent.
void Still(engine::SpriteRenderer* sprite, const std::string& picture) {
    if (!sprite)
        return;
    engine::Tweens::Kill(sprite);
    sprite->sprite = picture;
    sprite->color.a = 1;
    sprite->SetEnabled(true);
}

} // namespace

void MissionSpecialChestView::Awake() {
    if (FadedButton* button = claimButton.get()) {
        if (Marvolt::Text* label = button->TextMesh())
            label->SetShown(false);
        button->OnClick.Add([this] { ClaimButtonOnClick(); }, this);
    }
}

// The click handler captured a raw this, so it must be gone from the button before the view is;
// the owner passed in Awake finds it.
void MissionSpecialChestView::OnDestroy() {
    if (FadedButton* button = claimButton.get())
        button->OnClick.RemoveOwner(this);
}

// Takes the chest off at once, with no fade. The tracks are cleared so that a looping jump does
// not run on behind the gift, and the light is both stopped and hidden.
void MissionSpecialChestView::HideChest() {
    if (engine::SkeletonAnimation* chest = chestAnimation.get()) {
        chest->ClearTracks();
        chest->rendererEnabled = false;
    }
    if (Chests::RoundLightAnimation* light = roundLight.get())
        light->MakeAnim = false;
    if (engine::SpriteRenderer* sprite = roundLightSprite.get())
        sprite->SetEnabled(false);
}

// With jumping true, the Jump animation loops and the light turns behind it; with false, Idle is
// set without a loop and the light is off. The skin is set on each call because Build gives the
// figure the Envelope one, whatever the slot's type.
void MissionSpecialChestView::ShowChest(ChestType chestType, bool jumping) {
    if (engine::SkeletonAnimation* chest = chestAnimation.get()) {
        chest->rendererEnabled = true;
        chest->SetSkin(ChestAnimationView::GetChestSkinString(chestType));
        chest->SetAnimation(0, jumping ? "Jump" : "Idle", jumping);
    }
    if (Chests::RoundLightAnimation* light = roundLight.get())
        light->MakeAnim = jumping;
    if (engine::SpriteRenderer* sprite = roundLightSprite.get())
        sprite->SetEnabled(jumping);
}

void MissionSpecialChestView::HideClaimButton() {
    FadedButton* button = claimButton.get();
    if (!button)
        return;
    // The collider goes off before the fade starts. Otherwise the button could be clicked for
    // another half second, and each click opens a chest and raises Claim.
    if (engine::BoxCollider* collider = button->ItemCollider())
        collider->SetEnabled(false);
    if (Marvolt::Text* label = button->TextMesh())
        FadeOut(label);
    engine::Ref<FadedButton> ref(button);
    button->DoFade(0, duration, [ref] {
        if (FadedButton* b = ref.get())
            b->gameObject()->SetActive(false);
    });
}

void MissionSpecialChestView::ShowClaimButton() {
    FadedButton* button = claimButton.get();
    if (!button)
        return;
    // A hide may still be fading, and it ends by switching the button's object off. It has to be
    // stopped before the object is switched on again.
    button->StopFade();
    button->gameObject()->SetActive(true);
    if (engine::BoxCollider* collider = button->ItemCollider())
        collider->SetEnabled(true);
    if (Marvolt::Text* label = button->TextMesh())
        label->SetShown(true);
    button->DoFade(1, duration, nullptr);
}

// From NonActive, for example, the gift's picture changes from free_chest_2 to free_chest_1 and
// the timer fades in, while the ribbon and the completed text, already off, are passed over by
// FadeOut.
void MissionSpecialChestView::Active(const MissionSpecialReward& reward) {
    if (_state == ViewType::Active)
        return;
    _state = ViewType::Active;
    _chestType = reward.ChestType;
    HideChest();
    Still(freeGiftSprite.get(), "Missions/free_chest_1");
    FadeOut(ribbon.get());
    FadeIn(timerText.get());
    FadeOut(completedText.get());
    HideClaimButton();
}

void MissionSpecialChestView::Available(const MissionSpecialReward& reward) {
    if (_state == ViewType::Available)
        return;
    _state = ViewType::Available;
    _chestType = reward.ChestType;
    ShowChest(_chestType, true);
    // The gift and the chest stand at the same place with the same sorting order, so the gift goes
    // off at once instead of fading over the chest.
    if (engine::SpriteRenderer* gift = freeGiftSprite.get())
        gift->SetEnabled(false);
    FadeOut(ribbon.get());
    FadeOut(timerText.get());
    FadeOut(completedText.get());
    ShowClaimButton();
}

// Takes a chest type and not a reward, because the slots before the active one are drawn from the
// track's list of chest types.
void MissionSpecialChestView::Completed(ChestType chestType) {
    if (_state == ViewType::Completed)
        return;
    _state = ViewType::Completed;
    _chestType = chestType;
    ShowChest(_chestType, false);
    if (engine::SpriteRenderer* gift = freeGiftSprite.get())
        gift->SetEnabled(false);
    FadeIn(ribbon.get());
    FadeOut(timerText.get());
    FadeIn(completedText.get());
    HideClaimButton();
}

void MissionSpecialChestView::NonActive() {
    if (_state == ViewType::NonActive)
        return;
    _state = ViewType::NonActive;
    HideChest();
    Still(freeGiftSprite.get(), "Missions/free_chest_2");
    FadeOut(ribbon.get());
    FadeOut(timerText.get());
    FadeOut(completedText.get());
    HideClaimButton();
}

// The text is set in whatever state the slot is; a tick neither shows the timer nor changes the
// state.
void MissionSpecialChestView::Tick(float seconds) {
    if (Marvolt::Text* text = timerText.get())
        text->SetTextValue(Marvolt::FloatExtension::ToTimeFormat(seconds));
}

// The popup is given _chestType before Claim is raised, since a listener may redraw this slot in
// another state during that call.
void MissionSpecialChestView::ClaimButtonOnClick() {
    // Kept as pending before the popup opens: the chest is the player's from the claim on.
    ChestOpener::Open(_chestType, "MissionDailyChest", {}, true);
    Claim.SafeInvoke();
}

// All parts share one layer and are stacked by order: light 2, chest and gift 3, ribbon 5, texts
// 6, button 7 and its label 8.
MissionSpecialChestView* MissionSpecialChestView::Build(engine::Transform* parent, const char* name,
                                                        float x) {
    using namespace Marvolt::UI::TemplateParts;
    using HudLook::Ink;
    using HudLook::Layer;
    using HudLook::White;
    auto* root = engine::GameObject::Create(name, parent, false);
    root->transform()->SetLocalPosition({x, 0, -0.1f});

    auto* lightObject = Child(root, "RoundLight", {0, 0.3f, -0.01f});
    auto* lightSprite = Picture(lightObject, "Missions/round_light", 2, Layer);
    lightObject->transform()->SetLocalScale({0.85f, 0.85f, 1});
    auto* light = lightObject->AddComponent<Chests::RoundLightAnimation>();
    light->RoundLight = lightSprite;

    auto* chestObject = Child(root, "Chest", {0, 0.3f, -0.02f});
    chestObject->transform()->SetLocalScale({0.6f, 0.6f, 1});
    ChestFigure* figureView = ChestFigure::Build(chestObject, "Chest", 3, Layer);
    engine::SkeletonAnimation* figure = figureView->skeleton.get();
    figure->initialSkin = ChestAnimationView::GetChestSkinString(ChestType::Envelope);
    figure->rendererEnabled = false;
    engine::SpriteRenderer* chestSprite = figureView->picture.get();

    auto* gift = Picture(Child(root, "FreeGift", {0, 0.3f, -0.02f}), "Missions/free_chest_1", 3, Layer);
    auto* ribbonSprite = Picture(Child(root, "Ribbon", {0, -0.6f, -0.04f}), "Missions/ribbon", 5, Layer);
    ribbonSprite->transform()->SetLocalScale({0.9f, 0.9f, 1});
    auto* timer = Label(Child(root, "Timer", {0, -1.35f, -0.04f}), 0.42f, Ink, 6, 0, {}, Layer);
    auto* completed = Label(Child(root, "Completed", {0, -1.35f, -0.04f}), 0.4f, Ink, 6, 0,
                            "windows_missions_claimed", Layer);

    auto* buttonObject = Child(root, "ClaimButton", {0, -1.35f, -0.06f});
    buttonObject->AddComponent<engine::BoxCollider>()->size = {2.5f, 0.8f, 0.2f};
    auto* button = buttonObject->AddComponent<FadedButton>();
    button->BackGroundSprite = Sliced(buttonObject, "UI/button_green", {2.5f, 0.8f}, 7, Layer);
    button->text = Label(Child(buttonObject, "Label", {0, 0.05f, -0.02f}), 0.4f, White, 8, 0,
                         "mission_claim_reward", Layer);

    auto* view = root->AddComponent<MissionSpecialChestView>();
    view->chestAnimation = figure;
    view->chestSprite = chestSprite;
    view->roundLight = light;
    view->roundLightSprite = lightSprite;
    view->freeGiftSprite = gift;
    view->ribbon = ribbonSprite;
    view->timerText = timer;
    view->completedText = completed;
    view->claimButton = button;
    // Everything starts hidden to agree with the Unknown state. The first state asked for differs
    // from it, so it is drawn in full.
    for (engine::SpriteRenderer* sprite : {lightSprite, chestSprite, gift, ribbonSprite})
        sprite->SetEnabled(false);
    timer->SetShown(false);
    completed->SetShown(false);
    buttonObject->SetActive(false);
    // Switched on last, with the refs set, because Awake reads claimButton to hook the click.
    root->SetActive(true);
    return view;
}

} // namespace Missions
