#pragma once
// The parts of a board's scene that the board tests and the window tests share: the object
// pool with the board's effects, the game's portrait camera, and the board built with its
// 16 pieces waiting in the content pool, scaled as the window build shows it.

#include "board/Board.h"
#include "board/BoardTemplates.h"
#include "board/Content.h"
#include "board/PoolContent.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "foundation/PoolObjects.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <vector>

namespace board_testing {

// The object pool's board templates, as start-up loads them: the explosion, the dust and the
// glow, one of each waiting.
inline void PreparePool() {
    BoardTemplates::Register();
    nlohmann::json pool = {{"objects",
                            {{{"template", BoardTemplates::ExplosionName}, {"count", 1}},
                             {{"template", BoardTemplates::DustName}, {"count", 1}},
                             {{"template", BoardTemplates::Level10FXName}, {"count", 1}}}}};
    Marvolt::PoolObjects::SetInstance(Marvolt::PoolObjects::FromJson(pool));
    Marvolt::PoolObjects::Instance().Init(nullptr);
}

// The main camera of the game's portrait screen: 19.2 units high, looking at the origin.
inline engine::Camera* PortraitCamera(engine::Color background) {
    auto* go = engine::GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform()->SetLocalPosition({0, 0, -10});
    auto* camera = go->AddComponent<engine::Camera>();
    camera->orthographicSize = 9.6f;
    camera->backgroundColor = background;
    return camera;
}

struct BuiltBoard {
    Board* board = nullptr;
    std::vector<Content*> pieces; // 16, in the content pool
};

// Builds the board's grid and connectors and 16 pieces from the piece template, running the
// frames they take through runFrames. With a scale, the board (at (0, -0.6)) and the pool
// above it are scaled alike, as on the phone.
inline BuiltBoard BuildBoard(const std::function<void(int)>& runFrames, float scale = 1) {
    BuiltBoard built;
    built.board = Board::Instance();
    engine::Routines::Start(built.board, built.board->Create());
    runFrames(10);
    if (scale != 1) {
        built.board->transform()->SetLocalScale({scale, scale, 1});
        built.board->transform()->SetPosition({0, -0.6f, 0});
        PoolContent::Instance()->transform()->SetLocalScale({scale, scale, 1});
    }
    for (int i = 0; i < 16; ++i) {
        engine::GameObject* go = BoardTemplates::Content(PoolContent::Instance()->transform());
        go->SetActive(true);
        built.pieces.push_back(go->GetComponent<Content>());
    }
    runFrames(1); // the pieces start
    return built;
}

} // namespace board_testing
