#include "engine/Engine.h"

#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Rendering.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Sprites.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "engine/World.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <vector>

namespace engine {

namespace {
struct Hook {
    int id;
    FramePhase phase;
    std::function<void()> fn;
};
struct State {
    bool running = false;
    bool paused = false;
    EngineConfig config;
    std::unique_ptr<Backend> backend;
    std::vector<Hook> hooks;
    std::vector<std::pair<int, std::function<void()>>> quitHooks;
    int nextHookId = 1;
};
State& S() {
    static State s;
    return s;
}

void RunHooks(FramePhase phase) {
    std::vector<Hook> hooks;
    for (auto& h : S().hooks)
        if (h.phase == phase)
            hooks.push_back(h);
    for (auto& h : hooks) {
        bool stillThere = false;
        for (auto& live : S().hooks)
            if (live.id == h.id)
                stillThere = true;
        if (!stillThere)
            continue;
        try {
            h.fn();
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in a frame hook: ") + e.what());
        }
    }
}
} // namespace

bool HeadlessBackend::Init(const EngineConfig&) { return true; }
void HeadlessBackend::Render() { lastDrawCount = BuildDrawList().size(); }
double HeadlessBackend::NowSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool Engine::Start(const EngineConfig& config, std::unique_ptr<Backend> backend) {
    auto& s = S();
    if (s.running)
        Stop();
    s.config = config;
    if (!backend)
        backend = std::make_unique<HeadlessBackend>();

    std::string assets = config.assetsDir;
    if (assets.empty())
        if (const char* env = std::getenv("BRICKMOOR_ASSETS"); env && *env)
            assets = env;
    Resources::SetRoot(assets.empty() ? std::string(BRICKMOOR_DEFAULT_ASSETS) : assets);

    std::string data = config.dataDir;
    if (data.empty()) {
        namespace fs = std::filesystem;
        const char* home = std::getenv("XDG_DATA_HOME");
        fs::path base = home && *home
                            ? fs::path(home)
                            : fs::path(std::getenv("HOME") ? std::getenv("HOME") : "/tmp") / ".local/share";
        data = (base / "Brickmoor").string();
    }
    std::error_code ec;
    std::filesystem::create_directories(data, ec);
    if (ec)
        Log::Error("The data folder " + data + " cannot be created: " + ec.message());
    Platform::SetPersistentDataPath(data);

    Random::InitState(config.seed ? config.seed : static_cast<uint64_t>(Clock::UnixSeconds()));
    Screen::SetSize(config.width, config.height);
    Time::Reset();
    Input::Reset();
    PlayerPrefs::Load();
    Sprites::LoadDefinitions();

    if (!backend->Init(config)) {
        Log::Error("The display back end could not start");
        return false;
    }
    s.backend = std::move(backend);
    s.running = true;
    s.paused = false;
    return true;
}

bool Engine::IsRunning() { return S().running; }

void Engine::Frame(float dt) {
    auto& s = S();
    if (!s.running)
        return;
    s.backend->PollEvents();
    Time::BeginFrame(dt);
    Input::BeginFrame();
    SceneManager::ProcessPending();
    World::RunStarts();
    RunHooks(FramePhase::BeforeUpdate);
    World::RunUpdates();
    Routines::ResumeAfterUpdate();
    Tweens::Update(Time::deltaTime(), Time::unscaledDeltaTime(), Time::frameCount());
    Audio::Update();
    RunHooks(FramePhase::AfterUpdate);
    World::RunLateUpdates();
    RunHooks(FramePhase::AfterLateUpdate);
    s.backend->Render();
    Routines::ResumeEndOfFrame();
    RunHooks(FramePhase::EndOfFrame);
    World::ProcessDestroyed();
}

int64_t Engine::Run(int64_t maxFrames) {
    auto& s = S();
    int64_t frames = 0;
    double last = s.backend ? s.backend->NowSeconds() : 0;
    while (s.running && !Platform::quitRequested() && (maxFrames < 0 || frames < maxFrames)) {
        double now = s.backend->NowSeconds();
        float dt = static_cast<float>(std::min(0.1, std::max(0.0, now - last)));
        if (frames == 0)
            dt = 1.0f / 60.0f;
        last = now;
        Frame(dt);
        ++frames;
        s.backend->Pace(Time::targetFrameRate() > 0 ? Time::targetFrameRate() : 60);
    }
    return frames;
}

void Engine::SetPaused(bool paused) {
    auto& s = S();
    if (s.paused == paused)
        return;
    s.paused = paused;
    World::BroadcastPause(paused);
}

bool Engine::IsPaused() { return S().paused; }

void Engine::Stop() {
    auto& s = S();
    if (!s.running)
        return;
    World::BroadcastQuit();
    auto quitHooks = s.quitHooks;
    for (auto& [id, fn] : quitHooks)
        fn();
    World::Reset();
    Routines::Reset();
    Tweens::Reset();
    Audio::Reset();
    SceneManager::Reset(false);
    PlayerPrefs::Save();
    s.backend->Shutdown();
    s.backend.reset();
    s.hooks.clear();
    s.quitHooks.clear();
    s.running = false;
    Platform::Reset();
}

int Engine::AddHook(FramePhase phase, std::function<void()> hook) {
    int id = S().nextHookId++;
    S().hooks.push_back({id, phase, std::move(hook)});
    return id;
}

void Engine::RemoveHook(int id) {
    std::erase_if(S().hooks, [id](const Hook& h) { return h.id == id; });
    std::erase_if(S().quitHooks, [id](auto& h) { return h.first == id; });
}

int Engine::AddQuitHook(std::function<void()> hook) {
    int id = S().nextHookId++;
    S().quitHooks.push_back({id, std::move(hook)});
    return id;
}

Backend* Engine::backend() { return S().backend.get(); }
const EngineConfig& Engine::config() { return S().config; }

} // namespace engine
