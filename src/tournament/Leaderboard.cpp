/*
 * Finds the reward group for a final place and signs requests to the leaderboard service. One
 * mutable list holds the groups in force; a lookup overwrites it by the current league before
 * searching, so groups() read afterwards matches the index returned.
 */
#include "tournament/Leaderboard.h"

#include "tournament/RestLeaderboard.h"

#include "engine/Clock.h"
#include "foundation/StringExtensions.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {
// Starts as a copy, so choosing other groups leaves the constant tables untouched. References from
// groups() stay valid, but their contents change with the next choice.
std::vector<Group>& Current() {
    static std::vector<Group> groups = Leaderboard::StandardGroups();
    return groups;
}
} // namespace

const std::vector<Group>& Leaderboard::StandardGroups() {
    static const std::vector<Group> groups = {{1, 6, ChestType::Gold},
                                              {6, 12, ChestType::Gift},
                                              {12, 16, ChestType::Gift},
                                              {16, 50, ChestType::Gift},
                                              {50, 100, ChestType::Gift}};
    return groups;
}

const std::vector<Group>& Leaderboard::UltimateGroups() {
    static const std::vector<Group> groups = {{1, 1, ChestType::Gold},
                                              {2, 4, ChestType::Gift},
                                              {4, 6, ChestType::Gift},
                                              {6, 200, ChestType::Gift},
                                              {200, 300, ChestType::Gift}};
    return groups;
}

const std::vector<Group>& Leaderboard::groups() { return Current(); }

void Leaderboard::SetGroupsForUltimate() { Current() = UltimateGroups(); }

int Leaderboard::PlaceToGroupIndex(uint32_t place) {
    // Chosen afresh every time, so a player who left the top league is judged by the
    // standard groups again.
    if (RestLeaderboard::Instance().GetNowLeagueType() == LeagueType::Ultimate)
        SetGroupsForUltimate();
    else
        Current() = StandardGroups();
    // The first match wins: standard place 6 gives index 0, while among the ultimate groups it
    // gives 2. Place 0, or 101 in the standard groups, gives -1.
    const auto& list = Current();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].Contains(place))
            return static_cast<int>(i);
    return -1;
}

// The date makes the signature change at midnight UTC, so the same arguments sign differently the
// next day. Arguments are joined without separators, and their order matters.
std::string Leaderboard::GetHashCode(const std::vector<std::string>& args) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(engine::Clock::UtcNow());
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char date[48];
    // tm_year counts from 1900 and tm_mon from 0, hence the remainder (124 gives 24) and the added
    // 1.
    std::snprintf(date, sizeof date, "%02d-%02d-%02d", utc.tm_year % 100, utc.tm_mon + 1, utc.tm_mday);
    std::string text = HashPrefix;
    text += date;
    for (const auto& arg : args)
        text += arg;
    text += HashSuffix;
    return Marvolt::StringExtensions::ToMD5(text);
}
