#pragma once
// The results window at the end of a game while the tournament runs: the final score, the
// highest level reached (24 once a level-24 building was cleared in the game), each equipped
// hero's share of the score, and, when the game built a building of level 10 or more, the
// coins that building earns with a button that doubles them for a rewarded video. The
// reward is credited (and saved) as the window opens, and the doubling as soon as its video
// has been watched, so that a game killed while the window shows loses no coins. Its close
// clears the board when the tournament has ended, else opens the tournament window.
// It follows the board's GameFinished from its creation; the board makes it before the first
// end of a game.

#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/Transform.h"
#include "foundation/Event.h"
#include "ui/Window.h"

#include <cstdint>
#include <vector>

class GameOverEventArgs;
class HeroBonusView;
class TouchItem;

namespace Marvolt {
class Text;
}

class UIGameOverResults : public Marvolt::UI::Window {
public:
    static constexpr const char* TemplateName = "GameOverResult";
    static constexpr int HeroRows = 3;
    // The reason the coins are credited with.
    static constexpr const char* RewardReason = "X2GameOverRes";

    engine::Ref<Marvolt::Text> _scoreText;
    engine::Ref<Marvolt::Text> _levelText;
    engine::Ref<Marvolt::Text> _coinsText;
    // The building reward's group.
    engine::Ref<engine::GameObject> _bonusCoins;
    engine::Ref<TouchItem> _x2Button;
    std::vector<engine::Ref<HeroBonusView>> HeroBonusViews;
    engine::Ref<engine::SpriteRenderer> BuildingSprite;
    engine::Ref<engine::SpriteRenderer> CoinsSprite;
    engine::Ref<Marvolt::Text> BuildingLevel;
    // The building's upgrade progress: its fill (drawn to its share of the bar's width) and
    // its "{0}/{1}" label.
    engine::Ref<engine::SpriteRenderer> BuildingProgressFill;
    engine::Ref<Marvolt::Text> BuildingProgressText;

    void Awake() override;
    void OnDestroy() override;
    void Open(Marvolt::UI::ViewParamPtr viewParam) override;
    void OnOpen() override;
    void OnClose() override;

    // The state of the last game end.
    uint64_t Scores() const { return _scores; }
    int MaxLevel() const { return _maxLevel; }
    int MaxLevelOnBoard() const { return _maxLevelOnBoard; }
    // The building reward of the shown game (doubled once its video was watched).
    int CoinsValue() const { return _coinsValue; }
    // The game built a building of level 10 or more.
    bool HasBonus() const { return _maxLevel > 9; }
    // The button closes the window (no video to offer, or it has been tried).
    bool MustClose() const { return _mustClose || closeOnTap_; }

    // The building reward of a game: the reward of the highest building left on the board
    // (none below level 10) plus that of level 24 for every level-24 building cleared (one
    // level-24 population each in the level-24 bonus), at the levels' upgrade levels.
    static int CoinsFor(int maxLevelOnBoard, uint64_t building24LevelScore);

    static engine::GameObject* BuildTemplate(engine::Transform* parent);

protected:
    void DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) override;

private:
    void OnGameFinished(const GameOverEventArgs& args);
    void OnX2Clicked();
    void OnVideoResult(bool watched);
    void CountUp(int from, int to);
    void SetButtonLabel(const std::string& text);
    // The bar at viewed of need, its fill at share of its width.
    void SetProgress(float viewed, int need);

    uint64_t _scores = 0;
    uint64_t _scoresWithoutHeroes = 0;
    int _maxLevelOnBoard = 0;
    int _maxLevel = 0;
    int _coinsValue = 0;
    bool _mustClose = false;
    // No building reward: the button only closes, until the window has closed.
    bool closeOnTap_ = false;
    bool videoPending_ = false;
    int viewedAds_ = 0;
    int needAds_ = 0;
    Marvolt::HandlerId finishedHandler_ = 0;
};
