/*
 * Connects the tournament and league to code that knows only the TournamentAnswers interface, and
 * to the analytics collector. Each answer is fetched from the live objects when asked, so nothing
 * here can go stale. The analytics handlers are stored in the events under the collector's
 * address, and that same address must be given to remove them.
 */
#include "tournament/GameTournamentAnswers.h"

#include "engine/World.h"
#include "gameui/TournamentAnswers.h"
#include "heroes/HeroesController.h"
#include "services/AnalyticsCollector.h"
#include "store/Store.h"
#include "tournament/ResetWindow.h"
#include "tournament/RestLeaderboard.h"
#include "tournament/Tournament.h"

#include <map>
#include <memory>
#include <string>

namespace {

class GameTournamentAnswers final : public TournamentAnswers {
public:
    float SecondsLeft() override { return Tournament::Instance().SecondsLeft(); }
    bool IsTournamentEnded() override { return Tournament::Instance().IsTournamentEnded(); }
    bool IsTournamentComplete() override { return Tournament::Instance().IsTournamentComplete(); }
    // Looks at every Tournament object found, whereas IsTournamentComplete asks only the one
    // behind Instance().
    bool AnyTournamentInSceneComplete() override {
        for (Tournament* tournament : engine::FindObjectsOfType<Tournament>())
            if (tournament->IsTournamentComplete())
                return true;
        return false;
    }

    bool IsLogined() override { return Tournament::IsLogined(); }
    void Login() override { Tournament::Login(); }
    Marvolt::Event<>& LoginCompleteSuccess() override { return Tournament::LoginCompleteSuccess(); }
    Marvolt::Event<>& LoginCompleteFailure() override { return Tournament::LoginCompleteFailure(); }

    int NowLeagueTypeValue() override { return RestLeaderboard::Instance().GetNowLeagueTypeValue(); }
    LeagueType PrevLeagueType() override { return RestLeaderboard::Instance().GetPrevLeagueType(); }
    // Without a row for today, the score and prestige are 0, the league is that of
    // LeagueType::None and the subscription is false; the promotion score still comes from the
    // league.
    Standing TodayStanding() override {
        RestLeaderboard& league = RestLeaderboard::Instance();
        auto row = league.GetPlayerToday();
        Standing today;
        today.Score = row ? row->Score() : 0;
        today.PromotionScore = league.GetPromouteScoreForLeague();
        today.League = RestLeaderboard::GetStringLeagueTypeByID(
            RestLeaderboard::GetLeagueIDByName(row ? row->LeagueType : LeagueType::None));
        today.Prestige = row ? row->Prestige() : 0;
        today.Subscribed = row && row->IsSubscribed;
        return today;
    }
};

} // namespace

// The tournament's answers hold no state of their own (they ask the tournament and the league
// as they are), so a test's reset keeps them.
void InstallTournamentAnswers() { TournamentAnswers::Install(std::make_shared<GameTournamentAnswers>()); }

// The handler keeps a bare pointer to the collector, so UnsubscribeTournamentAnalytics must run
// with that collector before it is destroyed.
void SubscribeLeagueAnalytics(Services::AnalyticsCollector& collector) {
    Services::AnalyticsCollector* c = &collector;
    RestLeaderboard::Instance().LeagueChanged.Add(
        [c] {
            // Read inside the handler, so the report carries the balances and heroes at the moment
            // of the league change, not those at subscription.
            std::map<std::string, int> resources{{"soft", Store::Instance().AllCoin()},
                                                 {"hard", Store::Instance().AllCrystal()}};
            int unlocked = 0;
            for (const auto& hero : HeroesController::Instance().AllHeroes())
                if (hero && !hero->IsLocked())
                    ++unlocked;
            resources["unlocked heroes"] = unlocked;
            c->LevelUp(RestLeaderboard::Instance().GetNowLeagueTypeValue(), resources);
        },
        c);
}

void SubscribePrestigeResetAnalytics(Services::AnalyticsCollector& collector) {
    Services::AnalyticsCollector* c = &collector;
    ResetWindow::ResetStarted().Add([c] { c->OnPrestigeReseted(); }, c);
}

void UnsubscribeTournamentAnalytics(const void* owner) {
    // Asked first so that removing handlers does not call Instance() when there is no league
    // object. The reset event is static and needs no such test.
    if (RestLeaderboard::HasInstance())
        RestLeaderboard::Instance().LeagueChanged.RemoveOwner(owner);
    // Gone with the collector too, so that a collector subscribed again reports a reset once.
    ResetWindow::ResetStarted().RemoveOwner(owner);
}
