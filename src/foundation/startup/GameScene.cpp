#include "foundation/startup/GameScene.h"

#include "board/Board.h"
#include "board/Cell.h"
#include "board/PoolContent.h"
#include "board/Progress.h"
#include "board/SessionController.h"
#include "chests/ChestDebugCommand.h"
#include "chests/DailyRewardController.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "foundation/Application.h"
#include "foundation/LayerHelper.h"
#include "foundation/Loading.h"
#include "foundation/MainThreadHelper.h"
#include "foundation/PoolObjects.h"
#include "foundation/startup/GameSoundHooks.h"
#include "foundation/startup/LoadingSequence.h"
#include "foundation/startup/PoolTemplates.h"
#include "heroes/HeroesController.h"
#include "heroes/UIHeroChoose.h"
#include "missions/Missions.h"
#include "screens/CheatManager.h"
#include "screens/DebugLogPlate.h"
#include "screens/EffectTemplates.h"
#include "screens/HintTemplates.h"
#include "screens/UIGameplay.h"
#include "screens/UIMain.h"
#include "store/CurrencyTemplates.h"
#include "store/SpecialOffers.h"
#include "tournament/LeagueMap.h"
#include "tutorials/Tutorial.h"
#include "tutorials/flow/NewTutorialController.h"
#include "ui/ScreenFrames.h"
#include "ui/TouchCamera.h"
#include "ui/TouchManager.h"
#include "ui/WindowManager.h"

namespace Marvolt::Brickmoor::Startup {

namespace {

engine::Ref<GameScene>& TheScene() {
    static engine::Ref<GameScene> scene;
    return scene;
}

// The board that ShowBoard has scaled, while it stands.
engine::Ref<Board>& ShownBoard() {
    static engine::Ref<Board> board;
    return board;
}

engine::SpriteRenderer* Picture(const char* name, const char* sprite, const char* sortingLayer,
                                engine::Transform* parent = nullptr) {
    auto* go = engine::GameObject::Create(name, parent);
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->sortingLayerName = sortingLayer;
    return renderer;
}

} // namespace

void GameScene::Build(engine::Scene&) {
    // Started by the loading sequence, the scene leaves the frames and the start to it.
    const bool direct = !Loading::LoadingSequence::Instance();
    auto* camObject = engine::GameObject::Create("Main Camera");
    camObject->SetTag("MainCamera");
    camObject->transform()->SetLocalPosition({0, 0, -10});
    auto* cam = camObject->AddComponent<engine::Camera>();
    cam->orthographicSize = 9.6f;
    cam->backgroundColor = {0.153f, 0.149f, 0.290f, 1};
    // Touches reach the cells through the camera that draws them.
    camObject->AddComponent<TouchCamera>();
    // The layers above the blur (the windows, the popups, the board lifted by a booster and
    // its picked pieces) are drawn after the main camera, whose picture the blur works on.
    const uint32_t aboveBlur = (1u << Marvolt::LayerHelper::Popup()) | (1u << Marvolt::LayerHelper::Mentor());
    cam->cullingMask &= ~aboveBlur;
    auto* topObject = engine::GameObject::Create("Popup Camera");
    topObject->transform()->SetLocalPosition({0, 0, -10});
    auto* top = topObject->AddComponent<engine::Camera>();
    top->orthographicSize = cam->orthographicSize;
    top->depth = cam->depth + 1;
    top->clearColor = false;
    top->cullingMask = aboveBlur;
    topObject->AddComponent<TouchCamera>();
    engine::GameObject::Create("TouchManager")->AddComponent<TouchManager>();

    // The pool's pieces and popups (the mentor's among them) are made from their templates.
    RegisterPoolTemplates();
    // The visit check reads the daily reward's calendar.
    DailyRewardController::Install();
    Picture("Background", BackgroundSprite, "Background");
    // The game screen's effects (click sparks, level texts, fades, blur, glow) and the confetti.
    EffectTemplates::Install();
    if (direct) {
        Marvolt::UI::ScreenFrames::BuildWindowFrame(nullptr);
        Marvolt::UI::ScreenFrames::BuildPopupFrame(nullptr);
        // Loading makes the store's proposal beside its window frame; here it is made at once.
        WindowManager::PreloadWindow(WindowID::ProposeStore);
    }
    // The game screen: the menu button, the HUD between the store and the missions, the tab bar.
    UIGameplay::Build()->gameObject()->SetActive(true);
    // The main menu, which the game screen's menu button opens over the board.
    UI::UIMain::Build(nullptr)->SetActive(true);
    // The league map, which the tournament's plate and results open over the board.
    LeagueMap::Build(nullptr)->SetActive(true);
    // On a developer's device, the developers' tools: the on-screen analytics log, hidden and
    // collecting from now on, which the cheat window switches on.
    if (App::Application* app = App::Application::Instance(); app && app->CheatsEnabled()) {
        engine::GameObject::Create("CheatManager")->AddComponent<CheatManager>();
        DebugLogPlate::Build();
    }
    // The currency panel waiting above the screen and the tip card above the board (from the
    // first game). The hint strip waits for room at the bottom, which the tab bar takes.
    CurrencyTemplates::Indicator();
    HintTemplates::TipCards();
    // A developer's device opens a chest of each type in turn with F2.
    engine::GameObject::Create("ChestDebugCommand")->AddComponent<ChestDebugCommand>();
    // Started by loading, the hero choose window comes from the pool's window list when it is
    // first opened, into the frame the loading sequence has made by then.
    if (direct)
        BuildHeroChoose(nullptr)->SetActive(true);

    if (direct)
        engine::GameObject::Create("GameStart")->AddComponent<GameScene>();
}

const std::vector<std::string>& GameScene::FirstFramePictures() {
    static const std::vector<std::string> pictures{
        // The side menus beside the game screen, the tab bar and the windows' frames.
        "Missions/background", "Store/background", "Missions/top_band", "Store/top_band", "UI/window_panel",
        "UI/tab_bar", "Store/plate", "UI/popup_box", "UI/tab_selection",
        // The hero choose window's panel and the first page's background.
        "Heroes/panel", "flat_Common",
        // The board's tray, tiles and piece shadow, and the HUD's largest pictures.
        "tile_1", "tile_2", "piece_shadow", "Game/board_plate", "HUD/score_panel", "HUD/booster_undo",
        "HUD/booster_shuffle", "HUD/booster_change", "HUD/booster_destroy"};
    return pictures;
}

engine::GameObject* GameScene::BuildHeroChoose(engine::Transform* parent) {
    return UIHeroChoose::Build(parent);
}

void GameScene::ShowBoard() {
    Board* board = Board::Instance();
    PoolContent* pool = PoolContent::Instance();
    if (ShownBoard().get() == board)
        return;
    ShownBoard() = board;
    for (engine::Transform* shown : {board->transform(), pool->transform()}) {
        engine::Vector3 scale = shown->localScale();
        shown->SetLocalScale({scale.x * BoardScale, scale.y * BoardScale, 1});
    }
    PlaceTray();
}

float GameScene::ShownScale() { return ShownBoard() ? BoardScale : 1.0f; }

GameScene* GameScene::Current() { return TheScene().get(); }

void GameScene::Start() {
    TheScene() = this;
    engine::Routines::Start(this, Run());
}

void GameScene::OnDestroy() {
    if (TheScene().get() == this)
        TheScene() = nullptr;
}

engine::Routine GameScene::Run() {
    using Tutorials::Tutorial;
    Marvolt::MainThreadHelper::Instance()->Init();
    Loading::Loading::OnStarted();
    GameSoundHooks::Initialize();
    HeroesController& heroes = HeroesController::Instance();
    heroes.Preload();
    heroes.Initialize();
    Marvolt::PoolObjects::Instance().Init(nullptr);

    Board* board = Board::Instance();
    PoolContent* pool = PoolContent::Instance();
    Loading::LoadingSequence::CheckAspectRatio();

    engine::Ref<GameScene> self(this);
    ::Brickmoor::Progress::Instance().LoadingData([self] {
        if (GameScene* scene = self.get())
            scene->progressLoaded_ = true;
    });
    co_await board->Create();
    co_await pool->CreateContents();
    if (PoolContent::Count() != PoolContent::ContentsCount)
        engine::Log::Error("The board's pieces were not made: the game cannot start");
    co_await engine::WaitUntil([this] { return progressLoaded_; });

    ShowBoard();

    SessionController::Instance().OnGameLoad();
    Loading::Loading::OnComplete();
    if (Tutorial::IsCompleted()) {
        ::Missions::Missions::Run();
        Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem::SpecialOffers::Run();
    }
    // The tutorials' controller stays on the game scene at every launch; it acts once the
    // board has loaded.
    Tutorials::NewTutorialController::Instance();
    board->OnGameLoad();
    pool->OnGameLoad();
    if (UIGameplay* game = UIGameplay::Instance())
        game->OnGameLoad();
    started_ = true;
}

void GameScene::PlaceTray() {
    Board* board = Board::Instance();
    if (!board || board->cells.empty())
        return;
    // The tray spans the cells' centres in the board's own units, plus a tile and a margin.
    engine::Transform* t = board->transform();
    engine::Vector3 first = t->InverseTransformPoint(board->cells.front()->Position());
    engine::Vector3 last = t->InverseTransformPoint(board->cells.back()->Position());
    const float tile = Board::tileDistance * Board::aspectRatioKoef;
    engine::SpriteRenderer* tray = Picture("BoardTray", "Game/board_plate", "Board", t);
    tray->drawMode = engine::SpriteDrawMode::Sliced;
    tray->size = {last.x - first.x + tile + 2 * TrayMargin, last.y - first.y + tile + 2 * TrayMargin};
    tray->transform()->SetLocalPosition({(first.x + last.x) / 2, (first.y + last.y) / 2, 0});
    tray->transform()->SetLocalScale({1, 1, 1});
}

} // namespace Marvolt::Brickmoor::Startup
