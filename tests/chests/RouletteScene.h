#pragma once
// The window and popup frames with the roulette window built from its template, the chest
// popup with its cards, the mentor's monolog and the video-ads popup in the pool, and a
// rewarded video that is loaded or not and watched or not, for the roulette's tests.

#include "ChestPopupScene.h"
#include "chests/RouletteController.h"
#include "chests/RouletteWindow.h"
#include "engine/Transform.h"
#include "screens/MentorPopups.h"
#include "services/AdvertisementService.h"
#include "services/AnalyticsCollector.h"
#include "services/FakeAds.h"
#include "services/VideoAdsPopup.h"
#include "text/Text.h"
#include "ui/PopupManager.h"
#include "ui/WindowManager.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <memory>
#include <string>

namespace roulette_testing {

using services_testing::FakeAds;

// Degrees brought into [0, 360).
inline float Wrapped(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    return d < 0 ? d + 360 : d;
}

// The pool of the roulette's tests.
inline void InstallPool() {
    MentorPopups::Register();
    Services::VideoAdsPopup::Register();
    RouletteWindow::Register();
    chests_testing::InstallChestPopup({"Monolog", "VideoAdsPopup"}, {RouletteWindow::TemplateName},
                                      {RouletteRewardItem::TemplateName, RouletteLight::TemplateName});
}

class RouletteScene : public chests_testing::ChestPopupScene {
protected:
    void SetUp() override {
        ChestPopupScene::SetUp();
        InstallPool();
        auto fake = std::make_unique<FakeAds>();
        ads = fake.get();
        ads->SetIsRewardedVideoLoaded(true);
        Services::AdvertisementService::Replace(std::move(fake));
        windowFrame = MakeWindowFrame();
        RouletteWindow::OnRewardClaimed().Add([this] { ++rewardsClaimed; }, this);
    }
    void TearDown() override {
        RouletteWindow::OnRewardClaimed().RemoveOwner(this);
        ChestPopupScene::TearDown();
    }

    static RouletteController& Roulette() { return RouletteController::Instance(); }
    // Opens the window (made on its first opening) and waits until it has opened.
    RouletteWindow* OpenWindow() {
        WindowManager::Open(WindowID::RouletteWindow, nullptr);
        RunUntil([] {
            return WindowManager::Opened() == WindowID::RouletteWindow && TheWindow() &&
                   TheWindow()->isOpened;
        });
        return TheWindow();
    }
    static RouletteWindow* TheWindow() {
        return dynamic_cast<RouletteWindow*>(WindowManager::Get(WindowID::RouletteWindow));
    }
    std::string ButtonText() { return TheWindow()->SpinLabel->TextValue(); }
    // A click on the spin button, and the video it may show until it has closed.
    void ClickSpin() {
        TheWindow()->SpinButton->OnClick.SafeInvoke();
        RunUntil([] { return !PopupManager::IsExistOnQueue(PopupID::VideoAdsPopup); });
        Step();
    }
    void CloseWindow() {
        TheWindow()->closeButton->OnClick.SafeInvoke();
        RunUntil(
            [] { return !WindowManager::IsOpen(WindowID::RouletteWindow) && WindowManager::IsStackEmpty(); });
        Step(2);
    }
    // The monolog heading the queue, or null.
    static std::shared_ptr<Marvolt::UI::MonologData> Said() {
        const PopupContainer head = PopupManager::Head();
        if (head.id() != PopupID::Monolog || !head.param())
            return nullptr;
        return head.param()->Monolog();
    }
    // Closes the monolog heading the queue and waits until it has gone (and a monolog its
    // close opens has come).
    void CloseMonolog() {
        const auto said = Said();
        RunUntil([] { return PopupManager::Opened() == PopupID::Monolog; }, 3);
        PopupManager::CloseLast();
        RunUntil([said] { return Said() != said; }, 3);
        RunUntil(
            [] { return PopupManager::IsQueueEmpty() || PopupManager::Opened() != PopupID::Unregistered; },
            3);
    }
    // Steps through the wheel's turn.
    void Turn() { Advance(RouletteWindow::SpinSeconds + 0.1f); }
    static int Sent(const std::string& name) {
        int n = 0;
        for (const auto& report : Services::AnalyticsCollector::Instance().Sent())
            if (report.name == name)
                ++n;
        return n;
    }

    FakeAds* ads = nullptr;
    Marvolt::UI::WindowContent* windowFrame = nullptr;
    int rewardsClaimed = 0;
};

} // namespace roulette_testing
