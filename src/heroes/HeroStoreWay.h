#pragma once
// The hero screens' way to the store, for cards (its chests) or for crystals (with the
// crystals missing). While the daily tournament is complete the mentor says the store must
// wait instead ("monolog_upgrade_tournamentComplete"). Otherwise, leaving the hero choose
// window tells the board that the new game waits for the player's return; the top window and
// the top menu close, and the store side menu opens at its chests ("ToChests") or its
// crystals ("ToCrystals", "hardCount").

class HeroStoreWay {
public:
    // An upgrade or unlock that needs cards; reported as "hero_to_store" "ToChests".
    static void GoToChests();
    // An upgrade short of coins and of crystals; reported as "hero_to_store" "ToCrystals".
    static void GoToCrystals(int missing);
    // The currency panel's plus button over a hero window: the crystals, not reported.
    static void GoToCrystalsFromPlus();
    static bool IsTournamentComplete();

private:
    enum class To { Chests, Crystals, Plus };
    static void Go(To to, int missing);
};
