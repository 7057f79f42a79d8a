#pragma once
// The mentor dealer, the visitor who peeks in from a side of the game screen every 46 to 60
// steps to offer a timed board boost for a rewarded video. The visitor's figure, its step
// count and its window are not on the game screen yet, so it never comes: what stands is
// the question the board asks before it offers its own high-level popup.

class MentorDealer {
public:
    // Whether the dealer may appear now; false while the game screen has no dealer.
    static bool CanShowDealer();
};
