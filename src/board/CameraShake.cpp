/*
 * Shakes the board's transform with two tweens, one for rotation and one for position, and
 * restores the resting pose when the position tween completes.
 */
#include "board/CameraShake.h"

#include "board/Board.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"

void CameraShake::Play() {
    Board* board = Board::Instance();
    if (!board)
        return;
    engine::Transform* t = board->transform();
    // A shake that starts while another runs keeps the rest position of the first.
    if (!position_.IsActive())
        initializedPosition = t->localPosition();
    // Both old tweens are stopped first, so that two shakes do not drive the same transform.
    rotation_.Kill();
    position_.Kill();
    rotation_ = engine::Tweens::ShakeRotation(t, durationRotation, strengthRotation, vibratoRotation,
                                              randomnessRotation);
    position_ = engine::Tweens::ShakePosition(t, durationPosition, {0, strenghtPosition, 0}, vibratoPosition,
                                              randomnessPosition)
                    .OnComplete([self = engine::Ref<CameraShake>(this)] {
                        if (CameraShake* shake = self.get())
                            shake->ResetBeforeShake();
                    });
}

void CameraShake::ResetBeforeShake() {
    // The board is looked up again, because it may have gone while the shake ran.
    if (Board* board = Board::Instance()) {
        board->transform()->SetLocalPosition(initializedPosition);
        board->transform()->SetLocalEulerZ(0);
    }
}
