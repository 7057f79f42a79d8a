#pragma once
// The warning that this version of the game is out of date, shown by start-up (and the
// leaderboard's refresh) while the request layer says so. Update opens the game's store page
// on iOS and nothing elsewhere; both buttons then close the popup, and neither does anything
// once it has started to close. The opener's DialogData OnClose runs once the popup has
// closed, whatever closed it.

#include "engine/Ref.h"
#include "ui/TwoButtonPopup.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine
class TouchItem;

class UpdateDialog : public Marvolt::UI::TwoButtonPopup {
public:
    engine::Ref<TouchItem> buttonUpdate;
    engine::Ref<TouchItem> buttonNotNow;

    void Awake() override;
    void OnDestroy() override;
    // Opens with the mentor in the mood of the parameters' DialogData, whose OnClose is kept
    // for the end of the close.
    void Open(Marvolt::UI::ViewParamPtr viewParam) override;

    void ButtonUpdate_Click();
    void ButtonNotNow_Click();

    static engine::GameObject* Build(engine::Transform* parent);
    // Makes the popup's template known to the object pool ("UpdateDialog").
    static void Register();

protected:
    // Both buttons show the click effect; update plays "click", not now "click_back".
    void DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) override;
};
