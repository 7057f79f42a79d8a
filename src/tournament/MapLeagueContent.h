#pragma once
// One league's plate on the league map, pooled: the league's landscape in its frame, the
// league's sign with its name and number, the league's bonus hero (greyed until earned, with
// a tick once the league is completed), and the state: completed (the medal with the place
// reached, the crown for a first place), current (the glowing stroke) or locked (greyed, the
// lock over it). It also plays the map's animations: the medal of the league just finished,
// the unlock of the next league, the lock of the tutorial's closing plates and the shake of
// a league that stays. A tap on the current league's plate closes the map.

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/Routine.h"
#include "foundation/IPoolable.h"
#include "ui/ViewItem.h"

#include <functional>
#include <memory>
#include <string>

class Hero;
class TouchItem;
namespace engine {
class GameObject;
class Transform;
} // namespace engine
namespace Marvolt {
class Text;
}

// What a plate shows of its league.
enum class MapLeagueState { None, Complete, Now, Locked };

class MapLeagueContent : public Marvolt::UI::ViewItem, public Marvolt::IPoolable {
public:
    static constexpr const char* TemplateName = "MapLeagueContent";
    // The locked look of the frame.
    static engine::Color LockedColor() { return {0.32f, 0.32f, 0.32f, 1}; }

    // Scene data.
    engine::Ref<Marvolt::Text> LeagueName, LeagueNumber, CompletePosition;
    engine::Ref<engine::SpriteRenderer> HeroIcon, ActiveHeroIcon, RankCrown, FrameBG, FrameSprite,
        FrameStroke, LeaguePlate, ActiveLeaguePlate, LeaguePlateBoard1, LeaguePlateBoard2, LeaguePlateLeaf,
        HeroCheckBox;
    engine::Ref<engine::GameObject> BonusHeroGO, LeagueCompletedGO, ClosedPlate;
    // The lock drawn over a locked plate; its scale animates.
    engine::Ref<engine::Transform> LockAnimation;
    // The medal of a completed league.
    engine::Ref<engine::Transform> Medal;
    engine::Ref<TouchItem> UiItem;

    // The plate's league; 0 while it waits in the pool.
    int NowNumber = 0;

    MapLeagueState State() const { return state_; }
    const std::shared_ptr<Hero>& BonusHero() const { return _hero; }

    void Init(int number, bool nowLeague);
    void SetNowLeagueState();
    void SetCompleteLeagueState();
    void SetLockedLeagueState();
    // The next league's plate before its unlock: the open sign under its boards.
    void SetStateToOpen();
    // The unlock: the boards fall away, the lock shrinks, the frame lights up; onComplete
    // once the plate glows.
    void MakeOpen(std::function<void()> onComplete);
    // The medal of the league just finished turns in, with the crown for a first place.
    void MakeCompleteStep1(std::function<void()> onComplete);
    // The finished league settles as completed.
    void MakeCompleteStep2();
    // Locks the plate again after delay seconds (the tutorial's map).
    void MakeClose(float delay, std::function<void()> complete);
    // A shake of the plate after 0.3 s.
    void MakeShaking(std::function<void()> onComplete);
    void OnUiItemClicked();

    void OnReturnToPool() override;
    // The plate's fades are set at once when it comes back, so it may be taken at once.
    bool CanUse() const override { return true; }

    void Awake() override;
    void OnDestroy() override;

    // The league's bonus hero: the first hero whose bonus mark is named as the league;
    // none for Bootcamp and Ultimate.
    static std::shared_ptr<Hero> LeagueHero(int league);
    static engine::GameObject* BuildTemplate(engine::Transform* parent);
    static void Register();

private:
    void SetTexts();
    void SetHeroIcon(bool locked);
    engine::Routine Close(float delay, std::function<void()> complete);
    void KillAnimations();

    std::shared_ptr<Hero> _hero;
    engine::Vector3 _defaultLockAnimationScale{1, 1, 1};
    engine::Vector3 medalScale_{1, 1, 1};
    MapLeagueState state_ = MapLeagueState::None;
    engine::RoutineHandle closing_;
};
