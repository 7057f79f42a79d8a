#pragma once
// A counter badge that follows the game screen's menu count: hidden until the count is above
// 0, then showing the number. It hides itself before its first frame and listens from then
// on, also while hidden.

#include "engine/Component.h"
#include "engine/Ref.h"

class ButtonBounceAnimation;

namespace Marvolt {
class Text;
}

class CountIndicator : public engine::Component {
public:
    // The number's label.
    engine::Ref<Marvolt::Text> _text;
    int Count = 0;

    void Start() override;
    void OnDestroy() override;

    virtual void Init();
    virtual void ChangeNotificationCount(int count);
    // The count the badge shows last (for the badges that count for themselves).
    int LastShown() const { return _currentValue; }

protected:
    // Shows a count of the badge's own and keeps its button bouncing while the count is not 0
    // and has not fallen since it was last shown.
    void ShowBouncing(int count, ButtonBounceAnimation* bounce);

    int _currentValue = 0;
};
