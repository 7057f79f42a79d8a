/*
 * Shows the wheel, decides when it may turn and drives a spin from the button press to the granted
 * reward. Awake fills the anchors from the pool and sorts the items; RefreshButton binds the one
 * button to the free or the paid spin, unless the tutorial has taken it over. The click handlers
 * meet in Spin, which fixes the winner, saves it as pending and starts the turn. OnTurnComplete
 * grants what Spin chose, using CurrentReward and reason_, then raises the claimed event, by which
 * the tutorial finishes.
 */
#include "chests/RouletteWindow.h"

#include "board/AnimationsStore.h"
#include "chests/RouletteController.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resettable.h"
#include "engine/Tweens.h"
#include "foundation/FloatExtension.h"
#include "foundation/GameSoundManager.h"
#include "foundation/PoolObjects.h"
#include "foundation/RemoteData.h"
#include "localization/Settings.h"
#include "localization/Texts.h"
#include "services/AdvertisementService.h"
#include "services/AnalyticsCollector.h"
#include "store/Store.h"
#include "text/Text.h"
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

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

BRICKMOOR_SCREEN(RouletteWindow, WindowRegisterAttribute(WindowID::RouletteWindow))

namespace {

using Marvolt::Localization::Texts;
using Marvolt::UI::MonologData;
using Marvolt::UI::ViewParam;

struct RouletteWindowEvents {
    Marvolt::Event<> onRewardClaimed;
};

// The wheel's centre, its slots' radius and its lights' radius in the window's units.
constexpr engine::Vector3 WheelAt{0, 1.9f, -0.1f};
constexpr float SlotRadius = 2.2f;
constexpr float LightRadius = 3.36f;
constexpr int LightCount = 16;

// Read from the remote data at each call rather than kept, so the button's text and the tutorial
// check use the value of the moment.
int Most() { return static_cast<int>(Marvolt::RemoteData::SpinRouleteAdsCount); }
int Cost() { return static_cast<int>(Marvolt::RemoteData::SpinRouleteHardCost); }

void Say(const std::string& text, MentorEmotion emotion, std::function<void()> closed = {}) {
    auto monolog = std::make_shared<MonologData>(text, emotion);
    monolog->OnClose = std::move(closed);
    PopupManager::Open(PopupID::Monolog, std::make_shared<ViewParam>(monolog));
}

} // namespace

// One event shared by the whole process, not one per window, so a window has to take its own
// handler off again when it is done.
Marvolt::Event<>& RouletteWindow::OnRewardClaimed() {
    return engine::ProcessWide<RouletteWindowEvents>().onRewardClaimed;
}

bool RouletteWindow::SpineAnimationInProgress() const {
    const MouseRotatingItem* rotating = RouletteRotatingItem.get();
    return spinning_ || (rotating && rotating->AnimationInProgress);
}

// Keeps the window's flag and the rotating item's flag equal. The window's own flag still guards
// against a second spin when there is no rotating item.
void RouletteWindow::SetSpineAnimationInProgress(bool spinning) {
    spinning_ = spinning;
    if (MouseRotatingItem* rotating = RouletteRotatingItem.get())
        rotating->AnimationInProgress = spinning;
}

void RouletteWindow::DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) {
    fields.Add(SpinButton, Marvolt::UI::FeedbackFXAttribute(), Marvolt::UI::FeedbackSoundAttribute());
    Window::DeclareMarkedFields(fields);
}

void RouletteWindow::Awake() {
    Window::Awake();
    RouletteController& roulette = RouletteController::Instance();
    countHandler_ =
        roulette.SpinForAdsCountChanged.Add(engine::WhileAlive(this, &RouletteWindow::OnCountChanged));

    const std::vector<RouletteReward>& slots = roulette.RouleteRewards;
    RouleteRewardItems.clear();
    for (size_t i = 0; i < ParentsList.size() && i < slots.size(); ++i) {
        auto* item = Marvolt::PoolObjects::Get<RouletteRewardItem>(ParentsList[i].get(), engine::Vector3{});
        if (!item) {
            engine::Log::Warning("[RouletteWindow] The slot's view is missing from the pool");
            continue;
        }
        // The items are filled in table order, the order of the anchors, so slot i sits at anchor
        // i. The sort further down reorders only the list and moves nothing on the wheel.
        item->Init(slots[i]);
        RouleteRewardItems.push_back(item);
    }
    // PickWinner expects ascending chances and returns an index into that order, which Spin uses
    // on this same list. Chances of 30, 10 and 10 give the table indexes 1, 2, 0: the stable sort
    // keeps equal chances in table order.
    std::stable_sort(RouleteRewardItems.begin(), RouleteRewardItems.end(),
                     [](const engine::Ref<RouletteRewardItem>& a, const engine::Ref<RouletteRewardItem>& b) {
                         return a->Data.Chance < b->Data.Chance;
                     });
    RouletteLights.clear();
    for (const auto& anchor : LightParents)
        if (auto* light = Marvolt::PoolObjects::Get<RouletteLight>(anchor.get(), engine::Vector3{})) {
            light->SetState(true);
            RouletteLights.push_back(light);
        }

    // The event reports only later changes, so the count at opening is read directly.
    CurrentAdsSpinCount = roulette.SpinForAdsCount();
    if (FreeDescGO)
        FreeDescGO->SetActive(CurrentAdsSpinCount == 0);
    if (CurrentAdsSpinCount <= 0)
        ShowRestoreTime();
    RefreshButton(CurrentAdsSpinCount);

    // A count below the maximum means that a free spin has already been spent, so the tutorial is
    // marked done without being shown. With a maximum of 3, a saved 2 skips it and a saved 3
    // leaves it pending for OnOpen.
    if (!roulette.IsRouletteTutorialComplete()) {
        if (roulette.SpinForAdsCount() < Most())
            roulette.SetIsRouletteTutorialComplete(true);
        else
            tutorialPending_ = true;
    }
}

void RouletteWindow::OnDestroy() {
    // Asked first because the controller may already be gone when the window is destroyed.
    if (RouletteController::HasInstance()) {
        RouletteController& roulette = RouletteController::Instance();
        roulette.SpinForAdsCountChanged.Remove(countHandler_);
        roulette.AdsSpineTimerTick.Remove(tickHandler_);
        roulette.SpinForAdsCountChanged.Remove(tickEndHandler_);
    }
    if (TouchItem* button = SpinButton.get())
        button->OnClick.Remove(clickHandler_);
    Marvolt::Localization::Settings::ChangeLanguage().Remove(languageHandler_);
    OnRewardClaimed().Remove(claimedHandler_);
    if (engine::Transform* wheel = RouleteTransform.get())
        engine::Tweens::Kill(wheel);
    if (engine::SpriteRenderer* gold = GoldRouletteSector.get())
        engine::Tweens::Kill(gold);
    Window::OnDestroy();
}

void RouletteWindow::OnCountChanged(int count) {
    CurrentAdsSpinCount = count;
    // While the wheel turns the button is hidden and left as it is; OnTurnComplete refreshes it
    // with the count of that moment.
    if (!spinning_)
        RefreshButton(count);
    if (FreeDescGO)
        FreeDescGO->SetActive(count == 0);
}

void RouletteWindow::SetButton(const std::string& text, void (RouletteWindow::*click)()) {
    TouchItem* button = SpinButton.get();
    if (!button)
        return;
    // The former handler goes first, so that a press runs one action. Without this, going from the
    // free to the paid spin would leave both bound to the button.
    button->OnClick.Remove(clickHandler_);
    clickHandler_ = button->OnClick.Add(engine::WhileAlive(this, click));
    if (Marvolt::Text* label = SpinLabel.get())
        label->SetTextValue(text);
}

void RouletteWindow::RefreshButton(int count) {
    if (tutorialHooked_)
        return;
    // A free spin needs both a spin left and a loaded video. With 2 of 3 spins left and a video
    // the button shows "(2/3)"; with the same 2 spins and no video it shows the crystal price and
    // starts a paid spin.
    if (count > 0 && Services::AdvertisementService::Service().IsRewardedVideoLoaded())
        SetButton(Texts::Store_label_free() + "<q=cam> (" + std::to_string(CurrentAdsSpinCount) + "/" +
                      std::to_string(Most()) + ")",
                  &RouletteWindow::FreeSpin);
    else
        SetButton(std::to_string(Cost()) + " <q=crystal>", &RouletteWindow::PaidSpin);
}

void RouletteWindow::ShowRestoreTime() {
    // Drops the handlers of an earlier call, so that repeated calls do not stack them.
    StopRestoreTime();
    RouletteController& roulette = RouletteController::Instance();
    engine::Ref<Marvolt::Text> timer = TimerText;
    // Written at once, since the first tick may be up to a second away.
    if (Marvolt::Text* label = timer.get())
        label->SetTextValue(
            Marvolt::FloatExtension::ToTimeFormatWithoutNullHours(roulette.TimerSecondsLeft()));
    tickHandler_ = roulette.AdsSpineTimerTick.Add([timer](const std::string& left) {
        if (Marvolt::Text* label = timer.get())
            label->SetTextValue(left);
    });
    engine::Ref<RouletteWindow> self(this);
    // The next change of the count, whatever its value, ends the countdown. The handler holds a
    // reference to the window rather than a bare pointer, so it does nothing once the window is
    // gone.
    tickEndHandler_ = roulette.SpinForAdsCountChanged.Add([self](int) {
        if (RouletteWindow* window = self.get())
            window->StopRestoreTime();
    });
}

void RouletteWindow::StopRestoreTime() {
    if (!RouletteController::HasInstance())
        return;
    RouletteController& roulette = RouletteController::Instance();
    roulette.AdsSpineTimerTick.Remove(tickHandler_);
    roulette.SpinForAdsCountChanged.Remove(tickEndHandler_);
    tickHandler_ = tickEndHandler_ = 0;
}

void RouletteWindow::Open(Marvolt::UI::ViewParamPtr viewParam) {
    if (WindowContent)
        if (auto* settings = WindowContent->Settings())
            settings->SetReward();
    engine::SoundOptions sound;
    sound.delay = 0.05f;
    engine::Audio::PlaySound(Marvolt::Brickmoor::GameSoundManager::Instance().GiftApp, sound);
    Window::Open(std::move(viewParam));
    // Each bulb draws its own delay and duration, so the ring does not blink in unison. The bulbs
    // keep going by themselves until Close stops them.
    for (const auto& light : RouletteLights)
        if (RouletteLight* l = light.get())
            l->MakeRandomLightAnim(0.1f, 0.15f, 0.05f, 0.2f);
    Services::AnalyticsCollector::Instance().RoulettePopupShown("playerOpen");
    // Chosen again here because a video may have loaded or run out since Awake.
    RefreshButton(CurrentAdsSpinCount);
}

void RouletteWindow::OnOpen() {
    Window::OnOpen();
    // Once the tutorial spin has begun the button must not be hooked again, although the tutorial
    // stays pending until its reward is granted.
    if (!tutorialPending_ || tutorialSpinStarted_)
        return;
    // The two monologues, the second opened when the first closes, are shown once per window. A
    // later OnOpen before the tutorial spin only hooks the button again.
    if (!firstOpenDone_) {
        firstOpenDone_ = true;
        Say(Texts::Roulette_tutorial_1(), MentorEmotion::Cunning,
            [] { Say(Texts::Roulette_tutorial_2(), MentorEmotion::Cunning); });
    }
    HookTutorial();
}

void RouletteWindow::Close() {
    Window::Close();
    // Stopping only keeps the bulbs from starting another blink; one under way still runs to its
    // end.
    for (const auto& light : RouletteLights)
        if (RouletteLight* l = light.get())
            l->StopAnim();
}

void RouletteWindow::HookTutorial() {
    SetButton(Texts::Store_label_free(), &RouletteWindow::TutorialSpin);
    // From here RefreshButton returns early, so a change of the count or a reopening cannot
    // replace the tutorial's click until UnhookTutorial.
    tutorialHooked_ = true;
    Marvolt::Localization::Settings::ChangeLanguage().Remove(languageHandler_);
    engine::Ref<Marvolt::Text> label = SpinLabel;
    // The label's text is set from code and RefreshButton is blocked, so a change of language has
    // to rewrite it here.
    languageHandler_ = Marvolt::Localization::Settings::ChangeLanguage().Add([label](auto) {
        if (Marvolt::Text* text = label.get())
            text->SetTextValue(Texts::Store_label_free());
    });
}

void RouletteWindow::UnhookTutorial() {
    tutorialHooked_ = false;
    Marvolt::Localization::Settings::ChangeLanguage().Remove(languageHandler_);
    languageHandler_ = 0;
}

void RouletteWindow::FreeSpin() {
    if (SpineAnimationInProgress())
        return;
    engine::Ref<RouletteWindow> self(this);
    Services::AdvertisementService::Service().ShowRewardVideoPopup(
        "RouletteSpin",
        [self](bool watched) {
            // The answer comes after the video popup, by when the window may be destroyed or
            // another spin under way. In both cases it returns before a free spin is spent.
            RouletteWindow* window = self.get();
            if (!window || window->SpineAnimationInProgress())
                return;
            RouletteController& roulette = RouletteController::Instance();
            // A video not watched costs no spin. The button is chosen again, as there may be no
            // video left to offer.
            if (!watched) {
                Say(Texts::Reward_monolog_video_not_available(), MentorEmotion::Panic);
                window->RefreshButton(roulette.SpinForAdsCount());
                return;
            }
            // Lowered before ShowRestoreTime, because the handler added there ends the countdown
            // at the next change of the count.
            roulette.SetSpinForAdsCount(roulette.SpinForAdsCount() - 1);
            if (roulette.SpinForAdsCount() <= 0)
                window->ShowRestoreTime();
            window->Spin("Ads", RouletteRewardType::None);
        },
        nullptr);
}

void RouletteWindow::PaidSpin() {
    if (SpineAnimationInProgress())
        return;
    Store& store = Store::Instance();
    // With a cost of 10 and 4 crystals held, 6 are missing and the monologue names that number;
    // with 10 or more the result is 0 or less and the wheel turns.
    const int missing = Cost() - store.AllCrystal();
    if (missing <= 0) {
        Spin("Hard", RouletteRewardType::None);
        store.UseCrystals(Cost(), "SpinRoulette");
    } else {
        Say(Texts::Store_convert_notEnoughCrystal(missing), MentorEmotion::Panic);
    }
    RefreshButton(RouletteController::Instance().SpinForAdsCount());
}

// Costs neither a free spin nor crystals and forces the rare cards slot. The handler for the
// claimed event is added before the spin starts, and the tutorial counts as complete only when
// that event arrives.
void RouletteWindow::TutorialSpin() {
    if (SpineAnimationInProgress())
        return;
    tutorialSpinStarted_ = true;
    UnhookTutorial();
    OnRewardClaimed().Remove(claimedHandler_);
    claimedHandler_ = OnRewardClaimed().Add(engine::WhileAlive(this, &RouletteWindow::OnTutorialGranted));
    Spin("Tutorial", RouletteRewardType::RareCards);
}

void RouletteWindow::OnTutorialGranted() {
    // Removes itself first, so that the rewards of later spins do not run the tutorial's ending
    // again.
    OnRewardClaimed().Remove(claimedHandler_);
    claimedHandler_ = 0;
    tutorialPending_ = false;
    RouletteController::Instance().SetIsRouletteTutorialComplete(true);
    RefreshButton(RouletteController::Instance().SpinForAdsCount());
}

void RouletteWindow::Spin(const std::string& reason, RouletteRewardType forced) {
    // An empty list has to stop here: PickWinner would return -1, which the cast to size_t below
    // would turn into a huge index.
    if (RouleteRewardItems.empty() || !RouleteTransform) {
        engine::Log::Warning("[RouletteWindow] The wheel is missing");
        return;
    }
    if (TouchItem* button = SpinButton.get())
        button->gameObject()->SetActive(false);
    reason_ = reason;
    SetSpineAnimationInProgress(true);

    std::vector<RouletteReward> order;
    for (const auto& item : RouleteRewardItems)
        order.push_back(item->Data);
    const int winner = RouletteController::PickWinner(order, forced);
    CurrentReward = RouleteRewardItems[static_cast<size_t>(winner)];
    RouletteReward won = CurrentReward->Data;
    // Init stores the slot in the item with WithoutX false, so the real flag is put back from the
    // item; OnTurnComplete does the same before the grant.
    won.WithoutX = CurrentReward->WithoutX();
    RouletteController::Instance().SetPending(won, reason);

    engine::Transform* anchor = CurrentReward->transform()->parent();
    // fmod keeps the sign, so a negative angle is lifted into 0..360. Slot 2 on an unturned wheel
    // stands at -90, which becomes 270; 360 - 270 turns the wheel by 90 and brings the slot to the
    // top, and WholeTurns is then taken off for the extra spinning.
    float z = std::fmod(anchor ? anchor->eulerZ() : 0.0f, 360.0f);
    if (z < 0)
        z += 360;
    engine::Ref<RouletteWindow> self(this);
    engine::Tweens::RotateBy(RouleteTransform.get(), 360 - z - WholeTurns, SpinSeconds)
        .SetEase(AnimationsStore::MInstance()->SpineRouleteCurve)
        .OnComplete([self] {
            if (RouletteWindow* window = self.get())
                window->OnTurnComplete();
        });

    if (engine::SpriteRenderer* gold = GoldRouletteSector.get()) {
        // Ends a fade left from the previous spin, which would otherwise work against the new one
        // on the same alpha.
        engine::Tweens::Kill(gold);
        gold->color.a = 0;
        // Copied into the callbacks, so that the sparks can be started and stopped without
        // reaching for the window; each reference is still checked when used.
        std::vector<engine::Ref<engine::ParticleSystem>> sparks = Sparks;
        engine::Tweens::Fade(gold, 1, GoldSeconds)
            .SetDelay(GoldDelay)
            .OnStart([sparks] {
                for (const auto& spark : sparks)
                    if (engine::ParticleSystem* p = spark.get())
                        p->Play();
            })
            .OnComplete([sparks] {
                for (const auto& spark : sparks)
                    if (engine::ParticleSystem* p = spark.get())
                        p->Stop();
            });
    }
}

void RouletteWindow::OnTurnComplete() {
    RouletteController& roulette = RouletteController::Instance();
    RefreshButton(roulette.SpinForAdsCount());
    if (TouchItem* button = SpinButton.get())
        button->gameObject()->SetActive(true);
    SetSpineAnimationInProgress(false);
    RouletteRewardItem* item = CurrentReward.get();
    // Without the item nothing is granted here and the claimed event is not raised; the slot saved
    // by Spin stays pending.
    if (!item)
        return;
    RouletteReward won = item->Data;
    won.WithoutX = item->WithoutX();
    roulette.Grant(won, reason_);
    // Raised after the grant, so that the tutorial is marked complete only once its reward has
    // been handed over.
    OnRewardClaimed().SafeInvoke();
}

engine::GameObject* RouletteWindow::Build(engine::Transform* parent) {
    using namespace Marvolt::UI::TemplateParts;
    auto* root = engine::GameObject::Create(TemplateName, parent, false);
    const Marvolt::Color32 white{255, 255, 255, 255};
    Picture(Child(root, "Panel", {0, 0.6f, 0}), "Roulette/panel", 20, "Window");
    Label(Child(root, "Title", {0, 7.55f, -0.1f}), 0.8f, white, 22, 0, "roulette_label", "Window");

    auto* wheelRoot = Child(root, "WheelRoot", WheelAt);
    auto* pivot = Child(wheelRoot, "RotatePivot");
    auto* wheel = Child(wheelRoot, "Wheel");
    Picture(wheel, "Roulette/wheel", 21, "Window");
    auto* window = root->AddComponent<RouletteWindow>();
    window->RouleteTransform = wheel->transform();
    for (int i = 0; i < 8; ++i) {
        // Clockwise from the top, in table order.
        const float degrees = -45.0f * static_cast<float>(i);
        // For i = 2 the angle is -90 degrees, its sine is -1, and the anchor lands at x = 2.2, y =
        // 0, on the right. The anchors are children of the wheel and turn with it; the bulbs, the
        // pointer and the gold sector hang on WheelRoot and stay still.
        const float radians = degrees * 3.14159265f / 180.0f;
        auto* anchor = Child(wheel, ("Slot" + std::to_string(i)).c_str(),
                             {-SlotRadius * std::sin(radians), SlotRadius * std::cos(radians), -0.05f});
        anchor->transform()->SetLocalEulerZ(degrees);
        window->ParentsList.push_back(anchor->transform());
    }
    auto* gold = Child(wheelRoot, "GoldSector", {0, 0, -0.02f});
    window->GoldRouletteSector = Picture(gold, "Roulette/gold_sector", 22, "Window");
    window->GoldRouletteSector->color.a = 0;
    for (int i = 0; i < LightCount; ++i) {
        // Half a step off the top, so that no bulb hides under the pointer.
        const float radians =
            2.0f * 3.14159265f * (static_cast<float>(i) + 0.5f) / static_cast<float>(LightCount);
        auto* anchor = Child(wheelRoot, ("Light" + std::to_string(i)).c_str(),
                             {LightRadius * std::sin(radians), LightRadius * std::cos(radians), -0.12f});
        window->LightParents.push_back(anchor->transform());
    }
    Picture(Child(wheelRoot, "Pointer", {0, 3.55f, -0.15f}), "Roulette/pointer", 28, "Window");
    for (float x : {-0.9f, 0.9f}) {
        auto* sparkObject = Child(wheelRoot, "Sparks", {x, 2.9f, -0.16f});
        auto* sparks = sparkObject->AddComponent<engine::ParticleSystem>();
        sparks->sprite = "FX/spark";
        sparks->sortingLayerName = "Window";
        sparks->sortingOrder = 29;
        // The emitters loop, so they go on until the end of the gold sector's fade stops them.
        sparks->loop = true;
        sparks->duration = 0.5f;
        sparks->startLifetime = 0.6f;
        sparks->startSpeed = 2.5f;
        sparks->startSize = 0.25f;
        sparks->emissionRate = 24;
        sparks->burstCount = 6;
        sparks->gravity = 3;
        sparks->startColors = {{1, 0.86f, 0.3f, 1}, {1, 1, 0.8f, 1}};
        sparks->shapeScale = {0.6f, 0.2f, 1};
        window->Sparks.push_back(sparks);
    }
    // The touch surface is a child of WheelRoot, so it stays in place while the rotating component
    // turns the wheel.
    auto* surface = Child(wheelRoot, "WheelSurface", {0, 0, -0.3f});
    TouchItem* surfaceItem = TouchArea(surface, {6.6f, 6.6f});
    auto* rotating = wheel->AddComponent<MouseRotatingItem>();
    rotating->_mouseRotateParent = pivot->transform();
    rotating->_uiItem = surfaceItem;
    window->RouletteRotatingItem = rotating;

    auto* spin = Child(root, "SpinButton", {0, -2.75f, -0.2f});
    Picture(spin, "Roulette/spin_button", 23, "Window");
    window->SpinLabel = Label(Child(spin, "Label", {0, 0.05f, -0.05f}), 0.6f, white, 24, 0, {}, "Window");
    window->SpinButton = TouchArea(spin, {4.6f, 1.4f});

    auto* free = Child(root, "FreeDesc", {0, -4.55f, -0.2f});
    Picture(free, "Roulette/free_plate", 23, "Window");
    Label(Child(free, "Caption", {-0.9f, 0.02f, -0.05f}), 0.45f, white, 24, 0, "roulette_label_nextFree",
          "Window");
    window->TimerText =
        Label(Child(free, "Timer", {2.1f, 0.02f, -0.05f}), 0.5f, {255, 214, 90, 255}, 24, 0, {}, "Window");
    window->FreeDescGO = free;

    window->closeButton = Marvolt::UI::ScreenFrames::CloseButton(root, 23, "Window");
    // Activated last, after the anchors, labels and button that Awake and the opening use have
    // been filled in.
    root->SetActive(true);
    return root;
}

// The items and bulbs are registered along with the window because its Awake takes them from the
// pool.
void RouletteWindow::Register() {
    Marvolt::PoolObjects::RegisterTemplate(TemplateName,
                                           [](engine::Transform* parent) { return Build(parent); });
    Marvolt::PoolObjects::RegisterTemplate(RouletteRewardItem::TemplateName,
                                           &RouletteRewardItem::BuildTemplate);
    Marvolt::PoolObjects::RegisterTemplate(RouletteLight::TemplateName, &RouletteLight::BuildTemplate);
}
