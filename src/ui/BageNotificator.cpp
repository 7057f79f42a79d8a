/*
 * Shows or hides a badge by switching its renderers, and keeps a punch repeating through a routine
 * that starts its own successor. The handle in _tweener marks a running cycle, so SetShow starts a
 * new one only when it is empty.
 */
#include "ui/BageNotificator.h"

#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "foundation/MainThreadHelper.h"
#include "text/Text.h"

// The flags and the tween handle stay at their defaults: a copied handle would make IsBouncing
// true and keep the copy from starting its own cycle.
BageNotificator::BageNotificator(const BageNotificator& other)
    : Component(other), sprite(other.sprite), text(other.text) {}

void BageNotificator::Awake() {
    if (!sprite)
        sprite = gameObject()->GetComponent<engine::SpriteRenderer>();
}

std::optional<std::string> BageNotificator::Text() const {
    if (Marvolt::Text* label = text.get())
        return label->TextValue();
    return std::nullopt;
}

void BageNotificator::SetText(const std::string& value) {
    if (Marvolt::Text* label = text.get())
        label->SetTextValue(value);
}

void BageNotificator::SetShow(bool value) {
    if (Marvolt::Text* label = text.get())
        if (engine::MeshRenderer* r = label->MeshRender())
            r->SetEnabled(value);
    if (engine::SpriteRenderer* s = sprite.get())
        s->SetEnabled(value);
    show = value;
    _needAnimation = value;
    if (value && !IsBouncing())
        Marvolt::MainThreadHelper::StartRoutineFromMainThread(Bounce(this));
}

void BageNotificator::ShowWithText(const std::string& value) {
    SetShow(true);
    SetText(value);
}

engine::Routine BageNotificator::Bounce(engine::Ref<BageNotificator> badge) {
    BageNotificator* b = badge.get();
    if (!b)
        co_return;
    b->_tweener =
        engine::Tweens::PunchScale(b->transform(), {0.7f, 0.7f, 0}, PunchDuration, 3, 1).SetLoops(PunchLoops);
    co_await engine::WaitForSeconds(BounceInterval);
    // The badge may have been destroyed during the wait, so it is looked up again.
    b = badge.get();
    if (!b)
        co_return;
    // Hidden at 2 s and shown again at 4 s, the badge passes this check at 5 s and the same cycle
    // goes on. If the successor can't be started, the handle is cleared so that a later show can
    // begin again.
    if (b->_needAnimation && Marvolt::MainThreadHelper::StartRoutineFromMainThread(Bounce(badge)))
        co_return;
    b->_tweener = {};
}
