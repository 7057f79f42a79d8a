/*
 * Ties the buy button to the derived view's handler and runs two tweens on the view's own
 * transform: a press that moves its local y and a punch that changes its scale. Start adds the
 * button handlers and OnDestroy takes them off by owner. The press flag links the rest:
 * PlayClickAnimation sets it, TapCounts refuses taps while it is set, and PlaceAt and
 * OnReturnToPool clear it, since either may come in the middle of a press.
 */
#include "store/StoreCardView.h"

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "foundation/GameSoundManager.h"
#include "ui/FieldAttributes.h"
#include "ui/MarkedFields.h"
#include "ui/TouchItem.h"

namespace Marvolt::Brickmoor::StoreSystem {

void StoreCardView::Start() {
    ViewItem::Start();
    if (TouchItem* button = _buyButton.get()) {
        button->OnClick.Add(engine::WhileAlive(this, &StoreCardView::OnBuyTap), this);
        button->OnDown.Add([] { engine::Audio::PlaySound(GameSoundManager::Instance().click); }, this);
    }
}

void StoreCardView::OnDestroy() {
    if (TouchItem* button = _buyButton.get()) {
        button->OnClick.RemoveOwner(this);
        button->OnDown.RemoveOwner(this);
    }
    _sequence.Kill();
    _click.Kill();
    ViewItem::OnDestroy();
}

void StoreCardView::DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) {
    fields.Add(_buyButton, Marvolt::UI::FeedbackFXAttribute());
    ViewItem::DeclareMarkedFields(fields);
}

void StoreCardView::SetTakesTaps(bool value) {
    _takesTaps = value;
    if (TouchItem* button = _buyButton.get()) {
        if (value)
            button->EnableEvents();
        else
            button->DisableEvents();
    }
}

void StoreCardView::SetRarityKey(const std::string& key) {
    if (auto* label = _rarityLabel.get())
        label->SetKey(key);
}

bool StoreCardView::TapCounts(const TouchItem* item) const {
    return !_clickAnimInProgress && !(item && item->IsMoved);
}

// The resting height is read from the current position, so this must not start during a press:
// from y 0 the view goes to -0.2 and back, but a start at -0.1 would make -0.1 the rest.
void StoreCardView::PlayClickAnimation() {
    _clickAnimInProgress = true;
    engine::Transform* t = transform();
    const float restY = t->localPosition().y;
    engine::Ref<StoreCardView> self(this);
    _click = engine::Tweens::NewSequence()
                 .Append(engine::Tweens::LocalMoveY(t, restY - PressDepth, PressSeconds))
                 .Append(engine::Tweens::LocalMoveY(t, restY, PressSeconds))
                 .SetTarget(t);
    _click.OnComplete([self] {
        if (self)
            self->_clickAnimInProgress = false;
    });
}

void StoreCardView::EndClickAnimation() {
    _click.Kill();
    // Cleared by hand, so that taps count again without relying on the completion callback.
    _clickAnimInProgress = false;
}

void StoreCardView::AnimateBounce() {
    if (_sequence.IsActive())
        return;
    auto punch = engine::Tweens::PunchScale(transform(), {0.08f, 0.08f, 1}, 1.0f, 3, 1);
    _sequence = engine::Tweens::NewSequence().Append(punch).SetTarget(transform());
}

void StoreCardView::PlaceAt(engine::Transform* slot) {
    EndClickAnimation();
    transform()->SetParent(slot, false);
    transform()->SetLocalPosition({0, 0, 0});
}

void StoreCardView::OnReturnToPool() {
    EndClickAnimation();
    _sequence.Kill();
    // A punch stopped midway can leave the scale off 1; the local position is left for PlaceAt to
    // set.
    transform()->SetLocalScale({1, 1, 1});
}

} // namespace Marvolt::Brickmoor::StoreSystem
