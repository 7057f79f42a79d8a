#pragma once
// Touches, mouse, keys and the scroll axis of the current frame. Back ends and tests inject
// events; they take effect at the start of the next frame, one phase change per finger a
// frame, so a press and release in the same frame still show as Began then Ended.
// The mouse's left button is reported as the touch with finger id 0 (one path only).

#include "engine/Math.h"

#include <string>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    float pressure = 1.0f;
    int tapCount = 1;
};

enum class KeyCode { None, Escape, Back, Return, Space, Backspace, Tab, F1, F2, F3, F4, F5, F12, D, R, S };

class Input {
public:
    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    static Vector2 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // "Mouse ScrollWheel" is the only axis.
    static float GetAxis(const std::string& name);

    // Injection (screen pixels, origin bottom left).
    static void InjectTouch(int fingerId, TouchPhase phase, Vector2 position, float pressure = 1.0f);
    static void InjectMouseButton(int button, bool down, Vector2 position);
    static void InjectMouseMove(Vector2 position);
    static void InjectKey(KeyCode key, bool down);
    static void InjectScroll(float amount);
    // Tells whether the mouse's left button is also reported as finger 0 (default true).
    static void SetMouseAsTouch(bool on);

    // Engine side.
    static void BeginFrame();
    static void Reset();
};

} // namespace engine
