/*
 * Runs the first half of start-up, from launch until LoadingSequence::Loa takes over.
 * SplashRoutine waits out the splash's minimum time, wipes the saved data if asked, starts the
 * services and preloads settings, store, statistics, heroes and buildings; then Load fades the
 * logo. NextSceneLoad chooses the path: when Tutorial::SwipeCompleted holds it goes straight to
 * HandOver, otherwise it opens the comics and the scene "Loading" is loaded once they close. Both
 * paths need that scene loaded before HandOver, since its component carries start-up on.
 */
#include "foundation/startup/SplashScreen.h"

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "foundation/FadeScreen.h"
#include "foundation/GlobalTimer.h"
#include "foundation/MainThreadHelper.h"
#include "foundation/PoolObjects.h"
#include "foundation/Storage.h"
#include "foundation/startup/GameScene.h"
#include "foundation/startup/LoadingSequence.h"
#include "foundation/startup/StartupScenes.h"
#include "heroes/BuildingsController.h"
#include "heroes/HeroesController.h"
#include "services/AdvertisementService.h"
#include "services/AnalyticsCollector.h"
#include "services/NotificationManager.h"
#include "services/StatisticsController.h"
#include "settings/Settings.h"
#include "store/Store.h"
#include "tutorials/NewComics.h"
#include "tutorials/Tutorial.h"
#include "ui/TouchCamera.h"

#include <string>
#include <vector>

namespace Marvolt::Brickmoor {

namespace {

using Tutorials::Tutorial;

engine::Ref<SplashScreen>& Current() {
    static engine::Ref<SplashScreen> current;
    return current;
}

} // namespace

SplashScreen* SplashScreen::Instance() { return Current().get(); }

void SplashScreen::Start() { engine::StartRoutine(this, SplashRoutine()); }

void SplashScreen::OnDestroy() {
    if (Current().get() == this)
        Current() = nullptr;
}

engine::Routine SplashScreen::SplashRoutine() {
    Current() = this;
    engine::Time::SetTargetFrameRate(60);

    // The desktop has no engine splash of its own to wait for. While the splash waits, the
    // largest pictures of the loading and game screens are read, not in their first frames.
    std::vector<std::string> ahead{Startup::LoadingBackgroundSprite, Startup::GameScene::BackgroundSprite};
    const auto& game = Startup::GameScene::FirstFramePictures();
    ahead.insert(ahead.end(), game.begin(), game.end());
    engine::Engine::ReadPicturesAhead(ahead);
    const double since = engine::Time::realtimeSinceStartup();
    // Only the rest is waited for: if MinimumSeconds were 3 and 1.2 s had passed since launch, the
    // wait would be 1.8 s; after a slow launch there is no wait at all.
    if (MinimumSeconds - since > 0)
        co_await engine::WaitForSecondsRealtime(static_cast<float>(MinimumSeconds - since));

    // The wipe comes before the tutorial state is read below and before the preloads, so they
    // start from the emptied storage. The key is cleared after the wipe, so a run that ends in
    // between wipes again next time.
    if (engine::PlayerPrefs::GetInt(ResetKey) == 1) {
        engine::Log::Info("The saved data is wiped, as asked at the last run");
        Storage::Clear(Storage::MainDirectoryName());
        engine::PlayerPrefs::SetInt(ResetKey, 0);
    }

    // The loading scene is brought in while the splash still stands; on a first start it waits
    // until the comics are closed.
    if (Tutorial::SwipeCompleted()) {
        co_await Loading::LoadingSequence::LoadScene("Loading");
    } else {
        engine::Audio::MusicVolume(); // the audio service exists before the comics play
        engine::Tweens::SetCapacity(500, 125);
    }

    MainThreadHelper::Instance()->Init();
    Services::AdvertisementService::Service().Initialize();
    if (NotificationManager::CanShowNotification())
        NotificationManager::Initialize();
    GlobalTimer::Start();
    Services::AnalyticsCollector::Instance().Initialize();

    Settings::Instance().Preload();
    Store::Instance().Preload();
    StatisticsController::Instance().Preload();
    HeroesController::Instance().Preload();
    BuildingsController::Instance().Preload();

    Load();
}

void SplashScreen::Load() {
    engine::Ref<SplashScreen> self(this);
    auto next = [self] {
        if (SplashScreen* splash = self.get())
            splash->NextSceneLoad();
    };
    engine::Tween fade;
    if (VornLogo)
        fade = engine::Tweens::Fade(VornLogo.get(), 0, LogoFadeDuration);
    // Without a logo there is no tween to complete, so the next step is called directly and
    // start-up does not stall.
    if (fade)
        fade.OnComplete(next);
    else
        next();
}

void SplashScreen::NextSceneLoad() {
    for (auto* logo : {VornLogo.get(), TesselLogo.get()})
        if (logo)
            logo->gameObject()->SetActive(false);
    // The answer must match the one in SplashRoutine, which loaded the scene "Loading" only when
    // it was true; HandOver needs that scene.
    if (Tutorial::SwipeCompleted()) {
        HandOver();
        return;
    }
    if (Camera && !Camera->gameObject()->GetComponent<::TouchCamera>())
        Camera->gameObject()->AddComponent<::TouchCamera>();
    OpenComics();
    if (fadeScreen)
        fadeScreen->Out(LogoFadeDuration);
}

void SplashScreen::OpenComics() {
    engine::GameObject* copy = nullptr;
    Tutorials::NewComics* comics = nullptr;
    if (engine::GameObject* original = PoolObjects::Instance().NewComics.get()) {
        copy = engine::Instantiate(original);
        copy->SetName(Tutorials::NewComics::TemplateName);
        // The template waits far away with the pool's; the comics fill the splash's screen.
        copy->transform()->SetPosition({0, 0, 0});
        copy->SetActive(true);
        comics = copy->GetComponent<Tutorials::NewComics>();
    }
    if (!comics) {
        // Without the comics the first start must not stop here: it goes on as if they closed.
        engine::Log::Warning("The intro comics are missing; the first start goes on without them");
        // A copy exists here when the template was found but carries no comics component; it is of
        // no use and goes.
        if (copy)
            engine::Destroy(copy);
        // Marks the step as done in the comics' place; LoadingSequence::FadeSplashIn fades the
        // loading screen away only when it is set.
        Tutorial::SetSwipeCompleted(true);
        ResumeLoading();
        return;
    }
    engine::Ref<SplashScreen> self(this);
    // Connected before Open, so a close that comes during the opening is not missed.
    comics->Closed.Add([self] {
        if (SplashScreen* splash = self.get())
            splash->ResumeLoading();
    });
    comics->Open();
}

void SplashScreen::ResumeLoading() { engine::StartRoutine(this, LoadLoadingAfterComics()); }

engine::Routine SplashScreen::LoadLoadingAfterComics() {
    co_await engine::WaitForSeconds(ComicsToLoadingDelay);
    co_await Loading::LoadingSequence::LoadScene("Loading");
    HandOver();
}

void SplashScreen::HandOver() {
    // The splash's camera goes off before Loa turns the loading camera on, so the two do not draw
    // together.
    if (Camera)
        Camera->SetEnabled(false);
    if (fadeScreen)
        fadeScreen->Hide();
    if (Loading::LoadingSequence* loading = Loading::LoadingSequence::Instance())
        loading->Loa();
    else
        engine::Log::Error("The scene \"Loading\" has no loading sequence: start-up stops at the splash");
}

} // namespace Marvolt::Brickmoor
