#pragma once
// The popup frame with the pool knowing the selling popups and the mentor's monolog by their
// ids' names, an advertising double whose video the test loads and answers, and wallets the
// test fills, for the tests of the booster-expended popups and the buy and exchange buttons.

#include "../ui/FrameTestScene.h"
#include "board/SessionController.h"
#include "engine/Transform.h"
#include "foundation/PoolObjects.h"
#include "foundation/Storage.h"
#include "screens/MentorPopups.h"
#include "services/AdvertisementService.h"
#include "services/VideoAdsPopup.h"
#include "store/ExpendedTemplates.h"
#include "store/Store.h"
#include "ui/PopupManager.h"
#include "ui/TouchItem.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace expended_test {

// A video is loaded while `loaded`; a shown one ends with `watched`, or stays open until the
// test answers it when `watched` is empty.
class AdsDouble : public Services::Advertisements {
public:
    bool loaded = true;
    std::optional<bool> watched = true;
    int shown = 0;
    VideoResult pending;

    bool IsRewardedVideoLoaded() const override { return loaded; }
    void ShowRewardedVideo(VideoResult completed, VideoSkipped) override {
        ++shown;
        if (watched)
            completed(*watched);
        else
            pending = std::move(completed);
    }
};

class ExpendedScene : public frame_test::FrameScene {
protected:
    void SetUp() override {
        FrameScene::SetUp();
        MentorPopups::Register();
        ExpendedTemplates::Register();
        Services::VideoAdsPopup::Register();
        nlohmann::json pool = {
            {"objects", nlohmann::json::array()},
            {"PopupList",
             {"Monolog", "ConvertDialog", "UndoNothingMonolog", "DialogDestroyExpended",
              "DialogShuffleExpended", "DialogChangeExpended", "DialogUndoExpended", "VideoAdsPopup"}}};
        Marvolt::PoolObjects::SetInstance(Marvolt::PoolObjects::FromJson(pool));
        Marvolt::PoolObjects::Instance().Init(nullptr);
        frame = MakePopupFrame();
        auto ads = std::make_unique<AdsDouble>();
        this->ads = ads.get();
        Services::AdvertisementService::Replace(std::move(ads));
        Store::AnalyticsProductBought() +=
            [this](const std::string& item, int count, int cost, const std::string& currency) {
                bought.emplace_back(item, count, cost, currency);
            };
    }
    void TearDown() override {
        Marvolt::Storage::WaitForWrites(std::chrono::seconds(5));
        FrameScene::TearDown();
    }

    static Store& S() { return Store::Instance(); }
    static void Wallets(int coins, int crystals) {
        S().Data().Coin->valuePremium = coins;
        S().Data().Crystal->valuePremium = crystals;
    }

    // Opens through the popup queue and waits until it has opened.
    template <class T = Marvolt::UI::Popup>
    T* OpenShown(PopupID id, std::shared_ptr<Marvolt::UI::ViewParam> param) {
        PopupManager::Open(id, std::move(param));
        Advance(1);
        return PopupManager::Get<T>(id);
    }
    // A tap in the middle of a button, then the time for every close and open it starts.
    // Seconds for a video's road: the dialog's close, then the video popup's open and close.
    static constexpr float VideoSettle = 3;
    void TapOn(TouchItem* item, float settle = 1) {
        ASSERT_NE(item, nullptr);
        engine::Vector3 at = item->transform()->position();
        Tap({at.x, at.y});
        Advance(settle);
    }

    Marvolt::UI::PopupContent* frame = nullptr;
    AdsDouble* ads = nullptr;
    std::vector<std::tuple<std::string, int, int, std::string>> bought;
};

} // namespace expended_test
