#pragma once
// The rewarded-video side of the advertising service. Without a network (a development
// desktop) a video counts as loaded and completes at once with success. With one, Show hands
// the callbacks of the video in progress to the network's closing answer: completed(true)
// when the reward point was reached, else skipped(). The network calls the listener on its
// own thread: only the flags are set there; the callbacks, the global mute while the video
// is on screen, Shown and the click report run on the main thread.

#include "foundation/Event.h"
#include "services/AdNetwork.h"
#include "services/Advertisements.h"
#include "services/MainThreadPost.h"

#include <atomic>

namespace Marvolt::Advertisement {

class RewardedVideoGlobal : public RewardedVideoListener {
public:
    // network may be null: a development desktop.
    explicit RewardedVideoGlobal(AdNetwork* network) : network_(network) {}

    // A video has come on screen. Main thread.
    Marvolt::Event<> Shown;

    // Whether a video can be shown now.
    virtual bool IsLoaded() const;
    // A second Show before the first video closed replaces the stored callbacks.
    void Show(Services::Advertisements::VideoResult completed,
              Services::Advertisements::VideoSkipped skipped);

    void OnRewardedVideoLoaded(bool precache) override;
    void OnRewardedVideoFailedToLoad() override;
    void OnRewardedVideoShowFailed() override {}
    void OnRewardedVideoShown() override;
    void OnRewardedVideoFinished() override;
    void OnRewardedVideoClosed(bool finished) override;
    void OnRewardedVideoExpired() override {}
    void OnRewardedVideoClicked() override;

protected:
    AdNetwork* network() const { return network_; }
    // The network's format of this adapter.
    virtual AdFormat Format() const { return AdFormat::RewardedVideo; }

private:
    void Closed(bool finished);

    AdNetwork* network_;
    MainThreadPost main_;
    Services::Advertisements::VideoResult _completed;
    Services::Advertisements::VideoSkipped _skipped;
    std::atomic<bool> _isLoaded{false};
    std::atomic<bool> _isCompleted{false};
};

// The same for the network's non-skippable videos, which also need a connection. Nothing
// shows one and the network is not told of its listener.
class NonSkippableVideoGlobal : public RewardedVideoGlobal {
public:
    using RewardedVideoGlobal::RewardedVideoGlobal;
    bool IsLoaded() const override;

protected:
    AdFormat Format() const override { return AdFormat::NonSkippableVideo; }
};

} // namespace Marvolt::Advertisement
