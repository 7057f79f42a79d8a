#pragma once
// The developers' on-screen analytics log: a plate pinned to the right edge of the screen that
// lists the last 50 analytics events sent, each as its name and its parameters in brackets
// (the keys in green), entries alternating between two colours. It collects from its
// creation, hidden, whether switched on or not; the cheat window switches it on and off
// (ChangeState) and its show button slides it in and out. An event's own text is shown as
// text: a "<" in it can never start a tag of the label.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "foundation/Event.h"
#include "services/AnalyticsValue.h"

#include <deque>
#include <string>
#include <vector>

namespace engine {
class Camera;
class GameObject;
class Transform;
} // namespace engine
class DebugLogElement;
class TouchItem;

class DebugLogPlate : public engine::Component {
public:
    static constexpr size_t MaxEntries = 50;
    // The anchor's x offset (pixels from the screen's right edge at 100 pixels a unit) slid in
    // and slid out.
    static constexpr int _showedXValue = -220;
    static constexpr int _hidedXValue = 350;

    // The plate of the scene, set when it is made.
    static DebugLogPlate* Instance();

    // Pins the plate to a camera's top-right corner, moved by an offset in pixels.
    struct CameraAnchor {
        engine::Ref<engine::Camera> camera;
        engine::Vector2 offset{350, 0};
    };

    engine::Ref<engine::Transform> Content;
    engine::Ref<TouchItem> ShowButton;
    CameraAnchor Anchor;
    std::deque<DebugLogElement*> ElementsQueue;
    bool DebugLogEnable = false;

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    void OnShowButtonClicked();
    void ChangeState();
    void SendEvent(const std::string& eventName, const Services::AnalyticsParams& eventParams);
    void AddNewDebug(const std::string& text);
    bool Showed() const { return _showed; }
    // An event's own text made safe for the label: every "<" drawn as "‹".
    static std::string Escaped(const std::string& text);

    // The plate, hidden, at the scene's root; its pictures on the sorting layer given.
    static DebugLogPlate* Build(engine::Transform* parent = nullptr);

private:
    DebugLogElement* TakeElement();
    void LayOut();

    std::vector<DebugLogElement*> free_;
    bool _changeColor = false;
    engine::Vector2 _offset{350, 0};
    bool _showed = false;
    std::string _eventText;
    Marvolt::HandlerId analyticsHandler_ = 0;
};
