/*
 * Runs a self-closing celebration as a chain of animation callbacks. Open fills in the level and
 * picture, Init plays "Init" with the figure at zero size, its completion plays "Action" while the
 * figure grows, and the end of "Action" closes the popup. The tall-screen shift runs apart from
 * this chain, set off by an event or by a flag read in Awake. BuildTemplate assembles the object
 * tree and stores its parts in the references that the other methods test before use.
 */
#include "screens/HighLevelOpened.h"

#include "board/Build.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tweens.h"
#include "foundation/GameSoundManager.h"
#include "foundation/Loading.h"
#include "text/Text.h"
#include "tutorials/Tutorial.h"
#include "ui/PopupContent.h"
#include "ui/PopupManager.h"
#include "ui/ScreenFrames.h"
#include "ui/ScreenRegistry.h"
#include "ui/TemplateParts.h"

#include <string>

BRICKMOOR_SCREEN(HighLevelOpened, PopupRegisterAttribute(PopupID::HighLevelOpened))

namespace {

using Marvolt::Brickmoor::Loading::Loading;
using Marvolt::Brickmoor::Tutorials::Tutorial;
using Marvolt::UI::ScreenFrames;
using namespace Marvolt::UI::TemplateParts;

// The popup frame stands low on the screen; the celebration is a little above the middle.
constexpr float ContentY = 9.3f;

} // namespace

void HighLevelOpened::Awake() {
    Popup::Awake();
    Loading::SabreAspectRatio().Add([this] { OnSabreAspectRatio(); }, this);
    // The event may have fired before this popup existed, so the flag is read too. Both routes
    // lead to the same method, where tall_ lets only the first one move the content.
    if (Tutorial::Instance().IsSabre)
        OnSabreAspectRatio();
}

void HighLevelOpened::OnDestroy() {
    Loading::SabreAspectRatio().RemoveOwner(this);
    Popup::OnDestroy();
}

void HighLevelOpened::OnSabreAspectRatio() {
    Loading::SabreAspectRatio().RemoveOwner(this);
    if (tall_)
        return;
    tall_ = true;
    // The move is relative to the current height: content built at 9.3 ends at 12.3. A second pass
    // would add another 3, which is why tall_ is set first.
    if (engine::Transform* content = Content.get())
        engine::Tweens::LocalMoveY(content, content->localPosition().y + TallShift, 0.1f);
}

void HighLevelOpened::Open(Marvolt::UI::ViewParamPtr viewParam) {
    if (PopupSettings* look = Settings.get())
        look->SetReward();
    if (Marvolt::UI::PopupContent* frame = PopupContent.get())
        frame->NeedBlur = false;
    Popup::Open(viewParam);
    // Without a "level" parameter the label and picture keep what they had, and the animation
    // still runs.
    if (viewParam && viewParam->ContainsKey("level")) {
        const int level = viewParam->Get<int>("level");
        if (Marvolt::Text* text = LevelText.get())
            text->SetTextValue(std::to_string(level));
        if (engine::SpriteRenderer* picture = building.get())
            picture->sprite = Build::PictureName(level);
    }
    Init();
}

void HighLevelOpened::Init() {
    engine::SkeletonAnimation* skeleton = Animation.get();
    if (!skeleton) {
        engine::Log::Warning("Animation is missing");
        return;
    }
    skeleton->Initialize(true);
    skeleton->SetToSetupPose();
    skeleton->ClearTracks();
    skeleton->SetEnabled(true);
    skeleton->valid = true;
    // A growth tween left from an earlier opening would keep changing the scale, so it is stopped
    // before the figure is set to zero. Everything under the figure, medal and ribbon included,
    // stays invisible until OnInitComplete starts the growth.
    engine::Tweens::Kill(skeleton->transform());
    skeleton->transform()->SetLocalScale({0, 0, 1});
    skeleton->SetToSetupPose();
    if (Marvolt::Text* label = LevelLabel.get())
        label->Rebuild();
    if (Marvolt::Text* text = LevelText.get())
        text->Rebuild();
    // The animation may outlast the popup, so the callback holds a Ref that it can test instead of
    // a bare pointer.
    engine::Ref<HighLevelOpened> self(this);
    skeleton->SetAnimation(0, "Init", false)->Complete = [self](engine::TrackEntry&) {
        if (self)
            self->OnInitComplete();
    };
    // One turn in 9 seconds is 40 degrees a second. Linear easing avoids a visible slowdown where
    // the endless loop restarts, and the target set here is what lets OnClose stop it.
    if (engine::Transform* burst = rays.get())
        engine::Tweens::RotateBy(burst, -360, 9).SetEase(engine::Ease::Linear).SetLoops(-1).SetTarget(this);
}

void HighLevelOpened::OnInitComplete() {
    engine::SkeletonAnimation* skeleton = Animation.get();
    if (!skeleton)
        return;
    // The jingle's callback captures nothing, so it does not depend on the popup still being there
    // after the delay.
    engine::Tweens::DelayedCall(0.05f, [] {
        if (const auto& jingle = Marvolt::Brickmoor::GameSoundManager::Instance().jingle_new_level)
            engine::Audio::PlaySound(jingle);
    });
    engine::Ref<HighLevelOpened> self(this);
    skeleton->SetAnimation(0, "Action", false)->Complete = [self](engine::TrackEntry&) {
        if (self)
            self->OnActionComplete();
    };
    // OutBack overshoots the final scale of 1.6 a little before settling on it.
    engine::Tweens::Scale(skeleton->transform(), {ActionScale, ActionScale, 1}, GrowTime)
        .SetEase(engine::Ease::OutBack);
}

void HighLevelOpened::OnActionComplete() { PopupManager::CloseLast(); }

void HighLevelOpened::OnClose() {
    // Ends the endless turning of the rays, which has this popup as its target.
    engine::Tweens::Kill(this);
    if (Marvolt::UI::PopupContent* frame = PopupContent.get())
        frame->NeedBlur = true;
    Popup::OnClose();
}

engine::GameObject* HighLevelOpened::BuildTemplate(engine::Transform* parent) {
    auto* root = engine::GameObject::Create(TemplateName, parent, false);
    auto* content = Child(root, "Content", {0, ContentY, -0.2f});
    auto* figure = Child(content, "Figure");
    auto* skeleton = figure->AddComponent<engine::SkeletonAnimation>();
    skeleton->skeletonDataAsset = SkeletonName;
    auto* burst = Child(figure, "Rays", {0, 0.3f, 0.1f});
    Picture(burst, "UI/HighLevel/rays", 10, "Popup");
    // "11" is only the starting picture; Open replaces it when a level is given. The orders run
    // from 10 for the rays to 16 for the level number, back to front.
    auto* picture = Picture(Child(figure, "Building", {0, 0.45f, 0}), "11", 12, "Popup");
    auto* ribbon = Child(figure, "Ribbon", {0, -1.5f, -0.05f});
    Picture(ribbon, "UI/HighLevel/ribbon", 13, "Popup");
    auto* label = Label(Child(ribbon, "LevelLabel", {0, 0.08f, -0.05f}), 0.5f, {255, 255, 255, 255}, 14, 0,
                        "game_level", "Popup");
    auto* medal = Child(figure, "Medal", {1.3f, 1.45f, -0.1f});
    Picture(medal, "UI/HighLevel/medal", 15, "Popup");
    auto* text =
        Label(Child(medal, "LevelText", {0, 0.02f, -0.05f}), 0.62f, {90, 52, 12, 255}, 16, 0, {}, "Popup");

    auto* popup = root->AddComponent<HighLevelOpened>();
    popup->Animation = skeleton;
    popup->LevelText = text;
    popup->LevelLabel = label;
    popup->Content = content->transform();
    popup->building = picture;
    popup->rays = burst->transform();
    ScreenFrames::PutOnPopupLayer(root);
    // Activation comes last because Awake may shift the content at once. With Content still unset,
    // tall_ would become true without any movement, and later calls would return early.
    root->SetActive(true);
    return root;
}
