#pragma once
// The designer's description of every chest, asset "ChestsSettings": for each chest type one
// row per league of what a chest holds. Read here so far is what the chest-content monolog
// shows: the coins and crystals (a chance in percent and a range) and how many hero cards
// of each rarity, with their chance; and the boosters a chest holds (Shuffle, Undo, Destroy,
// each a chance and a range, none when the row lacks it), which the chest roll deals; per chest
// how many common cards may turn rare or epic; and the speed factor of the chest's opening. A
// missing asset gives no chests; a malformed chest or row is left out with a warning, a missing
// or malformed budget or speed factor keeps its default. Read once per run.
//
//   {"SpeedAnimationOffset": 1, "chests": [{"Type": 4, "RareCardNotGuaranteed": 2,
//       "EpicCardNotGuaranteed": 1, "ChestDatas": [{"LeagueType": 2,
//       "Soft": {"probability": 100, "min": 20, "max": 40}, "Hard": {...},
//       "CommonHeroes": {"Probability": 100, "HeroesCount": 1, "CardsCount": 2},
//       "RareHeroes": {...}, "EpicHeroes": {...}}, ...]}, ...]}

#include "common/ChestType.h"
#include "common/LeagueType.h"

#include <optional>
#include <vector>

// An amount of a currency: the chance in percent that the chest holds it, and its range.
struct Currency {
    int probability = 0;
    int min = 0;
    int max = 0;
};

// A hero's cards as the designer lists them under a rarity; kept for the designer only.
struct HeroCard {
    int count = 0;
};

// The hero cards of one rarity: the chance in percent, over how many heroes, how many cards.
struct HeroesList {
    int Probability = 0;
    int HeroesCount = 0;
    int CardsCount = 0;
    std::vector<HeroCard> Cards;
};

// One league's row of a chest.
struct ChestData {
    LeagueType leagueType = LeagueType::Quella;
    Currency Soft;
    Currency Hard;
    Currency Shuffle;
    Currency Undo;
    Currency Destroy;
    HeroesList CommonHeroes;
    HeroesList RareHeroes;
    HeroesList EpicHeroes;
};

struct Chest {
    ChestType Type = ChestType::Gift;
    std::vector<ChestData> ChestDatas;
    // The most common cards of one chest that may turn into rare, and into epic cards.
    int RareCardNotGuaranteed = 0;
    int EpicCardNotGuaranteed = 0;
};

class ChestsSettings {
public:
    static constexpr const char* AssetName = "ChestsSettings";

    static ChestsSettings& Instance();
    // Replaces the settings of the run (a test's own, or a designer's preview).
    static void SetInstance(ChestsSettings settings);

    std::vector<Chest> chests;
    // Every tween of the chest's opening lasts this many times its own length (2: half speed).
    float SpeedAnimationOffset = 1;

    // The first chest of the type; none when the asset has none.
    const Chest* GetChest(ChestType type) const;
    // The row of a chest for the player's league now: clamp(league - 2, 0, 10), so Bootcamp
    // and Quella share the first row.
    static int CurrentRow();
    // The chest's row at an index; the last row (with a warning) when it has fewer rows,
    // none when it has none.
    static const ChestData* Row(const Chest& chest, int row);
};
