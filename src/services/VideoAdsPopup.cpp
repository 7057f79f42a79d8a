/*
 * Plays a rewarded video behind a waiting indicator and reports at most one outcome for each
 * attempt. Open stores the caller's callbacks, then OnOpen starts TryShowVideo, which asks the ad
 * service and runs Wait beside it as a time limit. Result, skip, timeout and closing from outside
 * meet in EndAttempt, where the first one wins; CloseThen holds the caller's answer back until the
 * popup has closed. Attempts are numbered, so a late answer to an earlier one is dropped.
 */
#include "services/VideoAdsPopup.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Rendering.h"
#include "foundation/PoolObjects.h"
#include "localization/Texts.h"
#include "services/AdvertisementService.h"
#include "services/AnalyticsCollector.h"
#include "ui/LoadingIndicator.h"
#include "ui/MonologData.h"
#include "ui/PopupContent.h"
#include "ui/PopupManager.h"
#include "ui/ScreenFrames.h"
#include "ui/ScreenRegistry.h"
#include "ui/TemplateParts.h"
#include "ui/ViewParam.h"

#include <memory>
#include <utility>

BRICKMOOR_SCREEN(Services::VideoAdsPopup, PopupRegisterAttribute(PopupID::VideoAdsPopup))

namespace Services {

namespace {
// The popup frame stands low on the screen; the waiting panel is in the middle.
constexpr float kContentY = 8.5f;
} // namespace

engine::GameObject* VideoAdsPopup::BuildTemplate(engine::Transform* parent) {
    using namespace Marvolt::UI::TemplateParts;
    auto* root = engine::GameObject::Create(TemplateName, parent, false);
    auto* content = Child(root, "Content", {0, kContentY, -0.2f});
    Picture(Child(content, "Panel"), "UI/preloader_panel", 10, "Popup");
    LoadingIndicator* indicator = LoadingIndicator::Build(content->transform());
    indicator->transform()->SetLocalPosition({0, 0, -0.1f});
    // The ring shares the panel's sorting layer and needs an order above the panel's 10 to be
    // drawn over it.
    if (engine::SkeletonAnimation* figure = indicator->Animation.get())
        if (auto* ring = figure->gameObject()->GetComponent<engine::SpriteRenderer>()) {
            ring->sortingLayerName = "Popup";
            ring->sortingOrder = 11;
        }
    auto* popup = root->AddComponent<VideoAdsPopup>();
    popup->_loadingIndicator = indicator;
    Marvolt::UI::ScreenFrames::PutOnPopupLayer(root);
    root->SetActive(true);
    return root;
}

void VideoAdsPopup::Register() { Marvolt::PoolObjects::RegisterTemplate(TemplateName, &BuildTemplate); }

void VideoAdsPopup::Awake() {
    Popup::Awake();
    Listen();
}

void VideoAdsPopup::OnDestroy() {
    // The handler is removed only when the service it was added to is still the one in place; a
    // service that was replaced is not touched.
    if (listened_ && AdvertisementService::Existing() == listened_)
        listened_->RewardedVideoShown.Remove(shownHandler_);
    listened_ = nullptr;
    Popup::OnDestroy();
}

void VideoAdsPopup::Listen() {
    // The service a test puts in place is followed from the next attempt.
    Advertisements& service = AdvertisementService::Service();
    // Listen runs again before each attempt, so the same service must not get a second handler.
    if (listened_ == &service)
        return;
    listened_ = &service;
    shownHandler_ = service.RewardedVideoShown.Add(engine::WhileAlive(this, &VideoAdsPopup::StopTryShow));
}

void VideoAdsPopup::Open(Marvolt::UI::ViewParamPtr viewParam) {
    if (auto* frame = PopupContent.get())
        if (auto* settings = frame->Settings())
            settings->SetReward();
    Popup::Open(viewParam);
    const Marvolt::UI::ViewParam* values = viewParam.get();
    if (values && values->ContainsKey("OnVideoShown")) {
        _videoShown = values->Get<Advertisements::VideoResult>("OnVideoShown");
    } else {
        // The popup goes on without the callback: a video can still play, and _videoShown is
        // checked for null before it is called.
        engine::Log::Error("[VideoAdsPopup] Missing callback");
        _videoShown = nullptr;
    }
    _videoSkipped = values && values->ContainsKey("OnVideoSkipped")
                        ? values->Get<Advertisements::VideoSkipped>("OnVideoSkipped")
                        : nullptr;
    if (values && values->ContainsKey("itemType"))
        _nowRewardItemType = values->Get<std::string>("itemType");
    if (LoadingIndicator* indicator = _loadingIndicator.get())
        indicator->SetIsVisible(false);
}

void VideoAdsPopup::OnOpen() {
    Popup::OnOpen();
    TryShowVideo();
}

void VideoAdsPopup::OnClose() {
    // Closed from outside (the back key) while the wait runs: the attempt fails now, as the
    // wait ends with the popup.
    const bool cut = attemptRunning_ && IsWaiting();
    Popup::OnClose();
    if (cut)
        OnVideoShown(false);
}

void VideoAdsPopup::TryShowVideo() {
    Listen();
    const uint64_t attempt = ++attempt_;
    attemptRunning_ = true;
    Advertisements& service = AdvertisementService::Service();
    if (!service.IsRewardedVideoLoaded()) {
        attemptRunning_ = false;
        // The member is emptied before the call, so a callback that opens the popup again does not
        // have its new one wiped afterwards.
        if (auto shown = std::exchange(_videoShown, nullptr))
            shown(false);
        service.RewardedVideoShowComplete.SafeInvoke();
        Finish();
        return;
    }
    // Started before the service is asked, so that an answer from inside the call finds the wait
    // and can stop it. The callbacks hold a Ref, as they may come after the popup is gone.
    _waitCoroutine = engine::StartRoutine(this, Wait(attempt));
    engine::Ref<VideoAdsPopup> self(this);
    service.ShowRewardedVideo(
        [self, attempt](bool watched) {
            if (VideoAdsPopup* popup = self.get(); popup && popup->Takes(attempt, "result"))
                popup->OnVideoShown(watched);
        },
        [self, attempt] {
            if (VideoAdsPopup* popup = self.get(); popup && popup->Takes(attempt, "skip"))
                popup->OnVideoSkipped();
        });
}

engine::Routine VideoAdsPopup::Wait(uint64_t attempt) {
    if (LoadingIndicator* indicator = _loadingIndicator.get())
        indicator->SetIsVisible(true);
    co_await engine::WaitForSeconds(MAX_TIME_TO_WAIT_VIDEO);
    // Cleared first, or StopTryShow, reached through OnVideoShown, would stop the very routine
    // that is running it.
    _waitCoroutine = {};
    if (Takes(attempt, "wait"))
        OnVideoShown(false);
}

bool VideoAdsPopup::Takes(uint64_t attempt, const char* what) {
    // When attempt 1 has timed out and the popup is opened again, attempt_ is 2, so a late result
    // numbered 1 fails the first test; a second answer to the current attempt fails the other.
    if (attempt == attempt_ && attemptRunning_)
        return true;
    engine::Log::Info(std::string("[VideoAdsPopup] A ") + what +
                      " of a video attempt already reported was dropped");
    return false;
}

// Also runs when the service raises RewardedVideoShown: the time limit ends but attemptRunning_
// stays true, so the result or skip of the playing video is still taken.
void VideoAdsPopup::StopTryShow() {
    if (_waitCoroutine)
        engine::StopRoutine(_waitCoroutine);
    _waitCoroutine = {};
    if (LoadingIndicator* indicator = _loadingIndicator.get())
        indicator->SetIsVisible(false);
}

void VideoAdsPopup::CloseThen(Callback done) {
    if (state == ViewState::Close || state == ViewState::Closed) {
        done();
        return;
    }
    // Added before Finish, so done also runs if the close completes at once; a popup already
    // closing only gets the callback.
    AddOnCloseComplete(std::move(done));
    if (state != ViewState::Closing)
        Finish();
}

bool VideoAdsPopup::EndAttempt(const char* what) {
    if (!attemptRunning_) {
        engine::Log::Info(std::string("[VideoAdsPopup] A ") + what +
                          " of a video attempt already reported was dropped");
        return false;
    }
    attemptRunning_ = false;
    StopTryShow();
    return true;
}

void VideoAdsPopup::OnVideoShown(bool isSuccess) {
    if (!EndAttempt("result"))
        return;
    auto shown = std::exchange(_videoShown, nullptr);
    _videoSkipped = nullptr;
    CloseThen([shown, isSuccess] {
        if (shown)
            shown(isSuccess);
        AdvertisementService::Service().RewardedVideoShowComplete.SafeInvoke();
    });
    AnalyticsCollector& analytics = AnalyticsCollector::Instance();
    if (isSuccess) {
        analytics.GlobalAdsVideoRewardSuccess(_nowRewardItemType);
        analytics.RVFinish(_nowRewardItemType);
    } else {
        analytics.GlobalAdsVideoRewardDismiss(_nowRewardItemType, "SystemException");
    }
}

void VideoAdsPopup::OnVideoSkipped() {
    if (!EndAttempt("skip"))
        return;
    auto skipped = std::exchange(_videoSkipped, nullptr);
    _videoShown = nullptr;
    // itemType is copied because the report waits for the player's tap, and by then the popup may
    // have been opened for another reward.
    CloseThen([skipped, itemType = _nowRewardItemType] {
        auto monolog = std::make_shared<Marvolt::UI::MonologData>(
            Marvolt::Localization::Texts::Monolog_error_not_complete_watch_video(), MentorEmotion::Panic);
        monolog->OnClickTapToContinue = [skipped, itemType] {
            AdvertisementService::Service().RewardedVideoShowComplete.SafeInvoke();
            if (skipped)
                skipped();
            AnalyticsCollector::Instance().GlobalAdsVideoRewardDismiss(itemType, "User skipped");
        };
        PopupManager::Open(PopupID::Monolog, std::make_shared<Marvolt::UI::ViewParam>(monolog));
    });
}

} // namespace Services
