#pragma once
// The window and popup frames with the free-gift window and the reward-confirmation window
// built from their templates, the chest popup with its cards, the mentor's monolog and the
// video-ads popup in the pool, a rewarded video that is watched or not, the HUD's free-gift
// button, the first-run tutorial complete and the first gift claimed (unless a test says
// otherwise), for the free gift's tests.

#include "ChestPopupScene.h"
#include "chests/FreeGift.h"
#include "chests/MovieRewardWindow.h"
#include "chests/MovieWindow.h"
#include "engine/Clock.h"
#include "foundation/GlobalTimer.h"
#include "foundation/Storage.h"
#include "screens/MentorPopups.h"
#include "services/AdvertisementService.h"
#include "services/AnalyticsCollector.h"
#include "services/FakeAds.h"
#include "services/VideoAdsPopup.h"
#include "store/SpecialOffers.h"
#include "store/SpecialOffersPack.h"
#include "tutorials/Tutorial.h"
#include "ui/PopupManager.h"
#include "ui/WindowManager.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace movie_testing {

using Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem::SpecialOffers;
using Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem::SpecialOffersPack;
using Marvolt::Brickmoor::Tutorials::Tutorial;
using services_testing::FakeAds;

inline void InstallPool() {
    MentorPopups::Register();
    Services::VideoAdsPopup::Register();
    MovieWindow::Register();
    MovieRewardWindow::Register();
    chests_testing::InstallChestPopup({"Monolog", "VideoAdsPopup"},
                                      {MovieWindow::TemplateName, MovieRewardWindow::TemplateName});
}

inline SpecialOffersPack& GiftPack() { return SpecialOffers::Offers(); }

// A moment the given seconds from the device's now, as the pack keeps it.
inline SpecialOffersPack::DateTime FromNow(double seconds) {
    SpecialOffersPack::DateTime at = SpecialOffersPack::Now();
    at.ticks += static_cast<int64_t>(seconds * 10'000'000.0);
    return at;
}

class MovieWindowScene : public chests_testing::ChestPopupScene {
protected:
    static constexpr auto Start =
        std::chrono::sys_days{std::chrono::year{2027} / 5 / 12} + std::chrono::hours(9);
    // freeGiftDelay and changeFreeGiftDelay by default: 5 minutes.
    static constexpr float Delay = 300;

    void SetUp() override {
        ChestPopupScene::SetUp();
        engine::Clock::Freeze(Start);
        Marvolt::GlobalTimer::Start();
        InstallPool();
        auto fake = std::make_unique<FakeAds>();
        ads = fake.get();
        ads->SetIsRewardedVideoLoaded(true);
        Services::AdvertisementService::Replace(std::move(fake));
        windowFrame = MakeWindowFrame();
        Tutorial::SetIsCompleted(true);
        Tutorial::SetIsMovieTutorialCompleted(true);
        hud = engine::GameObject::Create("Hud");
        gift = FreeGift::Build(hud->transform(), {-4.5f, 5.5f, 0}, "GUI", 0);
        Step();
    }

    static MovieWindow* TheWindow() { return WindowManager::Get<MovieWindow>(WindowID::MovieWindow); }
    MovieWindow* OpenWindow() {
        WindowManager::Open(WindowID::MovieWindow, nullptr);
        RunUntil([] {
            return WindowManager::Opened() == WindowID::MovieWindow && TheWindow() && TheWindow()->isOpened;
        });
        return TheWindow();
    }
    bool WaitClosed() {
        return RunUntil(
            [] { return !WindowManager::IsOpen(WindowID::MovieWindow) && WindowManager::IsStackEmpty(); });
    }
    // A click that waits for the video-ads popup to have gone.
    void Click(const engine::Ref<TouchItem>& button) {
        button->OnClick.SafeInvoke();
        RunUntil([] { return !PopupManager::IsExistOnQueue(PopupID::VideoAdsPopup); });
        Step();
    }
    // The gift ready now: the delay passed, the HUD's countdown restarted on it (which draws
    // a new pair).
    void MakeReady() {
        GiftPack().StartTimeDelayFreeGift = FromNow(-2 * Delay);
        gift->StartTimer(false);
    }
    // The pair on offer, drawn now: the pools' elements of the given types (identity kept).
    static void Offer(MovieRewardType first, MovieRewardType second) {
        auto find = [](MovieRewardType type) {
            for (const auto* pool : {&GiftPack().CommonFreeGiftContent(), &GiftPack().RareFreeGiftContent()})
                for (const auto& element : *pool)
                    if (element->Type == type)
                        return element;
            return std::shared_ptr<MovieRewardElement>();
        };
        GiftPack().SetCurrentMovieRewards({find(first), find(second)});
        // Drawn just now: no change is due.
        GiftPack().StartTimeDelayChangeFreeGift = SpecialOffersPack::Now();
    }
    static int Sent(const std::string& name) {
        int count = 0;
        for (const auto& report : Services::AnalyticsCollector::Instance().Sent())
            if (report.name == name)
                ++count;
        return count;
    }
    // The pack as the file holds it now.
    static std::shared_ptr<SpecialOffersPack> SavedPack() {
        EXPECT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
        return Marvolt::Storage::Load<SpecialOffersPack>(SpecialOffersPack::FilePath());
    }

    FakeAds* ads = nullptr;
    Marvolt::UI::WindowContent* windowFrame = nullptr;
    engine::GameObject* hud = nullptr;
    FreeGift* gift = nullptr;
};

} // namespace movie_testing
