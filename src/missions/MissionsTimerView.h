#pragma once
// A countdown label with its clock icon: StartTimer counts the given seconds down to zero as
// "HH:MM:SS" (the hours in total) on the engine's frame time and raises Complete once at the end. A second
// start while one countdown runs is ignored. Show and Hide switch the label and the icon on screen.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "foundation/Event.h"

namespace engine {
class GameObject;
class SpriteRenderer;
} // namespace engine
namespace Marvolt {
class Text;
}

namespace Missions {

class MissionsTimerView : public engine::Component {
public:
    // Raised once at the end of every countdown.
    Marvolt::Event<> Complete;

    // Set in the scene.
    engine::Ref<Marvolt::Text> timerText;
    engine::Ref<engine::GameObject> timerIcon;

    void StartTimer(float seconds);
    bool IsTimerEnabled() const { return isTimerEnabled; }
    float TimeLeft() const { return timeLeft; }
    void Show();
    void Hide();

    void Start() override;
    void OnDestroy() override;

private:
    void SetShown(bool shown);
    void WriteTimeLeft();

    engine::Ref<engine::SpriteRenderer> timerIconRenderer;
    engine::Tween tween;
    float timeLeft = 0;
    bool isTimerEnabled = false;
};

} // namespace Missions
