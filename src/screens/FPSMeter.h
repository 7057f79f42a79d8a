#pragma once
// The developers' frame-rate meter: once shown (the main menu's cheats button shows it) it
// keeps a smoothed frame time and draws the whole frames a second, in red, at the screen's
// top-left corner, a line 3 % of the screen high. It draws nothing while the smoothed frame
// time is not above zero.

#include "engine/Math.h"
#include "engine/Ref.h"
#include "foundation/SingletonBehaviour.h"
#include "text/Text.h"

namespace Marvolt::EngineDebug {

class FPSMeter : public Marvolt::SingletonBehaviour<FPSMeter> {
public:
    bool show = false;
    float deltaTime = 0;
    Marvolt::Color32 fontColor{255, 0, 0, 255};
    int screenHeight = 0;
    float fps = 0;
    // The label's place and size in pixels from the top-left corner.
    struct Rect {
        int x = 0, y = 0, width = 0, height = 0;
    } rect;
    int fontSize = 0;

    static void Show();
    static void Hide();
    // What the label shows: the whole frames a second, or nothing.
    const std::string& Reading() const { return reading_; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Draw();
    engine::Ref<Marvolt::Text> label_;
    std::string reading_;
};

} // namespace Marvolt::EngineDebug
