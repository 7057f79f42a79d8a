/*
 * Cycles hints by chaining two slides: hiding with loop set ends in PlayAnimationShow, which picks
 * a new text key and slides the bubble back up. Update starts that chain when the timer runs out,
 * a tap starts it early, and SetShow starts or ends the cycle. Awake finds the localizer and
 * button that the rest uses.
 */
#include "screens/HelperDoc.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "localization/Texts.h"
#include "text/MVLTextLocalizer.h"
#include "text/Text.h"
#include "ui/MarkedFields.h"
#include "ui/TouchItem.h"

#include <string>

namespace Marvolt::Brickmoor::UI {

void HelperDoc::Awake() {
    if (Marvolt::Text* label = text.get()) {
        auto* found = label->gameObject()->GetComponent<Localization::MVLTextLocalizer>();
        if (!found) {
            found = label->gameObject()->AddComponent<Localization::MVLTextLocalizer>();
            found->textMesh = label;
        }
        localizer = found;
    }
    if (!button)
        button = gameObject()->GetComponent<TouchItem>();
    // The handler captures this and is tagged with it, so OnDestroy can remove it before the
    // pointer goes stale.
    if (TouchItem* item = button.get())
        item->OnClick.Add([this] { Button_OnClick(); }, this);
}

void HelperDoc::OnDestroy() {
    if (TouchItem* item = button.get())
        item->OnClick.RemoveOwner(this);
}

void HelperDoc::DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) {
    fields.Add(button, Marvolt::UI::FeedbackFXAttribute{}, Marvolt::UI::FeedbackSoundAttribute{});
    ViewItem::DeclareMarkedFields(fields);
}

engine::Transform* HelperDoc::Transform() {
    if (!transform_)
        transform_ = transform();
    return transform_;
}

void HelperDoc::SetShow(bool value) {
    if (show == value)
        return;
    show = value;
    if (show)
        PlayAnimationShow();
    else
        PlayAnimationHide(false);
}

void HelperDoc::SetVisible(bool visible) {
    if (TouchItem* item = button.get()) {
        if (visible)
            item->ShowWithChilds();
        else
            item->HideWithChilds();
    }
}

void HelperDoc::PlayAnimationShow() {
    // A looped hide may finish after SetShow(false); this test then keeps the bubble down.
    if (!show)
        return;
    if (Localization::MVLTextLocalizer* l = localizer.get())
        l->SetKey(std::string(Localization::Texts::ingameHints().RandomNextKey()));
    uppear = engine::Tweens::LocalMove(Transform(), showPosition, SlideSeconds);
}

void HelperDoc::PlayAnimationHide(bool loop) {
    // The count restarts as the slide out begins, so both slides use up part of the next wait:
    // with 10 seconds and 0.2 a slide, a hint rests in place for about 9.6.
    timeNextTimer = 0;
    // A slide up still under way would pull the same transform against the slide down.
    if (uppear.IsPlaying())
        uppear.Kill();
    engine::Tween hide = engine::Tweens::LocalMove(Transform(), hidePosition, SlideSeconds);
    if (loop) {
        // The slide may outlive the bubble, so its end goes through a checked reference instead of
        // this.
        engine::Ref<HelperDoc> self(this);
        hide.OnComplete([self] {
            if (HelperDoc* doc = self.get())
                doc->PlayAnimationShow();
        });
    }
}

void HelperDoc::Update() {
    if (!show)
        return;
    timeNextTimer += engine::Time::deltaTime();
    if (timeNextTimer >= timeNextSeconds)
        PlayAnimationHide(true);
}

void HelperDoc::Button_OnClick() { PlayAnimationHide(true); }

} // namespace Marvolt::Brickmoor::UI
