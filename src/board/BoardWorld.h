#pragma once
// What the board asks of the game around it, and what it has the screens show, in one
// interface that the game installs (Screens::InstallBoardWorld, called by start-up and by
// every program that builds the game): the first-run tutorial's state, the wallet's Change
// and Destroy boosters, the equipped heroes and their skills on the board, the league and the
// tournament at a game's end, the mentor's dealer, the rewarded video, the level-up report,
// and the HUD's buttons, the effects and the cheat window's score. The board calls
// BoardWorld::Current(); until the game has installed its answers the defaults of this class
// answer: the tutorial is complete, no booster is paid for, no hero is equipped, the league is
// the first, and there is no HUD, no effect and nothing to report.
//
//     struct NoDestroy : BoardWorld {
//         bool IsDestroyAvailable() override { return false; }
//     };
//     BoardWorld::Install(std::make_shared<NoDestroy>()); // a test's own answers
//
// Main thread only.

#include "board/rules/BoardRules.h"
#include "common/HeroId.h"
#include "common/LeagueType.h"
#include "engine/Installable.h"
#include "engine/Math.h"
#include "foundation/Event.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Marvolt::UI {
class Blur;
} // namespace Marvolt::UI

namespace Marvolt::Brickmoor {
class Cell;
} // namespace Marvolt::Brickmoor

class Content;
class IBoardCell;
class IRepaintBoard;
class Level10FX;
class MatchingAnimationParam;

class BoardWorld : public engine::Installable<BoardWorld> {
public:
    virtual ~BoardWorld() = default;

    // ---- The first-run tutorial ----
    virtual bool TutorialCompleted() { return true; }
    virtual bool TutorialGiftGiven() { return true; }
    virtual bool TutorialAfterComics() { return false; }
    virtual bool FirstGameBeforeTutorials() { return true; }
    virtual void SetFirstGameBeforeTutorials(bool) {}
    virtual void SetSwipeCompleted(bool) {}
    virtual int TutorialTournamentFlag() { return 0; }
    virtual bool TutorialTournamentComplete() { return true; }
    // Loads the tutorial and its level with the finger.
    virtual void LoadTutorialLevelWithFinger() {}

    // ---- The wallet's boosters ----
    virtual void ClearAllBonus() {}
    virtual bool IsChangeAvailable() { return false; }
    // Pays for a Change swap made at the step count.
    virtual void UseChange(int steps, bool canMatching, bool tutorial) {}
    virtual bool IsDestroyAvailable() { return false; }
    // Pays for a Destroy of the piece with the sprite name.
    virtual void UseDestroy(int steps, bool canMatching, bool tutorial, const std::string& entityId) {}

    // ---- The heroes ----
    // The equipped heroes' consumable bonus is granted.
    virtual void RewardHeroesBonus() {}
    virtual std::vector<HeroId> EquippedHeroes() { return {}; }
    virtual std::vector<Marvolt::Brickmoor::Rules::HeroChance> SpawnChances() { return {}; }
    // What the equipped heroes add to a score.
    virtual uint64_t HeroesScoreShare(uint64_t score) { return 0; }
    // The levels a hero in the roster turns into a building at, one a skill.
    virtual std::vector<int> TurnIntoBuildLevels(HeroId hero) { return {}; }
    using RepaintStart = std::function<void(IBoardCell&, const std::vector<IBoardCell*>&, bool)>;
    using RepaintComplete = std::function<void(bool, IBoardCell&)>;
    using RepaintFailed = std::function<void(bool)>;
    // Starts the repaint skill of a hero in the roster from its cell; false when it has none.
    virtual bool Repaint(HeroId hero, IBoardCell& cell, IRepaintBoard& board, RepaintStart onStart,
                         RepaintComplete onComplete, RepaintFailed onFailed, bool fromUndo) {
        return false;
    }

    // ---- The league and the tournament ----
    virtual LeagueType League() { return LeagueType::Bootcamp; }
    // Adds a handler of a change of league (an id for RemoveLeagueChanged).
    virtual Marvolt::HandlerId AddLeagueChanged(std::function<void()> handler) { return 0; }
    virtual void RemoveLeagueChanged(Marvolt::HandlerId id) {}
    virtual void CreateTutorialLeague() {}
    virtual bool TournamentEnded() { return false; }
    // Today's score has reached the league's promotion score.
    virtual bool PromotionScoreReached() { return false; }
    // The tournament's time is moved back by its length; it ends now if its time is up.
    virtual void EndTournamentNow() {}

    // ---- The rest of the game ----
    // The mentor's dealer waits to be shown.
    virtual bool DealerWaiting() { return false; }
    // A dealer's boost (easy matching or high levels) is counting down.
    virtual bool DealerBoostRunning() { return false; }
    virtual bool RewardedVideoReady() { return false; }
    // A building of the level was made; one above level 10, with the board's score.
    virtual void ReportLevelUp(int level) {}
    virtual void ReportHighBuilding(int level, uint64_t score) {}

    // ---- The HUD ----
    virtual engine::GameObject* DestroyButton() { return nullptr; }
    virtual engine::GameObject* ChangeButton() { return nullptr; }
    // Whether the HUD is there to lift the cancel button and block taps.
    virtual bool HasHud() { return false; }
    virtual void ShowCancelAttentionButton(bool shown) {}
    virtual void SetBlockingCollider(bool enabled) {}
    // Puts a booster button on a layer; false when the object is no booster button.
    virtual bool SetBoosterButtonLayer(engine::GameObject* button, int layer) { return false; }
    virtual engine::Vector3 ScoreIndicatorPosition() { return {}; }
    virtual void ScoreFxWithDelay(float seconds) {}
    // The cheat window's score added and taken off (ids for RemoveCheatScore).
    virtual std::pair<Marvolt::HandlerId, Marvolt::HandlerId>
    AddCheatScore(std::function<void(uint64_t)> added, std::function<void(uint64_t)> removed) {
        return {0, 0};
    }
    virtual void RemoveCheatScore(std::pair<Marvolt::HandlerId, Marvolt::HandlerId> ids) {}

    // ---- The effects ----
    // Whether the effects are in the scene.
    virtual bool HasEffects() { return false; }
    virtual Marvolt::UI::Blur* Blur() { return nullptr; }
    virtual void Dust(engine::Transform* parent) {}
    virtual void DestroyBuilding(engine::Vector3 position) {}
    // The screen's flash and the camera's shake of an explosion.
    virtual void Explosion() {}
    virtual Level10FX* AttachLevel10FX(Marvolt::Brickmoor::Cell* cell) { return nullptr; }
    // The floating level-up texts; false when there are none.
    virtual bool LevelUpText(const MatchingAnimationParam& param, Content* content,
                             std::function<void()> complete) {
        return false;
    }
    virtual bool LevelUpText(int level, Content* content) { return false; }
    virtual void PlayConfetti() {}
    virtual void StopConfetti() {}
};
