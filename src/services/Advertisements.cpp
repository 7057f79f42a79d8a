#include "services/Advertisements.h"

#include "engine/Log.h"

#include <memory>
#include <utility>

namespace Services {

void Advertisements::ShowRewardVideoPopup(const std::string& itemType, VideoResult action,
                                          VideoSkipped skipped) {
    if (!action)
        engine::Log::Error("[VideoAdsPopup] Missing callback");
    if (!IsRewardedVideoLoaded()) {
        if (action)
            action(false);
        RewardedVideoShowComplete.SafeInvoke();
        return;
    }
    // One report per attempt, whatever the network calls back later.
    auto reported = std::make_shared<bool>(false);
    ShowRewardedVideo(
        [this, action, reported](bool watched) {
            if (std::exchange(*reported, true))
                return;
            if (action)
                action(watched);
            RewardedVideoShowComplete.SafeInvoke();
        },
        [this, skipped, reported] {
            if (std::exchange(*reported, true))
                return;
            RewardedVideoShowComplete.SafeInvoke();
            if (skipped)
                skipped();
        });
}

} // namespace Services
