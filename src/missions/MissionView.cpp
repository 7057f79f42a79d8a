/*
 * Runs one mission plate, which shows either a mission or, while a finished one waits out its
 * cooldown, the coming-soon parts with a countdown. SetMission chooses between the two looks, Skip
 * finishes the mission and starts the wait, Watch can shorten it with a reward video, and
 * CooldownOver brings the next mission. Skip and CooldownOver change the plate through
 * PlayHideAnimation, which stores a callback for OnPlateHidden to run. The view points to its
 * mission without owning it.
 */
#include "missions/MissionView.h"

#include "missions/DescriptionView.h"
#include "missions/GameMissionAnswers.h"
#include "missions/Mission.h"
#include "missions/Missions.h"
#include "missions/RewardClaimView.h"

#include "gameui/HudLook.h"
#include "gameui/ProgressBar.h"
#include "services/AdvertisementService.h"
#include "services/AnalyticsCollector.h"
#include "tutorials/Tutorial.h"

#include "foundation/FloatExtension.h"
#include "foundation/RemoteData.h"
#include "localization/Settings.h"
#include "localization/Texts.h"
#include "text/Text.h"
#include "ui/MonologData.h"
#include "ui/PopupManager.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"

#include "engine/AnimationAnimator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Rendering.h"
#include "engine/Transform.h"

#include <cmath>

namespace Missions {

namespace {

using Marvolt::Brickmoor::Tutorials::Tutorial;

// The setting is rounded to whole minutes for the text, so 29.6 reads as 30.
std::string SkipText() {
    const float minutes = Marvolt::RemoteData::MissionResetTimeForAds.value();
    return Marvolt::Localization::Texts::FormatText("monolog_mission_skip",
                                                    {std::to_string(static_cast<int>(std::lround(minutes)))});
}

} // namespace

void MissionView::Awake() {
    if (!Mission::CheatsEnabled())
        if (Marvolt::Text* text = _changeMissionTimerText.get())
            text->SetShown(false);
    if (TouchItem* button = _changeMissionButton.get()) {
        // The renderer and collider are kept apart from the button because SetChangeButton
        // switches just these two and leaves the object itself active.
        _changeMissionButtonRenderer = button->gameObject()->GetComponent<engine::SpriteRenderer>();
        _changeMissionButtonCollider = button->ItemCollider();
        button->OnClick.Add([this] { Skip(); }, this);
    }
    if (RewardClaimView* reward = _rewardClaimView.get())
        reward->OpenReward.Add([this] { Claim(); }, this);
    if (TouchItem* watch = _watchButton.get())
        watch->OnClick.Add([this] { Watch(); }, this);
    // The animation reports back through its OnPlateHidden event, which runs the callback stored
    // by PlayHideAnimation. Without an animator that callback is run directly, so the plate still
    // changes, only without the animation.
    _animator = gameObject()->GetComponent<engine::Animator>();
    if (engine::Animator* animator = _animator.get())
        animator->AddEventHandler("OnPlateHidden", [this] { OnPlateHidden(); });
    else
        engine::Log::Warning("Animator is missing!");
    if (Marvolt::Text* skip = _skipText.get())
        skip->SetTextValue(SkipText());
    // The text has a number formatted into it, so it is built anew for the new language. The view
    // is passed as owner for OnDestroy to remove the handler.
    Marvolt::Localization::Settings::ChangeLanguage().Add(
        [this](auto) {
            if (Marvolt::Text* skip = _skipText.get())
                skip->SetTextValue(SkipText());
        },
        this);
}

// The language event outlives the plate, and the timer's callbacks hold a raw this, so both are
// cut off here.
void MissionView::OnDestroy() {
    Marvolt::Localization::Settings::ChangeLanguage().RemoveOwner(this);
    if (_timer)
        _timer->Stop();
    _timer.reset();
}

void MissionView::SetChangeButton(bool enabled) {
    if (engine::SpriteRenderer* r = _changeMissionButtonRenderer.get())
        r->SetEnabled(enabled);
    if (engine::BoxCollider* c = _changeMissionButtonCollider.get())
        c->SetEnabled(enabled);
}

// Switches the whole plate between its two looks: the waiting texts, the watch button and the skip
// panel go together, and the difficulty badge shows in the opposite case.
void MissionView::ShowComingSoonParts(bool shown) {
    for (Marvolt::Text* text : {_comingSoonText.get(), _comingSoonTimerText.get()})
        if (text)
            text->SetShown(shown);
    if (TouchItem* watch = _watchButton.get())
        watch->gameObject()->SetActive(shown);
    if (engine::GameObject* propose = _proposePanel.get())
        propose->SetActive(shown);
    if (engine::GameObject* badge = _difficultGO.get())
        badge->SetActive(!shown);
}

// A finished mission with time left leads to the coming-soon look; one whose wait is over is
// exchanged first. Null is allowed: the parts are given null, the plate gets the second panel and
// the change button is off.
void MissionView::SetMission(Mission* mission) {
    // The mission handed back may be finished too, so the exchange repeats, but at most eight
    // times so that the loop is sure to end.
    for (int i = 0; mission && mission->IsFinished && i < 8; ++i) {
        if (mission->SecondsLeft() > 0) {
            _mission = mission;
            SetComingSoon(mission->SecondsLeft());
            return;
        }
        std::shared_ptr<Mission> next = ::Missions::Missions::Change(*mission);
        if (!next)
            break;
        // Just the raw pointer is kept once next goes out of scope, so the mission must be held
        // elsewhere for as long as the plate shows it.
        mission = next.get();
    }
    _mission = mission;
    comingSoon_ = false;
    // A countdown left from the coming-soon look would run out later and exchange the mission now
    // being shown.
    if (_timer)
        _timer->Stop();
    _timer.reset();
    if (RewardClaimView* reward = _rewardClaimView.get())
        reward->SetMission(mission);
    if (engine::SpriteRenderer* plate = _plateSprite.get()) {
        plate->sprite =
            mission && !mission->Progress ? "Missions/mission_panel_1" : "Missions/mission_panel_2";
        plate->SetEnabled(true);
    }
    if (DescriptionView* description = _descriptionView.get())
        description->SetMission(mission);
    ShowComingSoonParts(false);
    // A complete mission is there to be claimed, so it can no longer be changed for another.
    SetChangeButton(mission && !mission->IsComplete());
}

// Leaves _mission alone: it must still point to the finished mission, because Watch,
// RestartOrGrant and CooldownOver work from it during the wait.
void MissionView::SetComingSoon(float secondsLeft) {
    comingSoon_ = true;
    if (RewardClaimView* reward = _rewardClaimView.get())
        reward->SetMission(nullptr);
    if (DescriptionView* description = _descriptionView.get())
        description->SetMission(nullptr);
    if (engine::SpriteRenderer* plate = _plateSprite.get()) {
        plate->sprite = "Missions/mission_panel_3";
        plate->SetEnabled(true);
    }
    ShowComingSoonParts(true);
    SetChangeButton(false);
    StartTimer(secondsLeft);
}

void MissionView::StartTimer(float secondsLeft) {
    if (_timer)
        _timer->Stop();
    // The time is written before the timer starts, so the text does not show an old value until
    // the first tick.
    if (Marvolt::Text* text = _comingSoonTimerText.get())
        text->SetTextValue(Marvolt::FloatExtension::ToTimeFormat(secondsLeft));
    _timer = std::make_unique<Marvolt::TickTimer>(
        secondsLeft, [this] { CooldownOver(); },
        [this](float left) {
            // A tick at zero is not written, as the end of the countdown is handled by
            // CooldownOver.
            if (left > 0)
                if (Marvolt::Text* text = _comingSoonTimerText.get())
                    text->SetTextValue(Marvolt::FloatExtension::ToTimeFormat(left));
        });
    _timer->Start();
}

// Holds one callback at a time: a second call before the plate is hidden replaces the first one's
// callback.
void MissionView::PlayHideAnimation(std::function<void()> callback) {
    hidden_ = std::move(callback);
    if (engine::Animator* animator = _animator.get())
        animator->SetTrigger("plate_change");
    else
        OnPlateHidden();
}

void MissionView::OnPlateHidden() {
    // Emptied before anything is called, because a PlateHidden listener or the callback itself may
    // start another hide and store a new callback, which clearing afterwards would lose.
    std::function<void()> hidden = std::exchange(hidden_, {});
    PlateHidden.SafeInvoke();
    if (hidden)
        hidden();
}

void MissionView::Claim() {
    Mission* mission = _mission;
    // The reward view can raise its event at other times too, so an incomplete mission, or one
    // already finished, is turned away here.
    if (!mission || !mission->IsComplete() || mission->IsFinished)
        return;
    mission->Finish();
    ::Missions::Missions::Claim(*mission);
}

// Does nothing until the tutorial's easy mission is completed, and nothing during the wait, when
// the plate's mission is already finished.
void MissionView::Skip() {
    if (!Tutorial::IsEasyMissionCompleted() || !_mission || comingSoon_)
        return;
    engine::Ref<MissionView> self(this);
    // The mission is finished in the callback and not at the click, so the switch to the
    // coming-soon look happens while the plate is out of sight. The view may be gone by then,
    // hence the Ref.
    PlayHideAnimation([self] {
        MissionView* view = self.get();
        if (!view || !view->_mission)
            return;
        Mission& mission = *view->_mission;
        // Finished first, because the seconds read on the next step are the wait of a finished
        // mission.
        mission.Finish();
        view->SetComingSoon(mission.SecondsLeft());
        Services::AnalyticsCollector::Instance().MissionChanged(AnalyticsReport(mission));
    });
}

// Picks up the wait after a video. The time is asked for again instead of being remembered: with
// 600 seconds left the countdown restarts at 600, and with none left the next mission comes at
// once.
void MissionView::RestartOrGrant() {
    if (_mission && _mission->SecondsLeft() > 0)
        StartTimer(_mission->SecondsLeft());
    else
        CooldownOver();
}

void MissionView::Watch() {
    if (!_mission)
        return;
    // The countdown is stopped while the video popup is up. Otherwise it could run out underneath
    // and exchange the mission that the callback is about to shorten the wait for.
    if (_timer)
        _timer->Stop();
    _timer.reset();
    engine::Ref<MissionView> self(this);
    Services::AdvertisementService::Service().ShowRewardVideoPopup(
        "SkipMissionDelay",
        [self](bool watched) {
            MissionView* view = self.get();
            if (!view || !view->_mission)
                return;
            // A video that was not watched leaves the wait as it was and opens a monolog to say
            // so. Either way the countdown, stopped above, has to be taken up again.
            if (watched) {
                ::Missions::Missions::ShortenCooldown(*view->_mission);
            } else {
                auto monolog = std::make_shared<Marvolt::UI::MonologData>(
                    Marvolt::Localization::Texts::GetTextByKey("reward_monolog_video_not_available"),
                    MentorEmotion::Panic);
                PopupManager::Open(PopupID::Monolog, std::make_shared<Marvolt::UI::ViewParam>(monolog));
            }
            view->RestartOrGrant();
        },
        [self] {
            // This callback does not touch the cooldown; it just resumes the countdown that Watch
            // stopped.
            if (MissionView* view = self.get())
                view->RestartOrGrant();
        });
}

// Reached when the countdown runs out, or from RestartOrGrant when no time is left. The exchange
// waits until the plate is hidden, so the old look is not seen turning into the new one.
void MissionView::CooldownOver() {
    engine::Log::Info("PlayHideAnimation");
    engine::Ref<MissionView> self(this);
    PlayHideAnimation([self] {
        MissionView* view = self.get();
        if (!view || !view->_mission)
            return;
        if (view->_timer)
            view->_timer->Stop();
        view->_timer.reset();
        std::shared_ptr<Mission> next = ::Missions::Missions::Change(*view->_mission);
        // With no next mission the plate keeps its coming-soon look, now without a countdown, and
        // nothing is reported.
        if (!next)
            return;
        view->SetMission(next.get());
        const Services::MissionReport report = AnalyticsReport(*next);
        Services::AnalyticsCollector::Instance().Missions_Granted(&report);
    });
}

} // namespace Missions

namespace Missions {

// Builds the plate with the parts of both looks in place and the coming-soon ones hidden;
// ShowComingSoonParts later switches between them.
MissionView* MissionView::Build(engine::Transform* parent, const char* name, engine::Vector3 at) {
    using namespace Marvolt::UI::TemplateParts;
    using HudLook::Ink;
    using HudLook::Layer;
    using HudLook::White;
    auto* root = engine::GameObject::Create(name, parent, false);
    root->transform()->SetLocalPosition(at);
    auto* plate = Picture(root, "Missions/mission_panel_2", 1, Layer);

    auto* badge = Child(root, "Difficulty", {-4.1f, 0.95f, -0.02f});
    Picture(badge, "Missions/difficulty_badge", 3, Layer);

    auto* descriptionObject = Child(root, "Description", {0, 0, -0.02f});
    // The text's sizes are those of the plate's design, drawn at half their world size.
    auto* textObject = Child(descriptionObject, "Text", DescriptionView::TextAlone);
    textObject->transform()->SetLocalScale({0.5f, 0.5f, 1});
    auto* text = Label(textObject, 0.9f, Ink, 4, 11.0f, {}, Layer);
    auto* additional = Child(descriptionObject, "Progress");
    auto* barObject = Child(additional, "Bar", DescriptionAdditionalView::BarPosition);
    auto* bar = barObject->AddComponent<ProgressBar>();
    bar->spriteBackground =
        Sliced(Child(barObject, "Back", {2.6f, 0, 0}), "Missions/bar_back", {5.2f, 0.5f}, 4, Layer);
    // The fill grows from the bar's left end; a full bar is 100 wide in the fill's own units.
    auto* fillObject = Child(barObject, "Fill", {0.05f, 0, -0.01f});
    // A full bar is 100 × 0.051 = 5.1 wide. Starting at 0.05 it ends at 5.15, which leaves 0.05
    // free at either end of the 5.2 wide background.
    fillObject->transform()->SetLocalScale({0.051f, 1, 1});
    bar->spriteProgress = Sliced(fillObject, "Missions/bar_fill", {0, 0.4f}, 5, Layer);
    bar->text = Label(Child(barObject, "Label", {2.6f, 0.02f, -0.02f}), 0.36f, White, 6, 0, {}, Layer);
    auto* additionalView = additional->AddComponent<DescriptionAdditionalView>();
    additionalView->progressBar = bar;
    auto* description = descriptionObject->AddComponent<DescriptionView>();
    description->text = text;
    description->additionlDescription = additionalView;

    auto* reward = RewardClaimView::Build(root->transform(), {3.3f, 0.1f, -0.03f});

    auto* change = Child(root, "ChangeButton", {1.2f, -0.95f, -0.03f});
    Picture(change, "Missions/change_button", 6, Layer);
    TouchItem* changeItem = TouchArea(change, {0.9f, 0.9f});

    auto* propose = Child(root, "ProposePanel", {-1.2f, -0.55f, -0.02f});
    Picture(propose, "Missions/propose_panel", 3, Layer);
    auto* skipText = Label(Child(propose, "SkipText", {0, 0, -0.01f}), 0.32f, Ink, 4, 5.0f, {}, Layer);
    auto* soon = Label(Child(root, "ComingSoon", {-1.2f, 0.75f, -0.02f}), 0.45f, Ink, 4, 0,
                       "mission_availableLabel", Layer);
    auto* soonTimer =
        Label(Child(root, "ComingSoonTimer", {-1.2f, 0.2f, -0.02f}), 0.55f, Ink, 4, 0, {}, Layer);
    auto* changeTimer = Label(Child(root, "ChangeTimer", {1.2f, -1.45f, -0.02f}), 0.3f, Ink, 4, 0, {}, Layer);

    auto* watch = Child(root, "WatchButton", {3.3f, -0.55f, -0.03f});
    Sliced(watch, "UI/button_green", {2.6f, 0.85f}, 6, Layer);
    TouchItem* watchItem = TouchArea(watch, {2.6f, 0.85f});
    Label(Child(watch, "Label", {0, 0.04f, -0.01f}), 0.36f, White, 7, 0, "mission_skipButton_free", Layer);

    auto* animator = root->AddComponent<engine::Animator>();
    // This controller has to answer the plate_change trigger and raise OnPlateHidden; if the event
    // did not come, a stored callback would not run.
    animator->controller = "MissionPlate";
    auto* view = root->AddComponent<MissionView>();
    view->_descriptionView = description;
    view->_plateSprite = plate;
    view->_proposePanel = propose;
    view->_difficultGO = badge;
    view->_rewardClaimView = reward;
    view->_changeMissionButton = changeItem;
    view->_watchButton = watchItem;
    view->_skipText = skipText;
    view->_changeMissionTimerText = changeTimer;
    view->_comingSoonTimerText = soonTimer;
    view->_comingSoonText = soon;
    // The hidden parts match comingSoon_ being false, so the plate is consistent before its first
    // SetMission.
    soon->SetShown(false);
    soonTimer->SetShown(false);
    propose->SetActive(false);
    watch->SetActive(false);
    // Switched on after the refs are set, because Awake hooks the buttons and fills the skip text
    // through them.
    root->SetActive(true);
    return view;
}

} // namespace Missions
