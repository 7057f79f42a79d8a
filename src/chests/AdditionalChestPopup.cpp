/*
 * Runs the popup that offers a gift chest, either for watching a video or for a login or follow
 * task. Each opening picks one offer, and ShowPlain and ShowTask switch the same parts between
 * them. The video path closes the popup and opens the chest from the advertisement's answer. The
 * task path waits for an outside event, pays crystals in GrantTask and leaves the chest to
 * OnClose, which reads subscribeType_ and taskSucceeded_. A running task is marked by the
 * subscribe button's disabled collider.
 */
#include "chests/AdditionalChestPopup.h"

#include "chests/ChestEffects.h"
#include "chests/ChestOpener.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resettable.h"
#include "engine/Tweens.h"
#include "foundation/Application.h"
#include "foundation/GameSoundManager.h"
#include "foundation/Links.h"
#include "foundation/Loading.h"
#include "foundation/PoolObjects.h"
#include "gameui/MissionAnswers.h"
#include "gameui/TournamentAnswers.h"
#include "localization/Texts.h"
#include "services/AdvertisementService.h"
#include "services/AnalyticsCollector.h"
#include "store/Store.h"
#include "text/MVLTextLocalizer.h"
#include "ui/FieldAttributes.h"
#include "ui/LayoutSignals.h"
#include "ui/MarkedFields.h"
#include "ui/MonologData.h"
#include "ui/PopupManager.h"
#include "ui/ScreenFrames.h"
#include "ui/ScreenRegistry.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"

#include <memory>
#include <utility>

BRICKMOOR_SCREEN(AdditionalChestPopup, PopupRegisterAttribute(PopupID::ChestAdditionalPopup))

namespace {

using Marvolt::Localization::Texts;
using Type = AdditionalChestPopup::SubscribeType;

// Stands apart from any popup instance, so the static Watched() and Cancelled() give listeners the
// same events whichever popup raises them.
struct AdditionalChestPopupEvents {
    Marvolt::Event<> watched, cancelled;
};

void Say(const std::string& text, MentorEmotion emotion) {
    PopupManager::Open(PopupID::Monolog,
                       std::make_shared<Marvolt::UI::ViewParam>(
                           std::make_shared<Marvolt::UI::MonologData>(text, emotion, MentorAlign::Center)));
}

// The missions' pack keeps the follow tasks' flags.
MissionAnswers& TaskFlags() { return MissionAnswers::Current(); }

bool LoggedIn() { return TournamentAnswers::Current().IsLogined(); }

} // namespace

// These names are passed to analytics and form the crystals' reason, as in "Instagram subscribe",
// so a change here changes what is recorded there.
std::string AdditionalChestPopup::SubscribeTypeName(SubscribeType type) {
    switch (type) {
    case Type::Instagram:
        return "Instagram";
    case Type::Youtube:
        return "Youtube";
    case Type::WeChat:
        return "WeChat";
    case Type::None:
        break;
    }
    return "None";
}

Marvolt::Event<>& AdditionalChestPopup::Watched() {
    return engine::ProcessWide<AdditionalChestPopupEvents>().watched;
}
Marvolt::Event<>& AdditionalChestPopup::Cancelled() {
    return engine::ProcessWide<AdditionalChestPopupEvents>().cancelled;
}

// No flag of its own records a running task: StartTask disables the collider, and ShowTask, a
// refused link or a failed login enables it again. Code that switches this collider for another
// reason would change the answer.
bool AdditionalChestPopup::TaskStarted() const {
    TouchItem* button = SubscribeButton.get();
    return subscribeType_ != Type::None && button && button->ItemCollider() &&
           !button->ItemCollider()->enabled();
}

void AdditionalChestPopup::DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) {
    using namespace Marvolt::UI;
    fields.Add(CancelButton, BackButtonAttribute(), FeedbackFXAttribute(), FeedbackSoundAttribute());
    fields.Add(WatchButton, FeedbackFXAttribute(), FeedbackSoundAttribute(SoundType::Positive));
    fields.Add(ChestWatchButton, FeedbackFXAttribute(), FeedbackSoundAttribute(SoundType::Positive));
    fields.Add(SubscribeButton, FeedbackFXAttribute(), FeedbackSoundAttribute(SoundType::Positive));
    Popup::DeclareMarkedFields(fields);
}

void AdditionalChestPopup::Awake() {
    Popup::Awake();
    // Ahead of the cancel button's back action, so the event comes before the close.
    if (TouchItem* cancel = CancelButton.get())
        cancel->OnClick.Add([] { Cancelled().SafeInvoke(); }, this);
    for (TouchItem* watch : {WatchButton.get(), ChestWatchButton.get()})
        if (watch)
            watch->OnClick.Add(engine::WhileAlive(this, &AdditionalChestPopup::Watch), this);
    if (TouchItem* subscribe = SubscribeButton.get())
        subscribe->OnClick.Add(engine::WhileAlive(this, &AdditionalChestPopup::StartTask), this);
    // Has to be read before ShowPlain at the end of this method, which puts the content back to
    // this height; ShowTask also raises it from here.
    if (engine::Transform* content = RewardContent.get())
        rewardContentY_ = content->localPosition().y;
    loginSprite_ = "fb_icon";

    // If neither signal holds yet, the event brings the layout later; tallApplied_ keeps a
    // repeated event from moving it again.
    if (Marvolt::UI::LayoutSignals::High() || Marvolt::UI::LayoutSignals::Tall())
        ApplyTallLayout();
    else
        Marvolt::Brickmoor::Loading::Loading::SabreAspectRatio().Add([this] { ApplyTallLayout(); }, this);
    ShowPlain();
}

// Handlers added with this popup as owner go by RemoveOwner; those of a running task are known by
// their ids and go through Unlisten.
void AdditionalChestPopup::OnDestroy() {
    Unlisten();
    Marvolt::Brickmoor::Loading::Loading::SabreAspectRatio().RemoveOwner(this);
    for (TouchItem* item :
         {CancelButton.get(), WatchButton.get(), ChestWatchButton.get(), SubscribeButton.get()})
        if (item)
            item->OnClick.RemoveOwner(this);
    Popup::OnDestroy();
}

void AdditionalChestPopup::ApplyTallLayout() {
    if (tallApplied_)
        return;
    tallApplied_ = true;
    if (engine::Transform* layout = LayoutParent.get())
        engine::Tweens::LocalMoveY(layout, 0, 0.01f);
}

// The tasks are tried in a fixed order, and a draw is taken only for one still open, since &&
// skips it otherwise. With odd and even equally likely and all three open, the login comes up in
// 1/2 of the openings, the photo page in 1/4, the video channel in 1/8, and the plain offer in the
// remaining 1/8.
Type AdditionalChestPopup::ChooseTask(bool loggedIn, bool photoDone, bool videoDone,
                                      const std::function<int()>& draw) {
    auto takes = [&draw] {
        return draw() % 2 == 0;
    };
    if (!loggedIn && takes())
        return Type::WeChat;
    if (!photoDone && takes())
        return Type::Instagram;
    if (!videoDone && takes())
        return Type::Youtube;
    return Type::None;
}

void AdditionalChestPopup::Open(Marvolt::UI::ViewParamPtr viewParam) {
    if (Settings)
        Settings->SetReward();
    taskSucceeded_ = false;
    wentAway_ = false;
    Popup::Open(std::move(viewParam));
    if (Chests::RoundLightAnimation* light = RoundLight.get())
        light->MakeAnim = true;
    MissionAnswers& flags = TaskFlags();
    // The flags are read afresh at each opening, so a finished follow is not offered again. The
    // draw is 1 to 10, five of them even.
    const Type task =
        ChooseTask(LoggedIn(), flags.InstagramSubscribeComplete(), flags.YoutubeSubscribeComplete(),
                   [] { return engine::Random::Range(1, 11); });
    if (task == Type::None)
        ShowPlain();
    else
        ShowTask(task);
}

void AdditionalChestPopup::ShowTask(Type type) {
    subscribeType_ = type;
    std::string desc = "instagram_description", button = "instagram_label", sprite;
    switch (type) {
    case Type::WeChat:
        desc = "wechat_description";
        button = "button_label_login";
        sprite = loginSprite_;
        break;
    case Type::Instagram:
        sprite = "Instagram";
        break;
    default:
        sprite = "Youtube";
        break;
    }
    if (auto* localizer = RewardDesc.get())
        localizer->SetKey(desc);
    if (auto* localizer = RewardButtonLocalizer.get())
        localizer->SetKey(button);
    if (engine::SpriteRenderer* picture = RewardSprite.get())
        picture->sprite = "Dealer/" + sprite;
    // Counted from the stored height, not from the present one, so repeated calls do not push the
    // content higher.
    if (engine::Transform* content = RewardContent.get()) {
        engine::Vector3 at = content->localPosition();
        content->SetLocalPosition({at.x, rewardContentY_ + 1, at.z});
    }
    if (engine::GameObject* inst = InstContent.get())
        inst->SetActive(true);
    if (TouchItem* watch = WatchButton.get())
        watch->gameObject()->SetActive(false);
    // The chest stays visible but must not start the video while a task is offered.
    if (TouchItem* chest = ChestWatchButton.get())
        if (chest->ItemCollider())
            chest->ItemCollider()->SetEnabled(false);
    // A task started in an earlier opening can have left the collider off, which would make
    // TaskStarted() true and the button dead.
    SetSubscribeCollider(true);
}

// Undoes what ShowTask switched, except for the subscribe collider, which ShowTask sets itself
// each time. With the type back at None, StartTask and OnPaused have nothing to act on.
void AdditionalChestPopup::ShowPlain() {
    subscribeType_ = Type::None;
    if (engine::Transform* content = RewardContent.get()) {
        engine::Vector3 at = content->localPosition();
        content->SetLocalPosition({at.x, rewardContentY_, at.z});
    }
    if (engine::GameObject* inst = InstContent.get())
        inst->SetActive(false);
    if (TouchItem* watch = WatchButton.get())
        watch->gameObject()->SetActive(true);
    if (TouchItem* chest = ChestWatchButton.get())
        if (chest->ItemCollider())
            chest->ItemCollider()->SetEnabled(true);
}

void AdditionalChestPopup::SetSubscribeCollider(bool on) {
    if (TouchItem* button = SubscribeButton.get())
        if (engine::BoxCollider* collider = button->ItemCollider())
            collider->SetEnabled(on);
}

void AdditionalChestPopup::OnOpen() {
    Popup::OnOpen();
    chestSound_ = true;
    if (engine::SkeletonAnimation* chest = ChestAnimation.get())
        chest->SetAnimation(0, "Jump", true);
    // A sound loop left from an earlier opening is stopped first, so two do not run at once.
    if (soundRoutine_)
        engine::StopRoutine(soundRoutine_);
    soundRoutine_ = engine::StartRoutine(this, ChestSound());
}

engine::Routine AdditionalChestPopup::ChestSound() {
    co_await engine::WaitForSeconds(ChestSoundDelay);
    while (chestSound_) {
        engine::Audio::PlaySound(Marvolt::Brickmoor::GameSoundManager::Instance().GiftMove);
        co_await engine::WaitForSeconds(ChestSoundRepeat);
    }
}

void AdditionalChestPopup::Close() {
    // The loop looks at this flag only after a wait, so the routine is stopped outright as well.
    chestSound_ = false;
    if (soundRoutine_)
        engine::StopRoutine(soundRoutine_);
    soundRoutine_ = {};
    if (engine::SkeletonAnimation* chest = ChestAnimation.get())
        chest->SetAnimation(0, "Idle", true);
    if (Chests::RoundLightAnimation* light = RoundLight.get())
        light->MakeAnim = false;
    Popup::Close();
}

void AdditionalChestPopup::OnClose() {
    Popup::OnClose();
    // From here a late login answer or a return to the game no longer reaches this popup, so a
    // task left by closing pays nothing.
    Unlisten();
    // Taken before the fields are reset, since ShowPlain sets the type to None. After a plain
    // cancel taskSucceeded_ is false and no chest follows.
    const bool chest = subscribeType_ != Type::None && taskSucceeded_;
    taskSucceeded_ = false;
    ShowPlain();
    if (chest)
        ChestOpener::Open(ChestType::Gift, VideoPlace);
}

void AdditionalChestPopup::Watch() {
    // Taps in any other state are dropped, so a tap on a popup still opening or already closing
    // asks for no video.
    if (state != ViewState::Open)
        return;
    // The answer may come after the popup has closed, so the callback captures nothing of it. An
    // unwatched video brings just the message; a watched one raises Watched before the chest
    // opens.
    Services::AdvertisementService::Service().ShowRewardVideoPopup(
        VideoPlace,
        [](bool watched) {
            if (!watched) {
                Say(Texts::Reward_monolog_video_not_available(), MentorEmotion::Normal);
                return;
            }
            engine::Audio::PlaySound(Marvolt::Brickmoor::GameSoundManager::Instance().GiftApp);
            Watched().SafeInvoke();
            ChestOpener::Open(ChestType::Gift, VideoPlace);
        },
        nullptr);
    ClosePopup();
}

void AdditionalChestPopup::StartTask() {
    if (subscribeType_ == Type::None || TaskStarted() || state != ViewState::Open)
        return;
    // The handler ids below are overwritten, so older handlers have to go first or they could no
    // longer be removed.
    Unlisten();
    wentAway_ = false;
    // Added before the link opens, because leaving for the page is what should raise the pause.
    // The login adds it too, but OnPaused grants nothing for it.
    pausedHandler_ = Marvolt::Brickmoor::App::Application::Instance()->Paused.Add(
        engine::WhileAlive(this, &AdditionalChestPopup::OnPaused));
    // Switched off before the login or link is started: a failure answered within the call turns
    // it on again, and switching it off afterwards would leave the button dead.
    SetSubscribeCollider(false);
    auto& analytics = Services::AnalyticsCollector::Instance();
    switch (subscribeType_) {
    case Type::WeChat:
        loginSuccessHandler_ = TournamentAnswers::Current().LoginCompleteSuccess().Add(
            engine::WhileAlive(this, &AdditionalChestPopup::OnLoginSuccess));
        loginFailureHandler_ = TournamentAnswers::Current().LoginCompleteFailure().Add(
            engine::WhileAlive(this, &AdditionalChestPopup::OnLoginFailure));
        TournamentAnswers::Current().Login();
        break;
    case Type::Youtube:
    case Type::Instagram: {
        const Marvolt::LinkPage page =
            subscribeType_ == Type::Youtube ? Marvolt::LinkPage::VideoChannel : Marvolt::LinkPage::PhotoPage;
        if (!Marvolt::Links::Open(page)) {
            // Refused by the link rule (a warning names it): the task stays offered.
            Unlisten();
            SetSubscribeCollider(true);
            return;
        }
        // A follow task is reported as soon as its page opens; the login is reported only once it
        // has succeeded.
        analytics.SubscribeOnAdditionalChest(SubscribeTypeName(subscribeType_));
        break;
    }
    case Type::None:
        break;
    }
}

void AdditionalChestPopup::OnPaused(bool paused) {
    if (paused) {
        wentAway_ = true;
        return;
    }
    // A resume counts only after a pause seen since StartTask, and only for the follow tasks; a
    // login is settled by its own events.
    if (!wentAway_ || (subscribeType_ != Type::Instagram && subscribeType_ != Type::Youtube))
        return;
    // Dropped first, so that a second resume cannot grant the task again.
    Unlisten();
    MissionAnswers& pack = TaskFlags();
    if (subscribeType_ == Type::Instagram)
        pack.SetInstagramSubscribeComplete(true);
    else
        pack.SetYoutubeSubscribeComplete(true);
    GrantTask(SubscribeTypeName(subscribeType_) + " subscribe");
}

void AdditionalChestPopup::OnLoginSuccess() {
    // A success event without a login on record takes the failure path, so the player gets the
    // message and can try again.
    if (!LoggedIn()) {
        engine::Log::Warning("[AdditionalChestPopup] The login gave no player id; nothing is granted");
        OnLoginFailure();
        return;
    }
    Unlisten();
    Services::AnalyticsCollector::Instance().SubscribeOnAdditionalChest(SubscribeTypeName(Type::WeChat));
    GrantTask("WeChatLogin");
}

void AdditionalChestPopup::OnLoginFailure() {
    Unlisten();
    Say(Texts::Store_label_error_occured(), MentorEmotion::Panic);
    SetSubscribeCollider(true);
}

void AdditionalChestPopup::GrantTask(const std::string& reason) {
    // Must be set before ClosePopup, since OnClose reads it to decide on the chest. The crystals
    // are booked whatever the popup's state; only the closing depends on it.
    taskSucceeded_ = true;
    Store::Instance().BuyCrystal(TaskCrystals, reason, AccrualType::Earned);
    if (state == ViewState::Open)
        ClosePopup();
}

// Can be called repeatedly, with or without a task running: the ids go back to 0, which stands for
// no handler. StartTask, OnClose and OnDestroy rely on that.
void AdditionalChestPopup::Unlisten() {
    if (pausedHandler_)
        if (auto* app = Marvolt::Brickmoor::App::Application::Instance())
            app->Paused.Remove(pausedHandler_);
    TournamentAnswers::Current().LoginCompleteSuccess().Remove(loginSuccessHandler_);
    TournamentAnswers::Current().LoginCompleteFailure().Remove(loginFailureHandler_);
    pausedHandler_ = loginSuccessHandler_ = loginFailureHandler_ = 0;
}

// Builds the popup's object tree in code and then links the parts into the component's fields. The
// other methods test those fields for null, so a link left out shows up as a part that silently
// does nothing.
engine::GameObject* AdditionalChestPopup::BuildTemplate(engine::Transform* parent) {
    using namespace Marvolt::UI::TemplateParts;
    const char* layer = "Popup";
    const Marvolt::Color32 ink{74, 52, 40, 255};
    const Marvolt::Color32 white{255, 255, 255, 255};
    auto* root = engine::GameObject::Create(TemplateName, parent, false);
    auto* layout = Child(root, "Layout", {0, LayoutY, 0});
    // The popup stands on the screen's bottom edge; its paper stands in the middle.
    auto* middle = Child(layout, "Middle", {0, 8.4f, 0});
    Sliced(Child(middle, "Paper", {0, -4.6f, 0}), "UI/popup_box", {PaperWidth, PaperHeight}, 10, layer);
    Label(Child(middle, "Title", {0, 4.55f, -0.1f}), 0.7f, ink, 20, 0, "additional_bonus", layer);

    auto* content = Child(middle, "RewardContent", {0, 1.4f, -0.1f});
    auto* halo = Child(content, "RoundLight", {0, 0.3f, 0.05f});
    halo->transform()->SetLocalScale({0.8f, 0.8f, 1});
    auto* light = halo->AddComponent<Chests::RoundLightAnimation>();
    light->RoundLight = Picture(halo, "Chests/halo", 12, layer);
    auto* chestObject = Child(content, "Chest", {0, 0, -0.05f});
    chestObject->transform()->SetLocalScale({0.75f, 0.75f, 1});
    ChestFigure* chest = ChestFigure::Build(chestObject, "Gift", 20, layer);
    TouchItem* chestWatch = TouchArea(Child(content, "ChestWatchButton", {0, 0, -0.2f}), {3.4f, 3.0f});

    // Shares its place with InstContent below; ShowPlain and ShowTask keep one of the two visible.
    auto* watchObject = Child(middle, "WatchButton", {0, -2.55f, -0.1f});
    Sliced(watchObject, "UI/button_green", {4.4f, 1.45f}, 20, layer);
    auto* video = Child(watchObject, "Video", {-1.35f, 0.05f, -0.05f});
    video->transform()->SetLocalScale({0.55f, 0.55f, 1});
    Picture(video, "Expended/video", 21, layer);
    Label(Child(watchObject, "Label", {0.45f, 0.08f, -0.05f}), 0.62f, white, 21, 0, "additional_watch",
          layer);
    TouchItem* watch = TouchArea(watchObject, {4.4f, 1.45f});

    // Holds the task's picture, text and button under one object, so a single SetActive call shows
    // or hides them together.
    auto* inst = Child(middle, "InstContent", {0, -1.9f, -0.1f});
    auto* icon = Child(inst, "RewardSprite", {-3.4f, 0.45f, -0.05f});
    icon->transform()->SetLocalScale({0.8f, 0.8f, 1});
    engine::SpriteRenderer* rewardSprite = Picture(icon, "Dealer/Instagram", 21, layer);
    auto* descObject = Child(inst, "RewardDesc", {0.7f, 0.45f, -0.05f});
    Label(descObject, 0.5f, ink, 21, 6.4f, "instagram_description", layer);
    auto* subscribeObject = Child(inst, "SubscribeButton", {0, -1.2f, -0.05f});
    Sliced(subscribeObject, "UI/button_green", {4.4f, 1.45f}, 20, layer);
    auto* buttonLabel = Child(subscribeObject, "Label", {0, 0.08f, -0.05f});
    Label(buttonLabel, 0.62f, white, 21, 0, "instagram_label", layer);
    TouchItem* subscribe = TouchArea(subscribeObject, {4.4f, 1.45f});

    // Placed from PaperWidth, so the button stays at the paper's right edge when the width
    // changes.
    auto* close = Child(middle, "CancelButton", {PaperWidth / 2 - 0.35f, 4.95f, -0.2f});
    Picture(close, "UI/close_button", 25, layer);
    TouchItem* cancel = TouchArea(close, {1.3f, 1.3f});

    auto* popup = root->AddComponent<AdditionalChestPopup>();
    popup->CancelButton = cancel;
    popup->WatchButton = watch;
    popup->ChestWatchButton = chestWatch;
    popup->SubscribeButton = subscribe;
    popup->LayoutParent = layout->transform();
    popup->RewardContent = content->transform();
    popup->InstContent = inst;
    popup->RewardSprite = rewardSprite;
    popup->RoundLight = light;
    popup->RewardDesc = descObject->GetComponent<Marvolt::Localization::MVLTextLocalizer>();
    popup->RewardButtonLocalizer = buttonLabel->GetComponent<Marvolt::Localization::MVLTextLocalizer>();
    popup->ChestAnimation = chest->skeleton;
    Marvolt::UI::ScreenFrames::PutOnPopupLayer(root);
    // Activated last, once the fields are filled: Awake hooks its handlers only to the buttons it
    // finds there.
    root->SetActive(true);
    return root;
}

// Passes the function itself, so the building is left to the pool.
void AdditionalChestPopup::Register() {
    Marvolt::PoolObjects::RegisterTemplate(TemplateName, &BuildTemplate);
}
