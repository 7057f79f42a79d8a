// A window frame of the game beside a minimal SDL program drawing the same: 500 opaque
// rectangles over a cleared window, with SDL's software renderer, in one run (under
// xvfb-run where there is no display). The game's frame is the whole engine frame.

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Rendering.h"
#include "engine/Sprites.h"
#include "engine/sdl/SdlBackend.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

namespace {

constexpr int Count = 500;
constexpr int LogicalW = 1080, LogicalH = 1920;

struct Box {
    float x, y, w, h; // logical pixels from the top left
    SDL_Color color;
};

// The same rectangles every run: a grid of overlapping boxes, whole pixels of the picture.
std::vector<Box> Boxes() {
    std::vector<Box> boxes;
    for (int i = 0; i < Count; ++i) {
        float w = static_cast<float>(60 + (i * 37) % 140), h = static_cast<float>(50 + (i * 53) % 120);
        float x = static_cast<float>((i * 97) % (LogicalW - 200)),
              y = static_cast<float>((i * 61) % (LogicalH - 170));
        boxes.push_back({x,
                         y,
                         w,
                         h,
                         {static_cast<Uint8>(40 + (i * 13) % 200), static_cast<Uint8>(40 + (i * 29) % 200),
                          static_cast<Uint8>(40 + (i * 7) % 200), 255}});
    }
    return boxes;
}

bool Display(benchmark::State& state) {
    if (engine::SdlBackend::DisplayAvailable())
        return true;
    state.SkipWithError("no display: run under xvfb-run -a");
    return false;
}

void BM_WindowFrameOfTheGame(benchmark::State& state) {
    if (!Display(state))
        return;
    engine::Log::SetConsoleEnabled(false);
    engine::EngineConfig config;
    config.headless = false;
    config.softwareRenderer = true;
    config.dataDir = (std::filesystem::temp_directory_path() / "brickmoor-bench").string();
    config.seed = 1;
    if (!engine::Engine::Start(config, std::make_unique<engine::SdlBackend>())) {
        state.SkipWithError("the window did not open");
        return;
    }
    auto* cam = engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
    cam->transform()->SetLocalPosition({0, 0, -10});
    cam->orthographicSize = 9.6f;
    cam->backgroundColor = {0.16f, 0.22f, 0.36f, 1};
    engine::Sprites::Define({"box", 1, 1, engine::SpriteShape::Solid, engine::Color::White(), "", 0});
    int i = 0;
    for (const Box& b : Boxes()) {
        // Logical pixels to world units: 100 to a unit, the origin in the middle, y up.
        auto* go = engine::GameObject::Create("box");
        go->transform()->SetLocalPosition(
            {(b.x + b.w / 2 - LogicalW / 2.0f) / 100, (LogicalH / 2.0f - b.y - b.h / 2) / 100, 0});
        go->transform()->SetLocalScale({b.w / 100, b.h / 100, 1});
        auto* sr = go->AddComponent<engine::SpriteRenderer>();
        sr->sprite = "box";
        sr->color = {b.color.r / 255.0f, b.color.g / 255.0f, b.color.b / 255.0f, 1};
        sr->sortingOrder = i++;
    }
    for (int k = 0; k < 10; ++k)
        engine::Engine::Frame(1.0f / 60);
    for (auto _ : state)
        engine::Engine::Frame(1.0f / 60);
    engine::Engine::Stop();
}
BENCHMARK(BM_WindowFrameOfTheGame)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The least an SDL program does for the same picture: poll events, clear, fill, present.
void BM_WindowFrameOfAMinimalSdlProgram(benchmark::State& state) {
    if (!Display(state))
        return;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_Window* window =
        SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 450, 800, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!renderer) {
        state.SkipWithError(SDL_GetError());
        SDL_Quit();
        return;
    }
    SDL_RenderSetLogicalSize(renderer, LogicalW, LogicalH);
    const std::vector<Box> boxes = Boxes();
    auto frame = [&] {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        SDL_SetRenderDrawColor(renderer, 41, 56, 92, 255);
        SDL_RenderClear(renderer);
        for (const Box& b : boxes) {
            SDL_SetRenderDrawColor(renderer, b.color.r, b.color.g, b.color.b, 255);
            SDL_FRect r{b.x, b.y, b.w, b.h};
            SDL_RenderFillRectF(renderer, &r);
        }
        SDL_RenderPresent(renderer);
    };
    for (int k = 0; k < 10; ++k)
        frame();
    for (auto _ : state)
        frame();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_WindowFrameOfAMinimalSdlProgram)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
