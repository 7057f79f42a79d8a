#pragma once
// The promotion plate of the league table: a bar from 0 to the league's promotion score,
// filled with the player's score, and a level-up arrow with its description once the score
// is above that score. A league without a promotion score (999,999,999) hides the plate.

#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "ui/ViewItem.h"

class ChestHeroCardProgressbarView;
namespace Marvolt {
class Text;
}
namespace engine {
class Transform;
}

class PromouteLeagueDescription : public Marvolt::UI::ViewItem {
public:
    // The promotion score of a league that promotes nobody.
    static constexpr int NoPromotion = 999999999;
    static constexpr float BarSeconds = 0.4f;

    engine::Ref<Marvolt::Text> Description;
    engine::Ref<engine::SpriteRenderer> BackgroundSprite, LevelUpArrow;
    engine::Ref<ChestHeroCardProgressbarView> ProgressBar;
    bool CanShow = true;

    void InitDescription(int endValue);
    void ResetProgress();
    void SetProgress(int newValue);
    void SetActiveState(bool state);
    int EndValue() const { return _endValue; }
    int NowValue() const { return _nowValue; }

    // The plate with its bar, arrow and description, under the parent, its pictures drawn
    // from the sorting order given up.
    static PromouteLeagueDescription* Build(engine::Transform* parent, engine::Vector3 at, int order = 2);

    void Start() override;
    void OnDestroy() override;

private:
    void WriteDescription();

    int _endValue = 0;
    int _nowValue = 0;
};
