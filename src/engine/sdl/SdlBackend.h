#pragma once
// The SDL2 driver: a resizable portrait window with letterboxing, its events as input, and
// the frame's draw list drawn with SDL's renderer.

#include "engine/Backend.h"
#include "engine/Math.h"

#include <memory>

namespace engine {

struct DrawnFrame;

// A frame whose digest (every item's renderer, place and look, the cameras and blurs, the
// window's size) equals the last presented one's is neither drawn nor presented; the blur
// under popups is kept while what lies under it is unchanged; pictures are rectangle copies,
// scaled once for the window where the software renderer draws.
class SdlBackend final : public Backend {
public:
    SdlBackend();
    ~SdlBackend() override;
    bool Init(const EngineConfig& config) override;
    void PollEvents() override;
    bool Render() override;
    void WaitForEvents(double seconds) override;
    // Read in the waits, one picture at a time while the wait lasts.
    void ReadAhead(const std::string& pictureFile) override;
    // Every frame drawn and presented, changed or not (for benchmarks of the frame's cost).
    void SetDrawEveryFrame(bool every);
    // false: the desktop's pointer (mouse and touch) is not read, only what PushMouseButton
    // puts into SDL's queue. Window tests share one display, where other programs' windows
    // come and go under its pointer, and SDL reports the pointer entering and moving over
    // this window: on a press the test made, that is a drag.
    void SetDevicePointer(bool read);
    // Records the next drawn frame into `frame` (null: stops recording); it is drawn in full.
    void RecordNextFrame(DrawnFrame* frame);
    bool SaveScreenshot(const std::string& path) override;
    bool RenderCamera(const Camera& camera, int x, int y, int width, int height,
                      std::vector<uint8_t>& rgba) override;
    void Shutdown() override;
    bool IsHeadless() const override { return false; }
    double NowSeconds() const override;
    void Pace(int targetFps) override;

    // True where SDL can open a window here (a display is set).
    static bool DisplayAvailable();
    // Puts a press and a release of the key SDL names so ("Escape", "AC Back") into SDL's
    // event queue, as the keyboard would: the next PollEvents reads them. False when SDL
    // knows no such key or takes no events. For window tests.
    static bool PushKeyPress(const char* keyName);
    // Puts a press or a release of the left mouse button at the logical point (from the
    // bottom left, as the engine's screen points) into SDL's event queue, as the mouse would.
    // For window tests.
    bool PushMouseButton(bool down, Vector2 at);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
