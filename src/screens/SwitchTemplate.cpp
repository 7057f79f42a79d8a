/*
 * Assembles a switch row from an icon, a track and a knob, then gives the Toggle the sprites and
 * knob places for both states.
 */
#include "screens/SwitchTemplate.h"

#include "engine/GameObject.h"
#include "ui/TemplateParts.h"
#include "ui/Toggle.h"
#include "ui/TouchItem.h"

namespace SwitchTemplate {

Toggle* Build(engine::GameObject* root, const char* name, const char* icon, engine::Vector3 iconAt,
              engine::Vector3 switchAt, const char* layer, int order) {
    using Marvolt::UI::TemplateParts::Child;
    using Marvolt::UI::TemplateParts::Picture;
    using Marvolt::UI::TemplateParts::TouchArea;
    auto* go = Child(root, name, switchAt);
    // The icon is a child of the switch, so its place is made relative: an icon at x -2.4 and a
    // switch at x 1.5 give a local x of -3.9.
    Picture(Child(go, "Icon", iconAt - switchAt), icon, order, layer);
    auto* track = Child(go, "Track", {0, 0, 0});
    auto* trackPicture = Picture(track, TrackOn, order, layer);
    TouchArea(track, {2.4f, 1.0f});
    auto* knob = Child(go, "Knob", KnobOn);
    // One order above the track, so the knob is drawn over it.
    Picture(knob, "Settings/knob", order + 1, layer);
    TouchItem* knobItem = TouchArea(knob, {0.96f, 0.96f});
    auto* toggle = go->AddComponent<Toggle>();
    toggle->background = trackPicture;
    toggle->button = knobItem;
    toggle->backgroundSpriteNameOn = TrackOn;
    toggle->backgroundSpriteNameOff = TrackOff;
    toggle->positionButtonOn = KnobOn;
    toggle->positionButtonOff = KnobOff;
    // Matches the track sprite and knob place used above, so the row starts consistent.
    toggle->Initialization(true);
    return toggle;
}

} // namespace SwitchTemplate
