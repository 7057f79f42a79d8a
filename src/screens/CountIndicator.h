#pragma once
// A counter badge that follows the game screen's menu count: hidden until the count is above
// 0, then showing the number. It hides itself before its first frame and listens from then
// on, also while hidden.

#include "engine/Component.h"
#include "engine/Ref.h"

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
};
