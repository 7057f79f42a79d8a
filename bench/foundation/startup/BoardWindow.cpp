// The real game scene in a window (SDL's software renderer, as the window tests and a player
// without a GPU draw it): the board with its pieces, the HUD and the tab bar at rest, and the
// no-moves dialog over the blurred board, at the window sizes 450 x 800 and 1080 x 1920.
// Every measured frame is drawn and presented in full (the idle skip is turned off), so the
// figures are what a frame of the board costs. Needs a display: run under
// xvfb-run -a -s "-screen 0 1200x2000x24" (the large window must fit the screen).
//
// BRICKMOOR_BENCH_FRAMES=N runs every benchmark for exactly N frames (for callgrind, whose
// instruction counts of the collection toggled on bench::MeasuredFrame only compare the
// game's frame with the plain program's; bench/check_costs.py checks the CPU times).

#include "../../../tests/foundation/startup/GameSceneWindow.h"
#include "../../support/AllocationCounter.h"

#include "board/Board.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Resettable.h"
#include "engine/SceneManager.h"
#include "engine/sdl/DrawnFrame.h"
#include "engine/sdl/SdlBackend.h"
#include "foundation/Storage.h"
#include "ui/PopupManager.h"

#include <benchmark/benchmark.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

namespace bench {

// One frame of the game, and one of the plain SDL program: the only code callgrind counts.
__attribute__((noinline)) void MeasuredFrame() { engine::Engine::Frame(1.0f / 60); }
__attribute__((noinline)) void MeasuredPlainFrame(const engine::DrawnFrame& frame);

} // namespace bench

namespace {

// The window's size from the benchmark's argument: its width, portrait 9:16.
engine::EngineConfig WindowConfig(int width) {
    engine::EngineConfig config;
    config.headless = false;
    config.softwareRenderer = true;
    config.seed = 11;
    config.windowWidth = width;
    config.windowHeight = width * 16 / 9;
    config.dataDir = (std::filesystem::temp_directory_path() / "brickmoor-bench-board").string();
    std::filesystem::remove_all(config.dataDir);
    return config;
}

// Starts the game scene in a window and plays until its first board is at rest and the
// deal's animations have ended; false (skipped) when it cannot.
bool StartBoard(benchmark::State& state, int width) {
    if (!engine::SdlBackend::DisplayAvailable()) {
        state.SkipWithError("no display: run under xvfb-run -a");
        return false;
    }
    engine::Log::SetConsoleEnabled(false);
    if (!engine::Engine::Start(WindowConfig(width), std::make_unique<engine::SdlBackend>())) {
        state.SkipWithError("the window did not open");
        return false;
    }
    startup_testing::PastTheTutorials();
    testing_support::Checker check;
    if (!startup_testing::StartGameScene(check)) {
        state.SkipWithError("the game scene did not deal its first board");
        return false;
    }
    for (int i = 0; i < 180; ++i)
        engine::Engine::Frame(1.0f / 60);
    return true;
}

void StopBoard() {
    Marvolt::Storage::WaitForWrites(std::chrono::seconds(5));
    engine::Engine::Stop();
    engine::Resettable::ResetAll();
}

engine::SdlBackend& Window() { return *static_cast<engine::SdlBackend*>(engine::Engine::backend()); }

void MeasureFrames(benchmark::State& state) {
    Window().SetDrawEveryFrame(true);
    // Under callgrind (started with --instr-atstart=no) only the measured frames are
    // instrumented; elsewhere these do nothing.
    const uint64_t allocationsBefore = bench::AllocationCount();
    CALLGRIND_START_INSTRUMENTATION;
    for (auto _ : state)
        bench::MeasuredFrame();
    CALLGRIND_STOP_INSTRUMENTATION;
    state.counters["allocations_per_frame"] =
        static_cast<double>(bench::AllocationCount() - allocationsBefore) /
        static_cast<double>(state.iterations());
    state.counters["window_width"] = static_cast<double>(state.range(0));
    Window().SetDrawEveryFrame(false);
}

void BM_BoardWindowFrame(benchmark::State& state) {
    if (!StartBoard(state, static_cast<int>(state.range(0))))
        return;
    MeasureFrames(state);
    StopBoard();
}

void BM_NoMovesDialogWindowFrame(benchmark::State& state) {
    if (!StartBoard(state, static_cast<int>(state.range(0))))
        return;
    startup_testing::SetChequer();
    for (int i = 0; i < 2; ++i)
        engine::Engine::Frame(1.0f / 60);
    Board::Instance()->CheckHeroConverToBuild(false);
    // The dialog comes up and the blur fades in.
    for (int i = 0; i < 180; ++i)
        engine::Engine::Frame(1.0f / 60);
    if (PopupManager::Opened() != PopupID::GameOverDialog) {
        state.SkipWithError("the no-moves dialog did not open");
        StopBoard();
        return;
    }
    MeasureFrames(state);
    StopBoard();
}

// The board's frame drawn by a small SDL program of its own: the same pictures at the same
// places as the game's frame drew them (recorded from it), as rectangle copies of the pictures
// as loaded, the same fills and the same text triangles, then presented.
void BM_BoardFrameOfAPlainSdlProgram(benchmark::State& state) {
    if (!StartBoard(state, static_cast<int>(state.range(0))))
        return;
    engine::DrawnFrame frame;
    Window().RecordNextFrame(&frame);
    engine::Engine::Frame(1.0f / 60);
    if (!frame.renderer) {
        state.SkipWithError("no frame was recorded");
        StopBoard();
        return;
    }
    for (int i = 0; i < 3; ++i)
        bench::MeasuredPlainFrame(frame);
    CALLGRIND_START_INSTRUMENTATION;
    for (auto _ : state)
        bench::MeasuredPlainFrame(frame);
    CALLGRIND_STOP_INSTRUMENTATION;
    state.counters["copies"] = static_cast<double>(frame.copies.size());
    state.counters["window_width"] = static_cast<double>(state.range(0));
    StopBoard();
}

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The idle board as a player leaves it: the window build's own loop on the real clock for
// IdleSeconds after the last animation has ended, with the share of a core the process used.
constexpr double IdleSeconds = 30;

void BM_IdleBoardCpuShare(benchmark::State& state) {
    if (!StartBoard(state, 450))
        return;
    for (auto _ : state) {
        const double wall = WallSeconds(), cpu = ProcessCpuSeconds();
        const int hook = engine::Engine::AddHook(engine::FramePhase::EndOfFrame, [wall] {
            if (WallSeconds() - wall >= IdleSeconds)
                engine::Platform::Quit();
        });
        const int64_t frames = engine::Engine::Run();
        engine::Engine::RemoveHook(hook);
        state.counters["cpu_percent"] = 100 * (ProcessCpuSeconds() - cpu) / (WallSeconds() - wall);
        state.counters["frames"] = static_cast<double>(frames);
    }
    StopBoard();
}

// A bare SDL window (software renderer) that draws once and then waits for events.
void BM_IdleBareSdlWindowCpuShare(benchmark::State& state) {
    if (!engine::SdlBackend::DisplayAvailable()) {
        state.SkipWithError("no display: run under xvfb-run -a");
        return;
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 450, 800, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    for (auto _ : state) {
        const double wall = WallSeconds(), cpu = ProcessCpuSeconds();
        if (renderer) {
            SDL_SetRenderDrawColor(renderer, 40, 38, 74, 255);
            SDL_RenderClear(renderer);
            SDL_RenderPresent(renderer);
        }
        for (double left = IdleSeconds; left > 0; left = IdleSeconds - (WallSeconds() - wall)) {
            SDL_Event e;
            SDL_WaitEventTimeout(&e, static_cast<int>(left * 1000) + 1);
        }
        state.counters["cpu_percent"] = 100 * (ProcessCpuSeconds() - cpu) / (WallSeconds() - wall);
    }
    if (renderer)
        SDL_DestroyRenderer(renderer);
    if (window)
        SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Registered by hand so that BRICKMOOR_BENCH_FRAMES can fix the frames measured.
int Register() {
    const char* fixed = std::getenv("BRICKMOOR_BENCH_FRAMES");
    const int frames = fixed ? std::atoi(fixed) : 0;
    for (auto [name, fn] : {std::pair{"BM_BoardWindowFrame", &BM_BoardWindowFrame},
                            std::pair{"BM_BoardFrameOfAPlainSdlProgram", &BM_BoardFrameOfAPlainSdlProgram},
                            std::pair{"BM_NoMovesDialogWindowFrame", &BM_NoMovesDialogWindowFrame}}) {
        auto* b = benchmark::RegisterBenchmark(name, fn)
                      ->Arg(450)
                      ->Arg(1080)
                      ->Unit(benchmark::kMicrosecond)
                      ->MeasureProcessCPUTime()
                      ->UseRealTime();
        if (frames > 0)
            b->Iterations(frames);
    }
    for (auto [name, fn] : {std::pair{"BM_IdleBoardCpuShare", &BM_IdleBoardCpuShare},
                            std::pair{"BM_IdleBareSdlWindowCpuShare", &BM_IdleBareSdlWindowCpuShare}})
        benchmark::RegisterBenchmark(name, fn)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
    return 0;
}
const int registered = Register();

} // namespace

namespace bench {

void MeasuredPlainFrame(const engine::DrawnFrame& frame) {
    SDL_Renderer* r = frame.renderer;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, frame.background.r, frame.background.g, frame.background.b, 255);
    SDL_RenderClear(r);
    for (const engine::DrawnFrame::Step& step : frame.order)
        switch (step.kind) {
        case engine::DrawnFrame::Kind::Copy: {
            const auto& c = frame.copies[step.index];
            SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
            SDL_SetTextureAlphaMod(c.texture, c.color.a);
            SDL_SetTextureBlendMode(c.texture, c.blend);
            if (c.flip == SDL_FLIP_NONE)
                SDL_RenderCopyF(r, c.texture, &c.source, &c.target);
            else
                SDL_RenderCopyExF(r, c.texture, &c.source, &c.target, 0, nullptr, c.flip);
            break;
        }
        case engine::DrawnFrame::Kind::Fill: {
            const auto& f = frame.fills[step.index];
            SDL_SetRenderDrawBlendMode(r, f.blend);
            SDL_SetRenderDrawColor(r, f.color.r, f.color.g, f.color.b, f.color.a);
            SDL_RenderFillRectF(r, &f.target);
            break;
        }
        case engine::DrawnFrame::Kind::Geometry: {
            const auto& g = frame.geometry[step.index];
            SDL_SetRenderDrawBlendMode(r, g.blend);
            if (g.texture) {
                SDL_SetTextureColorMod(g.texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(g.texture, 255);
                SDL_SetTextureBlendMode(g.texture, SDL_BLENDMODE_BLEND);
            }
            SDL_RenderGeometry(r, g.texture, &frame.vertices[g.firstVertex], static_cast<int>(g.vertexCount),
                               &frame.indices[g.firstIndex], static_cast<int>(g.indexCount));
            break;
        }
        }
    SDL_RenderPresent(r);
}

} // namespace bench
