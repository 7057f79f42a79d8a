#pragma once
// The tournament's countdown on the tournament's views: the time left as "HH:MM:SS" (whole
// hours, not wrapped at a day) at every tick of the tournament's countdown, and "Completed!"
// once it has ended. It starts hidden; the view it belongs to shows it.

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Marvolt {
class Text;
namespace UI {
class View;
}
} // namespace Marvolt

class TournamentTimerView : public engine::Component {
public:
    // Scene data: the time and its caption, and the view that shows them.
    engine::Ref<Marvolt::Text> _textTime;
    engine::Ref<Marvolt::Text> _label;
    engine::Ref<Marvolt::UI::View> _view;

    bool IsVisible() const { return _isVisible; }
    // Both labels are drawn or not.
    void SetIsVisible(bool value);
    // Shows the time left at once. Without its view: the error "Attached view is missing",
    // and it stays hidden.
    void Show();
    void Hide() { SetIsVisible(false); }

    void Start() override;
    void OnDestroy() override;

private:
    void OnTimerTick(float secondsLeft);
    void OnEnded();

    bool _isVisible = false;
};
