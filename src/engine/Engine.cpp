/*
 * Starts, steps and stops the game around a single static State. Start settles folders, seed and
 * subsystems and takes over the back end; Run then measures time and calls Frame until a quit
 * request, a stop or the frame limit. Frame drives the subsystems in a fixed order with hook
 * passes between them, and its render result decides whether Run may sleep until something is due.
 * Stop runs the quit hooks, resets the subsystems and drops all hooks, after which Start can be
 * called again.
 */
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

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {
struct Hook {
    int id;
    std::function<void()> fn;
    bool removed = false;
};
// The hooks of one phase in the order they were added (so by rising id). Removed hooks are
// marked and leave the list once no pass over it runs; a hook's storage never moves while
// it runs, whatever the hooks add.
struct PhaseHooks {
    std::vector<std::unique_ptr<Hook>> hooks;
    // A count rather than a flag, so that a pass nested inside another does not prune the list
    // under the outer one.
    int running = 0;
    size_t removed = 0;
};
struct State {
    bool running = false;
    bool paused = false;
    EngineConfig config;
    std::unique_ptr<Backend> backend;
    std::array<PhaseHooks, 4> phases;
    // Holds frame hooks only; an id not found here is looked for among the quit hooks.
    std::unordered_map<int, FramePhase> hookPhases;
    std::vector<std::pair<int, std::function<void()>>> quitHooks;
    // Shared by frame and quit hooks, so one id never names two of them. Stop does not turn it
    // back.
    int nextHookId = 1;
    bool lastFrameDrawn = true;
    bool backToBack = false;
};
// Atomic and kept outside State, so Wake reads nothing else.
std::atomic<void (*)()> waker{nullptr};
State& S() {
    static State s;
    return s;
}

void PruneHooks(PhaseHooks& p) {
    if (p.running == 0 && p.removed > 0) {
        std::erase_if(p.hooks, [](const auto& h) { return h->removed; });
        p.removed = 0;
    }
}

void RunHooks(FramePhase phase) {
    auto& p = S().phases[static_cast<size_t>(phase)];
    ++p.running;
    // Hooks added by a hook run from the next pass on.
    const size_t count = p.hooks.size();
    for (size_t i = 0; i < count; ++i) {
        // Fetched before the call, because the hook may add others and make the vector reallocate;
        // the Hook object itself stays where it is.
        Hook* h = p.hooks[i].get();
        // A hook removed earlier in this same pass is skipped, although it is still in the list.
        if (h->removed)
            continue;
        // An exception stops only its own hook: the rest still run, and the running count still
        // comes back down.
        try {
            h->fn();
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in a frame hook: ") + e.what());
        }
    }
    --p.running;
    PruneHooks(p);
}
} // namespace

bool HeadlessBackend::Init(const EngineConfig&) { return true; }
bool HeadlessBackend::Render() {
    lastDrawCount = BuildDrawList().size();
    return true;
}
double HeadlessBackend::NowSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

namespace {
// XDG_PICTURES_DIR, else ~/Pictures; the game's own folder inside it.
std::string UserPicturesFolder() {
    namespace fs = std::filesystem;
    const char* xdg = std::getenv("XDG_PICTURES_DIR");
    const char* home = std::getenv("HOME");
    // An empty variable counts as unset.
    fs::path base = xdg && *xdg ? fs::path(xdg) : fs::path(home && *home ? home : "/tmp") / "Pictures";
    return (base / "Brickmoor").string();
}
} // namespace

bool Engine::Start(const EngineConfig& config, std::unique_ptr<Backend> backend) {
    auto& s = S();
    // Starting while running ends the earlier session in full first, quit hooks and saving
    // included.
    if (s.running)
        Stop();
    s.config = config;
    if (!backend)
        backend = std::make_unique<HeadlessBackend>();

    std::string assets = config.assetsDir;
    if (assets.empty())
        if (const char* env = std::getenv("BRICKMOOR_ASSETS"); env && *env)
            assets = env;
    // The configured folder wins, then the environment variable, then the built-in default.
    Resources::SetRoot(assets.empty() ? std::string(BRICKMOOR_DEFAULT_ASSETS) : assets);

    std::string pictures = config.picturesDir;
    // With a data folder given, pictures go inside it and the user's own folder is left alone.
    if (pictures.empty())
        pictures = config.dataDir.empty() ? UserPicturesFolder()
                                          : (std::filesystem::path(config.dataDir) / "Pictures").string();
    Platform::SetPicturesPath(pictures);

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
    // Logged only; the start goes on with this path.
    if (ec)
        Log::Error("The data folder " + data + " cannot be created: " + ec.message());
    Platform::SetPersistentDataPath(data);

    // A seed of 0 means none was given, so the clock's seconds are used; with a frozen clock that
    // is repeatable too.
    Random::InitState(config.seed ? config.seed : static_cast<uint64_t>(Clock::UnixSeconds()));
    Screen::SetSize(config.width, config.height);
    Time::Reset();
    Input::Reset();
    PlayerPrefs::Load();
    Sprites::LoadDefinitions();

    // The back end stays local until Init succeeds. On failure it is destroyed on return, and
    // running stays false.
    if (!backend->Init(config)) {
        Log::Error("The display back end could not start");
        return false;
    }
    s.backend = std::move(backend);
    s.running = true;
    s.paused = false;
    s.backToBack = false;
    return true;
}

bool Engine::IsRunning() { return S().running; }

// Runs one whole step with the time given, so a caller can also drive the game without Run. The
// order matters: pending scene work and Starts come before the updates, drawing comes after the
// late updates and their hooks, and destroyed objects are dealt with last.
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
    s.lastFrameDrawn = s.backend->Render();
    Routines::ResumeEndOfFrame();
    RunHooks(FramePhase::EndOfFrame);
    World::ProcessDestroyed();
}

int64_t Engine::Run(int64_t maxFrames) {
    auto& s = S();
    int64_t frames = 0;
    // Without a back end the engine is not running, so the loop below is never entered.
    double last = s.backend ? s.backend->NowSeconds() : 0;
    while (s.running && !Platform::quitRequested() && (maxFrames < 0 || frames < maxFrames)) {
        double now = s.backend->NowSeconds();
        // Kept between 0 and 0.1 seconds: after a 2 second stall the game moves on by 0.1, and a
        // clock that steps back gives 0.
        float dt = static_cast<float>(std::min(0.1, std::max(0.0, now - last)));
        // Nothing came before the first frame to measure from, so it gets a nominal step.
        if (frames == 0)
            dt = 1.0f / 60.0f;
        last = now;
        Frame(dt);
        ++frames;
        const int fps = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : 60;
        // A run of a given number of frames (tests, --frames) paces every frame.
        const double due = s.lastFrameDrawn || maxFrames >= 0 ? 0 : SecondsToNextDue();
        // At 60 frames a second the bound is about 0.017: with 0.5 seconds until the next due time
        // the loop waits for events, with 0.01 it paces as usual. A drawn frame has due 0 and so
        // never waits here.
        if (due > 1.0 / fps)
            s.backend->WaitForEvents(due);
        else if (!s.backToBack)
            s.backend->Pace(fps);
    }
    return frames;
}

// A playing tween needs every frame, hence 0. Otherwise the nearer of the idle limit and the next
// routine wake counts.
double Engine::SecondsToNextDue() {
    if (Tweens::PlayingCount() > 0)
        return 0;
    return std::min(IdleWaitSeconds, Routines::SecondsToNextWake());
}

bool Engine::LastFrameDrawn() { return S().lastFrameDrawn; }

void Engine::SetFramesBackToBack(bool backToBack) { S().backToBack = backToBack; }
bool Engine::FramesBackToBack() { return S().backToBack; }

void Engine::Wake() {
    // Loaded once, so the pointer tested is the one called even if SetWaker changes it in between.
    if (void (*wake)() = waker.load())
        wake();
}

void Engine::SetWaker(void (*wake)()) { waker.store(wake); }

void Engine::SetPaused(bool paused) {
    auto& s = S();
    if (s.paused == paused)
        return;
    // Set before the broadcast, so a component that asks IsPaused in its hook gets the new state.
    s.paused = paused;
    World::BroadcastPause(paused);
}

bool Engine::IsPaused() { return S().paused; }

void Engine::Stop() {
    auto& s = S();
    if (!s.running)
        return;
    World::BroadcastQuit();
    // A copy, because a quit hook may add or remove quit hooks; such changes do not affect this
    // round.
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
    for (auto& p : s.phases) {
        // Marked rather than cleared, so that a Stop from inside a hook does not free the one
        // being run; the pass prunes them when it ends.
        for (auto& h : p.hooks)
            h->removed = true;
        p.removed = p.hooks.size();
        PruneHooks(p);
    }
    s.hookPhases.clear();
    s.quitHooks.clear();
    s.running = false;
    Platform::Reset();
}

int Engine::AddHook(FramePhase phase, std::function<void()> hook) {
    auto& s = S();
    int id = s.nextHookId++;
    // Appending rising ids keeps the list sorted, which the binary search in RemoveHook relies on.
    s.phases[static_cast<size_t>(phase)].hooks.push_back(std::make_unique<Hook>(Hook{id, std::move(hook)}));
    s.hookPhases.emplace(id, phase);
    return id;
}

void Engine::RemoveHook(int id) {
    auto& s = S();
    if (auto it = s.hookPhases.find(id); it != s.hookPhases.end()) {
        auto& p = s.phases[static_cast<size_t>(it->second)];
        s.hookPhases.erase(it);
        // Marked hooks keep their place, so the order holds: among ids 3, 5 and 9, looking for 5
        // stops at the second.
        auto at = std::lower_bound(p.hooks.begin(), p.hooks.end(), id,
                                   [](const auto& h, int wanted) { return h->id < wanted; });
        if (at != p.hooks.end() && (*at)->id == id && !(*at)->removed) {
            (*at)->removed = true;
            ++p.removed;
            // Does nothing while a pass runs; RunHooks prunes afterwards.
            PruneHooks(p);
        }
        return;
    }
    // An unknown or already removed id matches nothing and is ignored.
    std::erase_if(s.quitHooks, [id](auto& h) { return h.first == id; });
}

int Engine::AddQuitHook(std::function<void()> hook) {
    int id = S().nextHookId++;
    S().quitHooks.push_back({id, std::move(hook)});
    return id;
}

void Engine::ReadPicturesAhead(const std::vector<std::string>& sprites) {
    if (!S().backend)
        return;
    // Names without a definition are skipped.
    for (const std::string& sprite : sprites)
        if (Sprites::IsDefined(sprite))
            S().backend->ReadAhead(Sprites::Get(sprite).picture);
}

// Null before a successful Start and after Stop; Engine keeps ownership.
Backend* Engine::backend() { return S().backend.get(); }
const EngineConfig& Engine::config() { return S().config; }

} // namespace engine
