/*
 * Keeps a ticked or unticked state and shows it with one of four named animations. Initialize sets
 * the state quietly with an idle animation, while a tap goes through Tap, which flips it, starts
 * the sound and animation, then reports on OnChecked. Awake finds the touch item and the figure on
 * the same object. An Initialize that runs before the figure is set still stores the state but
 * plays nothing.
 */
#include "ui/Checkbox.h"

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "foundation/GameSoundManager.h"
#include "text/Text.h"

// The touch area, renderer and collider stay empty in the copy, so it looks them up on its own
// object instead of driving those of the original.
Checkbox::Checkbox(const Checkbox& other)
    : ViewItem(other), text(other.text), currentState(other.currentState) {}

void Checkbox::DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) {
    fields.Add(touchArea, Marvolt::UI::FeedbackFXAttribute(), Marvolt::UI::FeedbackSoundAttribute());
    ViewItem::DeclareMarkedFields(fields);
}

void Checkbox::Awake() {
    touchArea = gameObject()->GetComponent<TouchItem>();
    if (touchArea)
        touchArea->OnClick.Add([this] { Tap(); }, this);
    else
        engine::Log::Warning("Touch area is missing");
    skeletonAnimation = gameObject()->GetComponent<engine::SkeletonAnimation>();
}

void Checkbox::Initialize(bool state) {
    PlayAnimation(state ? "checked_idle" : "unchecked_idle");
    currentState = state;
}

void Checkbox::PlayAnimation(const std::string& animationName) {
    // A box drawn by pictures has no figure to animate: its screen shows the tick.
    if (!skeletonAnimation)
        return;
    auto entry = skeletonAnimation->SetAnimation(0, animationName, false);
    if (entry)
        entry->Complete = [](engine::TrackEntry&) {
        };
}

void Checkbox::Tap() {
    // Flipped first, so handlers that read currentState see the new value: from false, a tap plays
    // "check" and reports true.
    currentState = !currentState;
    engine::SoundOptions options;
    options.delay = MarkSoundDelay;
    engine::Audio::PlaySound(Marvolt::Brickmoor::GameSoundManager::Instance().text_mark, options);
    PlayAnimation(currentState ? "check" : "uncheck");
    OnChecked.SafeInvoke(currentState);
}

engine::Renderer* Checkbox::Renderer() {
    // Only a found renderer is kept; while there is none, each call looks again.
    if (!renderer)
        renderer = gameObject()->GetComponent<engine::Renderer>();
    return renderer.get();
}

engine::BoxCollider* Checkbox::Collider() {
    if (!collider)
        collider = gameObject()->GetComponent<engine::BoxCollider>();
    return collider.get();
}

void Checkbox::SetIsVisible(bool value) {
    if (auto* r = Renderer())
        r->SetEnabled(value);
    if (auto* c = Collider())
        c->SetEnabled(value);
    if (text)
        if (auto* mesh = text->MeshRender())
            mesh->SetEnabled(value);
    // The flag follows the request even when no part was there to switch.
    isVisible = value;
}
