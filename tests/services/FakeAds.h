#pragma once
// A rewarded video that is loaded or not (SetIsRewardedVideoLoaded) and is watched or not,
// answering within the call, for the tests of the screens that offer videos.

#include "services/Advertisements.h"

namespace services_testing {

class FakeAds : public Services::Advertisements {
public:
    bool watched = true;
    int shown = 0;
    void ShowRewardedVideo(VideoResult completed, VideoSkipped) override {
        ++shown;
        completed(watched);
    }
};

} // namespace services_testing
