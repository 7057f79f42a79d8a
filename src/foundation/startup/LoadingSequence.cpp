/*
 * Carries start-up from the splash's hand-over to a running game. Loa fades and starts
 * LoadingRoutine, while the object pool and the saved progress report through callbacks of their
 * own. Update watches the three flags these set, forces them after the time limit, and calls
 * CompleteLoading once. From there the loading screen fades and LoadComplete, which is static
 * because the loading object may be gone by then, tells the other parts that the game has loaded.
 * The callbacks given to the fades, the pool and the progress hold a Ref and check it before they
 * touch the component.
 */
#include "foundation/startup/LoadingSequence.h"

#include "board/Board.h"
#include "board/GameStartEventArgs.h"
#include "board/PoolContent.h"
#include "board/Progress.h"
#include "board/SessionController.h"
#include "chests/PendingChests.h"
#include "chests/RouletteController.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "foundation/Application.h"
#include "foundation/FadeScreen.h"
#include "foundation/GameSoundManager.h"
#include "foundation/Loading.h"
#include "foundation/PoolObjects.h"
#include "foundation/RemoteSettings.h"
#include "foundation/TimeManager.h"
#include "foundation/startup/GameScene.h"
#include "foundation/startup/GameSoundHooks.h"
#include "heroes/HeroesController.h"
#include "missions/Missions.h"
#include "screens/Confetti.h"
#include "screens/UIGameplay.h"
#include "screens/VisualEffect.h"
#include "services/Rest.h"
#include "services/SocialManager.h"
#include "settings/Settings.h"
#include "store/SpecialOffers.h"
#include "tournament/Tournament.h"
#include "tutorials/Tutorial.h"
#include "tutorials/flow/NewTutorialController.h"
#include "ui/DialogData.h"
#include "ui/MenuManager.h"
#include "ui/PopupManager.h"
#include "ui/ViewParam.h"
#include "ui/WindowManager.h"

#include <cstdio>
#include <memory>
#include <utility>

namespace Marvolt::Brickmoor::Loading {

namespace {

using Tutorials::Tutorial;

engine::Ref<LoadingSequence>& Current() {
    static engine::Ref<LoadingSequence> current;
    return current;
}

constexpr float FadeDuration = 0.3f;
constexpr float ScreenFadeDuration = 0.2f;

// Ends on the first frame on which the flag is set (by a scene load's callback). The flag is
// polled rather than captured by a waiting condition made in the awaiting expression, whose
// capture g++ releases twice.
engine::Routine UntilSet(std::shared_ptr<bool> flag) {
    while (!*flag)
        co_await engine::WaitForNextFrame();
}

// One info line when the first board after loading can be played, with the time since launch.
void AnnounceFirstPlayableBoard() {
    static HandlerId handler = 0;
    // A handler left from an earlier loading is taken off first, so the line is not written twice
    // for one board.
    Board::GameStart().Remove(handler);
    handler = Board::GameStart().Add([](Board&, const GameStartEventArgs&) {
        if (!Board::CanTap)
            return;
        Board::GameStart().Remove(std::exchange(handler, 0));
        char line[96];
        std::snprintf(line, sizeof line, "The first board is playable, %.2f s after launch",
                      engine::Time::realtimeSinceStartup());
        engine::Log::Info(line);
    });
}

} // namespace

LoadingSequence* LoadingSequence::Instance() { return Current().get(); }

void LoadingSequence::Awake() { Current() = this; }

void LoadingSequence::OnDestroy() {
    Loading::SabreAspectRatio().Remove(sabreHandler_);
    // Back-to-back frames are an engine-wide setting. CompleteLoading turns it off; if the
    // component goes before that, it must be turned off here or it would stay on.
    if (routineStarted_ && !_loadingComplete)
        engine::Engine::SetFramesBackToBack(false);
    if (Current().get() == this)
        Current() = nullptr;
}

void LoadingSequence::Start() {
    sabreHandler_ = Loading::SabreAspectRatio().Add([this] { OnAspectRatioSabre(); });
    // If the screen was found tall before this subscription, the event has already passed, so the
    // handler is called directly.
    if (Tutorial::Instance().IsSabre)
        OnAspectRatioSabre();
    if (LogoSprite) {
        LogoSprite->sprite = "logo_share";
        LogoSprite->transform()->SetLocalScale({LogoScaleX, LogoScaleY, 1});
    }
}

// Moves the bottom content up by 1 just once: the handler takes itself off first, so the second
// tall-screen check at completion does not move it again.
void LoadingSequence::OnAspectRatioSabre() {
    Loading::SabreAspectRatio().Remove(std::exchange(sabreHandler_, 0));
    if (BottomContent)
        BottomContent->transform()->SetLocalPosition(BottomContent->transform()->localPosition() +
                                                     engine::Vector3{0, 1, 0});
}

void LoadingSequence::CheckAspectRatio() {
    const bool tall = Loading::IsTallScreen(engine::Screen::width(), engine::Screen::height());
    Tutorial::Instance().IsSabre = tall;
    // A 1080 by 2400 screen is tall (2400 is at least 2160), a 1080 by 1920 one is not; on the
    // latter, scale and spacing stay as they are.
    if (!tall)
        return;
    Loading::OnSabreAspectRatio();
    Board::aspectRatioKoef = TallSpacing;
    // Once shown, the board carries the game screen's scale as well.
    const float scale = TallBoardScale * Startup::GameScene::ShownScale();
    // The scale is set outright, not multiplied onto the old one, so checking twice does not
    // shrink the board twice. With a shown scale of 0.9 it is 0.85 * 0.9 = 0.765.
    Board::Instance()->transform()->SetLocalScale({scale, scale, 1});
    PoolContent::Instance()->transform()->SetLocalScale({scale, scale, 1});
}

void LoadingSequence::Loa() {
    if (Camera)
        Camera->SetEnabled(true);
    loaCalled_ = true;
    // The time limit in Update counts from here, so the 0.3 s fade is part of it.
    loaTime_ = engine::Time::time();
    engine::Ref<LoadingSequence> self(this);
    auto begin = [self] {
        if (LoadingSequence* loading = self.get())
            loading->BeginRoutine();
    };
    engine::Tween fade;
    if (FadeScreen* screen = fadeScreen.get())
        fade = screen->Out(FadeDuration, begin);
    // The tween is empty when there is no fade screen or its Out gave none. The routine is then
    // started here instead of at the end of the fade; BeginRoutine's guard keeps it to one start
    // either way.
    if (!fade) {
        engine::Log::Warning("Loading: the loading screen has no fade picture; loading starts at once");
        BeginRoutine();
    }
    engine::Audio::PlaySound(GameSoundManager::Instance().LoadingJingle, {.delay = FadeDuration});
    CheckAspectRatio();
}

void LoadingSequence::BeginRoutine() {
    if (routineStarted_)
        return;
    routineStarted_ = true;
    // The routine's steps each wait a frame behind the still loading screen: those frames
    // follow one another at once, not at the display's pace, until loading completes.
    engine::Engine::SetFramesBackToBack(true);
    engine::StartRoutine(this, LoadingRoutine());
}

engine::Routine LoadingSequence::LoadScene(std::string name) {
    // The flag is shared, because the callback and this routine can each outlive the other. The
    // name is taken by value, so the coroutine keeps its own copy across the waits.
    auto loaded = std::make_shared<bool>(false);
    engine::SceneManager::LoadScene(name, engine::LoadSceneMode::Additive, [loaded] { *loaded = true; });
    co_await UntilSet(loaded);
}

engine::GameObject* LoadingSequence::LoadObject(const std::string& path, engine::Scene* scene) {
    // "GUI/Windows/BackgroundWindow" gives "BackgroundWindow", the name under which
    // RegisterPoolTemplates registers the frame. A path without a slash is used whole:
    // find_last_of returns npos, and npos + 1 wraps to 0.
    const std::string name = path.substr(path.find_last_of('/') + 1);
    engine::GameObject* original = PoolObjects::LoadTemplate(name);
    if (!original) {
        engine::Log::Warning("Loading: the template " + path + " is missing");
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(original);
    copy->SetName(name);
    copy->SetActive(true);
    if (scene)
        engine::SceneManager::MoveGameObjectToScene(copy, scene);
    return copy;
}

// Runs its steps in a fixed order: the splash is gone before the game scene comes, the sound hooks
// are connected before the board is built, and the board is shown only once its cells and pieces
// have been created. _allLoaded is set last, as the routine's own report to Update.
engine::Routine LoadingSequence::LoadingRoutine() {
    co_await engine::WaitForEndOfFrame();

    engine::Tweens::SetCapacity(500, 125);
    App::Application::Instance()->CheckOurDevice();
    RemoteSettings::Refresh();
    Tournament::Instance().Preload();
    // Turning the reminders on checks the tournament's id.
    static const char tournamentCheck = 0;
    // The address of tournamentCheck serves as the owner key; its value is not read. Removing that
    // owner first keeps it to one handler when the routine runs again in the same process.
    Settings::NotificationSubscribeChanged().RemoveOwner(&tournamentCheck);
    Settings::NotificationSubscribeChanged().Add(
        [](bool on) {
            if (on)
                Tournament::Instance().CheckTournamentById();
        },
        &tournamentCheck);
    Loading::OnStarted();
    HeroesController::Instance().Initialize();
    // A roulette slot or a chest the last run did not finish handing over is granted now (a
    // roulette chest through the pending chests).
    RouletteController::Instance().GrantLeftover();
    PendingChests::Instance().GrantLeftovers();
    {
        auto unloaded = std::make_shared<bool>(false);
        engine::SceneManager::UnloadScene("Splash", [unloaded] { *unloaded = true; });
        co_await UntilSet(unloaded);
    }

    co_await LoadScene("Game");

    GameSoundHooks::Initialize();
    Confetti::Instance()->Initialize();
    Services::SocialManager::Service().Init();
    {
        engine::Ref<LoadingSequence> self(this);
        PoolObjects::Instance().Init([self] {
            if (LoadingSequence* loading = self.get())
                loading->_poolLoaded = true;
        });
    }
    LoadObject("GUI/Windows/BackgroundWindow", engine::SceneManager::CreateScene("Window"));
    // The store's proposal arms itself as it is made, so it stands ready before play starts.
    WindowManager::PreloadWindow(WindowID::ProposeStore);
    co_await engine::WaitForNextFrame();

    LoadObject("GUI/Popups/BackgroundPopup", engine::SceneManager::CreateScene("Popup"));
    co_await engine::WaitForNextFrame();

    {
        engine::Ref<LoadingSequence> self(this);
        ::Brickmoor::Progress::Instance().LoadingData([self] {
            if (LoadingSequence* loading = self.get())
                loading->_progressLoaded = true;
        });
    }
    co_await Board::Instance()->Create();
    co_await PoolContent::Instance()->CreateContents();
    Startup::GameScene::ShowBoard();

    if (App::Application::CheckInternetConnection())
        TimeManager::CheckDateTimeDistinction();
    _allLoaded = true;
}

void LoadingSequence::Update() {
    // Nothing is judged before Loa was called: loaTime_ is still 0 then and would look like a long
    // wait.
    if (_loadingComplete || !loaCalled_)
        return;
    // With Loa called at 4 s, parts that are still silent are given up from 14 s on.
    if (engine::Time::time() - loaTime_ >= PartTimeout) {
        // Setting the flag it was handed makes each part log at most once and lets the check below
        // pass in the same frame. A real report that comes later only sets it again.
        auto giveUp = [](bool& flag, const char* part) {
            if (flag)
                return;
            engine::Log::Warning(std::string("Loading: ") + part +
                                 " has not reported within 10 s; loading goes on without it");
            flag = true;
        };
        giveUp(_allLoaded, "the loading routine");
        giveUp(_poolLoaded, "the object pool");
        giveUp(_progressLoaded, "the saved progress");
    }
    if (_allLoaded && _poolLoaded && _progressLoaded)
        CompleteLoading();
}

void LoadingSequence::CompleteLoading() {
    // Set first, so Update does not get here a second time.
    _loadingComplete = true;
    engine::Engine::SetFramesBackToBack(false);
    // This must subscribe before the steps below, which can start the first board at once.
    AnnounceFirstPlayableBoard();
    CheckAspectRatio();
    FadeSplashIn();
    Tutorials::NewTutorialController::Instance();
    if (!Tutorial::IsCompleted())
        Tutorial::Load();
    // After the comics, FadeSplashIn may already have asked for the same fade. The null check in
    // RemoveLoadingScreen covers the callback that comes second, when the loading object is
    // already gone.
    if (Tutorial::AfterComics()) {
        FadeSplashStartGame();
        Board* board = Board::Instance();
        board->OnGameLoad();
        board->StartFirstGameAfterTutorial();
    }
}

void LoadingSequence::FadeSplashIn() {
    if (Services::Rest::IsVersionInvalidated() && !Services::Rest::IsShowedVersionWarning()) {
        // The dialog runs its data's OnClose once it has closed, whichever button closed it.
        auto dialog = std::make_shared<UI::DialogData>(MentorEmotion::Panic);
        dialog->OnClose = [] {
            Services::Rest::SetIsShowedVersionWarning(true);
            Tournament::Instance().OnGameLoad();
            // The component is looked up when the dialog closes, not captured, as it may be gone
            // by then; LoadComplete is static and goes ahead without it.
            LoadingSequence* loading = Instance();
            if (loading && Tutorial::SwipeCompleted())
                loading->FadeSplashDalay();
            else
                LoadComplete();
        };
        ::PopupManager::Open(PopupID::UpdateDialog, std::make_shared<UI::ViewParam>(dialog));
        return;
    }
    Tournament::Instance().OnGameLoad();
    if (Tutorial::SwipeCompleted())
        FadeSplashDalay();
    else
        LoadComplete();
}

void LoadingSequence::FadeSplashDalay() { RemoveLoadingScreen(true); }

void LoadingSequence::FadeSplashStartGame() { RemoveLoadingScreen(false); }

void LoadingSequence::RemoveLoadingScreen(bool thenLoadComplete) {
    engine::Ref<LoadingSequence> self(this);
    VisualEffect::Instance()->FadeScreenIn(
        1, ScreenFadeDuration, engine::Color::White(), [self, thenLoadComplete] {
            if (LoadingSequence* loading = self.get()) {
                loading->transform()->SetPosition({-1000, -1000, -1000});
                engine::Destroy(loading->gameObject());
            }
            if (thenLoadComplete)
                VisualEffect::Instance()->FadeScreenOut(ScreenFadeDuration, [] { LoadComplete(); });
            else
                VisualEffect::Instance()->FadeScreenOut(ScreenFadeDuration);
        });
}

void LoadingSequence::LoadComplete() {
    SessionController::Instance().OnGameLoad();
    Loading::OnComplete();
    if (Tutorial::IsCompleted()) {
        ::Missions::Missions::Run();
        Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem::SpecialOffers::Run();
    }
    // After the comics CompleteLoading has already called the board's OnGameLoad, so a call here
    // would load it twice.
    if (Tutorial::SwipeCompleted() && !Tutorial::AfterComics())
        Board::Instance()->OnGameLoad();
    PoolContent::Instance()->OnGameLoad();
    if (UIGameplay* game = UIGameplay::Instance(); game && MenuManager::mainMenuId() == MenuID::Game)
        game->OnGameLoad();
}

} // namespace Marvolt::Brickmoor::Loading
