#pragma once
// The waiting popup: a turning indicator on a small panel, shown over the light blur while
// the game waits (for a video to load, for instance). It draws its own content, so the popup
// frame's mentor and message box are hidden while it is shown. On a tall screen its content
// moves up by 3 units, also when it is made after the tall-screen event.

#include "engine/Ref.h"
#include "engine/Transform.h"
#include "ui/Popup.h"

class PreloaderPopup : public Marvolt::UI::Popup {
public:
    // The part that moves on tall screens.
    engine::Ref<engine::Transform> Content;

    void Awake() override;
    void OnDestroy() override;
    void Open(Marvolt::UI::ViewParamPtr viewParam) override;
    void OnClose() override;

    bool IsTallLayout() const { return tall_; }

    // The template "PreloaderPopup": the panel, the indicator and its turn.
    static engine::GameObject* BuildTemplate(engine::Transform* parent);

private:
    void ApplyTallLayout();

    bool tall_ = false;
};
