/*
 * Turns injected events into input state that holds still for a whole frame. The Inject calls only
 * queue events under a mutex; BeginFrame takes the queue, clears the last frame's edges and
 * applies the events in order. A second change to the same finger, button or key waits at the
 * front of the queue for the next frame, so no press or release is swallowed. The getters read the
 * shared state without locking, so they belong on the thread that runs BeginFrame.
 */
#include "engine/Input.h"

#include <algorithm>
#include <array>
#include <mutex>

namespace engine {

namespace {
enum class Kind { Touch, MouseButton, MouseMove, Key, Scroll };
struct Event {
    Kind kind;
    int id = 0; // finger, button or key
    TouchPhase phase = TouchPhase::Began;
    bool down = false;
    Vector2 position;
    float value = 0;
};
constexpr size_t KeyCount = 64;
// S is the last enumerator, so this covers the whole enum; a key code added after it must be
// checked here instead.
static_assert(static_cast<size_t>(KeyCode::S) < KeyCount, "a key code beyond the key sets");
using KeySet = std::array<bool, KeyCount>;

// Codes outside the set read as not pressed, and Put ignores them, so a bad injected code does no
// harm to the arrays.
bool Has(const KeySet& set, KeyCode k) {
    auto i = static_cast<size_t>(k);
    return i < set.size() && set[i];
}
void Put(KeySet& set, KeyCode k, bool on) {
    if (auto i = static_cast<size_t>(k); i < set.size())
        set[i] = on;
}

// The fingers whose phase changed this frame (a handful at most).
struct FingerSet {
    std::vector<int> ids;
    bool Has(int id) const { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
    void Insert(int id) {
        if (!Has(id))
            ids.push_back(id);
    }
};

struct State {
    std::mutex mutex;                // guards pending only: injection may come from any thread
    std::vector<Event> pending;      // in arrival order
    // Kept between frames so that their storage is reused.
    std::vector<Event> taken, later; // the frame's events, and those left for the next frame
    FingerSet changedFingers;
    std::vector<Touch> touches;
    Vector2 mouse;
    std::array<bool, 3> buttons{}, buttonsDown{}, buttonsUp{};
    KeySet keys{}, keysDown{}, keysUp{};
    float scroll = 0;
    bool mouseAsTouch = true;
};
State& S() {
    static State s;
    return s;
}

// Began, Ended and Canceled mark the finger as changed, which closes it for this frame. Moves do
// not, so several can merge and a release can still follow them.
void ApplyTouch(State& s, const Event& e, FingerSet& changed) {
    auto it =
        std::find_if(s.touches.begin(), s.touches.end(), [&](const Touch& t) { return t.fingerId == e.id; });
    if (e.phase == TouchPhase::Began) {
        // A second Began for a finger still down replaces its touch, so a finger id appears in the
        // list once; the new touch goes to the end.
        if (it != s.touches.end())
            s.touches.erase(it);
        Touch t;
        t.fingerId = e.id;
        t.position = e.position;
        t.phase = TouchPhase::Began;
        t.pressure = e.value;
        s.touches.push_back(t);
        changed.Insert(e.id);
        return;
    }
    if (it == s.touches.end())
        return; // a move or release for a finger we never saw go down
    if (e.phase == TouchPhase::Moved || e.phase == TouchPhase::Stationary) {
        // The delta sums over the frame: moves from x 10 to 13 and then 18 leave a delta of 8.
        it->deltaPosition += e.position - it->position;
        it->position = e.position;
        it->pressure = e.value;
        // The phase follows the displacement, so an event at the same position leaves a resting
        // touch Stationary.
        if (it->phase != TouchPhase::Began && !(it->deltaPosition == Vector2{}))
            it->phase = TouchPhase::Moved;
        return;
    }
    // The ended touch stays in the list for this frame, so callers can see its last position; the
    // next BeginFrame removes it.
    it->deltaPosition += e.position - it->position;
    it->position = e.position;
    it->phase = e.phase;
    changed.Insert(e.id);
}
} // namespace

int Input::touchCount() { return static_cast<int>(S().touches.size()); }
Touch Input::GetTouch(int index) {
    auto& t = S().touches;
    // An index out of range gives a default Touch, with finger id 0 and phase Began, so those
    // fields do not tell it from a real one.
    return index >= 0 && index < static_cast<int>(t.size()) ? t[index] : Touch{};
}
// This is the live list, not a copy: BeginFrame and Reset change it under any reference held.
const std::vector<Touch>& Input::touches() { return S().touches; }
Vector2 Input::mousePosition() { return S().mouse; }
bool Input::GetMouseButton(int b) { return b >= 0 && b < 3 && S().buttons[b]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < 3 && S().buttonsDown[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < 3 && S().buttonsUp[b]; }
bool Input::GetKey(KeyCode k) { return Has(S().keys, k); }
bool Input::GetKeyDown(KeyCode k) { return Has(S().keysDown, k); }
bool Input::GetKeyUp(KeyCode k) { return Has(S().keysUp, k); }
float Input::GetAxis(const std::string& name) { return name == "Mouse ScrollWheel" ? S().scroll : 0.0f; }

void Input::InjectTouch(int fingerId, TouchPhase phase, Vector2 position, float pressure) {
    std::lock_guard lock(S().mutex);
    S().pending.push_back({Kind::Touch, fingerId, phase, false, position, pressure});
}
void Input::InjectMouseButton(int button, bool down, Vector2 position) {
    std::lock_guard lock(S().mutex);
    S().pending.push_back({Kind::MouseButton, button, TouchPhase::Began, down, position, 0});
}
void Input::InjectMouseMove(Vector2 position) {
    std::lock_guard lock(S().mutex);
    S().pending.push_back({Kind::MouseMove, 0, TouchPhase::Moved, false, position, 0});
}
void Input::InjectKey(KeyCode key, bool down) {
    std::lock_guard lock(S().mutex);
    S().pending.push_back({Kind::Key, static_cast<int>(key), TouchPhase::Began, down, {}, 0});
}
void Input::InjectScroll(float amount) {
    std::lock_guard lock(S().mutex);
    S().pending.push_back({Kind::Scroll, 0, TouchPhase::Began, false, {}, amount});
}
// Takes effect at once, without the queue, so it also governs button events already waiting.
void Input::SetMouseAsTouch(bool on) { S().mouseAsTouch = on; }

void Input::BeginFrame() {
    auto& s = S();
    {
        // Take what has arrived; injection goes on meanwhile into the emptied list.
        std::lock_guard lock(s.mutex);
        // taken was emptied at the end of the last frame, so the swap leaves pending empty, and
        // the lock is held only briefly.
        s.taken.swap(s.pending);
    }
    // Last frame's releases are gone; the rest stand still until moved.
    std::erase_if(s.touches, [](const Touch& t) {
        // This must come before the phases are reset below, or a finished touch would turn
        // Stationary and never leave.
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    s.buttonsDown = {};
    s.buttonsUp = {};
    s.keysDown = {};
    s.keysUp = {};
    s.scroll = 0;

    FingerSet& changedFingers = s.changedFingers;
    changedFingers.ids.clear();
    std::array<bool, 3> changedButtons{};
    KeySet changedKeys{};
    s.later.clear();
    for (const Event& e : s.taken) {
        switch (e.kind) {
        case Kind::Touch:
            // Down, move and up arriving together show Began in this frame; the move and the up
            // both wait, and the next frame shows Ended with the move in its delta.
            if (changedFingers.Has(e.id)) {
                s.later.push_back(e);
                break;
            }
            ApplyTouch(s, e, changedFingers);
            break;
        case Kind::MouseButton: {
            // Numbers above 2 count as button 2 and negative ones as button 0.
            int b = std::clamp(e.id, 0, 2);
            if (changedButtons[b]) {
                s.later.push_back(e);
                break;
            }
            changedButtons[b] = true;
            s.mouse = e.position;
            // The edges are set only when the state really changes, so a repeated down does not
            // report a second press.
            if (e.down && !s.buttons[b]) {
                s.buttons[b] = s.buttonsDown[b] = true;
            } else if (!e.down && s.buttons[b]) {
                s.buttons[b] = false;
                s.buttonsUp[b] = true;
            }
            if (b == 0 && s.mouseAsTouch) {
                Event t{Kind::Touch, 0,          e.down ? TouchPhase::Began : TouchPhase::Ended,
                        false,       e.position, 1.0f};
                ApplyTouch(s, t, changedFingers);
            }
            break;
        }
        case Kind::MouseMove:
            // A move that follows a left press or release waits too, so mousePosition stays where
            // the button changed during that frame.
            if (changedButtons[0] || changedFingers.Has(0)) {
                s.later.push_back(e);
                break;
            }
            s.mouse = e.position;
            // Without the button held there is no finger 0 to drag, and the move changes the mouse
            // position only.
            if (s.buttons[0] && s.mouseAsTouch)
                ApplyTouch(s, {Kind::Touch, 0, TouchPhase::Moved, false, e.position, 1.0f}, changedFingers);
            break;
        case Kind::Key: {
            auto k = static_cast<KeyCode>(e.id);
            // Down, up, down of one key in a single batch therefore spreads over three frames.
            if (Has(changedKeys, k)) {
                s.later.push_back(e);
                break;
            }
            Put(changedKeys, k, true);
            if (e.down && !Has(s.keys, k)) {
                Put(s.keys, k, true);
                Put(s.keysDown, k, true);
            } else if (!e.down && Has(s.keys, k)) {
                Put(s.keys, k, false);
                Put(s.keysUp, k, true);
            }
            break;
        }
        case Kind::Scroll:
            // Scroll has no phases to keep apart, so all amounts of the frame add up and none is
            // put off.
            s.scroll += e.value;
            break;
        }
    }
    s.taken.clear();
    if (!s.later.empty()) {
        // Left for the next frame, ahead of whatever arrived while this one was read.
        std::lock_guard lock(s.mutex);
        // Inserting at the front keeps arrival order; at the back, a deferred release could land
        // after a newer press.
        s.pending.insert(s.pending.begin(), s.later.begin(), s.later.end());
    }
}

void Input::Reset() {
    auto& s = S();
    // Held throughout because pending may be receiving injected events. The changed fingers need
    // no clearing here, as BeginFrame empties them first.
    std::lock_guard lock(s.mutex);
    s.pending.clear();
    s.taken.clear();
    s.later.clear();
    s.touches.clear();
    s.mouse = {};
    s.buttons = s.buttonsDown = s.buttonsUp = {};
    s.keys = s.keysDown = s.keysUp = {};
    s.scroll = 0;
    s.mouseAsTouch = true;
}

} // namespace engine
