#pragma once
// The popup frame, the mentor's monolog and the video-ads popup in the pool, and the game's
// advertising service over a test network, for the tests of rewarded videos.

#include "FakeAdNetwork.h"
#include "foundation/MainThreadHelper.h"
#include "foundation/PoolObjects.h"
#include "screens/MentorPopups.h"
#include "services/AdvertisementService.h"
#include "services/AdvertisementsGlobal.h"
#include "services/AnalyticsCollector.h"
#include "services/VideoAdsPopup.h"
#include "ui/FrameTestScene.h"
#include "ui/PopupManager.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace services_testing {

class VideoAdsScene : public frame_test::FrameScene {
protected:
    void SetUp() override {
        FrameScene::SetUp();
        Marvolt::MainThreadHelper::Instance()->Init();
        MentorPopups::Register();
        Services::VideoAdsPopup::Register();
        nlohmann::json pool = {{"objects", nlohmann::json::array()},
                               {"PopupList", {"Monolog", "VideoAdsPopup"}}};
        Marvolt::PoolObjects::SetInstance(Marvolt::PoolObjects::FromJson(pool));
        Marvolt::PoolObjects::Instance().Init(nullptr);
        frame = MakePopupFrame();
    }

    // The game's service over the test network (none: a development desktop), initialised.
    void UseService(bool withNetwork = true) {
        network = InstallAdService(withNetwork);
        service = &AdService();
        service->RewardedVideoShowComplete.Add([this] { Heard("complete"); });
    }
    // Asks for a video as a placement does; the caller's result and skip are heard.
    void Request(const std::string& itemType, bool withSkip = true) {
        service->ShowRewardVideoPopup(
            itemType, [this](bool watched) { Heard(watched ? "true" : "false"); },
            withSkip ? Services::Advertisements::VideoSkipped([this] { Heard("skipped"); }) : nullptr);
    }
    void Heard(const std::string& what) {
        heard.push_back(what);
        threads.push_back(std::this_thread::get_id());
        if (what != "complete")
            popupOpenWhenHeard.push_back(PopupManager::Opened() == PopupID::VideoAdsPopup);
    }
    Services::VideoAdsPopup* Popup() {
        return PopupManager::Get<Services::VideoAdsPopup>(PopupID::VideoAdsPopup);
    }
    // Steps frames until the condition holds or the seconds are up.
    bool RunUntil(const std::function<bool()>& done, float seconds = 3) {
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) {
            if (done())
                return true;
            Step();
        }
        return done();
    }
    bool UntilWaiting() {
        return RunUntil([this] { return Popup() && Popup()->IsWaiting(); });
    }
    bool UntilQueueEmpty() {
        return RunUntil([] { return PopupManager::IsQueueEmpty(); });
    }
    // The names of the analytics reports sent, attribution tokens among them.
    std::vector<std::string> Reports() const {
        std::vector<std::string> names;
        for (const auto& report : Services::AnalyticsCollector::Instance().Sent())
            names.push_back(report.name);
        return names;
    }
    // The network starts the video, reaches its reward point or not, and closes it.
    void PlayVideo(bool toTheEnd) {
        network->OnItsThread([this, toTheEnd] {
            network->rewarded->OnRewardedVideoShown();
            if (toTheEnd)
                network->rewarded->OnRewardedVideoFinished();
            network->rewarded->OnRewardedVideoClosed(toTheEnd);
        });
    }

    Marvolt::UI::PopupContent* frame = nullptr;
    FakeAdNetwork* network = nullptr;
    Marvolt::Advertisement::AdvertisementsGlobal* service = nullptr;
    std::vector<std::string> heard;
    std::vector<std::thread::id> threads;
    std::vector<bool> popupOpenWhenHeard;
};

} // namespace services_testing
