#pragma once
// The popup through which every rewarded video is shown (opened by
// Advertisements::ShowRewardVideoPopup only). It covers the screen with a turning indicator
// while the network starts the video, gives it at most MAX_TIME_TO_WAIT_VIDEO seconds of game
// time, and turns whatever happens into one report to its caller ("OnVideoShown" with true
// or false, or "OnVideoSkipped" after the mentor's not-complete monolog), one analytics event
// and one RewardedVideoShowComplete. With no video loaded the caller hears false at once,
// without an indicator or an analytics event.
//
// The popup is made once and reused: each attempt has a token, and a result of an earlier
// attempt (a video that started after its wait had failed) or a second result of the same
// one is dropped with an info line. While an attempt runs the back key does not close it.

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "foundation/Event.h"
#include "services/Advertisements.h"
#include "ui/Popup.h"

#include <cstdint>
#include <string>

class LoadingIndicator;

namespace Services {

class VideoAdsPopup : public Marvolt::UI::Popup {
public:
    static constexpr const char* TemplateName = "VideoAdsPopup";
    static constexpr float MAX_TIME_TO_WAIT_VIDEO = 5.0f;

    engine::Ref<LoadingIndicator> _loadingIndicator;

    void Awake() override;
    void OnDestroy() override;
    // Takes the caller's callbacks and the placement; no callback of an earlier attempt
    // survives an opening.
    void Open(Marvolt::UI::ViewParamPtr viewParam) override;
    // Once open: TryShowVideo.
    void OnOpen() override;
    // Closed from outside while the wait runs (the back key): the attempt fails at once.
    void OnClose() override;
    bool CanCloseOpen() const override { return !attemptRunning_; }

    // Asks the service for a video, or reports false at once when none is loaded.
    void TryShowVideo();
    // Stops the wait and hides the indicator (a video has started).
    void StopTryShow();
    // The result of the running attempt: closes the popup, reports, then the caller hears.
    void OnVideoShown(bool isSuccess);
    // The running attempt's video was closed early.
    void OnVideoSkipped();

    // Whether the wait for the video runs.
    bool IsWaiting() const { return static_cast<bool>(_waitCoroutine); }
    const std::string& ItemType() const { return _nowRewardItemType; }

    // The template: the panel with the turning indicator.
    static engine::GameObject* BuildTemplate(engine::Transform* parent);
    // Makes the template known to the object pool ("VideoAdsPopup").
    static void Register();

private:
    engine::Routine Wait(uint64_t attempt);
    // Whether a result for this attempt still counts; logs the one dropped.
    bool Takes(uint64_t attempt, const char* what);
    // Ends the running attempt; false (logged) when none runs.
    bool EndAttempt(const char* what);
    // Closes the popup through its back action and runs done once it has closed.
    void CloseThen(Callback done);
    void Listen();

    Advertisements::VideoResult _videoShown;
    Advertisements::VideoSkipped _videoSkipped;
    engine::RoutineHandle _waitCoroutine;
    std::string _nowRewardItemType;
    // The attempt in progress and whether its result is still awaited.
    uint64_t attempt_ = 0;
    bool attemptRunning_ = false;
    // The service whose RewardedVideoShown the popup follows.
    Advertisements* listened_ = nullptr;
    Marvolt::HandlerId shownHandler_ = 0;
};

} // namespace Services
