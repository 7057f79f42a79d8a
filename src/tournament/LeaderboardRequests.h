#pragma once
// The leaderboard server's side of the request layer, which the game does not use (its
// league tables are simulated on the device): a request's report, the wire records of its
// answers and the player record built from them. Nothing makes any of them.

#include "tournament/AbstractPlayer.h"
#include "tournament/LeaderboardData.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Leaderboard {

enum class RequestType : int { GET = 0, POST = 1, PUT = 2 };

class RequestEventArgs {
public:
    std::string Name;
    std::string ApiUrl;
    int Duration = 0;
    RequestType Type = RequestType::GET;
    bool IsSuccessful = false;
    std::string ErrorMessage;

    // "Name: {0}, Url: {1}, Duration: {2}".
    std::string ToString() const {
        return "Name: " + Name + ", Url: " + ApiUrl + ", Duration: " + std::to_string(Duration);
    }
};

class ProtoModels {
public:
    struct ProtoString {
        std::string Value;
    };
    struct ProtoInteger {
        int Value = 0;
    };
    struct ProtoPlayers {
        std::vector<LeaderboardData> Values;
    };
};

} // namespace Leaderboard

class LeaderboardPlayer : public AbstractPlayer {
public:
    LeaderboardPlayer(int place, std::string name, uint64_t score, std::string id)
        : AbstractPlayer(place, std::move(name), score, std::move(id)) {}
};
