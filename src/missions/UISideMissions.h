#pragma once
// The missions' side menu, right of the HUD on the game screen's side-menu strip, reached by
// the tab bar's missions tab: its title, the three mission plates (Easy, Normal, Hard) and,
// above the tab bar, the free-chest track. It follows the missions: a granted mission takes its
// plate (behind the plate's hide animation), a changed count or a completion binds the plate
// again, and a claim opens the chest popup for the mission's chest and turns the plate to
// "coming soon".

#include "engine/Ref.h"
#include "engine/Transform.h"
#include "foundation/Event.h"
#include "ui/SideMenu.h"

#include <vector>

namespace Missions {
class Mission;
class MissionSpecialView;
class MissionView;
} // namespace Missions

class UISideMissions : public Marvolt::UI::SideMenu {
public:
    // Where the track and the plates stand on the side menu.
    static constexpr float TrackY = -5.9f;
    static constexpr float FirstPlateY = 5.3f;
    static constexpr float PlateSpacing = 3.1f;

    engine::Ref<Missions::MissionSpecialView> SpecialView;
    // The plates, index = the mission's difficulty.
    std::vector<engine::Ref<Missions::MissionView>> _views;

    // A mission's reward was claimed from its plate (the plate's index).
    static Marvolt::Event<Missions::Mission&, int>& Claimed();

    void Awake() override;
    void OnDestroy() override;

    // The panel at x along the strip, inactive until the strip's screen is activated.
    static UISideMissions* Build(engine::Transform* strip, float x);

private:
    Missions::MissionView* PlateOf(const Missions::Mission& mission, bool firstWhenNone) const;
    void OnGranted(Missions::Mission* mission);
    void OnChanged(Missions::Mission& mission);
    void OnClaimed(Missions::Mission& mission);
};
