#pragma once
// The no-internet notice of the leaderboard tabs: a network icon that pops up with an
// exclamation mark, the mentor, two texts and, when asked for, a refresh button whose
// click the tab answers by loading again.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/Tween.h"
#include "foundation/Event.h"

#include <functional>

namespace Marvolt {
class Text;
}
class TouchItem;

class NoConnectIndicator : public engine::Component {
public:
    NoConnectIndicator() = default;
    // A copy takes the designer's settings only: hidden, without subscribers.
    NoConnectIndicator(const NoConnectIndicator& other);

    Marvolt::Event<> ClickRefresh;

    // Scene data.
    engine::Ref<engine::SpriteRenderer> spriteNetworkIcon, spriteExclamation;
    engine::Ref<TouchItem> buttonRefresh;
    engine::Ref<engine::SpriteRenderer> _mentor;
    engine::Ref<Marvolt::Text> _description, _noInternet;

    // Shows the notice with its pop; the refresh button comes at the end of the pop when asked for.
    void Show(bool withButtonRefresh);
    // Hides everything at once, the refresh button too, also in the middle of the pop.
    void Hide();
    void OnClickRefresh() { ClickRefresh.SafeInvoke(); }

    // The notice's pop on a network icon and its exclamation mark (either may be missing):
    // the icon grows tall and settles, then the mark fades in and bounces to its size, and
    // after runs. The tweens belong to target.
    static engine::Tween Pop(engine::SpriteRenderer* icon, engine::SpriteRenderer* mark,
                             engine::Object* target, std::function<void()> after);

    // The notice with its pictures and texts, hidden.
    static NoConnectIndicator* Build(engine::Transform* parent);

    void Start() override;
    void OnDestroy() override;

private:
    void SetRenderers(bool enabled);
    void PressFeedback(TouchItem* item);

    engine::Tween pop_;
};
