/*
 * Kills the tweens on the transform, so a reused piece starts still.
 */
#include "store/CurrencyFX.h"

#include "engine/Transform.h"
#include "engine/Tweens.h"

void CurrencyFX::OnReturnToPool() { engine::Tweens::Kill(transform()); }
