#pragma once
// A headless engine for one test: a fresh temporary data folder, a frozen wall clock, a
// fixed random seed, frames and seconds stepped by hand, taps injected at world points,
// and every singleton reset afterwards.

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace testing_support {

// Makes a new empty folder under the system's temporary folder; removed by the destructor.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the engine again on the same data folder (as a player relaunching the game).
    void Restart();
    virtual engine::EngineConfig Config();

    void Step(int frames = 1, float dt = 1.0f / 60.0f);
    // Steps frames of dt until at least seconds of game time have passed; the frozen wall
    // clock moves with them.
    void Advance(float seconds, float dt = 1.0f / 60.0f);
    // A camera at the origin looking at the board's world, made on first use.
    engine::Camera* TestCamera();
    engine::Vector2 WorldToScreen(engine::Vector2 world, engine::Camera* camera = nullptr);
    // Press and release at a world point, a frame apart.
    void Tap(engine::Vector2 world, engine::Camera* camera = nullptr);
    void Press(engine::Vector2 world, engine::Camera* camera = nullptr, int finger = 0);
    void Release(engine::Vector2 world, engine::Camera* camera = nullptr, int finger = 0);

    std::unique_ptr<TempDir> dataDir;
    std::unique_ptr<LogCapture> logs;
};

} // namespace testing_support
