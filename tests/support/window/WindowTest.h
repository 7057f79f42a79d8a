#pragma once
// The frame of a window test program "name FILE.png": starts the engine in a window with the
// software renderer on a data folder of its own and saves the drawn frame to the file
// (support/WindowPicture.h reads it back for the checks).

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/sdl/SdlBackend.h"
#include "support/WindowPicture.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

namespace testing_support {

// The data folder of a window test: a new empty folder under the system's temporary folder,
// removed when the program ends, so that no window test reads or writes the player's files
// (a saved game, the chosen language).
inline std::string WindowTestDataFolder() {
    struct Folder {
        std::filesystem::path path;
        Folder() {
            std::string pattern =
                (std::filesystem::temp_directory_path() / "brickmoor-window-XXXXXX").string();
            if (const char* made = mkdtemp(pattern.data()))
                path = made;
        }
        ~Folder() {
            std::error_code ignored;
            if (!path.empty())
                std::filesystem::remove_all(path, ignored);
        }
    };
    static Folder folder;
    return folder.path.string();
}

// 0 when the engine runs in a window; else the program's exit code: 2 without a file
// name, 77 (skipped) without a display, 1 when the engine cannot start.
inline int StartWindowTest(int argc, char** argv, const char* program, uint64_t seed = 0) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE.png\n", program);
        return 2;
    }
    if (!engine::SdlBackend::DisplayAvailable()) {
        std::fprintf(stderr, "No display: run under xvfb-run -a\n");
        return 77;
    }
    engine::EngineConfig config;
    config.headless = false;
    config.softwareRenderer = true;
    config.seed = seed;
    config.dataDir = WindowTestDataFolder();
    // Window tests running together share one display: only the test's own clicks count.
    auto backend = std::make_unique<engine::SdlBackend>();
    backend->SetDevicePointer(false);
    return engine::Engine::Start(config, std::move(backend)) ? 0 : 1;
}

// Saves the frame drawn last and says where; stops the engine when it could not.
inline bool SaveFrame(const char* path) {
    const bool saved = engine::Engine::backend()->SaveScreenshot(path);
    std::printf("%s %s\n", saved ? "Screenshot written to" : "No screenshot:", path);
    if (!saved)
        engine::Engine::Stop();
    return saved;
}

// Frames of a sixtieth of a second each, however long the machine takes to draw them, so
// that animations stand where they should when a picture is taken.
inline void PlayFrames(int frames) {
    for (int i = 0; i < frames; ++i)
        engine::Engine::Frame(1.0f / 60.0f);
}

// Draws three more frames of a sixtieth of a second each (a loaded machine must not move a
// turning wheel or a fade on by its own slowness), saves the last to the file and reads it
// back into shot; false (the engine stopped) when there is no picture.
inline bool DrawAndReadFrame(const char* path, Image& shot, Checker& check) {
    PlayFrames(3);
    if (!SaveFrame(path))
        return false;
    check.Expect(shot.Read(path), "the screenshot reads back as a PNG");
    return true;
}

// A portrait camera of the game's screen at its depth, drawing the render layers of the mask;
// clear: it clears the frame to the backdrop first (the lowest camera does).
inline engine::Camera* LayerCamera(const char* name, float depth, uint32_t mask, bool clear,
                                   engine::Color backdrop = {0.153f, 0.149f, 0.29f, 1}) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetLocalPosition({0, 0, -10});
    auto* camera = go->AddComponent<engine::Camera>();
    camera->orthographicSize = 9.6f;
    camera->depth = depth;
    camera->cullingMask = mask;
    camera->clearColor = clear;
    camera->backgroundColor = backdrop;
    return camera;
}

// A click of the mouse on a world point as the camera shows it: pressed for the frames given,
// then released for as many.
inline void ClickAt(const engine::Camera& camera, engine::Vector3 world, int frames = 1) {
    const engine::Vector3 at = camera.WorldToScreenPoint(world);
    engine::Input::InjectMouseButton(0, true, {at.x, at.y});
    PlayFrames(frames);
    engine::Input::InjectMouseButton(0, false, {at.x, at.y});
    PlayFrames(frames);
}

// The file beside a picture's: "shot.png" with "-before" is "shot-before.png".
inline std::string Beside(const std::string& path, const char* suffix) {
    const auto dot = path.rfind(".png");
    return (dot == std::string::npos ? path : path.substr(0, dot)) + suffix + ".png";
}

} // namespace testing_support
