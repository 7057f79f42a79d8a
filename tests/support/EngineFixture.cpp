/*
 * Runs the engine without a window for each test and moves time only when the test asks. SetUp
 * prepares the log capture, data folder and frozen clock before starting the engine, and TearDown
 * stops the engine before letting go of them. Input goes from world point to screen point to
 * injected touch, each followed by a frame that lets the engine see it. The helper camera sits in
 * a static reference shared by all fixtures, so it is cleared at every stop.
 */
#include "support/EngineFixture.h"

#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Resettable.h"
#include "engine/SceneManager.h"
#include "engine/Sprites.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <random>
#include <unistd.h>

namespace fs = std::filesystem;

namespace testing_support {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    std::random_device rd;
    // Process id, counter and random number together keep folders apart, both within one process
    // and between test programs running at once.
    path_ = fs::temp_directory_path() / ("brickmoor-test-" + std::to_string(::getpid()) + "-" +
                                         std::to_string(counter++) + "-" + std::to_string(rd()));
    fs::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code form reports failure without throwing, which a destructor must not do.
    fs::remove_all(path_, ec);
}

namespace {
engine::Ref<engine::Camera>& CameraRef() {
    static engine::Ref<engine::Camera> cam;
    return cam;
}
} // namespace

engine::EngineConfig EngineFixture::Config() {
    engine::EngineConfig c;
    c.headless = true;
    // dataDir must exist before this runs, so an override that calls the base version may do so
    // only from SetUp onwards.
    c.dataDir = dataDir->str();
    c.seed = 12345;
    return c;
}

void EngineFixture::SetUp() {
    // No test reaches the internet: network addresses stay empty unless a test sets its own.
    ::setenv("BRICKMOOR_OFFLINE", "1", 1);
    engine::Log::SetConsoleEnabled(false);
    // Capturing begins before the engine starts, so lines logged during the start are kept too.
    logs = std::make_unique<LogCapture>();
    dataDir = std::make_unique<TempDir>();
    // A fixed, known day: 2026-03-01 10:00:00 UTC.
    engine::Clock::Reset();
    engine::Clock::Freeze(std::chrono::system_clock::time_point(std::chrono::seconds(1772359200)));
    engine::Clock::SetLocalOffset(std::chrono::seconds(0));
    ASSERT_TRUE(engine::Engine::Start(Config()));
}

void EngineFixture::TearDown() {
    engine::Engine::Stop();
    engine::Resettable::ResetAll();
    engine::SceneManager::Reset(true);
    engine::Sprites::Reset();
    engine::Clock::Reset();
    // The static outlives the fixture; left set, it could hand the next test a camera from this
    // one.
    CameraRef() = nullptr;
    logs.reset();
    dataDir.reset();
    engine::Log::SetConsoleEnabled(true);
}

// Keeps dataDir and logs, so saved files and earlier log lines carry over. A failed ASSERT here
// returns from Restart only, not from the calling test.
void EngineFixture::Restart() {
    engine::Engine::Stop();
    engine::Resettable::ResetAll();
    CameraRef() = nullptr;
    ASSERT_TRUE(engine::Engine::Start(Config()));
}

void EngineFixture::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) {
        // Rounds to whole milliseconds: a frame of 1/60 s moves the wall clock by 17 ms, while the
        // engine is still given the exact dt.
        engine::Clock::Advance(std::chrono::milliseconds(static_cast<int64_t>(dt * 1000.0f + 0.5f)));
        engine::Engine::Frame(dt);
    }
}

void EngineFixture::Advance(float seconds, float dt) {
    double passed = 0;
    // The small tolerance stops a rounding shortfall in the sum from costing an extra frame.
    // Advance(1) runs 60 frames by default; zero or less runs none.
    while (passed + 1e-6 < seconds) {
        Step(1, dt);
        passed += dt;
    }
}

engine::Camera* EngineFixture::TestCamera() {
    if (auto* c = CameraRef().get())
        return c;
    auto* go = engine::GameObject::Create("TestCamera");
    go->SetTag("MainCamera");
    go->transform()->SetLocalPosition({0, 0, -10});
    auto* cam = go->AddComponent<engine::Camera>();
    CameraRef() = cam;
    return cam;
}

engine::Vector2 EngineFixture::WorldToScreen(engine::Vector2 world, engine::Camera* camera) {
    if (!camera)
        camera = engine::Camera::main() ? engine::Camera::main() : TestCamera();
    auto p = camera->WorldToScreenPoint({world.x, world.y, 0});
    return {p.x, p.y};
}

void EngineFixture::Press(engine::Vector2 world, engine::Camera* camera, int finger) {
    engine::Input::InjectTouch(finger, engine::TouchPhase::Began, WorldToScreen(world, camera));
    Step();
}

void EngineFixture::Release(engine::Vector2 world, engine::Camera* camera, int finger) {
    engine::Input::InjectTouch(finger, engine::TouchPhase::Ended, WorldToScreen(world, camera));
    Step();
}

void EngineFixture::Tap(engine::Vector2 world, engine::Camera* camera) {
    Press(world, camera);
    Release(world, camera);
}

} // namespace testing_support
