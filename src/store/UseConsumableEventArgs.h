#pragma once
// What every booster-use event carries. The caller that uses a booster fills in the moment of
// the game; the store adds what is left.

class UseConsumableEventArgs {
public:
    virtual ~UseConsumableEventArgs() = default;

    // The booster's total left after the use (set by the store).
    int Count = 0;
    // Moves made in the current game when the booster was used.
    int Steps = 0;
    // The board had a group to merge at that moment.
    bool IsCanMatching = false;
    // The first-run tutorial was not complete.
    bool IsTutorial = false;
};
