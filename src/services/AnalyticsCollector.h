#pragma once
// The one door through which the game reports what the player does to analytics. No
// analytics service is connected yet: every report is kept in memory, in the order sent,
// and written to the log as an info line, and NewAnalyticsCreated tells local listeners.
// Reported so far: the board's building of a high level and its level progress (the best
// level of the game, reported once per new best as an attribution event).

#include "foundation/Event.h"
#include "foundation/Singleton.h"

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Services {

class AnalyticsCollector : public Marvolt::Singleton<AnalyticsCollector> {
public:
    using Value = std::variant<int32_t, uint32_t, uint64_t, float, bool, std::string>;
    // The parameters of one report, in the order they were added.
    using Params = std::vector<std::pair<std::string, Value>>;

    // One report as sent.
    struct Report {
        std::string name;
        Params params;
        // An attribution event (its token as the name) rather than an analytics event.
        bool attribution = false;
    };

    // Every analytics event sent, with its name and parameters.
    static Marvolt::Event<const std::string&, const Params&>& NewAnalyticsCreated();

    ~AnalyticsCollector();

    // Sends one analytics event.
    void SendCustomEvent(const std::string& eventName, const Params& eventParams);

    // "gmpage_bilding_created": a merge made a building above level 10.
    void GamePageHighBuildingCreated(int level, uint64_t score);
    // A merged piece reached level: the first level-up of a game only takes the board's
    // highest level as the best so far; later ones above the best raise the level-progress
    // attribution event ("n6jx1v" with "Level") and become the best.
    void ProgressLevelUp(int level);

    // What was sent since the start of the run, oldest first.
    const std::vector<Report>& Sent() const { return sent_; }
    // The launches counted so far (the saved counter comes with the analytics' own record).
    int32_t SessionNumber() const { return sessionNumber_; }

    // The attribution token of the board's level progress.
    static constexpr const char* LevelProgressToken = "n6jx1v";

private:
    friend class Marvolt::Singleton<AnalyticsCollector>;
    AnalyticsCollector();

    void Record(Report report);

    std::vector<Report> sent_;
    int32_t sessionNumber_ = 0;
    // The best level reported in this game; -1 until the game's first level-up.
    int32_t _maxLevel = -1;
    Marvolt::HandlerId finishedHandler_ = 0;
};

// A parameter's value as text, as the log shows it.
std::string ToString(const AnalyticsCollector::Value& value);

} // namespace Services
