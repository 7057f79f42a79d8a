// The game executable: starts the engine in a window (or headless), loads the first scene
// and runs until the player quits or the requested number of frames has run.
//
//   brickmoor [--headless] [--frames N] [--screenshot FILE] [--data-dir DIR] [--seed N] [--software]
//             [--scene NAME]
//
// --scene opens a scene by name instead of the first one: "game" is the game scene with the
// board, until the loading sequence starts the game itself.

#include "GameScenes.h"

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Resettable.h"
#include "engine/SceneManager.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlBackend.h"
#include "foundation/startup/GameHooks.h"
#include "foundation/startup/PoolTemplates.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct Options {
    bool headless = false;
    // -1 stands for no count given; Parse refuses negative counts, so the two can't be confused.
    long frames = -1;
    std::string screenshot;
    std::string dataDir;
    unsigned long long seed = 0;
    bool software = false;
    std::string scene;
};

// Fills o from left to right, so a repeated option keeps its last value. On false the reason has
// already been printed and o may be partly filled.
bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the following argument as the value and moves i past it, so the loop doesn't read
        // it as an option. The value isn't examined: "--screenshot --headless" names a file
        // "--headless".
        auto next = [&](const char* what) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs %s\n", a.c_str(), what);
                return nullptr;
            }
            return argv[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames") {
            const char* v = next("a number");
            if (!v)
                return false;
            char* end = nullptr;
            o.frames = std::strtol(v, &end, 10);
            // strtol stops at the first character it can't use: "12x" leaves end at the x and is
            // refused, while "-5" parses whole and is refused by its sign. 0 is allowed.
            if (*end || o.frames < 0) {
                std::fprintf(stderr, "--frames needs a number of frames, not '%s'\n", v);
                return false;
            }
        } else if (a == "--screenshot") {
            const char* v = next("a file name");
            if (!v)
                return false;
            o.screenshot = v;
        } else if (a == "--data-dir") {
            const char* v = next("a folder");
            if (!v)
                return false;
            o.dataDir = v;
        } else if (a == "--seed") {
            const char* v = next("a number");
            if (!v)
                return false;
            o.seed = std::strtoull(v, nullptr, 10);
        } else if (a == "--scene") {
            const char* v = next("a scene name");
            if (!v)
                return false;
            o.scene = v;
        } else if (a == "--software") {
            o.software = true;
        } else if (a == "--help" || a == "-h") {
            std::printf(
                "usage: brickmoor [--headless] [--frames N] [--screenshot FILE] [--data-dir DIR] [--seed N] "
                "[--software] [--scene splash|game]\n");
            std::exit(0);
        } else {
            std::fprintf(stderr, "unknown option '%s' (try --help)\n", a.c_str());
            return false;
        }
    }
    return true;
}

} // namespace

// Exits with 2 for a bad command line or scene name, 1 when the engine does not start or a
// window's screenshot fails, otherwise 0.
int main(int argc, char** argv) {
    Options opt;
    if (!Parse(argc, argv, opt))
        return 2;
    // The name is settled before the engine starts, so a mistyped one ends the program without
    // opening a window.
    std::string scene = brickmoor_app::FirstScene();
    if (!opt.scene.empty()) {
        scene = brickmoor_app::SceneNamed(opt.scene);
        if (scene.empty()) {
            std::fprintf(stderr, "There is no scene '%s': try splash or game.\n", opt.scene.c_str());
            return 2;
        }
    }

    engine::EngineConfig config;
    config.dataDir = opt.dataDir;
    config.seed = opt.seed;
    config.softwareRenderer = opt.software || !opt.screenshot.empty();

    bool windowed = !opt.headless;
    if (windowed && !engine::SdlBackend::DisplayAvailable()) {
        std::fprintf(
            stderr,
            "No display found: running a short headless start instead (use xvfb-run for a window).\n");
        windowed = false;
        if (opt.frames < 0)
            opt.frames = 120;
    }
    // The headless loop needs a real count: with -1 its test ran < opt.frames would fail at once
    // and no frame would run.
    if (!windowed && opt.frames < 0)
        opt.frames = 120;
    // Taken from windowed, not opt.headless, so the fallback for a missing display counts too.
    config.headless = !windowed;

    std::unique_ptr<engine::Backend> backend;
    if (windowed)
        backend = std::make_unique<engine::SdlBackend>();
    if (!engine::Engine::Start(config, std::move(backend))) {
        std::fprintf(stderr, "The engine could not start.\n");
        return 1;
    }
    // Sounds play through SDL2_mixer in a window; headless runs keep the silent recorder.
    if (windowed)
        engine::Audio::SetBackend(std::make_unique<engine::SdlAudioBackend>());

    // Hooks, templates and scenes are in place before the first scene loads, since LoadScene is
    // given only a name.
    Marvolt::Brickmoor::Startup::InstallGameHooks();
    Marvolt::Brickmoor::Startup::RegisterPoolTemplates();
    brickmoor_app::RegisterScenes();
    engine::SceneManager::LoadScene(scene);

    long ran = 0;
    if (windowed) {
        ran = static_cast<long>(engine::Engine::Run(opt.frames));
    } else {
        // Each step is a fixed 1/60 second, so the default 120 frames cover two seconds of game
        // time however fast they run. A quit request ends the loop early, and ran then holds the
        // smaller count.
        for (; ran < opt.frames && !engine::Platform::quitRequested(); ++ran)
            engine::Engine::Frame(1.0f / 60.0f);
    }

    int rc = 0;
    if (!opt.screenshot.empty()) {
        // Asked for before Engine::Stop, while the backend is still there to read from.
        if (!engine::Engine::backend() || !engine::Engine::backend()->SaveScreenshot(opt.screenshot)) {
            std::fprintf(stderr, "No screenshot: %s\n",
                         windowed ? "the renderer could not read the frame" : "headless runs draw nothing");
            // A headless run has no picture to give, so this does not count as a failure there.
            rc = windowed ? 1 : 0;
        } else {
            std::printf("Screenshot written to %s\n", opt.screenshot.c_str());
        }
    }
    engine::Engine::Stop();
    // The game's singletons go newest first, while those they still call are alive.
    engine::Resettable::ResetAll();
    std::printf("Ran %ld frames.\n", ran);
    return rc;
}
