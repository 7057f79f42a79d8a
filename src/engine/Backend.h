#pragma once
// A platform driver: the window and its events, or nothing at all (headless).

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Camera;
struct EngineConfig;

class Backend {
public:
    virtual ~Backend() = default;
    virtual bool Init(const EngineConfig& config) = 0;
    // Turns platform events into injected input; may request quit through Platform::Quit.
    virtual void PollEvents() = 0;
    // Draws the frame's draw list; false when the back end left the window as it was because
    // the frame would draw the same picture as the last one it presented.
    virtual bool Render() = 0;
    // PNG of the last rendered frame.
    virtual bool SaveScreenshot(const std::string& path) { return false; }
    // Draws only what the camera sees into a picture of the whole screen and reads back the
    // pixel rectangle at (x, y) from the bottom left as RGBA rows from the top; false when
    // nothing can be drawn (headless).
    virtual bool RenderCamera(const Camera& camera, int x, int y, int width, int height,
                              std::vector<uint8_t>& rgba) {
        return false;
    }
    virtual void Shutdown() {}
    virtual bool IsHeadless() const = 0;
    // Seconds on the back end's clock, for real-time frame deltas.
    virtual double NowSeconds() const = 0;
    // Waits so frames do not run faster than the target rate.
    virtual void Pace(int targetFps) {}
    // Waits until an event arrives or the seconds since the end of the last frame have
    // passed, whichever comes first (after a frame that drew nothing).
    virtual void WaitForEvents(double seconds) {}
    // A picture file the next screens show, to be read while the engine waits with nothing
    // to draw, so the frame that first shows it does not (a back end that draws nothing
    // ignores it).
    virtual void ReadAhead(const std::string& pictureFile) {}
};

class HeadlessBackend final : public Backend {
public:
    bool Init(const EngineConfig& config) override;
    void PollEvents() override {}
    bool Render() override;
    bool IsHeadless() const override { return true; }
    double NowSeconds() const override;
    // Draw items in the last frame's list (tests check ordering through BuildDrawList).
    size_t lastDrawCount = 0;
};

} // namespace engine
