#pragma once
// The missions' side menu, right of the HUD on the game screen's side-menu strip, reached by
// the tab bar's missions tab: its title over one vertical scroll area that holds the three
// mission plates (Easy, Normal, Hard) and, below them, the free-chest track, over a background
// that moves with the scroll (by the value times the parallax factor), with a plate pinned to
// the bottom of the screen that rides with the content once it is scrolled to its end. It
// follows the missions: a granted mission takes its plate (behind the plate's hide animation),
// a changed count or a completion binds the plate again, and a claim opens the chest popup for
// the mission's chest and turns the plate to "coming soon".
//
// Layouts, each applied once, also when its event came before the side menu: the hint banner
// makes the content 1 unit longer; a tall screen scales the plates and the track to 0.8 at
// (0, 2.6), makes the content 4.5 units shorter and the parallax factor -0.5. The scroll travels
// by as much as the content is longer than the view. Closing the side menu scrolls it back to
// the top.

#include "engine/Ref.h"
#include "engine/Transform.h"
#include "foundation/Event.h"
#include "ui/SideMenu.h"

#include <vector>

namespace engine {
class SpriteRenderer;
}
namespace Marvolt::Brickmoor::UI {
class StoreScroll;
}
namespace Missions {
class Mission;
class MissionSpecialView;
class MissionView;
} // namespace Missions

class UISideMissions : public Marvolt::UI::SideMenu {
public:
    // Where the plates and the track stand in the scrolled content, and the pinned plate on
    // the side menu.
    static constexpr float FirstPlateY = 5.9f;
    static constexpr float PlateSpacing = 3.8f;
    static constexpr float TrackY = -6.2f;
    // The pinned plate stands on the tab bar, its middle this high above the bar's place.
    static constexpr float PlateAboveTabBar = 2.2f;
    static constexpr float BottomPlateY = -9.5f + PlateAboveTabBar;
    // The content's length and the view's (from under the title to the pinned plate).
    static constexpr float ContentLength = 17.0f;
    static constexpr float ViewLength = 14.2f;
    static constexpr float BannerLonger = 1.0f;
    static constexpr float TallShorter = 4.5f;
    static constexpr engine::Vector3 TallScale{0.8f, 0.8f, 1};
    static constexpr engine::Vector3 TallPosition{0, 2.6f, 0};
    static constexpr float TallParallax = -0.5f;

    engine::Ref<Marvolt::Brickmoor::UI::StoreScroll> _scroll;
    // The plates, index = the mission's difficulty.
    std::vector<engine::Ref<Missions::MissionView>> _views;
    // The plates and the track.
    engine::Ref<engine::Transform> _missionsContent;
    engine::Ref<engine::Transform> _bottomPlateParent, _bottomPlateContentParent, _bottomPlate;
    engine::Ref<engine::SpriteRenderer> _backGround;
    // The background's travel per unit of the scroll's value.
    float _prolaxCoff = -3;
    engine::Ref<Missions::MissionSpecialView> SpecialView;

    // A mission's reward was claimed from its plate (the plate's index).
    static Marvolt::Event<Missions::Mission&, int>& Claimed();

    // The content's length with the layouts applied.
    float Length() const { return length_; }
    // Places the pinned plate above the tab bar; the tab bar asks once it has moved for the
    // hint banner.
    void InitBottomPlate() override;

    void Awake() override;
    void OnClose() override;
    void OnDestroy() override;

    // The panel at x along the strip, inactive until the strip's screen is activated.
    static UISideMissions* Build(engine::Transform* strip, float x);

private:
    Missions::MissionView* PlateOf(const Missions::Mission& mission, bool firstWhenNone) const;
    void OnGranted(Missions::Mission* mission);
    void OnChanged(Missions::Mission& mission);
    void OnClaimed(Missions::Mission& mission);
    void OnScrolled(float value);
    void ApplyBannerLayout();
    void ApplyTallLayout();
    void SetLength(float length);

    float length_ = ContentLength;
    bool banner_ = false;
    bool tall_ = false;
};
