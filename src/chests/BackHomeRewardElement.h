#pragma once
// One pair the back-home reward offers: two rewards and the picture that shows them.

#include "common/MovieRewardElement.h"

#include <string>
#include <vector>

class BackHomeRewardElement {
public:
    std::vector<MovieRewardElement> Rewards;
    std::string SpriteName = "shuffleAndSoft";

    BackHomeRewardElement(MovieRewardElement first, MovieRewardElement second, std::string spriteName)
        : Rewards{first, second}, SpriteName(std::move(spriteName)) {}

    // The three pairs, in their order.
    static std::vector<BackHomeRewardElement> Pairs();
    // A count as the window shows it: "x5" for boosters, the bare number for coins and crystals.
    static std::string CountLabel(const MovieRewardElement& element);
};
