#pragma once
// The engine loop: one frame is input, scene loads, Start, Update, routines and tweens,
// LateUpdate, drawing, end of frame and destruction. Headless runs are stepped by the
// caller with a chosen delta; windowed runs by Run(), whose loop after a frame that drew nothing
// (nothing on screen changed) waits for the next event, the next due routine or tween, or at
// most IdleWaitSeconds, instead of running frames that draw the same picture.

#include "engine/Backend.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct EngineConfig {
    bool headless = true;
    int width = 1080; // logical portrait size
    int height = 1920;
    int windowWidth = 450; // window size on the desktop
    int windowHeight = 800;
    std::string dataDir;   // empty: the per-user folder (headless: a temporary one)
    std::string assetsDir; // empty: BRICKMOOR_ASSETS or the built-in path
    // Shared pictures. Empty: "Pictures" in dataDir when dataDir is given (a test or portable
    // run keeps its pictures beside its data), else the user's pictures folder + "/Brickmoor".
    std::string picturesDir;
    uint64_t seed = 0; // 0: seeded from the clock
    std::string title = "Brickmoor";
    bool softwareRenderer = false;
};

enum class FramePhase { BeforeUpdate, AfterUpdate, AfterLateUpdate, EndOfFrame };

class Engine {
public:
    // Starts the engine with a back end (headless when null).
    static bool Start(const EngineConfig& config, std::unique_ptr<Backend> backend = nullptr);
    static bool IsRunning();
    // One frame with the given unscaled delta in seconds.
    static void Frame(float deltaSeconds);
    // Frames on the back end's clock until quit or maxFrames (when >= 0); returns frames run.
    // Without maxFrames (the player's loop), a frame that drew nothing is followed by a
    // wait (below); a run of a given number of frames paces every frame alike.
    static int64_t Run(int64_t maxFrames = -1);
    // The longest wait between two frames while nothing is drawn: code that polls in its
    // Update (a countdown read from the clock) still runs ten times a second, and the frame
    // after the wait keeps a delta no longer than Run's longest.
    static constexpr double IdleWaitSeconds = 0.1;
    // Seconds until the next frame is due after one that drew nothing: 0 while a tween
    // plays, else the next routine's wake, at most IdleWaitSeconds.
    static double SecondsToNextDue();
    // Whether the back end drew the last frame (false: nothing on screen changed).
    static bool LastFrameDrawn();
    // While set, Run starts a frame as soon as the last one ends instead of at the target
    // frame rate (work that waits a frame between its steps, behind a still screen, is not
    // held to the display's pace); a wait for events after a frame that drew nothing stays.
    // Start clears it.
    static void SetFramesBackToBack(bool backToBack);
    static bool FramesBackToBack();
    // Ends the wait after an idle frame at once; callable from any thread (work posted to
    // the main thread calls it).
    static void Wake();
    // The back end's way to end its wait, set by a back end that waits (null: none).
    static void SetWaker(void (*waker)());
    // Application focus: raises OnApplicationPause on every component.
    static void SetPaused(bool paused);
    static bool IsPaused();
    // Raises OnApplicationQuit, destroys every scene, saves preferences, closes the back end.
    static void Stop();

    static int AddHook(FramePhase phase, std::function<void()> hook);
    static void RemoveHook(int id);
    // Called by Stop after OnApplicationQuit, before the scenes go (for worker shutdown).
    static int AddQuitHook(std::function<void()> hook);

    // The pictures of the sprites, read by the back end while it waits with nothing to draw
    // (the splash's idle seconds), before a frame shows them.
    static void ReadPicturesAhead(const std::vector<std::string>& sprites);

    static Backend* backend();
    static const EngineConfig& config();
};

} // namespace engine
