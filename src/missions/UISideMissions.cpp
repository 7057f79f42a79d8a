/*
 * Keeps the missions side menu in step with the missions and with its own scroll position. Build
 * assembles the panel, Awake subscribes to mission and layout events, and the handlers then find
 * the plate concerned and rebind it, often behind its hide animation. Layout changes go through
 * SetLength, which turns the content's length into the scroll's travel and places the pinned plate
 * again. Scrolling feeds OnScrolled, which moves the background and the pinned plate.
 */
#include "missions/UISideMissions.h"

#include "missions/MissionSpecialView.h"
#include "missions/MissionView.h"
#include "missions/Missions.h"

#include "chests/ChestOpener.h"
#include "gameui/HudLook.h"
#include "store/StoreScroll.h"
#include "tutorials/Tutorial.h"

#include "foundation/Loading.h"
#include "ui/LayoutSignals.h"
#include "ui/ScreenRegistry.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"

#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "engine/Resettable.h"
#include "engine/Tweens.h"

#include <algorithm>

BRICKMOOR_SCREEN(UISideMissions, SideMenuRegisterAttribute(SideMenuID::Missions))

namespace {
using MissionsController = Missions::Missions;
using Marvolt::Brickmoor::Loading::Loading;
using Marvolt::Brickmoor::Tutorials::Tutorial;
using Marvolt::Brickmoor::UI::StoreScroll;
using Marvolt::UI::LayoutSignals;
} // namespace

// Separate from the controller's Claimed event, which this menu listens to: OnClaimed raises this
// one with the plate's index added.
Marvolt::Event<Missions::Mission&, int>& UISideMissions::Claimed() {
    return engine::ProcessWide<Marvolt::Event<Missions::Mission&, int>>();
}

void UISideMissions::Awake() {
    SideMenu::Awake();
    MissionsController::Granted().Add([this](Missions::Mission* m) { OnGranted(m); }, this);
    MissionsController::Updated().Add([this](Missions::Mission& m) { OnChanged(m); }, this);
    MissionsController::Completed().Add([this](Missions::Mission& m) { OnChanged(m); }, this);
    MissionsController::Claimed().Add([this](Missions::Mission& m) { OnClaimed(m); }, this);
    LayoutSignals::BannerShown().Add(engine::WhileAlive(this, &UISideMissions::ApplyBannerLayout), this);
    // The banner may have been shown before this menu woke, and then its event would be missed, so
    // the state is asked for as well. The tall layout below is handled the same way.
    if (LayoutSignals::BannerWasShown())
        ApplyBannerLayout();
    Loading::SabreAspectRatio().Add(engine::WhileAlive(this, &UISideMissions::ApplyTallLayout), this);
    if (Tutorial::Instance().IsSabre)
        ApplyTallLayout();
    if (StoreScroll* scroll = _scroll.get())
        scroll->Scrolled.Add(engine::WhileAlive(this, &UISideMissions::OnScrolled), this);
}

void UISideMissions::OnDestroy() {
    MissionsController::Granted().RemoveOwner(this);
    MissionsController::Updated().RemoveOwner(this);
    MissionsController::Completed().RemoveOwner(this);
    MissionsController::Claimed().RemoveOwner(this);
    LayoutSignals::BannerShown().RemoveOwner(this);
    Loading::SabreAspectRatio().RemoveOwner(this);
    SideMenu::OnDestroy();
}

void UISideMissions::OnClose() {
    SideMenu::OnClose();
    if (StoreScroll* scroll = _scroll.get()) {
        // A tween still running on the scroll would move it away from the top again, so it is
        // stopped before the value is set.
        engine::Tweens::Kill(scroll);
        scroll->SetValue(0);
    }
}

void UISideMissions::OnScrolled(float value) {
    if (engine::SpriteRenderer* background = _backGround.get()) {
        engine::Transform* at = background->transform();
        // Each scroll step starts a new short tween, so the one before it is killed first and the
        // two don't pull the background to different heights.
        engine::Tweens::Kill(at);
        // At the default factor -3 a scroll value of 2 puts the background at y = -6; with the
        // tall layout's -0.5 it is at y = -1.
        engine::Tweens::LocalMoveY(at, value * _prolaxCoff, 0.01f);
    }
    StoreScroll::FollowBottomPlate(value, _bottomPlateParent.get(), _bottomPlateContentParent.get(),
                                   _bottomPlate.get());
}

void UISideMissions::InitBottomPlate() {
    if (StoreScroll* scroll = _scroll.get())
        scroll->PlaceBottomPlate(_bottomPlateParent.get(), _bottomPlateContentParent.get(), PlateAboveTabBar);
}

// The travel is the content's length less the view's, never below zero: 17 - 14.2 gives 2.8, with
// the banner 3.8, and the tall layout's 12.5 gives 0, so nothing scrolls. The current value is
// then set again under the new length, and the pinned plate is placed anew because its place in
// the content depends on the travel.
void UISideMissions::SetLength(float length) {
    length_ = length;
    if (StoreScroll* scroll = _scroll.get()) {
        scroll->length = std::max(0.0f, length_ - ViewLength);
        scroll->SetValue(scroll->Value());
        InitBottomPlate();
    }
}

// Both the event and the check in Awake can lead here, so the handler unsubscribes and the flag
// stops a second lengthening. Banner and tall layout each add to the current length, so their
// order doesn't matter: both give 17 + 1 - 4.5 = 13.5.
void UISideMissions::ApplyBannerLayout() {
    LayoutSignals::BannerShown().RemoveOwner(this);
    if (banner_)
        return;
    banner_ = true;
    SetLength(length_ + BannerLonger);
}

void UISideMissions::ApplyTallLayout() {
    Loading::SabreAspectRatio().RemoveOwner(this);
    if (tall_)
        return;
    tall_ = true;
    if (engine::Transform* content = _missionsContent.get()) {
        content->SetLocalScale(TallScale);
        content->SetLocalPosition(TallPosition);
    }
    // The factor is changed before SetLength, which sets the scroll value again.
    _prolaxCoff = TallParallax;
    SetLength(length_ - TallShorter);
}

// Missions are matched by address, not by content, so a copy of a mission finds no plate. With
// firstWhenNone the first plate stands in: OnChanged uses this, while OnClaimed wants null
// instead.
Missions::MissionView* UISideMissions::PlateOf(const Missions::Mission& mission, bool firstWhenNone) const {
    for (const auto& view : _views)
        if (Missions::MissionView* v = view.get(); v && v->GetMission() == &mission)
            return v;
    return firstWhenNone && !_views.empty() ? _views.front().get() : nullptr;
}

void UISideMissions::OnGranted(Missions::Mission* mission) {
    if (!mission)
        return;
    // The difficulty is the plate's index. With three plates a value of 3 is ignored, and a
    // negative one becomes a huge size_t and is ignored too.
    const auto index = static_cast<size_t>(mission->Difficulty());
    if (index >= _views.size())
        return;
    engine::Ref<Missions::MissionView> view = _views[index];
    if (!view)
        return;
    // The plate is rebound only when the hide animation calls back. It is held by reference and
    // checked then, as it may be gone; the mission is a plain pointer and must still exist at that
    // moment.
    view->PlayHideAnimation([view, mission] {
        if (Missions::MissionView* v = view.get())
            v->SetMission(mission);
    });
}

void UISideMissions::OnChanged(Missions::Mission& mission) {
    if (Missions::MissionView* view = PlateOf(mission, true))
        view->SetMission(&mission);
}

void UISideMissions::OnClaimed(Missions::Mission& mission) {
    ChestOpener::Open(MissionsController::Reward(mission), "MissionClaimed", {}, true);
    Missions::MissionView* view = PlateOf(mission, false);
    int index = 0;
    for (size_t i = 0; i < _views.size(); ++i)
        if (_views[i].get() == view)
            index = static_cast<int>(i);
    // Listeners run before ChangingTime is stamped, so they still see the mission's earlier time.
    // The third plate, for example, reports index 2.
    Claimed().SafeInvoke(mission, index);
    // Stamped before the early return, so a mission without a plate gets its claim time too.
    mission.ChangingTime = Missions::Mission::DeviceNow();
    if (!view)
        return;
    engine::Ref<Missions::MissionView> plate(view);
    Missions::Mission* claimed = &mission;
    view->PlayHideAnimation([plate, claimed] {
        // The seconds left are read when the animation ends, not at the claim, so the time it took
        // is already counted.
        if (Missions::MissionView* v = plate.get())
            v->SetComingSoon(claimed->SecondsLeft());
    });
}

namespace {

// The scrolled content draws under the title, the tab bar and the HUD ("GUI"); the band under
// the title covers the content scrolled up, the pinned plate the content below it.
constexpr const char* ContentLayer = "Content";
constexpr int BackgroundOrder = -10;
constexpr int PlateOrder = 28;
constexpr int BandOrder = 30;

} // namespace

// Builds the panel from back to front and wires the component last.
UISideMissions* UISideMissions::Build(engine::Transform* strip, float x) {
    using namespace Marvolt::UI::TemplateParts;
    engine::GameObject* panel = HudLook::SidePanel(strip, "Missions", x, "mission_button_label");
    Picture(Child(panel, "TopBand", {0, 8.45f, -0.2f}), "Missions/top_band", BandOrder, ContentLayer);
    auto* background = Child(panel, "Background", {0, 0, 0.5f});
    auto* backgroundSprite = Picture(background, "Missions/background", BackgroundOrder, ContentLayer);

    auto* area = Child(panel, "ScrollArea");
    TouchItem* areaItem = TouchArea(area, {10.8f, 16.0f});
    auto* scrolled = Child(Child(area, "Content", {0, 0, -0.05f}), "Scrolled");
    auto* scroll = area->AddComponent<StoreScroll>();
    scroll->content = scrolled->transform();
    scroll->area = areaItem;
    scroll->length = ContentLength - ViewLength;

    auto* content = Child(scrolled, "Missions");
    const char* names[] = {"EasyPlate", "NormalPlate", "HardPlate"};
    std::vector<engine::Ref<Missions::MissionView>> plates;
    // The plates stand at y = 5.9, 2.1 and -1.7, above the track at -6.2. Their order has to
    // follow the difficulty values, since OnGranted uses these as indices.
    for (int i = 0; i < 3; ++i)
        plates.emplace_back(Missions::MissionView::Build(
            content->transform(), names[i], {0, FirstPlateY - static_cast<float>(i) * PlateSpacing, -0.1f}));
    Missions::MissionSpecialView* track = Missions::MissionSpecialView::Build(content->transform(), TrackY);
    // Runs after the plates and the track are built, because it reaches only renderers that
    // already exist under the scrolled object.
    for (auto* renderer : scrolled->GetComponentsInChildren<engine::Renderer>(true))
        renderer->sortingLayerName = ContentLayer;

    auto* plateFixed = Child(panel, "BottomPlateParent", {0, BottomPlateY, -0.3f});
    // The marker in the content lies one full travel below the fixed one: -7.3 - 2.8 = -10.1.
    // Scrolled up by 2.8 it meets the fixed place at -7.3, where the pinned plate starts to ride
    // with the content.
    auto* plateInContent =
        Child(scrolled, "BottomPlateContentParent", {0, BottomPlateY - scroll->length, -0.3f});
    auto* plate = Child(plateFixed, "BottomPlate");
    Picture(plate, "Store/plate", PlateOrder, ContentLayer);

    // The references are filled before the panel is activated, since Awake reads _scroll.
    auto* missions = panel->AddComponent<UISideMissions>();
    missions->_scroll = scroll;
    missions->_views = std::move(plates);
    missions->_missionsContent = content->transform();
    missions->_bottomPlateParent = plateFixed->transform();
    missions->_bottomPlateContentParent = plateInContent->transform();
    missions->_bottomPlate = plate->transform();
    missions->_backGround = backgroundSprite;
    missions->SpecialView = track;
    panel->SetActive(true);
    return missions;
}
