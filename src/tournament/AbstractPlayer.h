#pragma once
// The common part of the player records of the social and game services: place, name,
// score and id.

#include <cstdint>
#include <string>
#include <utility>

class AbstractPlayer {
public:
    int place = 0;
    std::string name;
    uint64_t score = 0;
    std::string id;

    AbstractPlayer() = default;
    AbstractPlayer(int place, std::string name, uint64_t score, std::string id)
        : place(place), name(std::move(name)), score(score), id(std::move(id)) {}
    virtual ~AbstractPlayer() = 0;
};

inline AbstractPlayer::~AbstractPlayer() = default;
