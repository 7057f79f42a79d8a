#pragma once
// Whether the player is a member, and the news when that changes. The player of this build
// holds the membership from the start; nothing here ends it. A member sees no interstitial
// and no banner.

#include "foundation/Event.h"
#include "foundation/Singleton.h"

class MembershipState : public Marvolt::Singleton<MembershipState> {
public:
    // Raised with the new state when it changes.
    Marvolt::Event<bool> Changed;

    bool IsMember() const { return isMember_; }
    // Raises Changed only when the state differs.
    void SetIsMember(bool value);

private:
    friend class Marvolt::Singleton<MembershipState>;
    MembershipState() = default;

    bool isMember_ = true;
};
