/*
 * Presents the dealer's reward and starts it after a rewarded video. Open takes the reward from
 * the current MentorDealer, picks pictures and text by it and sets the parts to their starting
 * state; OnOpen animates them from there. animating_ is raised by Open and keeps taps on the bag
 * and the mentor out until the entrance is over. WatchVideo, reached from the watch button or the
 * bag, asks for the video; its answer either raises Watched, closes the window and starts the
 * boost, or shows a message and leaves the window open.
 */
#include "chests/MentorDealerWindow.h"

#include "chests/ChestEffects.h"
#include "chests/EasyMatching.h"
#include "chests/MentorDealer.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resettable.h"
#include "engine/Tweens.h"
#include "foundation/GameSoundManager.h"
#include "foundation/PoolObjects.h"
#include "localization/Texts.h"
#include "services/AdvertisementService.h"
#include "services/AnalyticsCollector.h"
#include "text/MVLTextLocalizer.h"
#include "ui/FieldAttributes.h"
#include "ui/MarkedFields.h"
#include "ui/MonologData.h"
#include "ui/PopupManager.h"
#include "ui/ScreenFrames.h"
#include "ui/ScreenRegistry.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"
#include "ui/WindowContent.h"
#include "ui/WindowManager.h"

#include <memory>
#include <string>
#include <utility>

BRICKMOOR_SCREEN(MentorDealerWindow, WindowRegisterAttribute(WindowID::MentorDealerWindow))

namespace {

struct MentorDealerWindowEvents {
    Marvolt::Event<> watched;
};

void SetAlpha(engine::SpriteRenderer* sprite, float alpha) {
    if (sprite)
        sprite->color.a = alpha;
}

} // namespace

// Shared by the process and not tied to one window, so a listener need not hold a window and
// WatchVideo's answer can raise the event when the window has gone.
Marvolt::Event<>& MentorDealerWindow::Watched() {
    return engine::ProcessWide<MentorDealerWindowEvents>().watched;
}

void MentorDealerWindow::DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) {
    using namespace Marvolt::UI;
    fields.Add(WatchButton, FeedbackFXAttribute(), FeedbackSoundAttribute(SoundType::Positive));
    Window::DeclareMarkedFields(fields);
}

void MentorDealerWindow::Awake() {
    Window::Awake();
    if (TouchItem* watch = WatchButton.get())
        watch->OnClick.Add(engine::WhileAlive(this, &MentorDealerWindow::WatchVideo), this);
    if (TouchItem* bag = Bag.get())
        bag->OnClick.Add(engine::WhileAlive(this, &MentorDealerWindow::OnBagClicked), this);
    if (TouchItem* mentor = MentorButton.get())
        mentor->OnClick.Add(engine::WhileAlive(this, &MentorDealerWindow::OnMentorClicked), this);
}

void MentorDealerWindow::OnDestroy() {
    // The handlers were added in Awake with this window as owner, so one removal per item takes
    // them off; an item that was not set is passed over.
    for (TouchItem* item : {WatchButton.get(), Bag.get(), MentorButton.get()})
        if (item)
            item->OnClick.RemoveOwner(this);
    for (engine::Object* target :
         {static_cast<engine::Object*>(MentorContent.get()), static_cast<engine::Object*>(CoatSprite.get())})
        if (target)
            engine::Tweens::Kill(target);
    Window::OnDestroy();
}

void MentorDealerWindow::Open(Marvolt::UI::ViewParamPtr viewParam) {
    if (WindowContent)
        if (auto* settings = WindowContent->Settings())
            settings->SetReward();
    Window::Open(std::move(viewParam));
    // The reward is copied, so a dealer that draws a new one while the window stands does not
    // change the offer. With no dealer, reward_ keeps the value it had.
    if (MentorDealer* dealer = MentorDealer::Instance())
        reward_ = dealer->Reward;
    // The reward's number completes each picture name: a reward of value 1 gives booster1, coat1,
    // pocket1 and dealer1, so a new reward needs a picture in all four sets.
    const std::string n = std::to_string(static_cast<int>(reward_));
    if (engine::SpriteRenderer* sprite = RewardSprite.get())
        sprite->sprite = "Dealer/booster" + n;
    if (engine::SpriteRenderer* sprite = CoatSprite.get())
        sprite->sprite = "Dealer/coat" + n;
    if (engine::SpriteRenderer* sprite = BagSprite.get())
        sprite->sprite = "Dealer/pocket" + n;
    if (engine::SpriteRenderer* sprite = MentorSprite.get())
        sprite->sprite = "Dealer/dealer" + n;
    // Any value but EasyMatching gets the high-level text, so a further reward would need its own
    // case here.
    if (auto* desc = RewardDesc.get())
        desc->SetKey(reward_ == DealerReward::EasyMatching ? "mentorDealer_description_easyMatching"
                                                           : "mentorDealer_description_highLevel");
    if (engine::SpriteRenderer* coat = CoatSprite.get()) {
        // A slide still running from an earlier opening would pull the coat away from the start
        // position set below.
        engine::Tweens::Kill(coat->transform());
        const engine::Vector3 at = coat->transform()->localPosition();
        coat->transform()->SetLocalPosition({CoatStartX, at.y, at.z});
        coat->transform()->SetLocalScale(CoatStartScale);
    }
    // Left invisible until the delayed call in OnOpen fades them in; the light also starts at no
    // size.
    SetAlpha(RewardSprite.get(), 0);
    SetAlpha(BagSprite.get(), 0);
    if (Chests::RoundLightAnimation* light = RoundLight.get()) {
        SetAlpha(light->RoundLight.get(), 0);
        light->transform()->SetLocalScale({0, 0, 1});
    }
    // The watch button does not ask this flag, so the video can be started while the entrance
    // still runs.
    animating_ = true;
}

void MentorDealerWindow::OnOpen() {
    Window::OnOpen();
    engine::Audio::PlaySound(Marvolt::Brickmoor::GameSoundManager::Instance().DealerWindowShowed);
    if (Chests::RoundLightAnimation* light = RoundLight.get())
        light->MakeAnim = true;
    if (engine::Transform* mentor = MentorContent.get())
        engine::Tweens::PunchScale(mentor, {0.1f, -0.1f, 1}, 0.5f, 1, 0.3f);
    if (engine::SpriteRenderer* coat = CoatSprite.get()) {
        engine::Tweens::LocalMoveX(coat->transform(), CoatEndX, CoatSeconds);
        engine::Tweens::Scale(coat->transform(), CoatEndScale, CoatSeconds);
    }
    engine::Ref<MentorDealerWindow> self(this);
    // The entrance has two parts: the mentor's punch and the coat start at once, the reward, bag
    // and light follow after FadeDelay. The window may be gone by then, hence the Ref tested in
    // the call.
    engine::Tweens::DelayedCall(FadeDelay, [self] {
        MentorDealerWindow* window = self.get();
        if (!window)
            return;
        for (engine::SpriteRenderer* sprite : {window->RewardSprite.get(), window->BagSprite.get()})
            if (sprite)
                engine::Tweens::Fade(sprite, 1, FadeSeconds);
        Chests::RoundLightAnimation* light = window->RoundLight.get();
        // The end of the light's growth lowers animating_, about FadeDelay + FadeSeconds after
        // opening; with no light that tween does not exist, so the flag is lowered here.
        if (!light) {
            window->animating_ = false;
            return;
        }
        if (engine::SpriteRenderer* glow = light->RoundLight.get())
            engine::Tweens::Fade(glow, 1, FadeSeconds);
        engine::Tweens::Scale(light->transform(), RoundLightScale, FadeSeconds).OnComplete([self] {
            if (MentorDealerWindow* w = self.get())
                w->animating_ = false;
        });
    });
}

void MentorDealerWindow::Close() {
    if (Chests::RoundLightAnimation* light = RoundLight.get())
        light->MakeAnim = false;
    Window::Close();
}

// A second way to the video, held back while the entrance or the mentor's punch runs.
void MentorDealerWindow::OnBagClicked() {
    if (!animating_)
        WatchVideo();
}

void MentorDealerWindow::WatchVideo() {
    engine::Ref<MentorDealerWindow> self(this);
    // Copied, since the answer comes later, when the window may be closed or gone; the callback
    // reads no member of it.
    const DealerReward reward = reward_;
    Services::AdvertisementService::Service().ShowRewardVideoPopup(
        VideoPlace,
        [self, reward](bool watched) {
            if (!watched) {
                PopupManager::Open(
                    PopupID::Monolog,
                    std::make_shared<Marvolt::UI::ViewParam>(std::make_shared<Marvolt::UI::MonologData>(
                        Marvolt::Localization::Texts::Reward_monolog_video_not_available(),
                        MentorEmotion::Normal)));
                return;
            }
            // Listeners hear of the video before the window closes and the boost starts.
            Watched().SafeInvoke();
            // The window can have closed while the video ran, so it is asked for before Close. The
            // boost starts either way, provided there is an EasyMatching instance.
            if (WindowManager::IsOpen(WindowID::MentorDealerWindow))
                WindowManager::Close(WindowID::MentorDealerWindow);
            if (EasyMatching* boost = EasyMatching::Instance())
                boost->StartEasyMatching(reward);
        },
        nullptr);
}

void MentorDealerWindow::OnMentorClicked() {
    if (animating_)
        return;
    const auto& clips = Marvolt::Brickmoor::GameSoundManager::Instance().DealerClickList;
    // Range leaves out its upper end, so three clips give an index of 0 to 2; the test keeps index
    // 0 from being read in an empty list.
    if (!clips.empty())
        engine::Audio::PlaySound(
            clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))]);
    Services::AnalyticsCollector::Instance().DealerOnWindowClicked(ToString(reward_));
    // Blocks a second punch, and the bag, for the second the mentor shakes. The tween's end lowers
    // it again, so without MentorContent it is lowered at once.
    animating_ = true;
    engine::Ref<MentorDealerWindow> self(this);
    if (engine::Transform* mentor = MentorContent.get())
        engine::Tweens::PunchScale(mentor, MentorPunch, 1, 4, 0.3f).OnComplete([self] {
            if (MentorDealerWindow* window = self.get())
                window->animating_ = false;
        });
    else
        animating_ = false;
}

engine::GameObject* MentorDealerWindow::Build(engine::Transform* parent) {
    using namespace Marvolt::UI::TemplateParts;
    const char* layer = "Window";
    const Marvolt::Color32 ink{74, 52, 40, 255};
    const Marvolt::Color32 white{255, 255, 255, 255};
    auto* root = engine::GameObject::Create(TemplateName, parent, false);
    Sliced(Child(root, "Paper", {0, -5.6f, 0}), "UI/popup_box", {10, 13.2f}, 20, layer);
    Label(Child(root, "Title", {0, 6.7f, -0.1f}), 0.8f, ink, 22, 0, "mentorDealer_label", layer);

    auto* halo = Child(root, "RoundLight", {1.8f, 2.2f, -0.05f});
    auto* light = halo->AddComponent<Chests::RoundLightAnimation>();
    light->RoundLight = Picture(halo, "Chests/halo", 21, layer);
    // Order 22 puts the coat over the halo (21) and under the mentor (23); the reward and the bag
    // at 24 lie above both.
    auto* coat = Child(root, "Coat", {CoatStartX, 2.0f, -0.08f});
    engine::SpriteRenderer* coatSprite = Picture(coat, "Dealer/coat1", 22, layer);
    auto* mentor = Child(root, "MentorContent", {-1.6f, 1.6f, -0.1f});
    engine::SpriteRenderer* mentorSprite = Picture(mentor, "Dealer/dealer1", 23, layer);
    TouchItem* mentorButton = TouchArea(mentor, {3.0f, 3.8f});
    auto* reward = Child(root, "Reward", {1.8f, 2.2f, -0.12f});
    engine::SpriteRenderer* rewardSprite = Picture(reward, "Dealer/booster1", 24, layer);
    auto* bag = Child(root, "Bag", {2.6f, -0.6f, -0.12f});
    engine::SpriteRenderer* bagSprite = Picture(bag, "Dealer/pocket1", 24, layer);
    TouchItem* bagButton = TouchArea(bag, {1.8f, 1.8f});

    auto* descObject = Child(root, "RewardDesc", {0, -2.4f, -0.1f});
    Label(descObject, 0.55f, ink, 22, 8.4f, "mentorDealer_description_easyMatching", layer);
    auto* watchObject = Child(root, "WatchButton", {0, -4.3f, -0.1f});
    Sliced(watchObject, "UI/button_green", {4.6f, 1.5f}, 22, layer);
    auto* video = Child(watchObject, "Video", {-1.45f, 0.05f, -0.05f});
    video->transform()->SetLocalScale({0.55f, 0.55f, 1});
    Picture(video, "Expended/video", 23, layer);
    Label(Child(watchObject, "Label", {0.45f, 0.08f, -0.05f}), 0.62f, white, 23, 0, "additional_watch",
          layer);
    // The touch area has the size of the button's picture, 4.6 by 1.5; change both together.
    TouchItem* watch = TouchArea(watchObject, {4.6f, 1.5f});

    auto* close =
        Child(root, "CloseButton",
              {Marvolt::UI::ScreenFrames::CloseButtonX, Marvolt::UI::ScreenFrames::CloseButtonY, -0.2f});
    Picture(close, "UI/close_button", 25, layer);

    auto* window = root->AddComponent<MentorDealerWindow>();
    window->closeButton = TouchArea(close, {1.2f, 1.2f});
    window->WatchButton = watch;
    window->Bag = bagButton;
    window->MentorButton = mentorButton;
    window->MentorContent = mentor->transform();
    window->RewardSprite = rewardSprite;
    window->MentorSprite = mentorSprite;
    window->CoatSprite = coatSprite;
    window->BagSprite = bagSprite;
    window->RoundLight = light;
    // Open switches the description by key, so the window keeps the localizer of the label.
    window->RewardDesc = descObject->GetComponent<Marvolt::Localization::MVLTextLocalizer>();
    // Activated last, since Awake hooks the taps through the fields set above and passes over a
    // null one.
    root->SetActive(true);
    return root;
}

void MentorDealerWindow::Register() {
    Marvolt::PoolObjects::RegisterTemplate(TemplateName,
                                           [](engine::Transform* parent) { return Build(parent); });
}
