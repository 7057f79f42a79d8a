#pragma once
// What the player's settings read of the game for their rules (Settings): the lifetime uses of
// the boosters and whether one is owned, for the confirmation dialogs' skip rules; the
// tournament's time left and the report of the membership offer, for the offer's pacing; whether a
// dealer's boost runs, which skips the dialogs too. The
// game installs its facts (Marvolt::Brickmoor::InstallSettingsFacts, as every program that
// links the game starts); until then no booster was used or is owned, the tournament runs and
// nothing is reported.
//
// Main thread only.

#include "engine/Installable.h"

namespace Marvolt::Brickmoor {

class SettingsFacts : public engine::Installable<SettingsFacts> {
public:
    virtual ~SettingsFacts() = default;

    virtual int UseDestroyTotalCount() { return 0; }
    virtual int UseChangeTotalCount() { return 0; }
    virtual int UseShuffleTotalCount() { return 0; }
    virtual bool IsShuffleAvailable() { return false; }
    virtual bool IsChangeAvailable() { return false; }
    virtual float TournamentSecondsLeft() { return 1; }
    // A dealer's boost (easy matching or high levels) is counting down.
    virtual bool DealerBoostRunning() { return false; }
    // The membership offer opens as the settings' pacing asks.
    virtual void ReportMembershipOfferShown() {}
};

} // namespace Marvolt::Brickmoor
