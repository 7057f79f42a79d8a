#pragma once
// The wallet's offer to turn crystals into the coins a price lacks, as a request: the wallet
// (Store::ProposeConvert) works out what the offer spends and hands it to the answers the
// store's dialogs install (InstallStoreAnswers), which ask the player; the wallet opens no
// popup itself. Until a dialog answers, the defaults decline the offer at once (a warning),
// so a caller never waits for an answer that cannot come.
//
// Main thread only.

#include "engine/Installable.h"

#include <functional>

struct ConvertOffer {
    int cost = 0;         // the coin price
    int hardCount = 0;    // the crystals that cover the coins it lacks
    int missingCoins = 0; // the coins it lacks
    // The player's answers; any may be empty. NotEnough gets the crystals still missing.
    std::function<void()> Positive;
    std::function<void(int)> NotEnough;
    std::function<void()> Negative;
};

class ConvertOfferAnswers : public engine::Installable<ConvertOfferAnswers> {
public:
    virtual ~ConvertOfferAnswers() = default;

    // Asks the player; the defaults decline.
    virtual void Ask(const ConvertOffer& offer);
};
