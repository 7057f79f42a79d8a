/*
 * Starts a rewarded-video attempt by handing the caller's callbacks to the video popup as named
 * parameters, or ends it at once when the popup is missing.
 */
#include "services/Advertisements.h"

#include "engine/Log.h"
#include "services/AnalyticsCollector.h"
#include "ui/PopupManager.h"
#include "ui/ViewParam.h"

#include <memory>
#include <utility>

namespace Services {

void Advertisements::ShowRewardVideoPopup(const std::string& itemType, VideoResult action,
                                          VideoSkipped skipped) {
    if (!PopupManager::Get(PopupID::VideoAdsPopup)) {
        // A broken pool asset: without the popup no attempt could ever end.
        engine::Log::Error("[VideoAdsPopup] The video popup is missing; no video is shown");
        if (action)
            action(false);
        RewardedVideoShowComplete.SafeInvoke();
        return;
    }
    auto param = std::make_shared<Marvolt::UI::ViewParam>();
    // An empty callback gets no key at all, so the popup meets a missing entry rather than a
    // function that cannot be called.
    if (action)
        param->Add("OnVideoShown", std::move(action));
    if (skipped)
        param->Add("OnVideoSkipped", std::move(skipped));
    param->Add("itemType", itemType);
    PopupManager::Open(PopupID::VideoAdsPopup, param);
    AnalyticsCollector::Instance().RVStart();
}

} // namespace Services
