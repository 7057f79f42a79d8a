#pragma once
// The tutorial tournament that follows the intro comics, and later the position-up lesson of
// the daily tournament. In the tutorial tournament the player plays a board against the
// mentor's row alone; the mentor's monologs explain each step, the finger shows where to
// tap, and the board, the HUD and the tournament's windows are blocked and released in a
// fixed order through six saved steps (Tutorial::TournamentFlag): 1 the first four board
// steps, 2 the rank button, 3 beating the mentor, 4 the result, 5 the tutorial chest, 6 the
// league map and the last tutorial level. A launch resumes the step reached. The game scene
// holds the controller at every launch; it acts once the board has loaded. Main thread only.

#include "engine/Ref.h"
#include "foundation/Event.h"
#include "foundation/SingletonBehaviour.h"

#include <cstdint>
#include <functional>
#include <vector>

class RankButtonIndicator;
class TabGlobalItemView;
class UIGameplay;
class WindowCurrentTournamentInfo;
class StepEventArgs;

namespace Marvolt::Brickmoor::Tutorials {

class NewTutorialController : public Marvolt::SingletonBehaviour<NewTutorialController> {
public:
    // No rank known yet.
    static constexpr uint32_t NoRank = 999;
    // Board steps of the first tutorial game before the rank-button lesson.
    static constexpr int StepsBeforeRankLesson = 4;
    // The board does not shake while the finger points at the first merge.
    static constexpr float StillBoardSeconds = 120;
    // The guided flow as the analytics name it.
    static constexpr const char* PushToLeaderBoard = "PushToLeaderBoard";

    static NewTutorialController* Instance() { return MInstance(); }

    engine::Ref<UIGameplay> _uiGamePlay;
    // Settled board steps of the first tutorial game in this launch.
    int _stepsCount = 0;
    // The player's last known place in the daily table, for the position-up lesson.
    uint32_t _nowRankInTournament = NoRank;

    // Arms the position-up lesson: the score goes out after every step, and the places the
    // player climbs are counted until the lesson shows.
    void StartPositionUpAction();
    bool PositionUpArmed() const { return climbHandler_ != 0; }

    void Awake() override;
    void OnDestroy() override;

private:
    void OnGameLoaded();
    void Resume(int flag);

    // Step 1.
    void OnFirstGameStart();
    void PointAtFirstGroup();
    void OnFirstMerge();
    void CountStep();
    // Step 2.
    void EnterRankLesson();
    void ShowRankHint();
    void OnRankClick();
    void OnTableLoaded();
    void OnTournamentWindowClosing();
    // Step 3.
    void OnStepForRank(const StepEventArgs& args);
    // Step 4.
    void OnWin();
    void OpenResults();
    void OnResultOpened();
    void OnResultsClosing();
    void OnPopupOpened();
    // Steps 5 and 6.
    void ReopenTutorialChest();
    void OnLeagueMapOpened();
    void OnLeagueMapClosing();
    void OnLeagueMapClosed();
    void FinishWithoutMap();
    void EndTutorialTournament();

    // The position-up lesson.
    void OnClimb(uint32_t rank);
    void OnTournamentEnded();
    void ShowPositionUpLesson();
    void OnLessonRankClick();
    void OnLessonTableLoaded();
    void OnLessonWindowClosed();

    // The event of a scene object, whose handlers of this controller go when the controller
    // does (the object may outlive it).
    template <class T, class E> E& Watch(T* object, E& event) {
        engine::Ref<T> ref(object);
        unwatch_.push_back([ref, &event, this] {
            if (ref)
                event.RemoveOwner(this);
        });
        return event;
    }

    void SetMenuButton(bool enabled);
    void ReleaseRankButton();
    RankButtonIndicator* RankButton() const;
    WindowCurrentTournamentInfo* TournamentWindow() const;
    TabGlobalItemView* GlobalTab() const;

    Marvolt::HandlerId gameLoadedHandler_ = 0, gameStartHandler_ = 0, stepHandler_ = 0, mergeHandler_ = 0;
    Marvolt::HandlerId rankClickHandler_ = 0, tableHandler_ = 0, closingHandler_ = 0, resultOpenHandler_ = 0;
    Marvolt::HandlerId resultClosingHandler_ = 0, popupHandler_ = 0, mapOpenedHandler_ = 0,
                       mapClosedHandler_ = 0;
    Marvolt::HandlerId climbHandler_ = 0, endHandler_ = 0, mapClosingHandler_ = 0;
    bool waitingForTarget_ = false;
    std::vector<std::function<void()>> unwatch_;
};

} // namespace Marvolt::Brickmoor::Tutorials
