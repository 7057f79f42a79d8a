#pragma once
// The root of every screen and of widgets such as list items, toggles and indicators: a
// scene component whose marked touch items play the click sounds and effects and navigate.
// Each class declares its marked fields in DeclareMarkedFields; before the first frame
// (Start) the item wires them, field by field in the declared order, each field's marks in
// this order: analytics and effect (on press), then on click back, sound, open menu, open
// side menu, open window, open link. The hooks are virtual so that a screen can refuse
// navigation (CanCloseOpen) or play its own feedback; a refused navigation still plays its
// sound and effect.

#include "engine/AudioClip.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "foundation/Event.h"
#include "ui/MarkedFields.h"
#include "ui/MenuID.h"
#include "ui/PopupID.h"
#include "ui/SideMenuID.h"
#include "ui/SoundType.h"
#include "ui/WindowID.h"

#include <functional>

class TouchItem;

namespace Marvolt::UI {

class ViewItem : public engine::Component {
public:
    // Before the first frame: the wiring of the marked touch items. Screens that override it
    // run this one inside their override.
    void Start() override;

    virtual void OnClickAnalyticsEvent(TouchItem* uiItem);
    // Raises ClickEffect with the item's world position.
    virtual void FXOnDown(TouchItem* item);
    // The click particle effect at a world position: the game's effects play it while they
    // are in the scene (screens/VisualEffect). Nothing listening, a press shows no effect; a
    // test's reset forgets the listeners.
    static Marvolt::Event<engine::Vector3>& ClickEffect();
    // The sound bank's "click", once.
    virtual void PositiveSoundOnClick();
    // The sound bank's "click_back", once.
    virtual void OnClickNegativeSound();
    // Positive plays "click", Negative "click_back", any other value nothing.
    virtual void OnClickFeedbackSound(SoundType buttonSoundType);
    // Plays the given clip once; nothing for no clip.
    virtual void OnClickFeedbackSound(const engine::AudioClipPtr& audioClip);
    // Navigation, each only while CanCloseOpen.
    virtual void OpenMenu(MenuID menuId);
    virtual void OpenSideMenu(SideMenuID sideMenuID);
    virtual void OpenWindow(WindowID windowId);
    virtual void OpenPopup(PopupID popupId);
    virtual void BackButton();
    // False while the screen must not be navigated away from (an animation or a list fill
    // is running).
    virtual bool CanCloseOpen() const { return true; }

protected:
    // The class's own marked touch-item fields, then its base class's: an override adds its
    // fields and calls its base class's last.
    virtual void DeclareMarkedFields(MarkedFields& fields) {}
    // Wires the marked fields (once; later calls do nothing).
    void WireMarkedFields();
    // Goes back one step whatever CanCloseOpen says.
    static void Back();

private:
    bool wired_ = false;
};

} // namespace Marvolt::UI
