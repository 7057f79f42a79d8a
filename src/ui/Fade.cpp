/*
 * Raises the two end reports, and drops their handlers on return so a later fade cannot reach
 * them.
 */
#include "ui/Fade.h"

namespace Marvolt::UI {

void Fade::OnReturnToPool() {
    OnFadeInComplete.Clear();
    OnFadeOutComplete.Clear();
}

void Fade::FadeInComplete() { OnFadeInComplete.SafeInvoke(); }

void Fade::FadeOutComplete() { OnFadeOutComplete.SafeInvoke(); }

} // namespace Marvolt::UI
