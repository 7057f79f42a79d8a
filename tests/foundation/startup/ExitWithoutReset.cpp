// A program that plays the game scene and then ends without putting the game's singletons
// back (as a window test does): the process's own teardown destroys them, in whatever order
// they were made, and must exit 0.
//
//   exit_without_reset DATA_DIR

#include "board/Board.h"
#include "board/Progress.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "foundation/startup/GameHooks.h"
#include "foundation/startup/GameScene.h"
#include "foundation/startup/PoolTemplates.h"
#include "heroes/HeroChooseTesting.h"
#include "heroes/HeroesController.h"
#include "heroes/StoreHeroesController.h"
#include "ui/PopupManager.h"

#include <cstdio>
#include <functional>

namespace {

using Marvolt::Brickmoor::Startup::GameScene;

bool Until(const std::function<bool()>& condition, int frames = 600) {
    for (int i = 0; i < frames; ++i) {
        if (condition())
            return true;
        ::Brickmoor::Progress::Instance().WaitForLoader();
        engine::Engine::Frame(1.0f / 60.0f);
    }
    return condition();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: exit_without_reset DATA_DIR\n");
        return 2;
    }
    engine::EngineConfig config;
    config.headless = true;
    config.dataDir = argv[1];
    config.seed = 7;
    if (!engine::Engine::Start(config))
        return 1;
    Marvolt::Brickmoor::Startup::InstallGameHooks();
    Marvolt::Brickmoor::Startup::RegisterPoolTemplates();
    engine::SceneManager::Register(GameScene::Name, &GameScene::Build);
    engine::SceneManager::LoadScene(GameScene::Name);
    if (!Until([] { return GameScene::Current() && GameScene::Current()->IsStarted(); })) {
        std::fprintf(stderr, "The game scene did not start\n");
        return 1;
    }
    Until([] {
        hero_choose_testing::PressStart();
        return Board::CanTap && PopupManager::IsQueueEmpty();
    });
    // The hero-card shop's rotation counts down on the global timer.
    HeroesController::Instance().Initialize();
    StoreHeroesController::Instance().StartSellTimer();
    Until([] { return false; }, 120);
    engine::Engine::Stop();
    std::printf("The game scene ran; the program ends without resetting its singletons.\n");
    return 0;
}
