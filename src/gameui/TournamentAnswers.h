#pragma once
// What the parts beneath the tournament ask of it, in one interface that the tournament
// installs (InstallTournamentAnswers, run as every program that links the game starts): the
// tournament's time and state, the player's account login that the extra chest's task asks
// for, and the league the chests, the bonus hero and the analytics read. Until the tournament
// has installed its answers the defaults of this class answer: the tournament runs (a second
// left) and is neither ended nor complete, nobody is logged in and a login is never answered,
// and the player stands in no league.
//
// Main thread only.

#include "common/LeagueType.h"
#include "engine/Installable.h"
#include "foundation/Event.h"

#include <cstdint>
#include <string>

class TournamentAnswers : public engine::Installable<TournamentAnswers> {
public:
    // The player's standing of today, as the league's end report names it.
    struct Standing {
        int Score = 0;
        // The score that promotes from the player's league.
        int PromotionScore = 0;
        std::string League;
        int32_t Prestige = 0;
        bool Subscribed = false;
    };

    virtual ~TournamentAnswers() = default;

    // The tournament of the game.
    virtual float SecondsLeft() { return 1; }
    virtual bool IsTournamentEnded() { return false; }
    virtual bool IsTournamentComplete() { return false; }
    // Some tournament in the scene is complete.
    virtual bool AnyTournamentInSceneComplete() { return false; }

    // The player's account: logged in, a login asked for, and its answers.
    virtual bool IsLogined() { return false; }
    virtual void Login() {}
    virtual Marvolt::Event<>& LoginCompleteSuccess() { return neverSucceeds_; }
    virtual Marvolt::Event<>& LoginCompleteFailure() { return neverFails_; }

    // The league: the player's now (its saved number), the one before, and today's standing.
    virtual int NowLeagueTypeValue() { return 0; }
    virtual LeagueType PrevLeagueType() { return LeagueType::None; }
    virtual Standing TodayStanding() { return {}; }

private:
    // The defaults' login answers, never raised.
    Marvolt::Event<> neverSucceeds_, neverFails_;
};
