#pragma once
// The window and popup frames with the daily reward window built from its template, the
// chest popup with its cards, the mentor's monolog and the video-ads popup in the pool, a
// rewarded video that is watched or not, and the network clock frozen at a given time, for
// the daily reward's tests.

#include "ChestPopupScene.h"
#include "chests/DailyRewardController.h"
#include "chests/DailyRewardWindow.h"
#include "engine/Clock.h"
#include "foundation/Storage.h"
#include "screens/MentorPopups.h"
#include "services/AdvertisementService.h"
#include "services/AnalyticsCollector.h"
#include "services/FakeAds.h"
#include "services/VideoAdsPopup.h"
#include "text/Text.h"
#include "ui/PopupManager.h"
#include "ui/WindowManager.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace daily_testing {

using services_testing::FakeAds;

// The pool of the daily reward's tests.
inline void InstallPool() {
    MentorPopups::Register();
    Services::VideoAdsPopup::Register();
    DailyRewardWindow::Register();
    chests_testing::InstallChestPopup({"Monolog", "VideoAdsPopup"}, {DailyRewardWindow::TemplateName},
                                      {DailyRewardView::TemplateName, DailyRewardItem::TemplateName});
}

// A saved calendar: the day to claim next and when the last one was claimed.
inline void SaveCalendar(int index, engine::Clock::TimePoint lastClaim) {
    DailyRewardData record;
    record.CurrentDayIndex = index;
    record.LastTimeGiveReward = Marvolt::Nrbf::DateTime::FromTimePoint(lastClaim);
    Marvolt::Storage::Save(record, Marvolt::detail::RecordFilePath("DailyRewardData"));
    Marvolt::Storage::WaitForWrites(std::chrono::seconds(5));
}

class DailyRewardScene : public chests_testing::ChestPopupScene {
protected:
    static constexpr auto Start =
        std::chrono::sys_days{std::chrono::year{2027} / 3 / 10} + std::chrono::hours(10);

    void SetUp() override {
        ChestPopupScene::SetUp();
        InstallPool();
        auto fake = std::make_unique<FakeAds>();
        ads = fake.get();
        ads->SetIsRewardedVideoLoaded(true);
        Services::AdvertisementService::Replace(std::move(fake));
        windowFrame = MakeWindowFrame();
        engine::Clock::Freeze(Start);
    }

    static DailyRewardController& Daily() { return DailyRewardController::Instance(); }
    static DailyRewardWindow* TheWindow() {
        return dynamic_cast<DailyRewardWindow*>(WindowManager::Get(WindowID::DailyRewardWindow));
    }
    // Opens the window (in reward mode or for display) and waits until it has opened.
    DailyRewardWindow* OpenWindow(bool reward) {
        WindowManager::Open(WindowID::DailyRewardWindow,
                            reward ? std::make_shared<Marvolt::UI::ViewParam>("Reward", true) : nullptr);
        RunUntil([] {
            return WindowManager::Opened() == WindowID::DailyRewardWindow && TheWindow() &&
                   TheWindow()->isOpened;
        });
        return TheWindow();
    }
    void Click(const engine::Ref<TouchItem>& button) {
        button->OnClick.SafeInvoke();
        RunUntil([] { return !PopupManager::IsExistOnQueue(PopupID::VideoAdsPopup); });
        Step();
    }
    bool WaitClosed() {
        return RunUntil([] {
            return !WindowManager::IsOpen(WindowID::DailyRewardWindow) && WindowManager::IsStackEmpty();
        });
    }
    static std::vector<Services::AnalyticsCollector::Report> Sent(const std::string& name) {
        std::vector<Services::AnalyticsCollector::Report> found;
        for (const auto& report : Services::AnalyticsCollector::Instance().Sent())
            if (report.name == name)
                found.push_back(report);
        return found;
    }
    static std::shared_ptr<DailyRewardData> Saved() {
        EXPECT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
        return Marvolt::Storage::Load<DailyRewardData>(Marvolt::detail::RecordFilePath("DailyRewardData"));
    }

    FakeAds* ads = nullptr;
    Marvolt::UI::WindowContent* windowFrame = nullptr;
};

} // namespace daily_testing
