#pragma once
// The celebration of a merge that reached a building level above 10, opened with the view
// parameter "level": over the unblurred board the new building springs up in a burst of
// light, with its level on a medal and "Level" on a ribbon. It grows while its "Action"
// plays (after a short "Init", with the new-level jingle) and closes by itself when
// "Action" ends; no tap is needed. The popup frame's mentor and message box are hidden, and
// the frame's blur is off while it is shown and back on once it has closed. On a tall
// screen its content stands 3 units higher, also when it is made after the tall-screen
// event, and only once.

#include "engine/AnimationSkeleton.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/Transform.h"
#include "ui/Popup.h"

namespace Marvolt {
class Text;
}

class HighLevelOpened : public Marvolt::UI::Popup {
public:
    static constexpr const char* TemplateName = "HighLevelOpened";
    static constexpr const char* SkeletonName = "HighLevel";
    // The figure's scale while "Action" plays, and how long it takes to grow to it.
    static constexpr float ActionScale = 1.6f;
    static constexpr float GrowTime = 0.6f;
    static constexpr float TallShift = 3;

    engine::Ref<engine::SkeletonAnimation> Animation;
    engine::Ref<Marvolt::Text> LevelText;
    engine::Ref<Marvolt::Text> LevelLabel;
    // The part that moves on tall screens.
    engine::Ref<engine::Transform> Content;
    // The building of the level, and the burst of light that turns behind it.
    engine::Ref<engine::SpriteRenderer> building;
    engine::Ref<engine::Transform> rays;

    void Awake() override;
    void OnDestroy() override;
    void Open(Marvolt::UI::ViewParamPtr viewParam) override;
    void OnClose() override;

    bool IsTallLayout() const { return tall_; }

    static engine::GameObject* BuildTemplate(engine::Transform* parent);

private:
    void OnSabreAspectRatio();
    void Init();
    void OnInitComplete();
    void OnActionComplete();

    bool tall_ = false;
};
