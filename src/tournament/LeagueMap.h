#pragma once
// The league map (menu 3): the leagues from Bootcamp up as a vertical scroll of plates, one
// per league (completed with the place reached, current, or locked), and the prestige plate
// above Ultimate with the reset button, which opens the prestige offer. The board takes no
// taps while it is open.
//
// It opens three ways:
// - plainly, from the tournament window's league plate ("needOpenWindow"): it can be left at
//   once, and closing it opens that window again (unless a prestige reset has started);
// - animated, by the results after a claim ("withAnimation", "needMoveAnimation" for a
//   promotion): the plates still show the league just finished; a promotion turns in its
//   medal, offers the left league's bonus hero when the league changed, lets the results give
//   their chest, then unlocks the next plate; without one the current plate shakes. Only then
//   (OnOpenAnimationComplete) can the map be left; on its close the plates are rebuilt for
//   the league now current;
// - animated during the first run (OpenTutorial): every plate shows open, then all but the
//   first lock again one by one, 0.5 s apart from the last, while the view scrolls down for
//   5 s; then the promotion out of Bootcamp plays as above.

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "foundation/Event.h"
#include "ui/Menu.h"
#include "ui/WindowID.h"

#include <functional>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine
namespace Marvolt::Brickmoor::UI {
class StoreScroll;
}
class MapLeagueContent;
class PrestigeLeagueContent;
class TouchItem;

class LeagueMap : public Marvolt::UI::Menu {
public:
    // How far apart the plates stand: one league's step of the scroll.
    static constexpr float PlateSpacing = 6.0f;
    // How far the content travels from the top (0) to Bootcamp at the bottom (1).
    static constexpr float ContentLength = 27.0f;
    // The scroll during the first run's map, from the top down to Bootcamp.
    static constexpr float TutorialScrollSeconds = 5.0f;
    // The delay between two plates locking during the first run's map.
    static constexpr float TutorialCloseStep = 0.5f;

    // Scene data.
    std::vector<engine::Ref<engine::Transform>> ParentLeaguesList;
    engine::Ref<::PrestigeLeagueContent> PrestigeLeagueContent;
    engine::Ref<TouchItem> ResetButton, ButtonBack;
    engine::Ref<Marvolt::Brickmoor::UI::StoreScroll> Scroll;
    engine::Ref<engine::Transform> _backgroundSprite, _content;
    engine::Ref<engine::SpriteRenderer> _buttonBackSprite;

    // The plates, index = league - 1.
    std::vector<engine::Ref<MapLeagueContent>> LeaguesContentList;

    // The opening animation has finished (the map may be left from now on).
    static Marvolt::Event<>& OnOpenAnimationComplete();

    // The first run's map: the animated opening of the map with a promotion, which plays its
    // tutorial form while the first-run tutorial is not complete.
    static void OpenTutorial();
    // The scroll for the league the plates show: 1 (Bootcamp at the bottom) for league 1,
    // a plate's step less per league above, never below 0.
    static float ScrollValue(int league, float contentLength, int parents);

    int NowLeague() const { return _nowLeague; }
    bool WithAnimation() const { return _withAnimation; }
    WindowID NeedOpenWindowId() const { return _needOpenWindowId; }
    bool CanCloseOpen() const override { return _canCloseOpen; }

    void Awake() override;
    void OnDestroy() override;
    void Open(Marvolt::UI::ViewParamPtr viewParam) override;
    void OnOpen() override;
    void Close() override;
    void OnClose() override;

    void InitLeagueMap();
    void InitLeagueMapForTutorial();
    void OnLeagueChanged();
    void OnResetStarted();
    void ResetButtonClicked();

    static engine::GameObject* Build(engine::Transform* parent);
    // The plates' pool template.
    static void Register();

protected:
    void DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) override;

private:
    void ReleasePlates();
    void RefreshHeroes();
    void InitForMoveAnimation();
    void MakeAnimation();
    void MakeMoveAnimationStep1(std::function<void()> next);
    void MakeMoveAnimationStep2();
    void MakeShakingNowLeaguePlate();
    void GiveHeroForLeague();
    void GiveChestReward();
    void OpenAnimationComplete();
    void OpenWindowAfterClose(MenuID menuId);
    void SetControlsEnabled(bool enabled);
    void OnScrollable(float value);
    void AspectRatioOnSabre();
    void OnAdsBannerShown();
    MapLeagueContent* Plate(int index) const;

    int _nowLeague = 1;
    int _bootCamp = 1;
    bool _withAnimation = false;
    bool _needMoveAnimation = false;
    bool _canCloseOpen = true;
    // The plates show the first run's layout.
    bool tutorialLayout_ = false;
    // This map holds the board's taps (it found them allowed when it opened).
    bool heldTaps_ = false;
    bool sabreApplied_ = false;
    bool bannerApplied_ = false;
    WindowID _needOpenWindowId = WindowID::Unregistered;
};
