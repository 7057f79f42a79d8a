/*
 * Passes one reward's two counts and one on/off state down to the Undo and Shuffle indicators,
 * which in turn switch their sprites and write their labels. Each scene reference is checked
 * before use, so an unset part is skipped while the stored state still changes.
 */
#include "tournament/RewardView.h"

#include "engine/Rendering.h"
#include "engine/Transform.h"
#include "foundation/NumberExtension.h"
#include "text/Text.h"

#include <utility>

namespace TournamentUI {

void ConsumableIndicatorView::SetIsActive(bool value) {
    isActive = value;
    // Only the renderers are switched here, so the sprites' game objects stay active; the label
    // below goes with its whole object.
    for (const auto* sprite : {&spriteIcon, &spriteMarker})
        if (engine::SpriteRenderer* renderer = sprite->get())
            renderer->SetEnabled(value);
    if (Marvolt::Text* label = text.get())
        label->gameObject()->SetActive(value);
}

void ConsumableIndicatorView::SetCount(int value) {
    // The full number is kept and only the label gets the shortened text.
    count = value;
    if (Marvolt::Text* label = text.get())
        label->SetTextValue(Marvolt::IntExtension::ToStringKilloFormat(value));
}

void RewardView::SetReward(std::optional<Tournament::Reward> value) {
    // Stored before the check, so an empty value still replaces the earlier reward.
    reward = std::move(value);
    if (!reward)
        return;
    if (ConsumableIndicatorView* undo = undoIndicator.get())
        undo->SetCount(static_cast<int>(reward->undoCount));
    if (ConsumableIndicatorView* shuffle = shuffleIndicator.get())
        shuffle->SetCount(static_cast<int>(reward->shuffleCount));
}

void RewardView::SetIsActive(bool value) {
    isActive = value;
    for (const auto* indicator : {&shuffleIndicator, &undoIndicator})
        if (ConsumableIndicatorView* view = indicator->get())
            view->SetIsActive(value);
}

engine::Vector3 RewardView::LocalScale() const { return transform()->localScale(); }

void RewardView::SetLocalScale(engine::Vector3 value) { transform()->SetLocalScale(value); }

} // namespace TournamentUI
