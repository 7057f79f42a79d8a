/*
 * Carries one rewarded video from Show to its closing answer. Show stores the two callbacks and
 * starts the video; the network's later events come in through the listener methods, which post
 * their work through main_. Closed then takes the callbacks, calls at most one of them, asks for
 * the next video and lifts the mute that the shown event set.
 */
#include "services/RewardedVideoGlobal.h"

#include "engine/Audio.h"
#include "engine/Log.h"
#include "foundation/Application.h"
#include "services/AnalyticsCollector.h"

#include <utility>

namespace Marvolt::Advertisement {

bool RewardedVideoGlobal::IsLoaded() const {
    // Agrees with Show, which succeeds at once when there is no network.
    if (!network_)
        return true;
    return network_->IsLoaded(Format()) && network_->CanShow(Format());
}

void RewardedVideoGlobal::Show(Services::Advertisements::VideoResult completed,
                               Services::Advertisements::VideoSkipped skipped) {
    if (!network_) {
        if (completed)
            completed(true);
        return;
    }
    // Stored before the network is told to show, so that a closing answer finds them however soon
    // it comes.
    _completed = std::move(completed);
    _skipped = std::move(skipped);
    network_->Show(Format());
    network_->Cache(Format());
}

void RewardedVideoGlobal::OnRewardedVideoLoaded(bool) { _isLoaded = true; }

void RewardedVideoGlobal::OnRewardedVideoFailedToLoad() { _isLoaded = false; }

void RewardedVideoGlobal::OnRewardedVideoShown() {
    _isLoaded = false;
    _isCompleted = false;
    main_.Run([this] {
        engine::Audio::SetMuted(true);
        Shown.SafeInvoke();
    });
}

void RewardedVideoGlobal::OnRewardedVideoFinished() { _isCompleted = true; }

void RewardedVideoGlobal::OnRewardedVideoClosed(bool finished) {
    main_.Run([this, finished] { Closed(finished); });
}

// Emptying the members before calling lets a callback start another Show: the new pair is stored
// and is not wiped here afterwards.
void RewardedVideoGlobal::Closed(bool finished) {
    // The callbacks of this video, once: a second close finds none.
    auto completed = std::exchange(_completed, nullptr);
    auto skipped = std::exchange(_skipped, nullptr);
    if (!completed && !skipped)
        engine::Log::Info("A rewarded video closed with no attempt waiting for it");
    if (finished) {
        if (completed)
            completed(true);
    } else if (skipped) {
        skipped();
    }
    if (network_)
        network_->Cache(Format());
    engine::Audio::SetMuted(false);
}

void RewardedVideoGlobal::OnRewardedVideoClicked() {
    main_.Run([] { Services::AnalyticsCollector::Instance().RVClick(); });
}

// The connection is required even without a network, where the base class alone would answer true.
bool NonSkippableVideoGlobal::IsLoaded() const {
    return RewardedVideoGlobal::IsLoaded() && Marvolt::Brickmoor::App::Application::CheckInternetConnection();
}

} // namespace Marvolt::Advertisement
