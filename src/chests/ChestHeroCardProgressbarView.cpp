/*
 * Shows a count against a target as a label and a fill width, either at once or by two tweens that
 * share one duration. Both ways first stop the tweens of an earlier call, and the handles of the
 * running pair are kept so that destruction can stop them too.
 */
#include "chests/ChestHeroCardProgressbarView.h"

#include "engine/Tweens.h"
#include "foundation/NumberExtension.h"
#include "text/Text.h"

#include <algorithm>
#include <string>

namespace {

// Not limited above: 12 of 10 gives 1.2, so the callers clamp it. A total of 0 or less gives 1, a
// full bar, and avoids the division.
float Share(int current, int total) {
    return total > 0 ? static_cast<float>(current) / static_cast<float>(total) : 1;
}

} // namespace

void ChestHeroCardProgressbarView::Write(int current, int total) {
    if (Marvolt::Text* label = progressText.get())
        label->SetTextValue(Marvolt::IntExtension::ToStringKilloFormat(current) + "/" +
                            Marvolt::IntExtension::ToStringKilloFormat(total));
}

// Without this an earlier tween would go on writing the label and fill that a new call has just
// set.
void ChestHeroCardProgressbarView::Kill() {
    count_.Kill();
    fill_.Kill();
}

void ChestHeroCardProgressbarView::SetImmediately(int current, int total) {
    Kill();
    if (Marvolt::Text* label = progressText.get())
        label->SetTextValue(std::to_string(current) + "/" + std::to_string(total));
    if (engine::SpriteRenderer* sprite = progressSprite.get())
        sprite->fillWidth = std::clamp(Share(current, total), 0.0f, 1.0f);
}

void ChestHeroCardProgressbarView::SetTween(int currentOld, int currentNew, int total, float duration) {
    Kill();
    // On the heap because both closures outlive this call and must see the same running count.
    auto value = std::make_shared<int>(currentOld);
    Write(currentOld, total);
    engine::Ref<ChestHeroCardProgressbarView> self(this);
    count_ = engine::Tweens::ToInt([value] { return *value; },
                                   [value, self, total](int v) {
                                       *value = v;
                                       if (auto* bar = self.get())
                                           bar->Write(v, total);
                                   },
                                   currentNew, duration)
                 .SetTarget(this);
    engine::Ref<engine::SpriteRenderer> sprite = progressSprite;
    // The tween reads its start from the sprite, so the old share is put there first. From 5 to 12
    // of 10, the fill runs from 0.5 to 1 while the label counts on to 12/10.
    if (sprite)
        sprite->fillWidth = std::clamp(Share(currentOld, total), 0.0f, 1.0f);
    fill_ = engine::Tweens::ToFloat([sprite] { return sprite ? sprite->fillWidth : 0.0f; },
                                    [sprite](float v) {
                                        if (sprite)
                                            sprite->fillWidth = v;
                                    },
                                    std::clamp(Share(currentNew, total), 0.0f, 1.0f), duration)
                .SetTarget(this);
}

void ChestHeroCardProgressbarView::SetVisible(bool visible) {
    isVisible = visible;
    for (const auto& renderer : renderers)
        if (engine::Renderer* r = renderer.get())
            r->SetEnabled(visible);
}

float ChestHeroCardProgressbarView::Fill() const {
    const engine::SpriteRenderer* sprite = progressSprite.get();
    return sprite ? sprite->fillWidth : 0;
}

void ChestHeroCardProgressbarView::OnDestroy() { Kill(); }
