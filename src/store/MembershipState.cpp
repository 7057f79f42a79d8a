/*
 * Stores the new state before raising Changed, so handlers that read IsMember see it.
 */
#include "store/MembershipState.h"

void MembershipState::SetIsMember(bool value) {
    if (value == isMember_)
        return;
    isMember_ = value;
    Changed.SafeInvoke(value);
}
