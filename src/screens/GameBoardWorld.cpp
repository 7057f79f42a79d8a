/*
 * Answers the board's questions and carries out its requests by passing them on to the game's
 * singletons, so that the board itself depends only on the BoardWorld interface. InstallBoardWorld
 * puts one such object in place; after that the board calls it and each call looks up the
 * tutorial, store, heroes, league, HUD or effects anew. Calls that need the HUD or the effects
 * object check for it first, and without it do nothing or return null or false.
 */
#include "screens/GameBoardWorld.h"

#include "board/BoardWorld.h"
#include "board/CameraShake.h"
#include "board/Cell.h"
#include "board/IRepaintBoard.h"
#include "chests/MentorDealer.h"
#include "engine/GameObject.h"
#include "heroes/Hero.h"
#include "heroes/HeroesController.h"
#include "heroes/IRepaint.h"
#include "heroes/TurnIntoBuild.h"
#include "screens/Confetti.h"
#include "chests/EasyMatching.h"
#include "screens/ScoreIndicator.h"
#include "screens/TextLevelUp.h"
#include "screens/UICheats.h"
#include "screens/UISideGameplay.h"
#include "screens/VisualEffect.h"
#include "services/AdvertisementService.h"
#include "services/AnalyticsCollector.h"
#include "store/ConsumableButton.h"
#include "store/Store.h"
#include "store/UsedChangeEventArgs.h"
#include "store/UsedDestroyEventArgs.h"
#include "tournament/RestLeaderboard.h"
#include "tournament/Tournament.h"
#include "tutorials/Tutorial.h"
#include "ui/Blur.h"

#include <chrono>
#include <memory>
#include <utility>

namespace Marvolt::Brickmoor {

namespace {

using Tutorials::Tutorial;

// Keeps no fields of its own: each answer is read at the moment of the call, so two calls in a row
// may differ, and no pointer to a HUD or an effects object is held over a change of scene.
class GameBoardWorld : public BoardWorld {
public:
    // ---- The first-run tutorial ----
    bool TutorialCompleted() override { return Tutorial::IsCompleted(); }
    bool TutorialGiftGiven() override { return Tutorial::IsGiftGiven(); }
    bool TutorialAfterComics() override { return Tutorial::AfterComics(); }
    bool FirstGameBeforeTutorials() override { return Tutorial::IsFirstStartGameBeforeTutorials(); }
    void SetFirstGameBeforeTutorials(bool value) override {
        Tutorial::SetIsFirstStartGameBeforeTutorials(value);
    }
    void SetSwipeCompleted(bool value) override { Tutorial::SetSwipeCompleted(value); }
    int TutorialTournamentFlag() override { return Tutorial::TournamentFlag(); }
    bool TutorialTournamentComplete() override { return Tutorial::IsTournamentComplete(); }
    void LoadTutorialLevelWithFinger() override {
        // The tutorial is loaded before its instance is asked to start the level.
        Tutorial::Load();
        Tutorial::Instance().LoadTutorialLevelWithFinger();
    }

    // ---- The wallet's boosters ----
    void ClearAllBonus() override { Store::Instance().ClearAllBonus(); }
    bool IsChangeAvailable() override { return Store::Instance().IsChangeAvailable(); }
    void UseChange(int steps, bool canMatching, bool tutorial) override {
        UsedChangeEventArgs used;
        used.Steps = steps;
        used.IsCanMatching = canMatching;
        used.IsTutorial = tutorial;
        Store::Instance().UseChange(used);
    }
    bool IsDestroyAvailable() override { return Store::Instance().IsDestroyAvailable(); }
    void UseDestroy(int steps, bool canMatching, bool tutorial, const std::string& entityId) override {
        Store& store = Store::Instance();
        UsedDestroyEventArgs used;
        // The count is read before UseDestroy runs, so the arguments carry the stock as it was
        // before this use. UseChange above passes no count.
        used.Count = store.DestroyCount();
        used.Steps = steps;
        used.IsCanMatching = canMatching;
        used.IsTutorial = tutorial;
        used.EntityId = entityId;
        store.UseDestroy(used);
    }

    // ---- The heroes ----
    void RewardHeroesBonus() override {
        HeroesController::Instance().HeroesConsumableBonus().RewardingBonus();
    }
    std::vector<HeroId> EquippedHeroes() override { return HeroesController::Instance().EquippedHeroes(); }
    std::vector<Rules::HeroChance> SpawnChances() override {
        return HeroesController::Instance().SpawnChances();
    }
    // Adds up the parts that the heroes contribute for this score: parts of 30 and 20 give 50.
    // When no hero modifies the score the result is empty and the sum stays 0.
    uint64_t HeroesScoreShare(uint64_t score) override {
        uint64_t share = 0;
        // The result is held in a named variable for as long as the loop runs over its entries.
        if (std::optional<HeroesController::Shares> shares =
                HeroesController::Instance().GetHeroWhichModifyScore(score))
            for (const auto& [id, part] : shares->entries())
                share += part;
        return share;
    }
    // Gives one level for each TurnIntoBuild skill of the hero, in the order of the skills: two
    // skills of levels 1 and 3 give {1, 3}. An unknown hero or one without the skill gives an
    // empty list.
    std::vector<int> TurnIntoBuildLevels(HeroId id) override {
        std::vector<int> levels;
        if (std::shared_ptr<Hero> hero = HeroesController::Instance().GetHero(id))
            for (const auto& skill : hero->GetSkills<TurnIntoBuild>())
                levels.push_back(skill->level);
        return levels;
    }
    // False means that the hero is unknown or has no repaint skill; none of the three callbacks is
    // called then, so the caller has to go on by itself. True means only that the skill has been
    // given the job; how it went is told by the callbacks.
    bool Repaint(HeroId id, IBoardCell& cell, IRepaintBoard& board, RepaintStart onStart,
                 RepaintComplete onComplete, RepaintFailed onFailed, bool fromUndo) override {
        // The shared pointer stays in scope to the end of the call, since the plain skill pointer
        // taken from it is good only while the hero lives.
        std::shared_ptr<Hero> hero = HeroesController::Instance().GetHero(id);
        IRepaint* repaint = hero ? hero->GetRepaintSkill() : nullptr;
        if (!repaint)
            return false;
        repaint->Repaint(cell, board, std::move(onStart), std::move(onComplete), std::move(onFailed),
                         fromUndo);
        return true;
    }

    // ---- The league and the tournament ----
    LeagueType League() override { return RestLeaderboard::Instance().GetNowLeagueType(); }
    Marvolt::HandlerId AddLeagueChanged(std::function<void()> handler) override {
        return RestLeaderboard::Instance().LeagueChanged.Add(std::move(handler));
    }
    // Asks for the instance only if there is one, so a board that is torn down late does not need
    // the leaderboard to be still there.
    void RemoveLeagueChanged(Marvolt::HandlerId id) override {
        if (RestLeaderboard::HasInstance())
            RestLeaderboard::Instance().LeagueChanged.Remove(id);
    }
    void CreateTutorialLeague() override { RestLeaderboard::Instance().CreateTutorialData(); }
    bool TournamentEnded() override { return Tournament::Instance().IsTournamentEnded(); }
    // Reaching the promotion score exactly is enough. A player without an entry for today has not
    // reached it.
    bool PromotionScoreReached() override {
        RestLeaderboard& league = RestLeaderboard::Instance();
        std::shared_ptr<LeaderboardData> today = league.GetPlayerToday();
        return today && today->Score() >= league.GetPromouteScoreForLeague();
    }
    // Moves the start back by a whole tournament length, which uses up the time left: with a
    // length of 24 hours, a start at noon becomes noon of the day before.
    void EndTournamentNow() override {
        Tournament& tournament = Tournament::Instance();
        tournament.SetStartTournamentTime(tournament.StartTournamentTime() -
                                          std::chrono::hours(Tournament::TournamentLength()));
        // Completes the tournament here only if it does not already count as ended, so it is not
        // completed a second time.
        if (!tournament.IsTournamentEnded() && tournament.SecondsLeft() <= 0)
            tournament.TournamentComplete();
    }

    // ---- The rest of the game ----
    bool DealerWaiting() override { return MentorDealer::CanShowDealer(); }
    bool DealerBoostRunning() override { return EasyMatching::IsEasyMatchingActive(); }
    bool RewardedVideoReady() override {
        return Services::AdvertisementService::Service().IsRewardedVideoLoaded();
    }
    void ReportLevelUp(int level) override {
        Services::AnalyticsCollector::Instance().ProgressLevelUp(level);
    }
    void ReportHighBuilding(int level, uint64_t score) override {
        Services::AnalyticsCollector::Instance().GamePageHighBuildingCreated(level, score);
    }

    // ---- The HUD ----
    engine::GameObject* DestroyButton() override {
        // Null when the scene has no HUD or the HUD has no such button. SetBoosterButtonLayer
        // accepts that null, so the result can be handed straight to it.
        UISideGameplay* hud = UISideGameplay::Instance();
        return hud && hud->DestroyButton ? hud->DestroyButton->gameObject() : nullptr;
    }
    engine::GameObject* ChangeButton() override {
        UISideGameplay* hud = UISideGameplay::Instance();
        return hud && hud->ChangeButton ? hud->ChangeButton->gameObject() : nullptr;
    }
    bool HasHud() override { return UISideGameplay::Instance() != nullptr; }
    void ShowCancelAttentionButton(bool shown) override {
        if (UISideGameplay* hud = UISideGameplay::Instance()) {
            if (shown)
                hud->ShowCancelBoardAttentionButton();
            else
                hud->HideCancelBoardAttentionButton();
        }
    }
    void SetBlockingCollider(bool enabled) override {
        if (UISideGameplay* hud = UISideGameplay::Instance())
            hud->SetBlockingCollider(enabled);
    }
    // False for a null object or one without a ConsumableButton; no layer has been changed then.
    bool SetBoosterButtonLayer(engine::GameObject* button, int layer) override {
        auto* consumable = button ? button->GetComponent<ConsumableButton>() : nullptr;
        if (!consumable)
            return false;
        consumable->SetButtonGuiLayer(layer, false);
        return true;
    }
    engine::Vector3 ScoreIndicatorPosition() override { return ScoreIndicator::IndicatorPosition(); }
    // Goes out through a static event, so unlike the other HUD calls it needs no HUD instance.
    void ScoreFxWithDelay(float seconds) override { UISideGameplay::ScoreFxWithDelay().SafeInvoke(seconds); }
    std::pair<Marvolt::HandlerId, Marvolt::HandlerId>
    AddCheatScore(std::function<void(uint64_t)> added, std::function<void(uint64_t)> removed) override {
        // The first id belongs to ScoreAdd and the second to ScoreRemove. RemoveCheatScore relies
        // on this order, because each id is known only to its own event.
        return {UICheats::ScoreAdd().Add(std::move(added)), UICheats::ScoreRemove().Add(std::move(removed))};
    }
    void RemoveCheatScore(std::pair<Marvolt::HandlerId, Marvolt::HandlerId> ids) override {
        UICheats::ScoreAdd().Remove(ids.first);
        UICheats::ScoreRemove().Remove(ids.second);
    }

    // ---- The effects ----
    bool HasEffects() override { return VisualEffect::Instance() != nullptr; }
    Marvolt::UI::Blur* Blur() override { return VisualEffect::Blur(); }
    void Dust(engine::Transform* parent) override {
        if (VisualEffect* fx = VisualEffect::Instance())
            fx->Dust(parent);
    }
    void DestroyBuilding(engine::Vector3 position) override {
        if (VisualEffect* fx = VisualEffect::Instance())
            fx->DestroyBrickmoorBuilding(position);
    }
    // A white flash together with a shake of the camera. If the effects object has no shake, the
    // flash still plays.
    void Explosion() override {
        if (VisualEffect* fx = VisualEffect::Instance()) {
            fx->FadeScteenInOut(0.8f, 0.1f, 0, 0.2f, engine::Color::White());
            if (CameraShake* shake = fx->cameraShake.get())
                shake->Play();
        }
    }
    Level10FX* AttachLevel10FX(Cell* cell) override {
        VisualEffect* fx = VisualEffect::Instance();
        return fx ? fx->AttachLevel10FX(cell) : nullptr;
    }
    // False means that there is nothing to show the text with; the complete callback is then
    // dropped without being called, so a caller waiting for it has to carry on itself.
    bool LevelUpText(const MatchingAnimationParam& param, Content* content,
                     std::function<void()> complete) override {
        FX::TextLevelUp* texts = Texts();
        if (!texts)
            return false;
        texts->Play(param, content, std::move(complete));
        return true;
    }
    // The same for a bare level, with no callback to tell when the text has finished.
    bool LevelUpText(int level, Content* content) override {
        FX::TextLevelUp* texts = Texts();
        if (!texts)
            return false;
        texts->Play(level, content);
        return true;
    }
    void PlayConfetti() override {
        if (auto* confetti = Confetti::Instance())
            confetti->Play();
    }
    void StopConfetti() override {
        if (auto* confetti = Confetti::Instance())
            confetti->StopImmediately();
    }

private:
    // Null both without an effects object and when that object has no level-up texts; the two
    // LevelUpText calls turn either case into false.
    static FX::TextLevelUp* Texts() {
        VisualEffect* fx = VisualEffect::Instance();
        return fx ? fx->levelUpTextFX.get() : nullptr;
    }
};

} // namespace

// Each call hands over a new object. As GameBoardWorld adds no fields, replacing an earlier one
// loses nothing.
void InstallBoardWorld() { BoardWorld::Install(std::make_shared<GameBoardWorld>()); }

} // namespace Marvolt::Brickmoor
