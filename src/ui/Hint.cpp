/*
 * Grows and shrinks a bubble by tweening its scale between 0 and 1. Show turns the renderers on
 * before growing; Hide turns them off only after shrinking, so both moves can be seen. Shown or
 * Hidden is raised when the matching tween completes.
 */
#include "ui/Hint.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "text/Text.h"

namespace {
// Empties the event before raising it, so handlers added while it is raised wait for the next.
void RaiseOnce(Marvolt::Event<>& event) {
    Marvolt::Event<> raised = event;
    event.Clear();
    raised.SafeInvoke();
}
} // namespace

void Hint::Awake() {
    TakeBackground();
    // Starts at nothing, so the first Show has something to grow from.
    transform()->SetLocalScale({0, 0, 0});
}

// The completion callbacks hold a bare this, so the tween must not outlive the hint.
void Hint::OnDestroy() { _scaleTween.Kill(); }

void Hint::TakeBackground() {
    background = gameObject()->GetComponent<engine::SpriteRenderer>();
    if (!background)
        engine::Log::Warning("[Hint] Background sprite is missing on " + gameObject()->name());
}

void Hint::SetRenderersEnabled(bool value) {
    if (engine::SpriteRenderer* sprite = background.get())
        sprite->SetEnabled(value);
    if (Marvolt::Text* label = text.get())
        if (engine::MeshRenderer* r = label->MeshRender())
            r->SetEnabled(value);
}

void Hint::SetIsVisible(bool value) {
    SetRenderersEnabled(value);
    isVisible = value;
    if (!value)
        transform()->SetLocalPosition({0, 0, 0});
}

void Hint::Show() {
    SetIsVisible(true);
    // Otherwise a hide under way could finish later and switch off the bubble just shown.
    _scaleTween.Kill();
    _scaleTween =
        engine::Tweens::Scale(transform(), {1, 1, 1}, ScaleSeconds).OnComplete([this] { OnShown(); });
}

void Hint::Hide() {
    _scaleTween.Kill();
    _scaleTween = engine::Tweens::Scale(transform(), {0, 0, 0}, ScaleSeconds).OnComplete([this] {
        // The flag is already false when the Hidden handlers run.
        SetIsVisible(false);
        OnHidden();
    });
}

void Hint::OnShown() { RaiseOnce(Shown); }

void Hint::OnHidden() { RaiseOnce(Hidden); }
