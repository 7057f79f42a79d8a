#pragma once
// The game scene in its window tests: the scene started on the stepped clock, the board at
// rest (the scene has started its game, every cell holds a landed piece, taps are allowed),
// and the pieces set to a known layout.

#include "board/Board.h"
#include "board/Cell.h"
#include "board/Content.h"
#include "board/ContentData.h"
#include "board/LevelInfo.h"
#include "board/Progress.h"
#include "common/Index.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Resettable.h"
#include "engine/SceneManager.h"
#include "foundation/startup/GameScene.h"
#include "heroes/HeroChooseTesting.h"
#include "support/WindowPicture.h"
#include "tutorials/Tutorial.h"
#include "ui/PopupManager.h"

namespace startup_testing {

inline bool GameSceneSettled() {
    auto* scene = Marvolt::Brickmoor::Startup::GameScene::Current();
    Board* board = Board::Instance();
    if (!scene || !scene->IsStarted() || !Board::CanTap || board->cells.size() != 16)
        return false;
    for (Board::Cell* cell : board->cells)
        if (Content* piece = cell->GetContent(); !piece || piece->IsFlying())
            return false;
    return true;
}

// Loads the game scene and steps the clock a 60th of a second a frame until its first board
// is at rest (a player past the tutorials starts it from the hero choice); the scene's camera, or null (a
// failure noted, the engine stopped and reset) when the board is not at rest after maxFrames frames or there
// is no camera.
inline engine::Camera* StartGameScene(testing_support::Checker& check, int maxFrames = 600) {
    using Marvolt::Brickmoor::Startup::GameScene;
    engine::SceneManager::Register(GameScene::Name, &GameScene::Build);
    engine::SceneManager::LoadScene(GameScene::Name);
    for (int i = 0; i < maxFrames && !GameSceneSettled(); ++i) {
        // The saved game is read on a worker thread: wait for it rather than count frames.
        ::Brickmoor::Progress::Instance().WaitForLoader();
        hero_choose_testing::PressStart();
        engine::Engine::Frame(1.0f / 60);
    }
    check.Expect(GameSceneSettled(), "the game starts and deals its first board");
    engine::Camera* camera = engine::Camera::main();
    check.Expect(camera != nullptr, "the game scene has a camera");
    if (check.failures == 0)
        return camera;
    engine::Engine::Stop();
    engine::Resettable::ResetAll();
    return nullptr;
}

// A player past the tutorials: the first game comes through the hero choice, and a board
// without a group opens the no-moves dialog instead of shuffling itself.
inline void PastTheTutorials() {
    using Marvolt::Brickmoor::Tutorials::Tutorial;
    Tutorial::SetIsCompleted(true);
    Tutorial::SetIsGiftGiven(true);
    Tutorial::SetIsFirstStartGameBeforeTutorials(false);
}

// The world point of a part, moved by dx and dy (z dropped, as a picture sees it).
inline engine::Vector3 WorldAt(const engine::Component* part, float dx = 0, float dy = 0) {
    engine::Vector3 p = part ? part->transform()->position() : engine::Vector3{};
    return {p.x + dx, p.y + dy, 0};
}

// Frames of a sixtieth of a second until the board takes taps with no popup queued, at most
// maxFrames; whether it came to rest.
inline bool PlayUntilAtRest(int maxFrames = 600) {
    for (int i = 0; i < maxFrames && !(Board::CanTap && PopupManager::IsQueueEmpty()); ++i)
        engine::Engine::Frame(1.0f / 60);
    return Board::CanTap && PopupManager::IsQueueEmpty();
}

// The piece of a cell becomes a plain tile of the colour and level.
inline void SetTile(const Index& at, int colour, int level) {
    Board::GetCell(at)->GetContent()->SetData(ContentData(colour, level, LevelInfo::GetScoreByLevel(level),
                                                          LevelInfo::GetPopulationByLevel(level)));
}

// Every piece becomes a level-1 tile of a chequer of green and yellow: no group anywhere.
inline void SetChequer() {
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            SetTile(Index(x, y), 1 + (x + y) % 2, 1);
}

// One group on the board: the two green level-3 tiles at the bottom left, cells (0, 0) and
// (1, 0); every other piece is a level-1 tile alternating yellow and white.
inline void SetOneGreenPair() {
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            if (y == 0 && x < 2)
                SetTile(Index(x, y), 1, 3);
            else
                SetTile(Index(x, y), 2 + (x + y + 1) % 2, 1);
}

} // namespace startup_testing
