#include "ui/HintAutoHide.h"

#include "engine/GameObject.h"
#include "engine/Input.h"

void HintAutoHide::Awake() {
    TakeBackground();
    SetIsVisible(false);
}

void HintAutoHide::Update() {
    if (IsVisible() && (engine::Input::GetMouseButtonUp(0) || engine::Input::GetMouseButtonUp(1)))
        SetIsVisible(false);
}

void HintAutoHide::SetIsVisible(bool value) {
    SetRenderersEnabled(value);
    if (value) {
        // A hide still waiting must not take the flag from a hint shown again.
        _hiding.Stop();
        isVisible = true;
        return;
    }
    if (_hiding.IsRunning() || !isVisible)
        return;
    // Routines refuse an inactive host; the flag then stays as it is until the hint is back.
    if (gameObject()->activeInHierarchy())
        _hiding = engine::StartRoutine(this, HideLater(this));
}

engine::Routine HintAutoHide::HideLater(engine::Ref<HintAutoHide> hint) {
    co_await engine::WaitForSeconds(HideDelaySeconds);
    if (HintAutoHide* h = hint.get())
        h->isVisible = false;
}
