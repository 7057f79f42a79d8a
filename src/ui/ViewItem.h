#pragma once
// The root of every screen and of widgets such as list items, toggles and indicators: a
// scene component whose touch items play the click sounds and effects and navigate. The
// hooks are virtual so that a screen can refuse navigation (CanCloseOpen) or play its own
// feedback.

#include "engine/AudioClip.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "ui/PopupID.h"

#include <functional>

class TouchItem;

namespace Marvolt::UI {

class ViewItem : public engine::Component {
public:
    // Before the first frame: the wiring of the marked touch items. Screens that override it
    // run this one inside their override.
    void Start() override;

    virtual void OnClickAnalyticsEvent(TouchItem* uiItem);
    // The click particle effect at the item's world position.
    // Plays ClickEffect at the item's world position.
    virtual void FXOnDown(TouchItem* item);
    // The click particle effect at a world position; the game's effects set it while they
    // are in the scene (screens/VisualEffect). Unset, a press shows no effect.
    static inline std::function<void(engine::Vector3)> ClickEffect;
    // The sound bank's "click", once.
    virtual void PositiveSoundOnClick();
    // The sound bank's "click_back", once.
    virtual void OnClickNegativeSound();
    // Plays the given clip once; nothing for no clip.
    virtual void OnClickFeedbackSound(const engine::AudioClipPtr& audioClip);
    virtual void OpenPopup(PopupID popupId);
    // Back navigation, while CanCloseOpen: closes the head popup.
    virtual void BackButton();
    // False while the screen must not be navigated away from (an animation or a list fill
    // is running).
    virtual bool CanCloseOpen() const { return true; }

protected:
    // Goes back one step whatever CanCloseOpen says: closes the head popup, if any.
    static void Back();
};

} // namespace Marvolt::UI
