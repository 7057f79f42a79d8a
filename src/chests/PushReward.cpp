/*
 * Turns a text such as "{coins=50; rare=1}" into reward counts, stopping at the first bad entry
 * with no reward and a message in error.
 */
#include "chests/PushReward.h"

#include <cctype>
#include <charconv>
#include <utility>

std::optional<PushReward> PushReward::Parse(std::string_view params, std::string& error) {
    // The views below point into this string, so it must outlive the loop and stay unchanged.
    std::string text;
    for (char c : params)
        if (c != '{' && c != '}' && !std::isspace(static_cast<unsigned char>(c)))
            text += c;
    PushReward reward;
    bool seen[4] = {};
    std::string_view rest = text;
    while (!rest.empty()) {
        const size_t end = rest.find(';');
        const std::string_view entry = rest.substr(0, end);
        // The last entry needs its own case: npos + 1 wraps to 0, which would hand back the same
        // text and loop forever.
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        // Stray separators are allowed, as in "coins=5;;", and an empty text gives a default
        // reward.
        if (entry.empty())
            continue;
        const size_t equals = entry.find('=');
        if (equals == std::string_view::npos) {
            error = "\"" + std::string(entry) + "\" has no value";
            return std::nullopt;
        }
        const std::string_view key = entry.substr(0, equals);
        const std::string_view value = entry.substr(equals + 1);
        const std::pair<std::string_view, int PushReward::*> keys[] = {{"coins", &PushReward::coins},
                                                                       {"common", &PushReward::common},
                                                                       {"crystals", &PushReward::crystals},
                                                                       {"rare", &PushReward::rare}};
        int slot = -1;
        for (int i = 0; i < 4; ++i)
            if (keys[i].first == key)
                slot = i;
        if (slot < 0) {
            error = "\"" + std::string(key) + "\" is not a reward";
            return std::nullopt;
        }
        if (seen[slot]) {
            error = "\"" + std::string(key) + "\" is given twice";
            return std::nullopt;
        }
        int count = 0;
        // Parsing stops at the first character that is no digit, so the end check is what refuses
        // "5x"; a number too big for int comes back as an error in result.
        const auto [at, result] = std::from_chars(value.data(), value.data() + value.size(), count);
        if (value.empty() || result != std::errc() || at != value.data() + value.size() || count < 0 ||
            count > MaxCount) {
            error = "\"" + std::string(value) + "\" is not a count from 0 to " + std::to_string(MaxCount) +
                    " for \"" + std::string(key) + "\"";
            return std::nullopt;
        }
        seen[slot] = true;
        reward.*keys[slot].second = count;
    }
    return reward;
}
